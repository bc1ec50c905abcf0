/*
 * Draws a store on a text terminal and asks the player for one of its lines. The whole picture is
 * worked out from a store_view, which gives the kind of store and the slot that heads the page,
 * and from the shared store_list, player and options. Lines are lettered from the top of the page,
 * so a letter means a slot only together with page_start, and ask_stock_letter adds the two.
 * Drawing changes neither the stock nor the player, so the screen can be drawn again after each
 * command.
 */
#include "objects/stores/store_screen.h"

#include <algorithm>

#include "base/input/command_repeat.h"
#include "base/messages.h"
#include "base/options.h"
#include "base/prompts.h"
#include "base/terminal/text_output.h"
#include "data/feature.h"
#include "objects/glyphs.h"
#include "objects/item_lists.h"
#include "objects/naming.h"
#include "objects/stores/owners.h"
#include "objects/stores/prices.h"
#include "objects/stores/services.h"
#include "objects/stores/stock.h"
#include "player/tables/races.h"

namespace duskmoor {
namespace {

// The rows fit together: twelve stock lines from row 6 end at row 17, a full page has its "-more-"
// at row 18, and the gold follows at row 19. A longer page or a later first row would run into the
// gold.
constexpr int title_row = 3;
constexpr int column_heads_row = 5;
constexpr int first_stock_row = 6;
constexpr int gold_row = 19;
constexpr int command_prompt_row = 21;
constexpr int upper_command_row = 22;
constexpr int lower_command_row = 23;

constexpr int description_column = 3;
constexpr int price_column = 68;

// With 15 stacks the first page has 12 lines, and the page that starts at slot 12 has 3. This
// counts on page_start lying below the stock count, or being 0 when the stock is empty.
int lines_on_page(const store_view& view) {
    return std::min(view.shop().stock_count - view.page_start, stock_lines_per_page);
}

// The guild has no entrance among the shop features, so its name can't come from the feature table
// as the others do.
std::string_view store_name(store_kind kind) {
    if (kind == store_kind::guild) return "Mage Guild";
    return feature_table[shop_entrance(to_int(kind))].name();
}

void draw_home_heading() {
    put_text_at("Your Home", title_row, 30);
    put_text_at("Item Description", column_heads_row, description_column);
    if (options.show_weights) put_text_at("Weight", column_heads_row, 70);
}

// The keeper's race follows the name in brackets except at the inn. The number behind the store's
// name is the owner's purse.
void draw_shop_heading(store_kind kind) {
    const store_owner owner = owner_of(kind);
    const std::string keeper = kind == store_kind::inn
                                   ? std::string(owner.name)
                                   : format_text("%s (%s)", owner.name, race_table(owner.race).name);
    put_text_at(keeper, title_row, 10);
    show_line(format_text("%s (%d)", store_name(kind), owner.purse), title_row, 50);
    put_text_at("Item Description", column_heads_row, description_column);
    if (options.show_weights) put_text_at("Weight", column_heads_row, 60);
    put_text_at("Price", column_heads_row, 72);
}

void draw_heading(store_kind kind) {
    if (kind == store_kind::home) return draw_home_heading();
    if (kind == store_kind::hall_of_records) return put_text_at("Hall Of Records", title_row, 30);
    draw_shop_heading(kind);
}

// The price is for one item of the stack, and the dark colour compares that one price with the
// player's gold. A bright line may therefore still be too dear to buy as a whole stack.
void draw_price(const store_view& view, int slot, int row) {
    const object one = stock_portion(view.kind, slot, 1);
    const price_range prices = store_prices(view.kind, one, deal::purchase);
    const bool is_fixed = one.has(ident_flag::fixed_price);
    // An F marks a limit price that is no longer haggled over. Other wares show the price that the
    // owner would ask first.
    const coins price = is_fixed ? prices.limit : price_first_asked(view.shop(), prices);
    put_text_colored_at(price > player.gold ? colour::light_dark : colour::white,
                        format_text("%9d %c", price, is_fixed ? 'F' : ' '), row, price_column);
}

// These widths end the name where the next column begins, counted from column 3: in a shop 3 + 58
// gives 61 for the weight and 3 + 65 gives 68 for the price, and at home 3 + 65 gives 68 for the
// weight. Change them together with the columns in draw_stock_line.
int longest_stock_name(store_kind kind) {
    if (kind == store_kind::home) return options.show_weights ? 65 : 75;
    return options.show_weights ? 58 : 65;
}

void draw_stock_line(const store_view& view, int line) {
    const int slot = view.page_start + line;
    const int row = first_stock_row + line;
    const object& stack = view.shop().stock[slot];

    put_text_at(format_text("%c) ", list_letter(line)), row, 0);
    if (options.equippy_chars) draw_object_symbol(stack, row, description_column);
    put_text_colored_at(type_colour(stack.tval),
                        stock_name(view.kind, stack).substr(0, longest_stock_name(view.kind)), row,
                        description_column + (options.equippy_chars ? 2 : 0));
    if (view.is(store_kind::home)) {
        if (options.show_weights) put_text_at(pounds_text(stack.wgt) + " lb", row, 68);
    } else {
        if (options.show_weights) put_text_at(pounds_text(stack.wgt), row, 61);
        draw_price(view, slot, row);
    }
}

// The "-more-" goes right below the last line, so it moves up on a short page. A page_start of 12
// gives 12 / 12 + 1, which is page 2.
void draw_stock_page(const store_view& view) {
    const int lines = lines_on_page(view);
    for (int line = 0; line < lines; ++line) draw_stock_line(view, line);
    if (!view.has_several_pages()) return;
    put_text_at("-more-", first_stock_row + lines, description_column);
    put_text_at(format_text("(Page %d)", view.page_start / stock_lines_per_page + 1), column_heads_row, 20);
}

void draw_command_list(const store_view& view) {
    const std::string_view service = service_label(view.kind);
    put_text_at(" escape) Exit", upper_command_row, 0);
    if (view.has_several_pages()) put_text_at("  space) More", lower_command_row, 0);

    if (view.is(store_kind::hall_of_records)) {
        put_text_at(" h) view racial Heroes.", upper_command_row, 31);
        put_text_at(" c) view Class heroes.", lower_command_row, 31);
        put_text_at(service, lower_command_row, 56);
    } else if (view.is(store_kind::home)) {
        put_text_at(" g) Get", upper_command_row, 31);
        put_text_at(" d) Drop", lower_command_row, 31);
        put_text_at(service, lower_command_row, 56);
    } else {
        put_text_at(" s) Sell", upper_command_row, 15);
        put_text_at(" p) Purchase", upper_command_row, 30);
        put_text_at(service, upper_command_row, 60);
    }
    if (!view.is(store_kind::hall_of_records)) put_text_at(" x) eXamine", upper_command_row, 45);
    if (view.is(store_kind::library)) put_text_at(" <) Go upstairs", lower_command_row, 15);
    put_text_at("You may: ", command_prompt_row, 0);
}

// Tries a number from the repeated command first, and turns to the keyboard when that number is
// not on this page. The number kept is the line and not the slot, so a repeat takes the same line
// of whatever page is shown. There must be at least one line, as the prompt names the last letter.
std::optional<int> ask_line(int lines, std::string_view question) {
    const auto is_listed = [&](int line) { return line >= 0 && line < lines; };
    if (const std::optional<int> repeated = cmd_repeat_get_number()) {
        if (is_listed(*repeated)) return repeated;
        cmd_repeat_step_back();
    }

    const std::string prompt = format_text("(Items a-%c, ESC to exit) %s", list_letter(lines - 1), question);
    while (const std::optional<char> letter = prompt_key(prompt)) {
        // Other keys fall outside the range, as 'A' does with -32, and only ring the bell before
        // the prompt returns.
        const int line = *letter - 'a';
        if (is_listed(line)) {
            cmd_repeat_put_number(line);
            return line;
        }
        bell_request();
    }
    return std::nullopt;
}

}  // namespace

// The rows are cleared first, since a last page with fewer lines would otherwise leave the old
// ones standing below it.
void draw_store_screen(const store_view& view) {
    clear_rows_below(1);
    draw_heading(view.kind);
    draw_stock_page(view);
    show_gold_remaining();
    draw_command_list(view);
}

void show_gold_remaining() {
    put_text_at("Gold Remaining: ", gold_row, 53);
    // Nine digits from the price column on line the gold up with the prices of the stock above it.
    show_line(format_text("%9d", player.gold), gold_row, price_column);
}

std::string stock_name(store_kind kind, const object& item) {
    return keeps_things_as_left(kind) ? build_object_name(item) : build_object_name_as_known(item);
}

std::optional<int> ask_stock_letter(const store_view& view, std::string_view question) {
    // An empty stock has to be caught here, because ask_line would have no last letter to name.
    if (view.shop().stock_count == 0) {
        message_show(view.is(store_kind::home) ? "Your home is empty." : "I am currently out of stock.");
        return std::nullopt;
    }
    const std::optional<int> line = ask_line(lines_on_page(view), question);
    if (!line) return std::nullopt;
    return view.page_start + *line;
}

}  // namespace duskmoor

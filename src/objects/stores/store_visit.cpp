/*
 * Runs a visit from the door to the way out. The store is found by the player's position, and if
 * it is not locked a loop draws it, reads a command, performs it and settles the pack, until
 * serve_customer returns false. One store_view lives as long as the visit and is passed along by
 * reference, so a command can turn the page or even put the player in another store. The map's
 * light and view are dropped on entering, and their update is requested on leaving.
 */
#include "objects/stores/store_visit.h"

#include "base/input/command_repeat.h"
#include "base/input/command_request.h"
#include "base/messages.h"
#include "base/options.h"
#include "base/terminal/saved_screen.h"
#include "base/terminal/text_output.h"
#include "objects/attributes_screen.h"
#include "objects/stores/services.h"
#include "objects/stores/stock.h"
#include "objects/stores/store_screen.h"
#include "objects/stores/trading.h"
#include "player/pending_work.h"
#include "world/activity.h"
#include "world/game_state.h"
#include "world/grid.h"
#include "world/upward_calls.h"
#include "world/view.h"

namespace duskmoor {
namespace {

/// Whether a command of the dungeon works indoors as well.
bool works_in_stores(char command) {
    // Keys that the store handles itself, such as the space or 'g', are taken by run_store_command
    // before this is asked, so they need no place here.
    constexpr std::string_view plain_keys = "bC()!\"%&/:=?@IKVeiktw{}~|\t";
    return plain_keys.find(command) != std::string_view::npos ||
           is_one_of(command, key::control('R'), key::control('F'), key::control('O'), key::control('P'));
}

// Both the feature underfoot and the entrance recorded in store_list have to agree. None is
// returned if either fails.
std::optional<store_kind> store_index_at_player() {
    if (!is_shop_entrance(feature_at(player_position()))) return std::nullopt;
    for (const store_kind kind : all_store_kinds) {
        if (store_list[kind].entrance == player_position()) return kind;
    }
    return std::nullopt;
}

// The turn in closed_until still counts as closed: a store closed until turn 500 opens at turn
// 501. The home is also locked for as long as the player has not bought it.
bool is_locked(store_kind kind) {
    return store_list[kind].closed_until >= game_turn || (kind == store_kind::home && home_not_owned());
}

// Goes round to the first page after the last. With 15 stacks, page_start goes from 0 to 12, and
// then 24 is past the end and becomes 0.
void turn_page(store_view& view) {
    if (!view.has_several_pages()) return message_show("Entire inventory is shown.");
    view.page_start += stock_lines_per_page;
    if (view.page_start >= view.shop().stock_count) view.page_start = 0;
}

void store_browse_book(const object& book) {
    const screen_snapshot store_screen;
    print_book_spells(book, 1, 15);
    clear_top_line();
    put_text_at("[(Browsing) Choose a spell or press Escape ]", 0, 17);
    browse_spell_descriptions(book);
}

// Books are tested first, so their spells can be browsed even if the book is not fully known.
// Anything else needs the fully_known flag before its attributes are shown.
void examine_stock(const store_view& view) {
    const std::optional<int> slot = ask_stock_letter(view, "Which item do you want to examine? ");
    if (!slot) return;
    const object& item = view.shop().stock[*slot];
    if (is_book(item.tval)) return store_browse_book(item);
    if (!item.has(ident_flag::fully_known))
        return message_show("You have no special knowledge about that item.");

    message_show_formatted("Examining %s...", stock_name(view.kind, item));
    if (!show_object_attributes_screen(item)) message_show("You see nothing special.");
}

// Both keys arrive here from every store, so it is here that they are refused outside the hall.
void show_heroes(const store_view& view, char command) {
    if (!view.is(store_kind::hall_of_records))
        return message_show("That command does not work in this store.");
    if (command == 'h') {
        show_race_top_scores(player.race);
    } else {
        show_class_top_scores(player.player_class, player.realm1);
    }
}

void run_store_command(store_view& view, char command) {
    // The roguelike keyset has turned the 'x' that the player typed into the look command.
    if (options.rogue_like_commands && command == 'l') command = 'x';

    // Enter and newline do nothing, and the next round just draws the store again. Cases that
    // return are finished; what breaks out is either the stairs or a command tried against
    // works_in_stores.
    switch (command) {
        case key::enter:
        case key::newline: return;
        case ' ': return turn_page(view);
        case 'g': return buy_from_store(view);
        case 'd': return sell_to_store(view);
        case 'x': return examine_stock(view);
        case 'r': return use_store_service(view.kind);
        case 'h':
        case 'c': return show_heroes(view, command);
        default: break;
    }
    if (command == '<' && view.is(store_kind::library)) {
        // Replacing the whole view also sets page_start back to 0. The next round of
        // serve_customer then draws the guild, with no check of its lock.
        view = {.kind = store_kind::guild};
    } else if (works_in_stores(command)) {
        perform_command_in_store(command);
    } else {
        message_show("That command does not work in stores.");
    }
}

/// False when the player has to leave with what does not fit into the pack.
bool put_down_overflow(store_view& view) {
    // The overflow slot is filled only when the pack holds more than it should. At home the excess
    // goes into the stock if there is room, and the visit goes on; in any other store it ends the
    // visit.
    const object& excess = inventory[slot::overflow];
    if (excess.empty()) return true;
    if (!view.is(store_kind::home)) {
        message_show("Your pack is so full that you flee the store...");
        return false;
    }
    if (!stock_has_room(view.kind, excess)) {
        message_show("Your pack is so full that you flee your home...");
        return false;
    }
    message_show("Your pack overflows!");
    // The excess is a reference to the slot itself, so its number is passed on before
    // leave_at_home uses the slot up.
    leave_at_home(view, slot::overflow, excess.number);
    return true;
}

/// Reads and performs one command; false when the visit is over.
bool serve_customer(store_view& view) {
    draw_store_screen(view);
    read_command(command_place::store);
    cmd_repeat_process();
    if (command_key == key::escape) return false;

    // The stairs to the guild have no door, so only a lock that is new ends the visit.
    const store_kind kind = view.kind;
    // Kind and lock are noted before the command, because '<' can change the view to the guild.
    // The comparison afterwards must be about the store in which the command was given.
    const int old_lock = view.shop().closed_until;
    run_store_command(view, command_key);
    const bool thrown_out = store_list[kind].closed_until != old_lock && is_locked(kind);

    // Set anew in each round, so that the pending work below finds it true whatever the command
    // left there.
    screen_busy = true;
    perform_pending_pack_notices();
    run_pending_work();
    // The overflow is dealt with first, so it is put down at home or reported even if the visit
    // ends for another reason.
    return put_down_overflow(view) && !thrown_out && !leaving_level;
}

void visit_store(store_kind kind) {
    drop_player_light();
    drop_player_view();
    const scoped_value indoors(screen_busy, true);
    // Clears the counts and the queued key, so that a repeat begun outside does not carry over
    // into the store.
    cmd_count = repeat_counter = 0;
    cmd_queued = key::none;
    message_flush();
    term_blank_screen();

    store_view view{.kind = kind};
    while (serve_customer(view)) continue;

    // This comes after the loop to override any cost that commands in the store have left, so the
    // visit itself takes no turn.
    action_cost = 0;
    cmd_queued = key::none;
    message_flush();
    term_blank_screen();
    request(UPDATE_VIEW, UPDATE_LIGHT, UPDATE_MONSTERS, REDRAW_STATUS_LINE, REDRAW_SIDEBAR, REDRAW_EQUIPPY,
            REDRAW_MAP, WINDOW_OVERHEAD);
}

}  // namespace

// The ironman option admits the player to the library alone, and the lock is still tested after
// that. The guild can then be reached by the library's stairs.
void enter_store() {
    const std::optional<store_kind> kind = store_index_at_player();
    if (!kind) return message_show("You see no store here.");
    if (options.ironman_shop && kind != store_kind::library) return message_show("Only wimps hide indoors!");
    if (is_locked(*kind)) return message_show("The door is locked.");
    visit_store(*kind);
}

}  // namespace duskmoor

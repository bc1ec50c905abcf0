/*
 * Decides which spells of a book the player may cast or study, and shows them in menus,
 * descriptions and a sub-window. A spell is named by its realm and its index in that realm; menus
 * count entries within one book, and spell_book turns an entry into an index. The choice, the
 * menu's refusal and the test for a useful book all rest on spell_is_castable, so they agree with
 * one another. Failure chances likewise come from one function, whether listed or shown in a
 * question.
 */
#include "magic_commands/spell_list.h"

#include "base/input/command_repeat.h"
#include "base/input/read_key.h"
#include "base/messages.h"
#include "base/prompts.h"
#include "base/terminal/term.h"
#include "base/terminal/text_output.h"
#include "magic_commands/mind_powers.h"
#include "objects/glyphs.h"
#include "player/pending_work.h"
#include "player/spells_known.h"
#include "player/tables/classes.h"
#include "world/tracking.h"
#include "world/upward_calls.h"

namespace duskmoor {
namespace {

// Written row first, then column: row 1, column 15. The list takes ten rows from here, 1 to 10,
// with its heading and closing blank line, so descriptions starting at row 11 do not cover it.
constexpr position menu_corner{1, 15};
constexpr position description_corner{11, 13};
constexpr int description_rows = 3;

// An unsuitable weapon costs only the devout classes anything, 25. Devout classes also count as
// full casters, so a priest with such a weapon gets a penalty of 25 and a least chance of 0, while
// a class in neither group gets 0 and 5.
casting_handicap class_handicap() {
    const bool is_devout = player.is_any(class_id::priest, class_id::druid, class_id::warlock);
    const bool is_full_caster =
        is_devout || player.is_any(class_id::mage, class_id::mindcrafter, class_id::high_mage);
    return {.penalty = is_devout && player.weapon_unsuitable ? 25 : 0,
            .least_chance = is_full_caster ? 0 : 5};
}

/// The definition files may hold books beyond a realm's four, which have no spells.
bool holds_spells(const object& item) {
    return is_book(item.tval) && item.sval >= 0 && item.sval < books_per_realm;
}

std::string_view verb_for(spell_use use) {
    return use == spell_use::study ? "study" : player_magic_row().casting_verb();
}

// Refuses with a bell and a message, which are shown even when confirm is false. Confirm only
// decides whether an allowed spell still needs a yes from the player.
bool accept_spell(realm_id realm, int index, spell_use use, bool confirm) {
    if (!spell_is_castable(realm, index, use)) {
        bell_request();
        message_show_formatted("You may not %s that %s.", verb_for(use), player_magic_row().spell_noun());
        return false;
    }
    const class_spell spell = fill_spell_info(realm, index);
    return !confirm || ask_yes_no(format_text("%^s %s (%d mana, %d%% fail)? ", verb_for(use), spell.name,
                                              spell.mana, spell_failure_chance(realm, index)));
}

/// Hands out the lines of the sub-window: down one column, then down the next.
class column_flow {
public:
    position next_line() {
        // Row 0 is never handed out. In a window 24 rows high the lines are 1 to 23 of column 1,
        // and the next is row 1 of column 28.
        if (++at_.y >= height_) at_ = {1, at_.x + column_width};
        return at_;
    }

private:
    // Holds 5 characters of keys and 20 of name, which leaves 2 blank between columns.
    static constexpr int column_width = 27;

    int height_ = term_dimensions().height;
    position at_{0, 1};
};

void list_realm(realm_id realm, column_flow& lines) {
    const colour book_colour = type_colour(book_type_of(realm));
    const position heading = lines.next_line();
    term_write_text_at(heading.x, heading.y, book_colour, format_text("[%s]", realm_name(realm)));

    for (int index = 0; index < spells_per_realm; ++index) {
        const listed_spell spell = fill_spell_info_with_status(realm, index);
        // The first letter is the book and the second the entry in it: with eight spells to a
        // book, index 19 is shown as c/d.
        const std::string keys = format_text("%c/%c) ", list_letter(index / spells_per_book),
                                             list_letter(index % spells_per_book));
        const position at = lines.next_line();
        term_write_text_at(at.x, at.y, book_colour, keys);
        // Padded and cut to exactly 20 characters, so a long name cannot run into the next column.
        term_write_text_at(at.x + length_of(keys), at.y, spell.status_colour,
                           format_text("%-20.20s", spell.name));
    }
}

}  // namespace

bool is_readable_book(const object& item) { return holds_spells(item) && is_player_realm_book(item.tval); }

// Does not check the book itself, so callers need is_readable_book first. Pending work runs
// straight after the recall kind is set, so whatever that queued is done before the spells are
// looked at.
spell_book open_book(const object& book) {
    set_recall_kind(book.kind);
    run_pending_work();
    return spell_book(book);
}

bool spell_is_castable(realm_id realm, int index, spell_use use) {
    if (fill_spell_info(realm, index).level > player.level || spell_is_forgotten(realm, index)) return false;
    // Casting needs a learned spell and studying needs one not yet learned. So for study, castable
    // means that the spell can be learned now.
    return spell_is_learned(realm, index) == (use == spell_use::casting);
}

bool book_offers_spell(spell_book book, spell_use use) {
    for (int entry = 0; entry < spells_per_book; ++entry) {
        if (spell_is_castable(book.realm, book.spell(entry), use)) return true;
    }
    return false;
}

int spell_failure_chance(realm_id realm, int index) {
    // Classes without mana get certain failure before any calculation is made.
    if (!player_magic_row().has_mana()) return 100;
    return casting_failure_chance(demands_of(fill_spell_info(realm, index)), class_handicap());
}

void print_spells(spell_book book, int row, int column) {
    print_casting_headings(row, column);
    for (int entry = 0; entry < spells_per_book; ++entry) {
        const listed_spell spell = fill_spell_info_with_status(book.realm, book.spell(entry));
        const int chance = spell_failure_chance(book.realm, book.spell(entry));
        show_line(casting_list_line(entry, spell.name, demands_of(spell), chance) + ' ' + spell.status,
                  row + 1 + entry, column);
    }
    // Blanks the row under the list so that it stands apart from what was on the screen.
    show_line("", row + 1 + spells_per_book, column);
}

// Prints nothing for a book beyond the realm's four, whose spells would have no entries in the
// tables.
void print_book_spells(const object& book, int row, int column) {
    if (holds_spells(book)) print_spells(spell_book(book), row, column);
}

std::optional<int> choose_spell_in_book(spell_book book, spell_use use) {
    if (const std::optional<int> repeated = cmd_repeat_get_number()) {
        // A repeated command may meet another book or a changed player, so the stored number is
        // tested again before use. If it fails, the repeat buffer is stepped back and the menu
        // opens as usual.
        if (book.holds(*repeated) && spell_is_castable(book.realm, *repeated, use)) return repeated;
        cmd_repeat_step_back();
    }

    show_spell_choices();
    const std::string_view noun = player_magic_row().spell_noun();
    const std::optional<int> entry = choose_from_casting_menu({
        .prompt = format_text("(%^ss a-%c, *=List, ESC=exit) %^s which %s? ", noun,
                              list_letter(spells_per_book - 1), verb_for(use), noun),
        .count = spells_per_book,
        .show_list = [book] { print_spells(book, menu_corner.y, menu_corner.x); },
        .accepts = [=](int chosen,
                       bool confirm) { return accept_spell(book.realm, book.spell(chosen), use, confirm); },
    });
    if (!entry) return std::nullopt;
    // Stores the index and not the entry, as that is the form in which the repeat above reads it.
    cmd_repeat_put_number(book.spell(*entry));
    return book.spell(*entry);
}

// Shows one description per key until a key falls outside the book. It ends by restoring the
// terminal snapshot, so the caller must have taken one beforehand. A book without spells skips the
// loop and only restores.
void browse_spell_descriptions(const object& book) {
    const spell_book pages(book);
    const auto [top, left] = description_corner;
    while (holds_spells(book)) {
        // The key c gives entry 2. Keys below a or past the last entry give an index that the book
        // does not hold.
        const int index = pages.spell(to_lower(read_key()) - list_letter(0));
        if (!pages.holds(index)) break;
        // Clears the old text first, as a shorter description would leave the end of a longer one
        // standing.
        for (int row = top; row < top + description_rows; ++row) term_blank_cells(left, row);
        wrap_text_colored(colour::light_blue, spell_description(pages.realm, index),
                          {.row = top, .column = left, .margin = left});
    }
    term_restore_snapshot();
}

void draw_spell_list_subwindow() {
    // Cleared before the checks, so a class without mana gets an empty window and not stale lines.
    clear_rows_below(0);
    if (!player_magic_row().has_mana()) return;
    if (player.is(class_id::mindcrafter)) return draw_mind_power_subwindow();

    // One flow serves both realms, so the second list continues where the first stopped. It reads
    // the window's height when made, and making it anew at each drawing picks up a changed size.
    column_flow lines;
    for (const realm_id realm : {player.realm1, player.realm2}) {
        if (realm != realm_id::none) list_realm(realm, lines);
    }
}

}  // namespace duskmoor

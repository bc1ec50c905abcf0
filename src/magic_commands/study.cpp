/*
 * Lets the player learn a spell from a book or browse one. Both commands take a readable book,
 * open it and work on the realm and volume that come back. Study then settles on one spell, by
 * chance for prayers and from a menu otherwise, and hands it to learn_spell, which sets the cost
 * of the turn; leaving a prompt earlier sets none here.
 */
#include "magic_commands/study.h"

#include <algorithm>

#include "base/messages.h"
#include "base/terminal/saved_screen.h"
#include "base/terminal/text_output.h"
#include "magic_commands/spell_list.h"
#include "player/pending_work.h"
#include "player/spells_known.h"
#include "player/tables/classes.h"
#include "world/game_state.h"
#include "world/upward_calls.h"

namespace duskmoor {
namespace {

constexpr std::string_view cannot_read = "You cannot read books!";
constexpr std::string_view no_books = "You have no books that you can read.";
constexpr int browsing_column = 13;

/// "1 new spell", "3 more prayers".
std::string spells_left(std::string_view adjective) {
    return format_text("%d %s %s%s", player.spells_to_learn, adjective, player_magic_row().spell_noun(),
                       player.spells_to_learn == 1 ? "" : "s");
}

/// Prayers are granted, not chosen: any of the book's that can be learned is as likely as another.
std::optional<int> grant_prayer(spell_book book) {
    std::optional<int> granted;
    int candidates = 0;
    for (int entry = 0; entry < spells_per_book; ++entry) {
        // One pass gives an even draw without a list: the nth candidate replaces the earlier pick
        // with chance 1 in n. With three candidates the first survives with 1/2 * 2/3 = 1/3, the
        // same as the others. Entries that cannot be learned are not counted, and with none at all
        // the result stays empty.
        if (spell_is_castable(book.realm, book.spell(entry), spell_use::study) && one_in(++candidates))
            granted = book.spell(entry);
    }
    return granted;
}

void learn_spell(realm_id realm, int index) {
    action_cost = full_turn_cost;
    const int spell = spell_slot_of(realm, index).value();
    spells_learned.set(spell);
    // The order of learning is kept by filling the first free place; if there is none, the spell
    // is still learned but not entered in the order.
    if (int* const place = std::ranges::find(spell_order, no_spell); place != spell_order.end())
        *place = spell;

    message_show_formatted("You have learned the %s of %s.", player_magic_row().spell_noun(),
                           spell_info(realm, index).name);
    sound_request(sound::study);
    // The count drops before spells_left reads it, so a player who had two left is told of "1 more
    // spell".
    if (--player.spells_to_learn > 0) message_show_formatted("You can learn %s.", spells_left("more"));
    player.spells_to_learn_shown = player.spells_to_learn;
    request(REDRAW_STUDY, WINDOW_SPELLS);
}

}  // namespace

void study_spell_command() {
    const class_magic_row& magic = player_magic_row();
    if (player.realm1 == realm_id::none) return message_show(cannot_read);
    if (player.is(timed::blind)) return message_show("You cannot see!");
    if (player.is(timed::confused)) return message_show("You are too confused!");
    if (player.spells_to_learn == 0)
        return message_show_formatted("You cannot learn any new %ss!", magic.spell_noun());
    message_show_flush(format_text("You can learn %s.", spells_left("new")));

    const std::optional<item_ref> chosen =
        choose_item("Study which book? ", no_books, item_source::pack, is_readable_book);
    if (!chosen) return;
    const spell_book book = open_book(**chosen);
    // choose_spell_in_book expects a book that offers something, so an unsuitable one is turned
    // away before either way of choosing.
    if (!book_offers_spell(book, spell_use::study))
        return message_show_formatted("You cannot learn any %ss in that book.", magic.spell_noun());

    const std::optional<int> index = magic.spell_type == casting_style::prayers
                                         ? grant_prayer(book)
                                         : choose_spell_in_book(book, spell_use::study);
    if (index) learn_spell(book.realm, *index);
}

void browse_book_command(std::optional<item_ref> item) {
    if (player.realm1 == realm_id::none && player.realm2 == realm_id::none) return message_show(cannot_read);
    // A book on the floor is not taken as given: the player is asked again, with the pack and the
    // floor both on offer.
    if (!item || item->is_on_floor())
        item = choose_item("Browse which book? ", no_books, pack_or_floor, is_readable_book);
    if (!item) return;
    // An item handed in from the pack has not passed the prompt's filter, so it is tested here.
    if (!is_readable_book(**item)) return message_show("You can't read that.");

    const spell_book book = open_book(**item);
    // This has to be taken before print_spells, while the screen still shows what the list will
    // cover.
    const screen_snapshot under_list;
    print_spells(book, 1, browsing_column);
    clear_top_line();
    put_text_at("[(Browsing) Choose a spell or press Escape ]", 0, browsing_column);
    browse_spell_descriptions(**item);
}

}  // namespace duskmoor

/*
 * Lets the user alter an item through a copy, which replaces the original only when accepted.
 * edit_object_debug picks the item, edit_copy runs the menu, and reroll, tweak and change_quantity
 * work on the copy. Escape in one of those returns to the menu; escape in the menu drops all
 * changes.
 */
#include "debug/object_editor.h"

#include <algorithm>
#include <cstdint>

#include "base/input/keys.h"
#include "base/messages.h"
#include "base/terminal/saved_screen.h"
#include "data/ego_item.h"
#include "debug/number_prompt.h"
#include "debug/object_statistics.h"
#include "objects/creation.h"
#include "objects/item_prompt.h"
#include "objects/new_magic.h"
#include "player/pending_work.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

/// Another object of the same kind, to take the place of `item` wherever that lies.
object remade(const object& item, object_quality quality) {
    object fresh = init_object_from_kind(item.kind);
    enchant_new_object(fresh, current_depth, fixed_artefacts::barred, quality);
    // The result will overwrite the original in place, so it must keep the position, link and
    // carrier, or whatever holds the item would lose track of it.
    fresh.at = item.at;
    fresh.next = item.next;
    fresh.carrier = item.carrier;
    fresh.seen = item.seen;
    return fresh;
}

// The item stays untouched until a candidate is accepted. Each roll starts afresh from the item's
// kind, so rolls do not build on one another.
void reroll(object& item) {
    for (object candidate = item;;) {
        show_object_statistics(candidate);
        switch (prompt_key("[a]ccept, [n]ormal, [g]ood, [e]xcellent? ").value_or(key::escape)) {
            case key::escape: return;
            case 'a':
            case 'A': item = candidate; return;
            case 'n':
            case 'N': candidate = remade(item, object_quality::any); break;
            case 'g': candidate = remade(item, object_quality::good); break;
            case 'e': candidate = remade(item, object_quality::great); break;
            default: break;
        }
    }
}

std::optional<int> ask_setting(std::string_view name, int value) {
    return prompt_number(format_text("Enter new '%s' setting: ", name), value, 5);
}

// Escape at one of the four figures keeps those already entered and skips the ego question.
// Numbers are cut to 16 bits: 99999 becomes 32767.
void tweak(object& item) {
    const std::pair<std::string_view, int*> figures[] = {
        {"pval", &item.pval}, {"to_a", &item.to_a}, {"to_h", &item.to_h}, {"to_d", &item.to_d}};
    for (const auto& [name, figure] : figures) {
        const std::optional<int> value = ask_setting(name, *figure);
        if (!value) return;
        *figure = std::clamp<int>(*value, INT16_MIN, INT16_MAX);
        show_object_statistics(item);
    }

    const ego_id ego{ask_setting("ego", to_int(item.name2)).value_or(to_int(item.name2))};
    // An unknown ego number leaves the old one in place, and holds is asked before the table is
    // indexed. Only the number changes; no powers of the ego are added here.
    if (ego == ego_id{} || (ego_item_table.holds(ego) && ego_item_table[ego].is_defined())) item.name2 = ego;
}

// An answer of 0 becomes 1, so an item cannot be emptied away here.
void change_quantity(object& item) {
    if (const auto number = prompt_number("Quantity: ", item.number, 2))
        item.number = std::clamp(*number, 1, stack_limit);
}

/// The object as edited, unless the player escapes.
std::optional<object> edit_copy(object item) {
    const saved_screen saved;
    while (true) {
        show_object_statistics(item);
        const std::optional<char> typed = prompt_key("[a]ccept [s]tatistics [r]eroll [t]weak [q]uantity? ");
        if (!typed) return std::nullopt;

        const char letter = to_lower(*typed);
        if (letter == 'a') return item;
        if (letter == 's') compare_with_rolled_objects(item);
        // Artefacts can be examined and accepted, but not rerolled, tweaked or multiplied.
        if (item.is_artefact()) continue;
        if (*typed == 'r') reroll(item);
        if (letter == 't') tweak(item);
        if (letter == 'q') change_quantity(item);
    }
}

}  // namespace

void edit_object_debug() {
    const std::optional<item_ref> chosen =
        choose_item("Play with which object? ", "You have nothing to play with.", any_item_source);
    if (!chosen) return;

    object& item = **chosen;
    const std::optional<object> edited = edit_copy(item);
    if (!edited) return message_show("Changes ignored.");

    message_show("Changes accepted.");
    // Must come before the item is overwritten, as it needs the old weight: a stack going from 50
    // to 80 adds 30. Items on the floor do not count.
    if (chosen->is_carried()) carried_weight += edited->stack_weight() - item.stack_weight();
    item = *edited;
    request(UPDATE_BONUSES, NOTICE_COMBINE, NOTICE_REORDER, WINDOW_PACK, WINDOW_GEAR, WINDOW_SPELLS,
            WINDOW_CHARACTER);
}

}  // namespace duskmoor

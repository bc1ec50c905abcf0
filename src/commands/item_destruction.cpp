/*
 * Destroys items: a chosen stack or part of one, each carried stack that seems worthless, or
 * everything carried. The single-item command works on a copy of the doomed portion and touches
 * the real stack last, once the questions, the refusal of artefacts and any experience for a
 * detested book are settled. The two sweeps walk the slots from the end and empty them through
 * discard_stack, which asks nothing.
 */
#include "commands/item_commands.h"

#include <algorithm>

#include "base/input/command_request.h"
#include "base/inscriptions.h"
#include "base/messages.h"
#include "base/options.h"
#include "base/prompts.h"
#include "objects/creation.h"
#include "objects/item_prompt.h"
#include "objects/naming.h"
#include "objects/stacking.h"
#include "objects/value.h"
#include "player/experience.h"
#include "player/patron.h"
#include "player/pending_work.h"
#include "player/player.h"
#include "world/game_state.h"

namespace duskmoor {
namespace {

constexpr int most_book_experience = 10000;

bool seems_worthless(const object& item) { return object_apparent_value(item) <= 0; }

bool confirm_destruction(const object& item, std::string_view name) {
    return (options.auto_destroy && seems_worthless(item)) ||
           ask_yes_no(format_text("Really destroy %s? ", name));
}

/// An artefact shrugs the attempt off, which gives it away.
void fail_to_destroy(object& item, std::string_view name) {
    message_show_formatted("You cannot destroy %s.", name);
    item.inscription = inscription_intern(item.is_cursed() || item.is_broken() ? "terrible" : "special");
    item.ident.set(ident_flag::sensed);
    request(NOTICE_COMBINE, REDRAW_EQUIPPY, WINDOW_PACK, WINDOW_GEAR);
}

/// Warriors scorn all high magic; the holy and the unholy knights, that of the other side.
bool player_detests(const object& book) {
    if (!is_book(book.tval) || book.sval < first_dungeon_book) return false;
    if (book.is_any(object_type::charms_book, object_type::somatic_book)) return false;
    if (!player.is_any(class_id::paladin, class_id::hell_knight)) return player.is(class_id::warrior);
    // Either side being miracles, but not both, makes the book hateful. A knight whose first realm
    // is miracles detests every other type that gets this far; a knight of another realm detests
    // only miracles.
    return (player.realm1 == realm_id::miracles) != book.is(object_type::miracles_book);
}

int experience_for_burning(const object& book) {
    // With max_exp 8000 a book is worth 400, or 100 if it is the first dungeon book; from 200000
    // upwards the cap holds it at 10000. The floor of 1 covers a low max_exp, where the divisions
    // give 0.
    const int full = std::min(player.max_exp / 20, most_book_experience);
    return std::max(book.sval == first_dungeon_book ? full / 4 : full, 1);
}

void discard_stack(slot place) {
    const object lost = take_from_stack(place, max_quantity);
    if (options.preserve_mode) return_unplaced_artefact(lost);
}

/// Last to first, so that closing a gap in the pack moves nothing that is still to come.
constexpr auto slots_from_the_end = [] {
    // The reversal works in place, so it needs a copy of the slot list.
    auto slots = inventory_slots;
    std::ranges::reverse(slots);
    return slots;
}();

}  // namespace

void destroy_item_command() {
    // Read before any prompt runs. A count given with the command also stands in for the
    // confirmation below.
    const bool has_count = cmd_count > 0;
    const auto stack = choose_item("Destroy which item? ", "You have nothing to destroy.", pack_or_floor);
    if (!stack) return;
    const int count = ask_how_many(**stack);
    if (count <= 0) return;

    const object doomed = stack_portion(**stack, count);
    const std::string name = build_object_name(doomed);
    if (!has_count && !confirm_destruction(doomed, name)) return;
    // Refused before the turn is charged; the mark goes on the real stack, not on the copy.
    if (doomed.is_artefact()) return fail_to_destroy(**stack, name);

    action_cost = full_turn_cost;
    message_show_formatted("You destroy %s.", name);

    // A patron's reward could move or destroy the stack, so it waits until the books are gone.
    int rewards_due = 0;
    if (player_detests(doomed) && player.exp < experience_limit) {
        message_show("You feel more experienced.");
        rewards_due = add_experience_deferring_rewards(experience_for_burning(doomed) * count);
    }
    use_up_item(*stack, count);
    for (; rewards_due > 0; --rewards_due) grant_patron_reward();
}

void destroy_worthless_items_command() {
    bool destroyed_any = false;
    for (const slot place : slots_from_the_end) {
        const object& item = inventory[place];
        // A cursed item that is worn stays where it is, but one in the pack can go.
        if (item.empty() || !seems_worthless(item) || (is_equipment_slot(place) && item.is_cursed()))
            continue;
        // The item is a reference into the slot, so it must be named before the slot is emptied.
        message_show_formatted("You destroy %s.", build_object_name(item));
        discard_stack(place);
        destroyed_any = true;
    }
    if (!destroyed_any) return message_show("You are carrying nothing worth destroying.");
    action_cost = full_turn_cost;
    request(REDRAW_EQUIPPY);
}

void destroy_all_carried_items() {
    for (const slot place : slots_from_the_end) {
        if (!inventory[place].empty()) discard_stack(place);
    }
}

}  // namespace duskmoor

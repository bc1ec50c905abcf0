/*
 * Brings a distant pile of objects to the player's feet. The player's own grid must be bare, then
 * a target, if one is set, is preferred to a search along the direction. Both ways end in the same
 * routine, which weighs the top object and moves the whole pile.
 */
#include "magic/effects/telekinesis.h"

#include <utility>

#include "base/messages.h"
#include "magic/projection/aimed.h"
#include "objects/object_list.h"
#include "player/pending_work.h"
#include "world/geometry.h"
#include "world/map_memory.h"
#include "world/view.h"

namespace duskmoor {
namespace {

bool is_within_reach(position at) { return grid_distance(player_position(), at) <= max_bolt_range; }

std::optional<position> first_pile_toward(direction way) {
    // A direction without an offset would test the player's own grid forever, so it is refused
    // before the loop.
    if (offset_of(way) == position{}) return std::nullopt;
    // The search starts one step away and ends at the first closed grid or beyond the range, so a
    // pile behind a wall is not found.
    for (position at = step(player_position(), way); is_within_reach(at) && grid_is_open(at);
         at = step(at, way)) {
        if (!objects_at(at).empty()) return at;
    }
    return std::nullopt;
}

void fetch_pile(position from, int weight_limit) {
    const object* const top = objects_at(from).first();
    // A target grid may hold no objects; then nothing moves and no message is shown.
    if (!top) return;
    if (top->wgt > weight_limit) return message_show("The object is too heavy.");

    // The objects get their new position while the chain can still be reached from the old grid,
    // so this must precede the swap.
    for (object& item : objects_at(from)) item.at = player_position();
    // Swapping the heads moves the chain in one step. It leaves the old grid empty because the
    // caller has checked that the player's grid held nothing.
    std::swap(cell_at(from).first_object, cell_at(player_position()).first_object);
    remember_seen_grid(player_position());
    request(REDRAW_MAP);
}

}  // namespace

void pull_object_to_player(direction way, int weight_limit, bool needs_sight) {
    if (!objects_at(player_position()).empty())
        return message_show("You can't fetch when you're already standing on something.");

    if (const std::optional<position> target = aimed_target(way)) {
        if (!is_within_reach(*target)) return message_show("You can't fetch something that far away!");
        if (needs_sight && !grid_in_view(*target))
            return message_show("You have no direct line of sight to that location.");
        fetch_pile(*target, weight_limit);
    } else if (const std::optional<position> pile = first_pile_toward(way)) {
        fetch_pile(*pile, weight_limit);
    }
}

}  // namespace duskmoor

#include "objects/dropping.h"

#include <optional>
#include <string_view>
#include <vector>

#include "base/messages.h"
#include "base/options.h"
#include "objects/creation.h"
#include "objects/naming.h"
#include "objects/object_list.h"
#include "objects/stacking.h"
#include "world/geometry.h"
#include "world/grid.h"
#include "world/map_display.h"
#include "world/map_memory.h"

namespace duskmoor {
namespace {

constexpr int landing_reach = 3;
constexpr int landing_reach_squared = 10;
constexpr int max_pile_size = 99;

/// One more object in a pile weighs as much against a grid as this much squared distance.
constexpr int crowding_penalty = 5;

/// The steps that an artefact wanders in search of room before it leaps.
constexpr int max_wandering_steps = 1000;

void report_loss(const object& item, std::string_view reason) {
    message_show_formatted("The %s disappear%s.", short_object_name(item), item.number == 1 ? "s" : "");
    if (options.debug_mode) message_show(reason);
}

/// The first stack on a grid that can take an object, or null.
object* floor_stack_for(const object& item, position at) {
    for (object& stack : objects_at(at)) {
        if (objects_can_stack(stack, item)) return &stack;
    }
    return nullptr;
}

/// How badly a grid suits an object dropped at `origin`; none when it cannot land there.
std::optional<int> landing_cost(const object& item, position origin, position at) {
    const position offset = at - origin;
    const int distance_squared = offset.y * offset.y + offset.x * offset.x;
    if (distance_squared > landing_reach_squared || !fully_inside_level(at)) return std::nullopt;
    if (feature_at(at) != terrain::floor || !sight_line_clear(origin, at)) return std::nullopt;

    const int pile_size = objects_at(at).size() + (floor_stack_for(item, at) ? 0 : 1);
    if (pile_size > (options.testing_stack ? max_pile_size : 1)) return std::nullopt;
    return distance_squared + crowding_penalty * pile_size;
}

/// The nearest and least crowded grid, chance deciding among equals.
std::optional<position> best_landing_grid(const object& item, position origin) {
    std::optional<position> best;
    int best_cost = 0;
    int equals = 0;
    for (position at : grids_in(rectangle::around(origin, landing_reach))) {
        const std::optional<int> cost = landing_cost(item, origin, at);
        if (!cost || (best && *cost > best_cost)) continue;
        equals = best && *cost == best_cost ? equals + 1 : 1;
        best_cost = *cost;
        if (one_in(equals)) best = at;
    }
    return best;
}

/// Empty floor for an artefact: found by wandering if possible, else anywhere on the level.
std::optional<position> refuge_for_artefact(position from) {
    for (int steps = 0; steps < max_wandering_steps; ++steps) {
        const int y = random_near(from.y, 1);
        const int x = random_near(from.x, 1);
        const position at{y, x};
        if (!fully_inside_level(at) || feature_at(at) != terrain::floor) continue;
        if (objects_at(at).empty()) return at;
        from = at;
    }

    std::vector<position> free_grids;
    for (position at : grids_in(level_interior())) {
        if (grid_is_clean_floor(at)) free_grids.push_back(at);
    }
    if (free_grids.empty()) return std::nullopt;
    return random_element(free_grids);
}

}  // namespace

void settle_object_near(const object& item, int break_chance, position at) {
    if (item.empty()) return;
    if (!item.is_artefact() && percent_chance(break_chance)) return report_loss(item, "(breakage)");

    std::optional<position> landing = best_landing_grid(item, at);
    if (!landing && item.is_artefact()) landing = refuge_for_artefact(at);
    if (!landing) {
        return_unplaced_artefact(item);
        return report_loss(item, "(no floor space)");
    }

    if (object* stack = floor_stack_for(item, *landing)) {
        merge_stacks(*stack, item);
    } else if (!add_object_to_grid(item, *landing)) {
        return_unplaced_artefact(item);
        return report_loss(item, "(too many objects)");
    }

    remember_seen_grid(*landing);
    grid_redraw(*landing);
    sound_request(sound::drop);
    if (break_chance != set_down_gently && *landing == player_position()) {
        message_show("You feel something roll beneath your feet.");
    }
}

}  // namespace duskmoor

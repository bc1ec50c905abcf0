/*
 * Judges a single step from the terrain at both its ends and changes nothing on the map. The tests
 * run from the most general to the most particular: teleport grids, stepping on, stepping off, and
 * last the order of the sections.
 */
#include "commands/pattern.h"

#include "base/messages.h"
#include "base/prompts.h"
#include "commands/handicaps.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

// Always false, so that a caller can refuse and explain in one return.
bool refuse(std::string_view reason) {
    message_show(reason);
    return false;
}

bool is_path_section(terrain what) {
    return terrain_between(what, terrain::pattern_section_1, terrain::pattern_section_4);
}

/// The four sections follow each other round and round.
terrain section_after(terrain section) {
    // After the fourth section comes the first again.
    return section == terrain::pattern_section_4 ? terrain::pattern_section_1 : terrain_after(section, 1);
}

bool may_step_onto_pattern(terrain target) {
    if (target != terrain::pattern_start) {
        return refuse("You must start walking the Pattern from the startpoint.");
    }
    // An unsteady player is not asked; he stumbles onto the startpoint without consent.
    return player_is_unsteady() ||
           ask_yes_no("If you start walking the Pattern, you must walk the whole way. Ok? ");
}

}  // namespace

bool pattern_step_allowed(position from, position to) {
    constexpr std::string_view wrong_order = "You must walk the Pattern in correct order.";
    const terrain here = feature_at(from);
    const terrain target = feature_at(to);

    // Tested first, so a teleport grid may be entered or left from anywhere.
    if (here == terrain::pattern_teleport || target == terrain::pattern_teleport) return true;
    if (!is_pattern(here)) return !is_pattern(target) || may_step_onto_pattern(target);
    if (!is_pattern(target)) {
        return refuse(here == terrain::pattern_start ? wrong_order
                                                     : "You may not step off from the Pattern.");
    }
    // Pattern grids that are not path sections, such as the startpoint, may be entered from and
    // left for any other part of the Pattern.
    if (!is_path_section(here) || !is_path_section(target)) return true;
    // From section 2 the player may go on to 2 or 3, but not to 1 or 4.
    return target == here || target == section_after(here) || refuse(wrong_order);
}

}  // namespace duskmoor

/*
 * Changes the grid under the player into stairs, a rune or a glyph. The signs demand a clean
 * floor, while stairs accept any alterable grid and destroy the objects on it. A refusal shows one
 * shared message and leaves the grid as it was.
 */
#include "magic/effects/terrain_creation.h"

#include "base/messages.h"
#include "objects/object_list.h"
#include "world/grid.h"
#include "world/traps_and_doors.h"

namespace duskmoor {
namespace {

constexpr std::string_view resisted = "The object resists the spell.";

void inscribe_floor(terrain sign) {
    if (!grid_is_clean_floor(player_position())) return message_show(resisted);
    grid_set_feature(player_position(), sign);
}

}  // namespace

void create_stairs_here() {
    if (!grid_is_alterable(player_position())) return message_show(resisted);
    delete_objects_at_grid(player_position());
    if (in_town()) return;
    // A barred way down forces stairs up; otherwise both kinds are equally likely.
    const bool leads_down = !way_down_is_barred() && percent_chance(50);
    grid_set_feature(player_position(), leads_down ? terrain::down_stairs : terrain::up_stairs);
}

void place_explosive_rune_here() { inscribe_floor(terrain::explosive_rune); }

void place_glyph_here() { inscribe_floor(terrain::glyph_of_warding); }

void empty_spell_effect() {}

}  // namespace duskmoor

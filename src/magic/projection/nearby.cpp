/*
 * Casts projections at the monsters in the player's view or at the grids next to him, and tames
 * goats across the level. The functions named for the view hand an effect type and a strength to
 * project_at_monsters_in_view, which casts once per monster; those for the surroundings go through
 * burst_around_player, which casts once with radius 1. The results say whether anything was
 * noticed, not whether anything was hit. Taming goats is the exception: it changes the monsters
 * directly, without a projection.
 */
#include "magic/projection/nearby.h"

#include "base/messages.h"
#include "magic/effects/detection.h"
#include "magic/projection/projection.h"
#include "monsters/learning.h"
#include "monsters/monster_list.h"
#include "player/pending_work.h"
#include "world/grid.h"
#include "world/view.h"

namespace duskmoor {
namespace {

// Building effects reach grids and objects but lack the monsters flag. The quiet variant differs
// by one flag, and walls and glyphs use the variant without it.
constexpr projection_flags building_flags{projection_flag::grids, projection_flag::objects};
constexpr projection_flags quiet_building_flags = building_flags | projection_flag::quiet;

// Compared with a race's default symbol, so any race drawn with this letter by default counts as a
// goat.
constexpr char goat_symbol = 'q';

// The power defaults to 0 for the building and destroying effects, which pass none; sleep passes
// the player's level.
bool burst_around_player(effect_type type, projection_flags flags, int power = 0) {
    return cast_projection(
        {.target = player_position(), .type = type, .damage = power, .radius = 1, .flags = flags});
}

}  // namespace

bool project_at_monsters_in_view(effect_type type, int damage) {
    constexpr projection_flags flags{projection_flag::at_target, projection_flag::monsters,
                                     projection_flag::quiet};
    bool noticed = false;
    for (const monster& victim : live_monsters()) {
        // The grid is tested, not the monster's visibility, so an unseen monster standing in view
        // is affected too.
        if (!grid_in_view(victim.at())) continue;
        // The |= keeps casting after the first noticed hit; a short-circuiting || would spare the
        // remaining monsters.
        noticed |= cast_projection({.target = victim.at(), .type = type, .damage = damage, .flags = flags});
    }
    return noticed;
}

bool scare_in_view(int power) { return project_at_monsters_in_view(effect_type::scare, power); }
bool turn_evil_in_view(int power) { return project_at_monsters_in_view(effect_type::turn_evil, power); }
bool stasis_in_view(int power) { return project_at_monsters_in_view(effect_type::stasis, power); }
bool stun_in_view(int power) { return project_at_monsters_in_view(effect_type::stun, power); }
bool confuse_in_view(int power) { return project_at_monsters_in_view(effect_type::confuse, power); }
bool tame_in_view(int power) { return project_at_monsters_in_view(effect_type::tame_animal, power); }
bool charm_in_view(int power) { return project_at_monsters_in_view(effect_type::charm, power); }

bool psi_blast_in_view(int damage) { return project_at_monsters_in_view(effect_type::psi_blast, damage); }
// No race is checked here or in the other dispels. The projection goes out to each monster in
// view, and sparing the wrong kinds is left to the effect.
bool dispel_fallen_in_view(int damage) {
    return project_at_monsters_in_view(effect_type::dispel_fallen, damage);
}
bool dispel_devils_in_view(int damage) {
    return project_at_monsters_in_view(effect_type::dispel_devils, damage);
}
bool dispel_demons_in_view(int damage) {
    return project_at_monsters_in_view(effect_type::dispel_demons, damage);
}
bool dispel_living_in_view(int damage) {
    return project_at_monsters_in_view(effect_type::dispel_living, damage);
}
bool dispel_all_in_view(int damage) { return project_at_monsters_in_view(effect_type::dispel_all, damage); }
bool dispel_good_in_view(int damage) { return project_at_monsters_in_view(effect_type::dispel_good, damage); }
bool dispel_evil_in_view(int damage) { return project_at_monsters_in_view(effect_type::dispel_evil, damage); }
bool dispel_undead_in_view(int damage) {
    return project_at_monsters_in_view(effect_type::dispel_undead, damage);
}

// The distance travels in the projection's damage field, as it does for teleport_evil_in_view.
bool teleport_away_in_view(int distance) {
    return project_at_monsters_in_view(effect_type::teleport_away, distance);
}
bool teleport_evil_in_view(int distance) {
    return project_at_monsters_in_view(effect_type::teleport_evil, distance);
}

// The level is read at the moment of casting and passed as damage, here and in the four functions
// below.
bool death_in_view() { return project_at_monsters_in_view(effect_type::death, player.level); }
bool turn_undead_in_view() { return project_at_monsters_in_view(effect_type::turn_undead, player.level); }
bool sleep_in_view() { return project_at_monsters_in_view(effect_type::sleep, player.level); }
bool slow_in_view() { return project_at_monsters_in_view(effect_type::slow, player.level); }
bool haste_in_view() { return project_at_monsters_in_view(effect_type::haste, player.level); }

bool sleep_monsters_around_player() {
    return burst_around_player(effect_type::sleep, {projection_flag::monsters, projection_flag::quiet},
                               player.level);
}

bool destroy_doors_traps_around_player() {
    return burst_around_player(effect_type::door_trap_destruction, quiet_building_flags);
}

bool raise_walls_around_player() {
    const bool noticed = burst_around_player(effect_type::wall_building, building_flags);
    // Requested whether or not the player noticed anything, since walls may have changed the
    // terrain either way.
    request(terrain_changed, REDRAW_MAP, WINDOW_OVERHEAD);
    return noticed;
}

bool place_glyphs_around_player() { return burst_around_player(effect_type::glyph_building, building_flags); }
bool place_traps_around_player() {
    return burst_around_player(effect_type::trap_building, quiet_building_flags);
}
bool place_doors_around_player() {
    return burst_around_player(effect_type::door_building, quiet_building_flags);
}

// Walks the whole monster list without a view test. A goat that is already tame is handled again
// and still counts, so the message can appear on repeated use.
bool charm_all_goats() {
    bool any = false;
    for (monster& goat : live_monsters()) {
        if (race_of(goat).default_char != goat_symbol) continue;
        note_lore_changed(goat.race);
        mark_monster_detected(goat);
        set_monster_allegiance(goat, monster_allegiance::tamed);
        any = true;
    }
    if (any) message_show("Your rule has been established!");
    return any;
}

}  // namespace duskmoor

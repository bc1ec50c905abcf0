/*
 * Turns the direction that the player chose into a target grid and casts a projection at it. Bolts
 * and beams share one routine, which lets them fly on past the target, while balls pick their
 * target and stopping rule themselves. The remaining functions are thin wrappers that fix the
 * effect, its strength and its flags. Whatever `cast_projection` reports travels back unchanged to
 * the caller.
 */
#include "magic/projection/aimed.h"

#include "base/random/chance.h"
#include "base/scoped_value.h"
#include "monsters/race_choice.h"
#include "player/player.h"
#include "player/targeting.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

// Grids and objects are named here, and monsters are not, for the beams that work on doors and
// locks.
constexpr projection_flags terrain_beam_flags{projection_flag::beam, projection_flag::grids,
                                              projection_flag::objects};

/// Far enough for a thrown ball never to get there.
constexpr int beyond_range = 99;

}  // namespace

std::optional<position> aimed_target(direction way) {
    // An empty result covers both a plain direction and `here` without a valid target, and leaves
    // the fallback to the caller.
    if (way == direction::here && current_target_valid()) return target_position;
    return std::nullopt;
}

bool project_in_direction(effect_type type, direction way, int damage, projection_flags flags) {
    // Without a target, the neighbouring grid merely sets the line. The `pass_target` flag is what
    // carries the projection beyond it; otherwise the flight would end after one step.
    const position target = aimed_target(way).value_or(step(player_position(), way));
    return cast_projection(
        {.target = target, .type = type, .damage = damage, .flags = flags | projection_flag::pass_target});
}

bool aim_bolt(effect_type type, direction way, int damage) {
    return project_in_direction(type, way, damage, bolt_flags);
}

bool aim_beam(effect_type type, direction way, int damage) {
    return project_in_direction(type, way, damage, beam_flags);
}

bool aim_ball(effect_type type, direction way, int damage, int radius) {
    // Starts without flags, so a ball thrown at a chosen target passes over monsters on the way
    // and bursts at the target or in front of a wall.
    projection ball{.type = type, .damage = damage, .radius = radius};
    if (const std::optional<position> target = aimed_target(way)) {
        ball.target = *target;
    } else {
        ball.target = player_position() + offset_of(way) * beyond_range;
        // The target lies out of reach, so a monster in the way has to stop the ball. A path that
        // runs out of range does not burst.
        ball.flags.set(projection_flag::stop_at_monster);
    }
    return cast_projection(ball);
}

bool aim_beam_or_bolt(int percent, effect_type type, direction way, int damage) {
    return percent_chance(percent) ? aim_beam(type, way, damage) : aim_bolt(type, way, damage);
}

// The two locals set the shared summon kind and race filter for the length of the call. They must
// be named variables: a temporary would end with its own statement, before the bolt is cast.
bool aim_charm_kind_bolt(direction way, int power, summon_type only) {
    const scoped_value kind(summon_kind, only);
    const scoped_value filter(race_filter_hook, race_filter_summon_kind);
    return aim_charm_bolt(way, power);
}

// For these bolts `power` travels as the projection's damage, the one number that the effect
// receives.
bool aim_taming_bolt(direction way, int power) { return aim_bolt(effect_type::tame_animal, way, power); }
bool aim_enthral_bolt(direction way, int power) { return aim_bolt(effect_type::enthral_undead, way, power); }
bool aim_charm_bolt(direction way, int power) { return aim_bolt(effect_type::charm, way, power); }
bool aim_death_bolt(direction way, int power) { return aim_bolt(effect_type::death, way, power); }
bool aim_drain_life_bolt(direction way, int damage) { return aim_bolt(effect_type::drain_life, way, damage); }
bool aim_scare_bolt(direction way, int power) { return aim_bolt(effect_type::scare, way, power); }
bool aim_stun_bolt(direction way, int power) { return aim_bolt(effect_type::stun, way, power); }
bool aim_confuse_bolt(direction way, int power) { return aim_bolt(effect_type::confuse, way, power); }
// From here to the haste bolt, the strength is the player's level at the moment of casting.
bool aim_polymorph_bolt(direction way) { return aim_bolt(effect_type::polymorph, way, player.level); }
bool aim_stasis_bolt(direction way) { return aim_bolt(effect_type::stasis, way, player.level); }
bool aim_sleep_bolt(direction way) { return aim_bolt(effect_type::sleep, way, player.level); }
bool aim_slow_bolt(direction way) { return aim_bolt(effect_type::slow, way, player.level); }
bool aim_haste_bolt(direction way) { return aim_bolt(effect_type::haste, way, player.level); }
bool aim_clone_bolt(direction way) { return aim_bolt(effect_type::clone, way, 0); }
bool aim_heal_monster_bolt(direction way) { return aim_bolt(effect_type::heal, way, dice{4, 6}.roll()); }

bool aim_teleport_away_beam(direction way) { return aim_beam(effect_type::teleport_away, way, 100); }

bool aim_unlocking_beam(direction way) {
    return project_in_direction(effect_type::unlocking, way, 0, terrain_beam_flags);
}

bool aim_door_breaking_beam(direction way) {
    return project_in_direction(effect_type::door_trap_destruction, way, 0, terrain_beam_flags);
}

bool aim_door_jamming_beam(direction way) {
    // The strength is rolled afresh for each cast, between 21 and 50.
    return project_in_direction(effect_type::door_jamming, way, random_between(21, 50),
                                beam_flags | blast_flags);
}

bool aim_stone_to_mud_beam(direction way) {
    return project_in_direction(effect_type::stone_to_mud, way, random_between(21, 50),
                                beam_flags | blast_flags);
}

bool aim_light_beam(direction way) {
    // Adds `grids` to the usual beam flags, so that the light acts on the floor as well as on what
    // stands there.
    return project_in_direction(effect_type::weak_light, way, dice{6, 8}.roll(),
                                beam_flags | projection_flag::grids);
}

}  // namespace duskmoor

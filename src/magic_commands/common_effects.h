#pragma once

// Effects that stand in several tables of spells, devices and activations, in the form that a
// `magic_effect` takes. Those that the rules use too are in magic/effects/.

#include <string_view>

#include "base/random/chance.h"
#include "magic/effects/boons.h"
#include "magic/effects/upheaval.h"
#include "magic/projection/aimed.h"
#include "magic/teleport.h"
#include "magic_commands/magic_effect.h"
#include "player/timed_effects.h"
#include "world/grid.h"

namespace duskmoor {

/// Projections of a fixed strength, which cannot be overlooked: `bolt<effect_type::fire, dice{9, 8}>`.
template <effect_type Type, dice Damage>
void bolt(direction way) {
    aim_bolt(Type, way, Damage.roll());
}

template <int BeamPercent, effect_type Type, dice Damage>
void beam_or_bolt(direction way) {
    aim_beam_or_bolt(BeamPercent, Type, way, Damage.roll());
}

template <effect_type Type, int Damage, int Radius>
void ball(direction way) {
    aim_ball(Type, way, Damage, Radius);
}

/// A ball that needs no aiming: it flies to the target if there is one, else bursts around the player.
template <effect_type Type, int Damage, int Radius>
void ball_at_target() {
    aim_ball(Type, direction::here, Damage, Radius);
}

/// Aims a bolt whose power is the player's level: `at_own_level<aim_charm_bolt>`.
template <bool (*Bolt)(direction, int)>
bool at_own_level(direction way) {
    return Bolt(way, player.level);
}

/// An effect whose power is a multiple of the player's level: `per_level<dispel_evil_in_view, 4>`.
template <auto Effect, int Times>
auto per_level() {
    return Effect(Times * player.level);
}

/// An effect of a fixed power or amount: `with_power<dispel_evil_in_view, 60>`.
template <auto Effect, int Power>
auto with_power() {
    return Effect(Power);
}

template <int Distance>
void teleport() {
    teleport_player_by_distance(Distance);
}

template <int Radius>
void earthquake() {
    shake_cave_at(player_position(), Radius);
}

/// Adds `Base` turns and one die of `Sides` to a timed effect.
template <timed Effect, int Base, int Sides>
bool grant() {
    return extend_timed(Effect, Base + randint(Sides));
}

/// Ends timed effects, in the order given.
template <timed... Effects>
bool cure() {
    return end_timed(Effects...);
}

/// Rolls the hit points of every level afresh and cures every corruption.
void be_reborn();

/// Wrecks the cave for fifteen grids around.
void word_of_destruction();

/// Starts or cancels the recall, without a message of its own.
void word_of_recall();

/// Removes the monsters of one symbol, or those nearby, at a cost in hit points.
void genocide();
void mass_genocide();

/// Teleports the monsters in line away, as many grids as the player has levels.
bool teleport_other(direction way);

/// A ball of shards that grows with the player's level.
void shard_ball(direction way);

/// Confuses the monsters around the target and blinks the player away.
void confound_and_blink();

/// One blow at every monster next to the player. Like any melee, it changes `action_cost`.
void whirlwind_attack();

/// What is said, and how far the player is thrown, when a jump is made or goes wrong.
struct jump_manner {
    std::string_view opening = "You open a dimensional gate. Choose a destination.";
    std::string_view mishap = "You fail to exit the astral plane correctly!";
    int stray_distance = 10;
};

/// Takes the player to a grid of his choice, if it is free and near enough.
effect_result jump_to_chosen_grid(const jump_manner& manner);

inline effect_result dimension_door() { return jump_to_chosen_grid({}); }

}  // namespace duskmoor

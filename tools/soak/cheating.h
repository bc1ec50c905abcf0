#pragma once

// The debug commands, as a short cut to every depth, item, spell and monster.

#include <string>
#include <string_view>

#include "base/position.h"
#include "data/monster_race.h"

namespace duskmoor {

class robot;

/// The keys that give a debug command.
std::string debug_keys(std::string_view keys);

/// Aims what comes next at a grid.
void target_place(position at);

/// Calls up a hostile monster of the race beside the player.
void summon_race(robot& bot, race_index race);

void grow_mighty(robot& bot);
void recover(robot& bot);
void jump_to_a_level(robot& bot);
void leap_to_a_landmark(robot& bot);
void conjure_and_use_item(robot& bot);
void conjure_and_use_artefact(robot& bot);
void practise_magic(robot& bot);
void summon_and_fight(robot& bot);
void overfill_the_level(robot& bot);
void hunt_a_guardian(robot& bot);
void tempt_fate(robot& bot);
void try_any_debug_command(robot& bot);

}  // namespace duskmoor

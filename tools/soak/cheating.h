#pragma once

// The debug commands, as a short cut to every depth, item, spell and monster.

namespace duskmoor {

class robot;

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

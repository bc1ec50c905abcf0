#pragma once

// What neither play nor the debug commands bring about often enough. Each sets its scene by hand,
// and then plays it by keys.

namespace duskmoor {

class robot;

void walk_a_pattern(robot& bot);
void try_a_random_artefact(robot& bot);
void mix_by_a_recipe(robot& bot);
void fumble_spells(robot& bot);
void reach_a_feast_day(robot& bot);
void change_hidden_settings(robot& bot);

/// Leaves the bones of a dead character at every depth.
void scatter_bones(robot& bot);

}  // namespace duskmoor

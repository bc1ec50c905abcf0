#pragma once

// Effects that no key of the game brings about often enough, or at all. Each picks its scene and lets
// the game itself do the rest, as if within a command.

namespace duskmoor {

class robot;

void unleash_wild_magic(robot& bot);
void court_the_rarest_wonders(robot& bot);
void provoke_a_dark_mind(robot& bot);
void burn_with_rare_fire(robot& bot);

}  // namespace duskmoor

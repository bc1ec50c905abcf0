#pragma once

namespace duskmoor {

/// How many allies the character can keep at no cost.
int allies_without_upkeep();

/// The percentage of the character's returning mana that goes to keep its allies.
int ally_upkeep_percent(int ally_count, int level_sum);

}  // namespace duskmoor

/*
 * Adds up the character's kills from the records of the races and words the total as a sentence.
 */
#include "monsters/kill_count.h"

#include <algorithm>

#include "base/text/format.h"
#include "data/monster_race.h"

namespace duskmoor {

int defeated_of_race(const monster_race& race) {
    // A unique's kill count is not read: `max_alive` at 0 makes it 1, anything else 0.
    if (race.is_unique()) return race.max_alive == 0 ? 1 : 0;
    return std::max(race.lore_kills, 0);
}

int count_defeated_enemies() {
    int total = 0;
    for (const monster_race& race : ordinary_races()) total += defeated_of_race(race);
    return total;
}

std::string defeated_enemies_sentence() {
    const int total = count_defeated_enemies();
    if (total == 0) return "You have defeated no enemies yet.";
    return total == 1 ? "You have defeated one enemy." : format_text("You have defeated %d enemies.", total);
}

}  // namespace duskmoor

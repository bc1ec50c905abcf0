#pragma once

// What the calendar and the clock bring, as stages of the world step.

namespace duskmoor {

/// The character's birthday, and the holidays.
void keep_feast_days();

/// Sunrise and sunset while the player is in town; new stock and new shopkeepers while away.
void change_town_with_time();

}  // namespace duskmoor

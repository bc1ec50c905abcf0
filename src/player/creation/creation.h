#pragma once

namespace duskmoor {

/// Forgets the last character, and all that the world knows of it.
void wipe_character();

/// Leads the player through making a character, hands out its kit, and sets up quests and stores.
/// The player may end the program instead.
void create_character();

}  // namespace duskmoor

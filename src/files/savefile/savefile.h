#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace duskmoor {

/// How often the savefile has been written, and when that last happened, in seconds of the clock.
inline int save_count = 0;
inline std::uint32_t save_time = 0;

/// How often a new character has taken over the savefile from a dead one.
inline int dead_reload_count = 0;

/// The savefile holds the death of the character in play, which nothing may save as living again.
inline bool death_is_saved = false;

/// The `death_cause_text` of a character in play.
inline constexpr std::string_view alive_and_well = "(alive and well)";

/// Forgets the numbers of the level that a savefile read hands on to the next one written.
void forget_spare_level_values();

/// Writes the whole game to `savefile_path`; tells whether that succeeded. Whatever happens, and at
/// every moment, either the earlier savefile or the whole new one has that name.
/// Monsters and objects may change slots.
bool write_savefile();

/// Reads the savefile, if there is one. False, after a message, when play cannot go on.
bool load_character_from_savefile();

/// The same for a savefile that is in memory.
bool load_character_from_bytes(std::span<const std::uint8_t> file);

}  // namespace duskmoor

#pragma once

#include "files/savefile/byte_layer.h"

namespace duskmoor {

/// Why the body of a savefile was refused.
enum class savefile_section_error {
    none = 0,
    checksum = 11,
    lore_or_inventory = 21,
    kinds_or_stores = 22,
    alchemy_or_quests = 23,
    artefacts = 24,
    hit_points = 25,
    other_section = 26,
    level = 34,
};

/// The game as a whole savefile. This draws one random number, and closes the holes of the lists of
/// monsters and objects, which thereby change slots.
byte_string encode_savefile();

/// Reads a whole savefile, which must at least have its version, into the game and shows notes of the
/// progress. After a failure the game's state is of no further use.
savefile_section_error read_savefile_sections(byte_view file);

}  // namespace duskmoor

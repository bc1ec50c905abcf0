#pragma once

// The feelings that the player gets about objects not yet identified.

#include <string_view>

#include "objects/object.h"

namespace duskmoor {

/// Whether the player senses objects strongly.
bool has_heavy_sense();

/// What a weak sense makes of an object: "cursed", "broken", "good" or the empty text.
std::string_view sense_word_light(const object& item);

/// What a strong sense makes of it; always a word.
std::string_view sense_word_heavy(const object& item);

/// Marks an object as sensed, and inscribes the feeling on it unless it has an inscription.
void note_feeling(object& item, std::string_view word);

/// Asks for an item and senses it strongly; false when none was chosen, which takes no time.
bool meditate_item();

}  // namespace duskmoor

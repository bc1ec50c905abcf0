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

}  // namespace duskmoor

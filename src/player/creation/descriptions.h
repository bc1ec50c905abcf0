#pragma once

// What the creation menus say of each choice.

#include <string>
#include <string_view>
#include <vector>

#include "player/tables/races.h"

namespace duskmoor {

/// The size of the pane beside a menu.
inline constexpr int description_width = 55;
inline constexpr int description_height = 12;

/// Two paragraphs: who such a character is, and what that means in play.
struct birth_description {
    std::string_view story;
    std::string_view traits;
};

const birth_description& birth_description_of(sex_id sex);
const birth_description& birth_description_of(genus_id genus);
const birth_description& birth_description_of(race_id race);
const birth_description& birth_description_of(sign_id sign);
const birth_description& birth_description_of(class_id which);

/// A description laid out for the pane.
std::vector<std::string> description_lines(const birth_description& description);

}  // namespace duskmoor

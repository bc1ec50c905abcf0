#pragma once

#include <string_view>

#include "player/player.h"

namespace duskmoor {

/// The rank of a member of a class at a level from 1 to 50; it rises every five levels.
std::string_view class_level_title(class_id which, int level);

}  // namespace duskmoor

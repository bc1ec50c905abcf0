#pragma once

#include <string_view>

namespace duskmoor {

inline constexpr int patron_count = 16;

/// The full title of the character's patron; empty while there is none.
std::string_view patron_title();

/// The patron rewards or punishes the character: as it pleases, or with the reward that has `forced_code`.
void grant_patron_reward(int forced_code = 0);

}  // namespace duskmoor

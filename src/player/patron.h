#pragma once

namespace duskmoor {

inline constexpr int patron_count = 16;

/// The patron rewards or punishes the character: as it pleases, or with the reward that has `forced_code`.
void grant_patron_reward(int forced_code = 0);

}  // namespace duskmoor

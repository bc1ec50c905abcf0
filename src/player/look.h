#pragma once

#include <string_view>

namespace duskmoor {

struct monster;

enum class selection_mode {
    target = 1,  ///< Only monsters that can be shot at are offered.
    look = 2,    ///< Everything of interest is offered, and space steps through what lies on a grid.
};

/// Lets the player look around and choose a target, dropping the old one. Tells whether one was chosen.
bool run_target_selection(selection_mode mode);

/// "unhurt", "badly damaged" and so on.
std::string_view monster_health_words(const monster& subject);

}  // namespace duskmoor

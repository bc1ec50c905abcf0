#pragma once

namespace duskmoor {

enum class selection_mode {
    target = 1,  ///< Only monsters that can be shot at are offered.
    look = 2,    ///< Everything of interest is offered, and space steps through what lies on a grid.
};

/// Lets the player look around and choose a target, dropping the old one. Tells whether one was chosen.
bool run_target_selection(selection_mode mode);

}  // namespace duskmoor

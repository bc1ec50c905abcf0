#pragma once

#include "player/player.h"

namespace duskmoor {

/// Rolls the stats again and again, until each reaches the minimum that the player has set.
class autoroller {
public:
    /// Asks for the six minima, refusing any that no roll can meet.
    void ask_minima();

    /// Rolls until the minima are met, the player presses a key or a million rolls are made.
    void run();

private:
    bool roll_meets_minima();
    void show_counts() const;

    stat_values minimum_;
    stat_values matches_;  ///< How many rolls have met each minimum.
    int roll_count_ = 0;
};

}  // namespace duskmoor

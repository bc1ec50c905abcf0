#pragma once

// Test a corruption with `player.has(corruption::wings)`; `player.corruptions` visits those held.

#include <string_view>
#include <vector>

#include "player/player.h"

namespace duskmoor {

struct corruption_row {
    int weight;  ///< Its share of the random draws.
    std::string_view gain_message;
    std::string_view lose_message;
    std::string_view description;  ///< Begins with a blank.
};

const corruption_row& corruption_table(corruption which);

/// The sum of all weights.
int corruption_weight_total();

/// The first corruption at which the running sum of the weights reaches `weight_position`.
corruption pick_corruption_row(int weight_position);

/// Gives the character a corruption: a random one, or the one at a position in the running weights.
/// Tells whether one was gained.
bool add_random_corruption(int weight_position = 0);

/// Takes a corruption away, chosen in the same way. Tells whether one was lost.
bool remove_random_corruption(int weight_position = 0);

/// Takes every corruption away, and says so if there was any.
void cure_all_corruptions();

/// One line for each corruption held, in table order.
std::vector<std::string_view> corruption_descriptions();

}  // namespace duskmoor

#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "player/player.h"

namespace duskmoor {

/// A piece of a character's history.
struct background_row {
    std::string_view text;
    int weight;  ///< Its share of the draws within its group.
    int social_change;
};

/// Alternatives, of which each of `races` draws one.
struct background_group {
    flag_set<race_id> races;
    std::vector<background_row> rows;
};

/// The groups in the order in which their texts are joined.
std::span<const background_group> background_chart();

}  // namespace duskmoor

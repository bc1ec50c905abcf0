#pragma once

// The three trials. Each plays one game for a seed, the same game every time, and says how it went.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "headless/creation_keys.h"
#include "headless/game_driver.h"

namespace duskmoor {

/// What every trial is given.
struct trial_table {
    game_driver& game;
    memory_terminal& screen;
    class_id vocation;
    std::uint32_t seed;
};

/// How a game ended.
struct game_outcome {
    bool succeeded = false;  ///< Reached the depth, or slew the guardian.
    std::string ending;      ///< "alive", "killed by ...", "fled", "stuck" or "out of time".
    int depth = 0;
    int level = 0;
    int hit_points = 0;  ///< Left at the end, of `max_hit_points`.
    int max_hit_points = 0;
    int lowest_health = 100;  ///< The least share of his hit points that the player had, in percent.
    long commands = 0;
    int rescues = 0;
    int skipped_levels = 0;  ///< Left by a debug command for another of the same depth.
    int kills = 0;
};

/// A new character of the class plays until he reaches `depth`, dies or runs out of time.
game_outcome survive_to_depth(const trial_table& table, int depth);

/// A character of `level` in the debug kit is put on the guardian's level to fight him.
game_outcome fight_guardian(const trial_table& table, int level, int guardian_depth);

/// A new character in the debug kit descends with 25 kills a depth, saved by a debug command when
/// nearly dead. His race is one that gives the class the experience factor of the model, 130%.
/// Gives his level on arrival at each new depth, up to `depth`.
std::vector<std::optional<int>> keep_pace(const trial_table& table, int depth, game_outcome& outcome);

/// "Gnome Warrior" and the like, for the character in play.
std::string character_title();

}  // namespace duskmoor

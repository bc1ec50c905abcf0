#pragma once

// The state of the running game that the rules read and the game loop acts on.

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/program_state.h"

namespace duskmoor {

inline constexpr int turns_per_day = 100000;
inline constexpr int turns_per_half_day = turns_per_day / 2;

/// Everybody gains the same energy each game turn and acts on reaching a threshold; speed sets the price.
inline constexpr int energy_per_game_turn = 10;
inline constexpr int energy_to_act = 1000;
inline constexpr int full_turn_cost = 100;
inline constexpr int half_turn_cost = 50;

inline constexpr int normal_speed = 110;
inline constexpr int max_speed = 199;

/// Counts up from the character's birth.
inline int game_turn = 0;

/// The energy that the player's current command uses; 0 when it takes no time.
inline int action_cost = 0;

/// Cleared to stop play.
inline bool game_playing = false;

/// Whether the savefile just read held a living character.
inline bool savefile_holds_character = false;

inline bool player_is_dead = false;

/// What killed the character, for the tombstone and the scores.
inline std::string death_cause_text;
/// The longest cause of death that is kept; the savefile holds no more.
inline constexpr std::size_t longest_death_cause = 79;

/// Whether the character has won the game.
inline bool victory_flag = false;

/// Whether the game was ever saved in an emergency.
inline bool emergency_save_flag = false;

/// Set to leave the level, for `current_depth`, when the current stage of the game turn is over.
inline bool leaving_level = false;

/// The seeds from which each game draws its flavours, its town and its potion recipes.
inline std::uint32_t flavour_seed = 0;
inline std::uint32_t town_seed = 0;
inline std::uint32_t recipe_seed = 0;

/// A new character is owed a random corruption at the first game turn.
inline bool birth_corruption_pending = false;

/// A monster whose colour shimmers may be on the level.
inline bool shimmer_pending = false;

/// Some monster bears a mark that wears off after the player's next action.
inline bool monster_marks_pending = false;

/// While set, recalculating the player's state announces no changes.
inline bool quiet_recalculation = false;

/// The patron has given a reward since the last world step.
inline bool patron_reward_given = false;

/// Whether the sun is up over the town.
inline bool is_daytime() { return game_turn % turns_per_day < turns_per_half_day; }

/// Whether play on this level is over: the game stopped, the player died or is leaving.
inline bool level_is_over() { return !game_playing || player_is_dead || leaving_level; }

/// The energy that one action costs at a speed. Speeds off the scale count as its ends.
int energy_cost(int speed);

}  // namespace duskmoor

#pragma once

// What is known about the current level as a whole, and how the next one is entered.

namespace duskmoor {

enum class summon_type;

/// Whether a level has been generated or loaded and is ready for play.
inline bool level_exists = false;

/// The game turn in which the level was generated.
inline int level_arrival_turn = 0;

/// The depths for which monsters and objects are made; vaults and drops raise them for a moment.
inline int monster_level = 0;
inline int object_level = 0;

/// How dangerous the level is; whatever the generator puts on it adds its share.
inline int level_rating = 0;

/// Whether the level was given an artefact, a ghost, a vault or a remarkable nest or pit.
inline bool level_is_special = false;

/// Feelings run from 2, the most dangerous, to 10, the dullest; these two stand apart.
inline constexpr int no_feeling = 0;
inline constexpr int special_feeling = 1;
inline constexpr int dullest_feeling = 10;

inline int level_feeling = no_feeling;

/// How many game turns the player must spend on a level to get its feeling.
inline constexpr int turns_until_level_feeling = 2500;

/// The kind of monster that is common on the level; the kind numbered 0 when it has no theme.
inline summon_type level_theme{};

/// Where the player is put on arriving in town.
enum class arrival { on_staircase = 0, in_place = 1, random_spot = 2 };

inline arrival arrival_mode = arrival::on_staircase;

/// Requests for a staircase under the player on the next level, leading back.
inline bool make_up_stairs = false;
inline bool make_down_stairs = false;

/// The circles of Hell proper: they hold no quests, vaults or arenas, and only their native monsters.
inline constexpr int first_circle_depth = 6;
inline constexpr int last_circle_depth = 26;

/// Whether a depth is one of the circles.
constexpr bool depth_is_circle(int depth) {
    return depth >= first_circle_depth && depth <= last_circle_depth;
}

/// Whether the level has a theme.
inline bool level_has_theme() { return level_theme != summon_type{}; }

/// Shows the message of the level's theme, if it has one.
void level_theme_feeling();

}  // namespace duskmoor

#pragma once

#include <string_view>

#include "player/player.h"
#include "player/tables/skills.h"

namespace duskmoor {

struct sex_row {
    std::string_view name;
    std::string_view address;  ///< How prompts address the character.
};

/// A normally distributed measure.
struct body_measure {
    int mean;
    int spread;
};

/// Inches and pounds.
struct body_build {
    body_measure height;
    body_measure weight;
};

struct race_row {
    std::string_view name;
    stat_values stat_adjust;
    skill_set skills;
    int hit_die;
    int exp_factor;
    int base_age;
    int age_range;  ///< Sides of the die that is added to `base_age`.
    body_build male;
    body_build female;
    int infravision;
    flag_set<class_id> allowed_classes;  ///< The class menu brackets the others.
    bool eats_food = true;
    bool nocturnal = false;           ///< Starts at dusk, and rests until night at the inn.
    bool alternate_kit_ring = false;  ///< Has no use for the warrior's ring against fear.
    bool hurt_by_light = false;
};

/// What a birth sign adds to race and class.
struct sign_row {
    std::string_view name;
    stat_values stat_adjust;
    skill_set skills;
    int hit_die;
    int exp_factor;
    int infravision;
};

enum class genus_id { human, faerie, spawn, elder };
inline constexpr int genus_count = 4;

/// A run of races that share one page of the race menu.
struct genus_row {
    std::string_view name;
    race_id first_race;
    race_id last_race;
};

const sex_row& sex_table(sex_id sex);
const race_row& race_table(race_id race);
const sign_row& sign_table(sign_id sign);
const genus_row& genus_table(genus_id genus);

/// The name of a race in the race menu.
std::string_view race_menu_name(race_id race);

inline const sex_row& player_sex_row() { return sex_table(player.sex); }
inline const race_row& player_race_row() { return race_table(player.race); }
inline const sign_row& player_sign_row() { return sign_table(player.sign); }

}  // namespace duskmoor

#pragma once

#include <optional>
#include <string_view>

#include "player/patron.h"
#include "player/player.h"

namespace duskmoor {

/// What a patron may do for, or to, a servant. The numbers are the codes that force a reward.
enum class patron_reward {
    new_form = 0,
    experience = 1,
    lost_experience = 2,
    good_object = 3,
    great_object = 4,
    chaos_blade = 5,
    good_objects = 6,
    great_objects = 7,
    curses = 8,
    monsters = 9,
    horde = 10,
    chaos_volley = 11,
    raised_stat = 12,
    lowered_stat = 13,
    ruined_stats = 14,
    raised_stats = 15,
    reshaped_wounds = 16,
    healing = 17,
    disintegration = 18,
    cursed_weapon = 19,
    cursed_armour = 20,
    annoyance = 21,
    wrath = 22,
    destruction = 23,
    genocide = 24,
    mass_genocide = 25,
    dispelling = 26,
    indifference = 32,
    undead_servant = 33,
    demon_servant = 34,
    monster_servant = 35,
};

inline constexpr int rewards_per_patron = 20;

/// So many of a patron's rewards, from the first on, come only when it is in a foul mood.
inline constexpr int harsh_reward_count = 5;

struct patron_row {
    std::string_view name;
    std::string_view title;
    std::optional<stat_id> favoured_stat;
    checked_array<patron_reward, rewards_per_patron> rewards;
};

/// The patron with a number below `patron_count`.
const patron_row& patron_table(int patron);

}  // namespace duskmoor

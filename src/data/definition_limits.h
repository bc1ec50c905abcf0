#pragma once

// What the parsers and the cache readers agree on.

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "data/allocation.h"
#include "data/feature.h"
#include "data/monster_race.h"
#include "data/object_kind.h"
#include "data/vault.h"

namespace duskmoor {

/// The version that definition files must declare, and that caches carry.
inline constexpr std::array<int, 3> data_version{0, 8, 6};

/// How many bytes the names of one table may take in its cache, and how many its texts.
inline constexpr std::size_t name_blob_max = 20480;
inline constexpr std::size_t vault_name_blob_max = 65535;
inline constexpr std::size_t text_blob_max = 92160;

/// The values that a number of a definition file may take. A number outside them is a parse error.
struct number_range {
    int least = 0;
    int most = 0;

    constexpr bool holds(int value) const { return value >= least && value <= most; }
};

template <typename Integer>
constexpr number_range range_of() {
    return {std::numeric_limits<Integer>::min(), std::numeric_limits<Integer>::max()};
}

// What the caches and the savefile keep of a field.
inline constexpr number_range byte_field = range_of<std::uint8_t>();
inline constexpr number_range short_field = range_of<std::int16_t>();
inline constexpr number_range long_field = range_of<std::int32_t>();

// The rules use these numbers as indices and divisors, so neither reader lets a bad one through.
inline constexpr number_range feature_number_field{0, feature_count - 1};
inline constexpr number_range alloc_level_field{0, alloc_level_count - 1};
inline constexpr number_range speed_field{0, speed_count - 1};
inline constexpr number_range attack_rate_field{1, 255};
inline constexpr number_range escort_race_field{1, ghost_race_slot - 1};
inline constexpr number_range casting_odds_field{1, long_field.most};

/// The savefile keeps an object's type below this, and some objects it brings back as they were saved.
inline constexpr number_range object_type_field{0, object_type_count - 1};

/// What can be worn lies between these types, though not every type between them can be.
inline constexpr number_range wearable_type_field{to_int(object_type::shot), to_int(object_type::ring)};

// Worth and experience are sums of gold and points; neither is owed.
inline constexpr number_range cost_field{0, long_field.most};
inline constexpr number_range experience_field{0, long_field.most};

/// In tenths of a pound, which the pack adds up and shows as pounds: nothing weighs less than nothing.
inline constexpr number_range weight_field{0, short_field.most};

/// A monster made asleep sleeps for up to twelve times its race's sleep, in a 16-bit count.
inline constexpr number_range sleep_field{0, short_field.most / most_sleep_factor};

/// The most that making a weapon or armour adds to a bonus of its kind, or takes away.
inline constexpr int most_enchantment = 20;

/// An item keeps its bonuses and pval in 16 bits. Making one from its kind adds up to the enchantment
/// and an ego's bonus to each (an ego's largest is that of its field) or takes as much away. A random
/// artefact adds less, and the curse that turns the sign of a figure adds at most 4 to it first.
inline constexpr int item_figure_headroom = most_enchantment + byte_field.most;
inline constexpr number_range item_figure_field{short_field.least + item_figure_headroom,
                                                short_field.most - item_figure_headroom};

/// The pval of a stack of wands is the charges of them all: a kind's must fit as often as a stack holds.
inline constexpr number_range wand_charges_field{-(short_field.most / stack_limit),
                                                 short_field.most / stack_limit};

/// The pval that a kind of this type may have. A rod's is the time left until it is charged, which
/// counts down to 0 and never up, and a flask's is the fuel that it pours into a lantern.
constexpr number_range kind_pval_field(object_type type) {
    if (type == object_type::wand) return wand_charges_field;
    if (type == object_type::rod || type == object_type::flask) return {0, item_figure_field.most};
    return item_figure_field;
}

/// A pile of gold is worth its kind's cost and up to eight times more, and 8 besides, in a 16-bit pval.
inline constexpr number_range coin_cost_field{0, (short_field.most - 8) / 9};

/// A roll of dice gives a 16-bit sum, so the most that one may give must fit there.
constexpr bool is_dice_roll(int count, int sides) { return std::int64_t{count} * sides <= short_field.most; }

constexpr bool is_feature_number(int number) { return feature_number_field.holds(number); }
constexpr bool is_alloc_level(int level) { return alloc_level_field.holds(level); }
constexpr bool is_speed(int speed) { return speed_field.holds(speed); }
constexpr bool is_attack_rate(int rate) { return attack_rate_field.holds(rate); }
constexpr bool is_escort_race(race_index race) { return escort_race_field.holds(race); }
constexpr bool is_coin_kind(kind_index kind) {
    return kind >= first_coin_kind && kind < first_coin_kind + coin_kind_count;
}

// The numbers of each line, in the order that the file gives them.
/// I:tval:sval:pval of kinds, and of artefacts, which are made as their records give them.
inline constexpr std::array kind_type_fields{object_type_field, byte_field, item_figure_field};
inline constexpr std::array artefact_type_fields{wearable_type_field, byte_field, short_field};
/// W:level:extra:weight:cost of kinds, W:level:rarity:weight:cost of artefacts.
inline constexpr std::array item_worth_fields{byte_field, byte_field, weight_field, cost_field};
/// P:ac:dice d sides:to-hit:to-dam:to-ac of kinds and artefacts.
inline constexpr std::array kind_power_fields{short_field,       byte_field,        byte_field,
                                              item_figure_field, item_figure_field, item_figure_field};
inline constexpr std::array artefact_power_fields{short_field, byte_field,  byte_field,
                                                  short_field, short_field, short_field};
/// X:slot:rating of egos.
inline constexpr std::array ego_slot_fields{byte_field, byte_field};
/// W:level:rarity:ignored:cost of egos.
inline constexpr std::array ego_worth_fields{byte_field, byte_field, long_field, cost_field};
/// C:to-hit:to-dam:to-ac:pval of egos.
inline constexpr std::array ego_bonus_fields{byte_field, byte_field, byte_field, byte_field};
/// I:speed:attack rate:dice d sides:vision:armour:sleep of races.
inline constexpr std::array race_body_fields{speed_field, attack_rate_field, byte_field, byte_field,
                                             byte_field,  short_field,       sleep_field};
/// W:level:rarity:extra:experience of races.
inline constexpr std::array race_worth_fields{alloc_level_field, byte_field, short_field, experience_field};
/// X:type:rating:height:width of vaults.
inline constexpr std::array vault_shape_fields{byte_field, byte_field, byte_field, byte_field};
// One number each: the depth and rarity of an A: pair, the dice and sides of a blow.
inline constexpr number_range alloc_rarity_field{1, byte_field.most};
inline constexpr number_range blow_dice_field = byte_field;

/// Whether a vault's text has a symbol for each of its grids.
inline bool plan_is_complete(const vault& plan) {
    return std::ssize(plan.text()) >= plan.height * plan.width;
}

}  // namespace duskmoor

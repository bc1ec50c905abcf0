#pragma once

// What each item does when it is used. A subtype without a row does nothing, unnoticed.

#include <cstddef>
#include <string_view>

#include "magic/activation.h"
#include "magic_commands/magic_effect.h"
#include "objects/object.h"
#include "player/player.h"

namespace duskmoor {

effect_result cause_food_effect(food meal);
effect_result cause_potion_effect(potion drink);
effect_result cause_scroll_effect(scroll text);
effect_result cause_staff_effect(staff device);
effect_result cause_wand_effect(wand device, direction way);

/// The world steps that a rod or a worn item needs before it can be used again.
struct recharge_time {
    int least = 0;
    int spread = 0;     ///< Less than this many are added at random.
    int per_level = 0;  ///< And so many for each level of the player.

    int roll() const { return least + random_below(spread) + per_level * player.level; }
};

struct rod_row {
    rod key;
    magic_effect effect;
    recharge_time recharge;
};

/// Null for a subtype without a row.
const rod_row* find_rod_row(rod device);

/// What activating an item does. An effect that was cancelled starts no recharge.
struct item_power {
    std::string_view message;  ///< Shown first, even before the aim is asked for; may be empty.
    magic_effect effect;
    recharge_time recharge;
};

/// Each is null for an item that has no power.
const item_power* find_random_artefact_power(activation choice);
const item_power* find_fixed_artefact_power(artefact_id id);
const item_power* find_ordinary_item_power(const object& item);

// The stuff that the tables are made of.

template <typename Key>
struct effect_row {
    Key key;
    magic_effect effect;
};

template <typename Key>
struct power_row {
    Key key;
    item_power power;
};

template <typename Row, std::size_t Size>
constexpr const Row* find_row(const Row (&rows)[Size], decltype(Row::key) key) {
    for (const Row& row : rows) {
        if (row.key == key) return &row;
    }
    return nullptr;
}

template <typename Key, std::size_t Size>
effect_result cause_listed_effect(const effect_row<Key> (&rows)[Size], Key key,
                                  direction way = direction::none) {
    const effect_row<Key>* const row = find_row(rows, key);
    return row ? row->effect.cause(way) : effect_result::unnoticed;
}

template <typename Key, std::size_t Size>
const item_power* find_listed_power(const power_row<Key> (&rows)[Size], Key key) {
    const power_row<Key>* const row = find_row(rows, key);
    return row ? &row->power : nullptr;
}

}  // namespace duskmoor

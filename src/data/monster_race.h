#pragma once

#include <cstdint>
#include <span>

#include "base/checked_array.h"
#include "base/colour.h"
#include "data/monster_blow.h"
#include "data/named_record.h"
#include "data/race_flags.h"
#include "data/record_index.h"

namespace duskmoor {

inline constexpr int monster_race_count = 700;

/// The last race is rewritten for each player ghost.
inline constexpr race_index ghost_race_slot = monster_race_count - 1;

/// The room for the ghost's name, and for its description, counting a terminator.
inline constexpr int ghost_text_room = 64;

/// A monster made asleep sleeps twice its race's sleep, and up to ten times more besides.
inline constexpr int sleep_fixed_factor = 2;
inline constexpr int sleep_rolled_factor = 10;
inline constexpr int most_sleep_factor = sleep_fixed_factor + sleep_rolled_factor;

/// Speeds lie below this.
inline constexpr int speed_count = 200;

/// A race of monsters, and what the player has learned about it. Its text is its description.
struct monster_race : described_record {
    int hit_dice = 0;
    int hit_sides = 0;
    int armour = 0;
    int sleep = 0;
    int vision = 0;
    int speed = 0;
    int attack_rate = 1;  ///< Blows in one normal turn; never 0.
    int experience = 0;
    int w_extra = 0;      ///< Carried for the file formats alone.
    int freq_innate = 0;  ///< In percent.
    int freq_spell = 0;   ///< In percent.
    race_flags flags;
    monster_spells spells;
    checked_array<monster_blow, blows_per_race> blows;
    int level = 0;
    int rarity = 0;         ///< 0 keeps the race out of random creation.
    race_index escort = 0;  ///< 0 when its escorts are its kin.

    colour default_attr = colour::dark;
    char default_char = '\0';
    colour shown_attr = colour::dark;
    char shown_char = '\0';

    int max_alive = 0;  ///< 0 when no more may appear, as for a dead unique.
    int alive = 0;

    int lore_sights = 0;
    int lore_deaths = 0;       ///< Characters that it has killed.
    int lore_kills = 0;        ///< By the current character.
    int lore_total_kills = 0;  ///< By all characters.
    int lore_wake = 0;
    int lore_ignore = 0;
    checked_array<int, 2> lore_spare;  ///< Carried for the savefile alone.
    int lore_drop_gold = 0;
    int lore_drop_item = 0;
    int lore_cast_innate = 0;
    int lore_cast_spell = 0;
    checked_array<int, blows_per_race> lore_blows;
    race_flags lore_flags;
    monster_spells lore_spells;

    bool has(race_flag flag) const { return flags.has(flag); }
    bool has(monster_spell spell) const { return spells.has(spell); }
    bool has_any(const race_flags& some) const { return flags.has_any(some); }
    bool is_unique() const { return has(race_flag::UNIQUE); }
    bool is_guardian() const { return has(race_flag::GUARDIAN) || has(race_flag::ALWAYS_GUARD); }

    dice hit_point_dice() const { return {hit_dice, hit_sides}; }
    glyph default_glyph() const { return {default_attr, default_char}; }
    glyph shown_glyph() const { return {shown_attr, shown_char}; }

    /// The flags and spells as the seven words that files store, counting from 0.
    std::uint32_t flag_word(int index) const {
        return is_spell_word(index) ? spells.word(index) : flags.word(index);
    }
    void set_flag_word(int index, std::uint32_t bits) {
        is_spell_word(index) ? spells.set_word(index, bits) : flags.set_word(index, bits);
    }

    /// The same for the flags and spells that the player has learned.
    std::uint32_t lore_word(int index) const {
        return is_spell_word(index) ? lore_spells.word(index) : lore_flags.word(index);
    }
    void set_lore_word(int index, std::uint32_t bits) {
        is_spell_word(index) ? lore_spells.set_word(index, bits) : lore_flags.set_word(index, bits);
    }

    bool operator==(const monster_race&) const = default;
};

/// How many of a race that is not unique may be alive at once.
inline constexpr int common_race_limit = 100;

/// How many of a race may be alive at once when a game begins: one of a unique.
inline int new_game_alive_limit(const monster_race& race) { return race.is_unique() ? 1 : common_race_limit; }

using monster_race_records = checked_array<monster_race, monster_race_count>;

/// Entry 0 is the look of the player.
inline monster_race_records monster_race_table;

/// The entries between the player's and the ghost's, used or not.
inline std::span<monster_race> ordinary_races() {
    return {&monster_race_table[1], &monster_race_table[ghost_race_slot]};
}

/// Where a race lies in the table.
inline race_index index_of(const monster_race& race) {
    return static_cast<race_index>(&race - monster_race_table.data());
}

}  // namespace duskmoor

#pragma once

#include <string_view>

#include "player/player.h"
#include "player/tables/skills.h"

namespace duskmoor {

struct class_row {
    std::string_view name;
    stat_values stat_adjust;
    skill_set skills;
    skill_set skill_gains;  ///< Over ten levels.
    int hit_die;
    int exp_factor;
};

/// How a class comes by its magic. The values are those of the first two types of book.
enum class casting_style {
    none = 0,
    prayers = 90,  ///< Study grants a random spell of the book.
    spells = 91,   ///< The caster chooses what to study; gloves and heavy armour cost mana.
};

struct class_magic_row {
    casting_style spell_type;
    stat_id casting_stat;
    int first_spell_level;  ///< 99 for a class that never casts from books.
    int armour_limit;       ///< Tenths of a pound.

    /// Skill in each realm, from 1 to 5 (the best); 0 for a closed realm and for `realm_id::none`.
    enum_array<realm_id, int, realm_count + 1> grades;

    constexpr bool has_mana() const { return spell_type != casting_style::none; }

    /// What the class calls one of its spells.
    constexpr std::string_view spell_noun() const {
        return spell_type == casting_style::spells ? "spell" : "prayer";
    }

    /// What the class does with one.
    constexpr std::string_view casting_verb() const {
        return spell_type == casting_style::spells ? "cast" : "recite";
    }
};

const class_row& class_table(class_id which);
const class_magic_row& class_magic_table(class_id which);

/// What a member of a class is called with this first realm; "-" for a pair without a title.
std::string_view class_realm_title(class_id which, realm_id first_realm);

inline const class_row& player_class_row() { return class_table(player.player_class); }
inline const class_magic_row& player_magic_row() { return class_magic_table(player.player_class); }

}  // namespace duskmoor

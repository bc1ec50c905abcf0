#pragma once

#include "base/flag_set.h"
#include "base/list_index.h"
#include "base/position.h"
#include "base/random/chance.h"
#include "data/artefact_id.h"
#include "data/ego_id.h"
#include "data/object_flags.h"
#include "data/object_kind.h"
#include "data/object_subtypes.h"
#include "data/object_type.h"

namespace duskmoor {

/// The most items that a record can count.
inline constexpr int max_quantity = 255;

/// The most fuel that a torch and a lantern hold.
inline constexpr int torch_fuel_limit = 5000;
inline constexpr int lantern_fuel_limit = 15000;

/// What the player knows of one object, and its state.
enum class ident_flag {
    sensed,        ///< A feeling about it is known.
    fixed_price,   ///< A store's price for it is settled.
    known_empty,   ///< It is known to hold no charges.
    identified,    ///< Its bonuses, charges and ego or artefact name are known.
    store_bought,  ///< It comes from a store or the starting kit.
    fully_known,   ///< Every power is known.
    cursed,
    broken,  ///< It is worthless.
};
using ident_flags = flag_set<ident_flag>;

/// The list from which `power_choice` picks one more power.
enum class extra_power { none, sustain, resistance, ability };

/// A stack of like things: on the floor, on a monster, in the inventory or in a store.
/// Objects move by assignment, and `object{}` is an empty slot.
struct object {
    kind_index kind = 0;
    position at;  ///< Meaningless unless it lies on the floor.
    object_type tval{};
    int sval = 0;
    int pval = 0;      ///< Charges (of the whole stack for wands), fuel, bonus, chest trap, gold...
    int discount = 0;  ///< In percent.
    int number = 0;
    int wgt = 0;  ///< Of one item, in tenths of a pound.
    artefact_id name1{};
    ego_id name2{};
    extra_power power_kind = extra_power::none;
    int power_choice = 0;  ///< On a random artefact, its activation.
    int to_h = 0;
    int to_d = 0;
    int to_a = 0;
    int ac = 0;
    int damage_dice = 0;
    int damage_sides = 0;
    int timeout = 0;  ///< Turns until it can be activated again.
    ident_flags ident;
    bool seen = false;
    int inscription = 0;       ///< A handle of the inscription store; 0 for none.
    int artefact_name = 0;     ///< Likewise; only a random artefact has one.
    object_flags extra_flags;  ///< Powers beyond those of its kind, ego and artefact.
    object_index next = 0;     ///< The next object of the same pile.
    monster_index carrier = 0;
    bool squelch_mark = false;  ///< Marked for automatic destruction.

    bool empty() const { return kind == 0; }
    bool is(object_type type) const { return tval == type; }
    bool is(kind_key key) const { return tval == key.tval && sval == key.sval; }
    bool is(artefact_id id) const { return name1 == id; }
    bool is(ego_id id) const { return name2 == id; }

    /// Whether it `is` any of the types, subtypes, artefacts or egos given.
    template <typename... Candidates>
    bool is_any(Candidates... candidates) const {
        return (is(candidates) || ...);
    }

    /// Its subtype, for an object known to be of that enum's type.
    template <object_subtype Subtype>
    Subtype subtype() const {
        return static_cast<Subtype>(sval);
    }

    bool has(ident_flag flag) const { return ident.has(flag); }
    bool is_cursed() const { return has(ident_flag::cursed); }
    bool is_broken() const { return has(ident_flag::broken); }
    bool is_fixed_artefact() const { return name1 != artefact_id{}; }
    bool is_random_artefact() const { return artefact_name != 0; }
    bool is_artefact() const { return is_fixed_artefact() || is_random_artefact(); }
    bool is_ego() const { return name2 != ego_id{}; }

    /// Whether it is a torch or a lantern, whose `pval` is fuel.
    bool burns_fuel() const { return is_any(light_source::torch, light_source::lantern); }

    /// The record of its kind.
    object_kind& kind_record() const { return object_kind_table[kind]; }

    /// Whether the player knows what its kind is.
    bool is_aware() const { return kind_record().aware; }

    /// Whether the player knows its bonuses, charges and name.
    bool is_known() const { return has(ident_flag::identified) || (kind_record().easy_know && is_aware()); }

    dice damage() const { return {damage_dice, damage_sides}; }
    int stack_weight() const { return number * wgt; }

    bool operator==(const object&) const = default;
};

/// Makes a record an empty slot.
inline void clear_object(object& item) { item = {}; }

}  // namespace duskmoor

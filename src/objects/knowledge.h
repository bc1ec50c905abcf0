#pragma once

// An object's powers, and what the player has learned of it.

#include "objects/object.h"

namespace duskmoor {

/// The powers whose strength is the object's `pval`.
inline constexpr object_flags pval_flags{object_flag::STR,     object_flag::INT,    object_flag::WIS,
                                         object_flag::DEX,     object_flag::CON,    object_flag::CHA,
                                         object_flag::STEALTH, object_flag::SEARCH, object_flag::INFRA,
                                         object_flag::TUNNEL,  object_flag::SPEED,  object_flag::BLOWS};

/// Every power of an object.
object_flags object_flag_words(const object& item);

/// The powers that the player knows it to have.
object_flags object_known_flag_words(const object& item);

/// Whether an object has a power, known or not.
inline bool object_has_flag(const object& item, object_flag flag) {
    return object_flag_words(item).has(flag);
}

/// The player learns what the object's kind is.
void mark_kind_aware(object& item);

/// The player has used one of the kind without learning what it is.
void mark_kind_tried(const object& item);

/// Whether what is learned of an object may mark it for automatic destruction.
enum class auto_destroy { skip, check };

/// The player learns an object's bonuses, charges and name.
void mark_object_identified(object& item, auto_destroy destruction);

/// The player learns everything about an object, and for a potion its recipe.
void mark_object_fully_known(object& item);

/// Marks an object as known because it comes from a store or the starting kit.
void mark_object_store_known(object& item);

}  // namespace duskmoor

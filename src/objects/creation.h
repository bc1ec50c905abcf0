#pragma once

// Making objects and gold for a level.

#include <optional>

#include "objects/object.h"

namespace duskmoor {

/// The least that a new object is to be.
enum class object_quality {
    any,
    good,
    lucky,  ///< Of any kind, and great if it turns out good at all.
    great,
};

/// The quality that a pair of demands (a race's drop flags, say) amounts to.
constexpr object_quality quality_for(bool good, bool great) {
    if (good) return great ? object_quality::great : object_quality::good;
    return great ? object_quality::lucky : object_quality::any;
}
constexpr bool demands_good(object_quality quality) {
    return is_one_of(quality, object_quality::good, object_quality::great);
}
constexpr bool demands_great(object_quality quality) { return quality >= object_quality::lucky; }

/// A coin kind, counted from the first.
enum class coin_type { by_depth = 0, copper = 2, silver = 5, gold = 10, bronze = 16, adamantite = 17 };

/// The coins of which the next piles of gold are made.
inline coin_type forced_coin_type = coin_type::by_depth;

/// Set while a chest is filled, so that it holds no chest.
inline bool making_chest_contents = false;

/// Narrows the kinds that can be drawn, once `apply_kind_filter_to_allocation` has run.
inline bool (*kind_filter_hook)(kind_index) = nullptr;

/// Brings the allocation table into line with `kind_filter_hook`.
void apply_kind_filter_to_allocation();

/// Whether a good object may be of this kind.
bool accept_good_kind(kind_index kind);

/// Draws a kind that suits a level; 0 when there is none.
kind_index pick_kind_for_level(int level);

/// The first kind of a type and subtype; 0, with a message, when there is none.
kind_index find_kind_by_type_subtype(kind_key key);

/// One plain object of a kind.
object init_object_from_kind(kind_index kind);

/// One plain object of a type and subtype; an empty record, with a message, when there is no such kind.
inline object make_object(kind_key key) { return init_object_from_kind(find_kind_by_type_subtype(key)); }

/// Gives an object the `pval`, weight, bonuses, armour and dice of a kind or an artefact.
void take_figures_from(object& item, const item_template& record);

/// A fixed artefact as its record has it, without curse or random powers, and not counted as made.
/// None for an unused entry or a missing kind.
std::optional<object> artefact_from_record(artefact_id id);

/// A pile of coins for `object_level`.
object create_gold_pile();

/// An object for `object_level`, with its magic; none when no kind can be drawn.
std::optional<object> create_random_object(object_quality quality = object_quality::any);

/// Lets a fixed artefact that was made but found no place be made again.
void return_unplaced_artefact(const object& item);

/// Puts gold on a grid, if that is bare floor.
void put_gold_on_floor(position at);

/// Puts a new object on a grid, if that is bare floor.
void put_random_object_on_floor(position at, object_quality quality = object_quality::any);

/// Makes `count` tries at a good or great object, and drops each near a grid.
void create_good_objects_near(position at, int count, object_quality quality);

/// Tells of a notable new object, while the option `debug_peek` is on.
void announce_created_object(const object& item);

}  // namespace duskmoor

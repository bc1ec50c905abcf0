/*
 * Holds the food counter within its range and reacts only when a change moves it to another level,
 * with a message and a request for recalculation.
 */
#include "player/hunger.h"

#include <algorithm>

#include "base/messages.h"
#include "player/grading.h"
#include "player/timed_effects.h"

namespace duskmoor {
namespace {

// Must stay in rising order, for the search is a binary one: 499 is faint, 500 is already weak.
constexpr int food_thresholds[] = {food_weak, food_hungry, food_normal, food_full, food_gorged};

/// What is said on coming to a level from below and from above.
struct food_messages {
    std::string_view rising;
    std::string_view falling;
};

constexpr enum_array<food_level, food_messages, 6> messages_by_level{{{
    {"", "You are getting faint from hunger!"},
    {"You are still weak.", "You are getting weak from hunger!"},
    {"You are still hungry.", "You are getting hungry."},
    {"You are no longer hungry.", "You are no longer full."},
    {"You are full!", "You are no longer gorged."},
    {"You have gorged yourself!", ""},
}}};

}  // namespace

food_level food_level_of(int food) { return grade_reached<food_level>(food, food_thresholds); }

bool change_food_counter(int value) {
    const food_level before = food_level_of(player.food);
    player.food = std::clamp(value, 0, food_limit);
    const food_level after = food_level_of(player.food);
    if (after == before) return false;

    // Only the level arrived at is announced: going from 3000 straight to 15000 reports being
    // gorged and skips full.
    message_show(after > before ? messages_by_level[after].rising : messages_by_level[after].falling);
    notice_new_condition({UPDATE_BONUSES, REDRAW_HUNGER});
    return true;
}

}  // namespace duskmoor

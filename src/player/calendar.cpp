/*
 * Turns the game turn into a date and a clock time. Turn 0 falls at 6 in the morning, so the first
 * midnight comes after three quarters of a day.
 */
#include "player/calendar.h"

#include <string_view>

#include "base/text/format.h"
#include "player/player.h"
#include "world/game_state.h"

namespace duskmoor {
namespace {

constexpr int minutes_per_hour = 60;
constexpr int hours_per_half_day = 12;
constexpr int dawn_hour = 6;

/// The last game turn before the first midnight.
constexpr int first_midnight = turns_per_day * 3 / 4;

struct month {
    std::string_view name;
    int days;
};

constexpr month months[] = {
    {"Jan", 31}, {"Feb", 28}, {"Mar", 31}, {"Apr", 30}, {"May", 31}, {"Jun", 30},
    {"Jul", 31}, {"Aug", 31}, {"Sep", 30}, {"Oct", 31}, {"Nov", 30}, {"Dec", 31},
};

std::string_view ordinal_suffix(int day) {
    if (is_one_of(day, 1, 21, 31)) return "st";
    if (is_one_of(day, 2, 22)) return "nd";
    if (is_one_of(day, 3, 23)) return "rd";
    return "th";
}

}  // namespace

int day_of_year() {
    const int day_of_adventure =
        game_turn <= first_midnight ? 1 : (game_turn - first_midnight) / turns_per_day + 2;
    return (player.start_day + day_of_adventure) % days_per_year;
}

std::string format_calendar_date(int day) {
    // The second modulo brings negative days into range, so -1 becomes 364, the 31st of December.
    day = (day % days_per_year + days_per_year) % days_per_year;
    const month* current = months;
    for (; day >= current->days; ++current) day -= current->days;
    return format_text("%2d%s %s", day + 1, ordinal_suffix(day + 1), current->name);
}

std::string format_time_of_day() {
    // Multiplies before dividing, or the quotient would be 0 throughout the half day.
    const int minutes =
        game_turn % turns_per_half_day * hours_per_half_day * minutes_per_hour / turns_per_half_day;
    const int hour = dawn_hour + minutes / minutes_per_hour;
    // The hour runs from 6 to 17 in both halves of the day, so daylight decides: 14 is 2 PM by day
    // and 2 AM by night.
    const bool morning = is_daytime() == (hour < hours_per_half_day);
    return format_text("%d:%02d %s", (hour - 1) % hours_per_half_day + 1, minutes % minutes_per_hour,
                       morning ? "AM" : "PM");
}

}  // namespace duskmoor

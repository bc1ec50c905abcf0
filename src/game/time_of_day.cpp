/*
 * Turns the turn counter into one line with the hour and the day and another that describes how
 * far the day or the night has gone.
 */
#include "game/time_of_day.h"

#include <span>

#include "base/messages.h"
#include "player/calendar.h"
#include "world/game_state.h"

namespace duskmoor {
namespace {

struct day_part {
    int last_percent;  ///< Of the day or the night.
    std::string_view text;
};

constexpr day_part parts_of_day[] = {
    {4, "Morning has broken..."}, {24, "It is early morning."},   {49, "It is late morning."},
    {50, "It is noon."},          {64, "It is early afternoon."}, {84, "It is late afternoon."},
    {94, "It is early evening."}, {99, "The sun is setting."},
};

constexpr day_part parts_of_night[] = {
    {4, "The sun has set."},
    {49, "It is night."},
    {50, "It is midnight."},
    {75, "It is night."},
    {94, "It is early morning, but still dark."},
    {99, "The sun is near to rising."},
};

std::string_view current_part(std::span<const day_part> parts) {
    // Multiplying before dividing keeps the whole percentage, which runs from 0 to 99. The last
    // row of both tables ends at 99, so the search stops before the span runs empty.
    const int percent = game_turn % turns_per_half_day * 100 / turns_per_half_day;
    while (parts.front().last_percent < percent) parts = parts.subspan(1);
    return parts.front().text;
}

}  // namespace

void time_of_day_command() {
    // The 1 is added so that the count begins at day 1 and not day 0.
    message_show_formatted("%s, day %d.", format_time_of_day(), game_turn / turns_per_day + 1);
    message_show(is_daytime() ? current_part(parts_of_day) : current_part(parts_of_night));
}

}  // namespace duskmoor

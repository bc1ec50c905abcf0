#pragma once

#include <string>

namespace duskmoor {

inline constexpr int days_per_year = 365;

/// Today, from 0 for the first of January to 364. The date changes at midnight.
int day_of_year();

/// A day of the year as " 1st Jan" or "12th Mar"; a day beyond the year's end lies in the next.
std::string format_calendar_date(int day);

/// The time as "6:00 AM".
std::string format_time_of_day();

}  // namespace duskmoor

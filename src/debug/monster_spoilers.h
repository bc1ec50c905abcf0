#pragma once

#include "base/text_stream.h"

namespace duskmoor {

/// Writes a table with one line for each monster race.
void write_race_table_spoiler(const text_stream& file);

/// Writes a paragraph for each race, with all that there is to know of it.
void write_race_prose_spoiler(const text_stream& file);

/// Writes for each flag how many races of each level have it.
void write_race_flag_spoiler(const text_stream& file);

}  // namespace duskmoor

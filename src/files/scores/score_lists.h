#pragma once

#include <optional>
#include <vector>

#include "files/scores/score_file.h"

namespace duskmoor {

// The screens of the scores. Those of the hall of records are declared in world/upward_calls.h.

/// The entry that stands out in the Hall of Fame.
struct score_highlight {
    int place;
    std::optional<score_entry> living;  ///< Is shown before the record of that place, which stays plain.
};

/// Shows the records from place `from` up to, but without, place `to`; five to a page.
void show_hall_of_fame(const std::vector<score_entry>& records, int from, int to,
                       const std::optional<score_highlight>& highlight = std::nullopt);

/// Enters the dead character, unless it was a debug character, and shows the scores around its own.
void enter_and_show_score();

/// Shows where the living character would stand.
void show_living_score();

/// Shows a stretch of the Hall of Fame and ends the program.
[[noreturn]] void show_scores_and_quit(int from, int to);

}  // namespace duskmoor

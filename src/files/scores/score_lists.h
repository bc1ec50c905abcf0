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

/// The dead character's record is on its way to the list, or in it: nothing may save the character as
/// living again, which would let it die a second time into the list.
inline bool death_is_recorded = false;

/// What became of the dead character's record, kept for the list that the player sees last.
struct entered_score {
    bool file_opened = false;
    bool barred = false;          ///< A debug character, which is not entered.
    bool kept = false;            ///< The record waits beside the savefile until the list holds it.
    bool held_elsewhere = false;  ///< Another program held the list for longer than the game waits.
    std::optional<int> place;
    std::vector<score_entry> records;  ///< The list as it stood once the record was in, or was refused.
};

/// Enters the dead character, unless it was a debug character. It shows nothing and waits for no key, so
/// that a game that ends at any later question has its record in the list. The record is kept beside the
/// savefile before the wait for the list, and goes in at the next start should the list not take it now.
entered_score enter_dead_score();

/// Tells what `enter_dead_score` did and shows the scores around the character's own.
void show_entered_score(const entered_score& entered);

/// Shows where the living character would stand.
void show_living_score();

/// Shows a stretch of the Hall of Fame and ends the program.
[[noreturn]] void show_scores_and_quit(int from, int to);

}  // namespace duskmoor

#pragma once

// A dead character's record waits beside its savefile until the score list holds it, so that no death is
// lost to a list that another program holds, nor to a game that ends while it waits for the list. The
// file holds records as the list does, most often one. Only the game that holds the character touches it:
// the dying game, one that opens the savefile, or a start that finds it in the save folder.

#include <string>
#include <string_view>

#include "files/scores/score_file.h"

namespace duskmoor {

/// Where the records kept for the savefile at a path lie: beside it, hidden, as ".NAME.sc".
std::string kept_records_path(std::string_view savefile);

/// What became of a death's record.
struct recorded_death {
    bool kept = false;  ///< It waits beside the savefile until the list holds it.
    score_insertion insertion;
};

/// Keeps the record of the character who has just died beside its savefile, with any kept there before,
/// and enters them all. This game holds the character.
recorded_death record_death(std::string_view savefile, const score_entry& record);

/// Enters the records kept beside a savefile whose character this game holds, each once, and lets them go
/// once the list holds them all.
score_insertion enter_kept_records(std::string_view savefile);

/// Enters the kept records of every character of the save folder that no game holds and whose savefile is
/// the player's own, or not yet made.
void enter_kept_records_of_save_folder();

}  // namespace duskmoor

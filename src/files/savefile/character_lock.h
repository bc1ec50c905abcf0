#pragma once

#include <string_view>

namespace duskmoor {

// While a character is in play, its game holds the lock of a file beside the savefile, so that no second
// game plays it too. The savefile itself will not do: each save renames another file over it.

/// Where the lock of the savefile at a path lies.
inline constexpr std::string_view character_lock_suffix = ".lck";

enum class character_claim {
    held,           ///< This game holds the character.
    in_other_game,  ///< Another game holds it.
    unlockable,     ///< The system gives no lock there; nobody holds it.
};

/// Holds the character of the savefile at `path`, letting go of any other that this game held.
character_claim claim_character(std::string_view path);

/// Lets the character go, as the end of the process would.
void release_character();

}  // namespace duskmoor

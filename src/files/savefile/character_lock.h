#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace duskmoor {

// While a character is in play, its game holds the lock of a file beside the savefile, so that no second
// game plays it too. The savefile itself will not do: each save renames another file over it, and a new
// character has none. The lock's file is hidden, as the open dialog hides such files, and goes when the
// game lets go of the character; one that a killed game leaves is taken again by the next.

/// Where the lock of the savefile at a path lies: beside it, as ".NAME.lk".
std::string character_lock_path(std::string_view savefile);

enum class character_claim {
    held,           ///< This game holds the character.
    in_other_game,  ///< Another game holds it.
    no_locks,       ///< The system gives no locks there; the game plays on without one.
    unlockable,     ///< What stands where the lock belongs keeps it from being taken.
    name_too_long,  ///< The file system takes no lock of that name, nor a save.
};

/// Holds the character of the savefile at `path`, letting go of any other that this game held.
character_claim claim_character(std::string_view path);

/// Whether a claim lets the game play the character.
inline bool may_play(character_claim claim) {
    return claim == character_claim::held || claim == character_claim::no_locks;
}

/// Why the game may not play the character of the savefile at `path`, for a claim that it may not play.
std::string claim_refusal(character_claim claim, std::string_view path);

/// Lets the character go, as the end of the process would.
void release_character();

/// Holds the character of a savefile that this game does not play, for as long as it stands, so that the
/// game may finish what another game left undone with the character's files, and no game plays it
/// meanwhile. It holds nothing where another game holds the character, this one included.
class character_hold {
public:
    explicit character_hold(std::string_view savefile);
    ~character_hold();
    character_hold(const character_hold&) = delete;
    character_hold& operator=(const character_hold&) = delete;

    explicit operator bool() const { return static_cast<bool>(held_); }

private:
    struct lock;
    std::unique_ptr<lock> held_;
};

}  // namespace duskmoor

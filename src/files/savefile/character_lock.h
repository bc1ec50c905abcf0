#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_handle.h"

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

/// The character's own file, the one that its savefile was read from, which holds `bytes`: the only one
/// that a save may replace. A new character has none until it is saved.
void own_character_file(file_handle file, std::vector<std::uint8_t> bytes);

class held_character;

/// Where a save of the character in play goes, for as long as the save takes: the savefile's name in the
/// folder that the game holds the character in. A folder made where that one was removed takes the
/// character's saves once the game holds the character there too. False where the game may not save there,
/// or where a file that is not the character's own has the savefile's name.
class savefile_place {
public:
    explicit savefile_place(std::string_view savefile);
    ~savefile_place();
    savefile_place(const savefile_place&) = delete;
    savefile_place& operator=(const savefile_place&) = delete;

    explicit operator bool() const { return may_play(claim_) && free_; }

    /// Gives the file written at `draft`, open as `written` and holding `bytes`, the savefile's name in one
    /// step, where what has that name then is the character's own file or nothing; it is the character's
    /// own from then on. False, and the draft keeps its name, where it is not so.
    bool take(const std::string& draft, file_handle&& written, std::span<const std::uint8_t> bytes);

private:
    std::string savefile_;
    character_claim claim_ = character_claim::unlockable;
    bool free_ = false;
    /// The character held in a folder made where the one that the game held it in was removed.
    std::unique_ptr<held_character> moved_;
};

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

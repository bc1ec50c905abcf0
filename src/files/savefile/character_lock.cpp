#include "files/savefile/character_lock.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "base/file_handle.h"
#include "base/file_lock.h"
#include "base/file_ownership.h"
#include "base/paths.h"

namespace duskmoor {
namespace {

// Hidden, and no longer than the ".new" of a save, so that every savefile that can be saved can be locked.
constexpr std::string_view lock_prefix = ".";
constexpr std::string_view lock_suffix = ".lk";

/// The lock of the character in play. Its file goes with it, and with the process at its end, while the
/// lock is still held, so that no game can meanwhile take it on a file that no longer has the name.
class held_character {
public:
    explicit held_character(std::string_view savefile)
        : savefile_(savefile),
          lock_path_(character_lock_path(savefile)),
          lock_(lock_path_, {.create = true}),
          folder_path_(std::filesystem::path(savefile).parent_path().string()),
          folder_(handle_open_folder(folder_path_)) {}
    ~held_character() {
        // A child process that ends by `exit` must not take its parent's lock away.
        if (lock_.guards() && owner_ == ::getpid() && is_empty_and_named()) path_remove(lock_path_);
    }
    held_character(const held_character&) = delete;
    held_character& operator=(const held_character&) = delete;

    const std::string& savefile() const { return savefile_; }
    const file_lock& lock() const { return lock_; }

    /// Whether the path still leads to the folder that the character was taken in. Where that folder has
    /// been put aside and another, or a link, has its name, the path leads to a file that is not this
    /// character's. One made anew where the folder was removed is the character's place again.
    bool stands_where_taken() const {
        if (handle_is_named(folder_, folder_path_, true)) return true;
        return handle_name_count(folder_) == 0 && path_resolved(folder_path_) == folder_path_;
    }

private:
    /// A lock holds nothing, so a file of that name that holds something was not made for one, and stays.
    bool is_empty_and_named() const {
        struct stat opened {};
        return ::fstat(lock_.file().descriptor(), &opened) == 0 && opened.st_size == 0 &&
               handle_is_named(lock_.file(), lock_path_, false);
    }

    std::string savefile_;
    std::string lock_path_;
    file_lock lock_;
    std::string folder_path_;
    file_handle folder_;
    pid_t owner_ = ::getpid();
};

std::unique_ptr<held_character> held;

character_claim claim_of(lock_state state) {
    switch (state) {
        case lock_state::held: return character_claim::held;
        case lock_state::held_elsewhere: return character_claim::in_other_game;
        case lock_state::no_locks: return character_claim::no_locks;
        case lock_state::name_too_long: return character_claim::name_too_long;
        case lock_state::unusable: break;
    }
    return character_claim::unlockable;
}

}  // namespace

std::string character_lock_path(std::string_view savefile) {
    return path_beside(savefile, lock_prefix, lock_suffix);
}

character_claim claim_character(std::string_view path) {
    if (held && held->savefile() == path) {
        return held->stands_where_taken() ? claim_of(held->lock().state()) : character_claim::unlockable;
    }
    release_character();

    held = std::make_unique<held_character>(path);
    const character_claim claim = claim_of(held->lock().state());
    if (!may_play(claim)) held.reset();
    return claim;
}

std::string claim_refusal(character_claim claim, std::string_view path) {
    if (claim == character_claim::in_other_game) {
        return "That character is already being played in another game.";
    }
    // A path may be longer than a field of the formatter.
    const std::string lock_refusal =
        "Cannot take " + character_lock_path(path) + ", the lock that keeps a second game off this character";
    if (claim == character_claim::name_too_long)
        return lock_refusal + ": the name is too long for the file system.";
    return lock_refusal + ".";
}

void release_character() { held.reset(); }

struct character_hold::lock {
    explicit lock(std::string_view savefile) : character(savefile) {}
    held_character character;
};

character_hold::character_hold(std::string_view savefile) : held_(std::make_unique<lock>(savefile)) {
    if (!may_play(claim_of(held_->character.lock().state()))) held_.reset();
}

character_hold::~character_hold() = default;

}  // namespace duskmoor

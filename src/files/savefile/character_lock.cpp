#include "files/savefile/character_lock.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <utility>

#include "base/file_handle.h"
#include "base/file_lock.h"
#include "base/file_ownership.h"
#include "base/paths.h"

namespace duskmoor {
namespace {

// Hidden, and no longer than the ".new" of a save, so that every savefile that can be saved can be locked.
constexpr std::string_view lock_prefix = ".";
constexpr std::string_view lock_suffix = ".lk";

/// Where the path of the folder that the character was taken in leads now.
enum class folder_place {
    where_taken,
    made_where_removed,  ///< To a folder made, or renamed, where that one was removed.
    elsewhere,           ///< To another folder, or through a link, where that one was put aside.
};

}  // namespace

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

    /// Where the path leads. Where the folder that the character was taken in has been put aside and
    /// another, or a link, has its name, the path leads to a file that is not this character's. One made
    /// where the folder was removed may be the character's place again.
    folder_place place() const {
        if (handle_is_named(folder_, folder_path_, true)) return folder_place::where_taken;
        if (handle_name_count(folder_) == 0 && path_resolved(folder_path_) == folder_path_)
            return folder_place::made_where_removed;
        return folder_place::elsewhere;
    }

    void own(file_handle file, std::vector<std::uint8_t> bytes) {
        own_file_ = std::move(file);
        own_bytes_ = std::move(bytes);
    }

    /// Whether the file that has the name is the character's own: the one that it was read from or last
    /// saved in, or a copy of it that another program put in its place, as a backup or a synchronisation
    /// may. Never a link, whatever it leads to.
    bool is_own_file(const std::string& path) const {
        if (!own_file_) return false;
        if (handle_is_named(own_file_, path, false)) return true;
        const file_handle there = handle_open(path);
        if (!there || !handle_is_named(there, path, false)) return false;
        if (handle_size(there) != static_cast<std::int64_t>(own_bytes_.size())) return false;
        std::vector<std::uint8_t> bytes(own_bytes_.size());
        return succeeded(handle_read(there, bytes)) && bytes == own_bytes_;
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
    // Kept open, so that no other file can take its number on the disk while the game plays.
    file_handle own_file_;
    std::vector<std::uint8_t> own_bytes_;
};

namespace {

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
        return held->place() != folder_place::elsewhere ? claim_of(held->lock().state())
                                                        : character_claim::unlockable;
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

namespace {

enum class replacement { done, refused, unsupported };

/// Gives the draft the savefile's name where the file that has it is the character's own or none. The
/// two names are exchanged, and the file that had the savefile's name is looked at under the draft's: so
/// the file looked at is the one replaced, whatever another program does to the name meanwhile, and one
/// that is not the character's gets its name back.
replacement replace_own_file(const held_character& owner, const std::string& draft,
                             const std::string& savefile) {
    // Each round follows another program that gave a file the savefile's name meanwhile.
    constexpr int rounds = 3;
    for (int round = 0; round < rounds; ++round) {
        const int exchanged = path_rename_in_one_step(draft, savefile, rename_way::exchanging);
        if (exchanged == 0) {
            if (!owner.is_own_file(draft)) {
                path_rename_in_one_step(draft, savefile, rename_way::exchanging);
                return replacement::refused;
            }
            path_flush_directory(savefile);
            path_remove(draft);
            return replacement::done;
        }
        if (is_rename_not_offered(exchanged)) return replacement::unsupported;
        if (exchanged != ENOENT) return replacement::refused;

        const int renamed = path_rename_in_one_step(draft, savefile, rename_way::never_replacing);
        if (renamed == 0) {
            path_flush_directory(savefile);
            return replacement::done;
        }
        if (is_rename_not_offered(renamed)) return replacement::unsupported;
        if (renamed != EEXIST) return replacement::refused;
    }
    return replacement::refused;
}

}  // namespace

void own_character_file(file_handle file, std::vector<std::uint8_t> bytes) {
    if (held) held->own(std::move(file), std::move(bytes));
}

savefile_place::savefile_place(std::string_view savefile) : savefile_(savefile) {
    const auto name_is_free = [this] { return path_is_unused(savefile_) || held->is_own_file(savefile_); };
    claim_ = claim_character(savefile);
    if (!may_play(claim_) || !name_is_free()) return;
    if (held->place() == folder_place::made_where_removed) {
        // The lock went with the folder, so only a lock in the folder that has its name now keeps off
        // another game that plays a character of that name there. Nothing is locked where another
        // character's file stands.
        moved_ = std::make_unique<held_character>(savefile);
        claim_ = claim_of(moved_->lock().state());
        if (!may_play(claim_)) return;
    }
    free_ = name_is_free();
}

savefile_place::~savefile_place() = default;

bool savefile_place::take(const std::string& draft, file_handle&& written,
                          std::span<const std::uint8_t> bytes) {
    const held_character& holder = moved_ ? *moved_ : *held;
    if (!*this || holder.place() != folder_place::where_taken) return false;
    switch (replace_own_file(*held, draft, savefile_)) {
        case replacement::done: break;
        case replacement::refused: return false;
        case replacement::unsupported:
            // Without those renames, the file is looked at last thing before the replacement.
            if (!path_is_unused(savefile_) && !held->is_own_file(savefile_)) return false;
            if (!succeeded(path_replace(draft, savefile_))) return false;
    }
    // The lock that went with the folder is let go of, and the one of the folder that has its name held.
    if (moved_) held = std::move(moved_);
    held->own(std::move(written), {bytes.begin(), bytes.end()});
    return true;
}

}  // namespace duskmoor

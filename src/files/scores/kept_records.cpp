#include "files/scores/kept_records.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "base/file_handle.h"
#include "base/lib_paths.h"
#include "base/paths.h"
#include "base/text/strings.h"
#include "files/savefile/character_lock.h"

namespace duskmoor {
namespace {

// Hidden, as the character's lock is, and no longer than the ".new" of a save, so that every savefile
// that can be saved can keep its records.
constexpr std::string_view kept_prefix = ".";
constexpr std::string_view kept_suffix = ".sc";
constexpr std::string_view draft_suffix = ".sn";

enum class kept_state {
    none,          ///< Nothing has the name.
    records,       ///< A file of the player's own that holds records.
    unrecognised,  ///< A file of the player's own that holds something else, which stays.
    foreign,       ///< Something that is not the player's file, as a link: never taken, but replaced.
};

struct kept_file {
    kept_state state = kept_state::none;
    std::vector<score_entry> records;
};

/// Points, gold and turns are nine characters of a number aligned to the right, as the game writes
/// them, which a file that only happens to have the name does not have.
bool is_well_formed(const score_entry& entry) {
    for (const score_field field : {score_entry::points, score_entry::gold, score_entry::turns}) {
        const std::string text = entry.text(field);
        const std::size_t digits = text.find_first_not_of(' ');
        if (text.size() != field.width - 1 || digits == std::string::npos ||
            !std::ranges::all_of(text.substr(digits), [](char letter) { return is_digit(letter); }))
            return false;
    }
    return true;
}

/// Opens a name for reading without following a link there. A pipe must not hold the game up: the caller
/// refuses it, with all that is not a plain file.
file_handle open_not_following(const std::string& path) {
    return file_handle(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
}

bool is_players_plain_file(const struct stat& status) {
    return S_ISREG(status.st_mode) && status.st_uid == ::geteuid();
}

/// Records are taken only from a plain file of the player's own with no second name, opened without
/// following a link, so that nobody can plant records for another player's game to enter.
kept_file read_kept_file(std::string_view savefile) {
    if (savefile.empty()) return {kept_state::unrecognised};
    const auto path = path_expand(kept_records_path(savefile));
    if (!path) return {kept_state::unrecognised};
    const file_handle file = open_not_following(*path);
    if (!file) return {errno == ENOENT || errno == ENOTDIR ? kept_state::none : kept_state::foreign};

    constexpr off_t most = max_score_entries * off_t{score_entry_size};
    struct stat status {};
    const bool own =
        ::fstat(file.descriptor(), &status) == 0 && is_players_plain_file(status) && status.st_nlink == 1;
    if (!own) return {kept_state::foreign};
    if (status.st_size == 0 || status.st_size % off_t{score_entry_size} != 0 || status.st_size > most)
        return {kept_state::unrecognised};

    kept_file kept{kept_state::records};
    kept.records.resize(static_cast<std::size_t>(status.st_size) / score_entry_size);
    for (score_entry& entry : kept.records) {
        if (!succeeded(handle_read(file, entry.bytes)) || !is_well_formed(entry))
            return {kept_state::unrecognised};
    }
    return kept;
}

/// Writes the file whole under another name and renames it into place, so that the name holds either the
/// records kept before or all of the new ones.
bool write_kept_file(std::string_view savefile, std::span<const score_entry> records) {
    std::vector<std::uint8_t> bytes;
    for (const score_entry& entry : records)
        bytes.insert(bytes.end(), entry.bytes.begin(), entry.bytes.end());

    // A game that ended in the middle of a write may have left its draft.
    const std::string draft = path_beside(savefile, kept_prefix, draft_suffix);
    path_remove(draft);
    file_handle file = handle_create(draft);
    if (!file) return false;
    const bool written = succeeded(handle_write(file, bytes)) && succeeded(handle_flush(file)) &&
                         succeeded(handle_close(file)) &&
                         succeeded(path_rename(draft, kept_records_path(savefile)));
    if (!written) {
        path_remove(draft);
        return false;
    }
    path_flush_directory(draft);
    return true;
}

std::vector<pending_record> pending_from(const kept_file& kept) {
    std::vector<pending_record> pending;
    for (const score_entry& entry : kept.records) pending.push_back({.entry = entry, .may_be_listed = true});
    return pending;
}

/// The savefile whose records a name of the save folder keeps.
std::optional<std::string> savefile_kept_as(std::string_view name) {
    if (name.size() <= kept_prefix.size() + kept_suffix.size() || !name.starts_with(kept_prefix) ||
        !name.ends_with(kept_suffix))
        return std::nullopt;
    name.remove_prefix(kept_prefix.size());
    name.remove_suffix(kept_suffix.size());
    if (name == "." || name == "..") return std::nullopt;
    return std::string(name);
}

/// Whether a name is that of a plain file of the player's own, before the character is held to take it;
/// the file that is taken is looked at again.
bool is_own_plain_file(const std::filesystem::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && is_players_plain_file(status);
}

/// What stands at a savefile's name, as a start finds it in the save folder.
struct found_savefile {
    bool players_own = false;  ///< A plain file of the player's own, or nothing at all.
    file_handle file;          ///< The file, open, where there is one.
};

/// Another player's savefile, or a link that may lead to one, is never the player's to finish: holding its
/// character would keep its owner from playing it. A file that the player may not even open is not his.
found_savefile find_savefile(const std::string& path) {
    file_handle file = open_not_following(path);
    if (!file) return {.players_own = errno == ENOENT};
    struct stat status {};
    const bool own = ::fstat(file.descriptor(), &status) == 0 && is_players_plain_file(status);
    return {.players_own = own, .file = std::move(file)};
}

/// Whether the name still stands as it was found: the same file, or still nothing. Another file may have
/// been put in its place before the character was held, and none can be while it is.
bool stands_as_found(const found_savefile& found, const std::string& path) {
    return found.file ? handle_is_named(found.file, path, false) : path_is_unused(path);
}

}  // namespace

std::string kept_records_path(std::string_view savefile) {
    return path_beside(savefile, kept_prefix, kept_suffix);
}

recorded_death record_death(std::string_view savefile, const score_entry& record) {
    const kept_file earlier = read_kept_file(savefile);
    std::vector<pending_record> pending = pending_from(earlier);
    pending.push_back({.entry = record});

    recorded_death death;
    // What is not the player's own is renamed over, where the folder lets the player do so: a link that
    // stands there is replaced, and nothing is written where it leads.
    if (earlier.state != kept_state::unrecognised) {
        std::vector<score_entry> kept = earlier.records;
        kept.push_back(record);
        // Should the list have been held at a hundred deaths in a row, the oldest go.
        const std::size_t dropped = kept.size() - std::min<std::size_t>(kept.size(), max_score_entries);
        death.kept = write_kept_file(savefile, std::span(kept).subspan(dropped));
    }
    death.insertion = insert_score_records(pending);
    if (death.insertion.place && (death.kept || earlier.state == kept_state::records))
        path_remove(kept_records_path(savefile));
    return death;
}

score_insertion enter_kept_records(std::string_view savefile) {
    const kept_file kept = read_kept_file(savefile);
    if (kept.state != kept_state::records) return {};
    const score_insertion insertion = insert_score_records(pending_from(kept));
    if (insertion.place) path_remove(kept_records_path(savefile));
    return insertion;
}

void enter_kept_records_of_save_folder() {
    std::vector<std::string> savefiles;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(save_dir, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::optional<std::string> savefile = savefile_kept_as(entry->path().filename().native());
        if (savefile && is_own_plain_file(entry->path())) savefiles.push_back(path_join(save_dir, *savefile));
    }
    for (const std::string& savefile : savefiles) {
        const found_savefile found = find_savefile(savefile);
        if (!found.players_own) continue;
        // Where another game holds the character, it enters the records itself.
        const character_hold hold(savefile);
        if (!hold || !stands_as_found(found, savefile)) continue;
        // Each of the others would hold up the start as long again.
        if (enter_kept_records(savefile).held_elsewhere) return;
    }
}

}  // namespace duskmoor

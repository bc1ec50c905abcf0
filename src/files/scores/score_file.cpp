#include "files/scores/score_file.h"

#include <algorithm>
#include <ctime>
#include <span>

#include "base/file_lock.h"
#include "base/file_ownership.h"
#include "base/lib_paths.h"
#include "base/paths.h"
#include "base/program_state.h"
#include "base/text/format.h"
#include "base/text/strings.h"
#include "player/player.h"
#include "world/game_state.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

constexpr int points_per_depth = 100;

/// Points, gold and turns have nine digits each.
std::string wide_number(int value) { return format_text("%9d", std::clamp(value, 0, 999'999'999)); }

/// "05Mar2024".
std::string date_today() {
    const std::time_t now = std::time(nullptr);
    std::string date(score_entry::date.width, '\0');
    date.resize(std::strftime(date.data(), date.size(), "%d%b%Y", std::localtime(&now)));
    return date;
}

score_entry character_entry(std::string_view date, realm_id realm, std::string_view cause) {
    const int class_and_realm = to_int(player.player_class) + score_entry::realm_factor * to_int(realm);
    score_entry entry;
    entry.set(score_entry::version, format_text("%u.%u.%u", version_major, version_minor, version_patch));
    entry.set(score_entry::points, wide_number(compute_score_points()));
    entry.set(score_entry::gold, wide_number(player.gold));
    entry.set(score_entry::turns, wide_number(game_turn));
    entry.set(score_entry::date, date);
    entry.set(score_entry::name, format_text("%-.15s", character_name));
    entry.set(score_entry::user, format_text("%7u", 0));
    entry.set(score_entry::sex, player.sex == sex_id::female ? "f" : "m");
    entry.set(score_entry::race, format_text("%2d", to_int(player.race)));
    entry.set(score_entry::class_and_realm, format_text("%2d", class_and_realm));
    entry.set(score_entry::level, format_text("%3d", player.level));
    entry.set(score_entry::depth, format_text("%3d", current_depth));
    entry.set(score_entry::max_level, format_text("%3d", player.max_level));
    entry.set(score_entry::max_depth, format_text("%3d", player.max_depth));
    entry.set(score_entry::cause, format_text("%-.31s", cause));
    return entry;
}

bool seek_score_record(const file_handle& file, int index) {
    return succeeded(handle_seek(file, index * std::int64_t{score_entry_size}));
}

std::optional<score_entry> read_score_record(const file_handle& file) {
    score_entry entry;
    return succeeded(handle_read(file, entry.bytes)) ? std::optional(entry) : std::nullopt;
}

std::vector<std::uint8_t> bytes_of(std::span<const score_entry> records) {
    std::vector<std::uint8_t> bytes;
    for (const score_entry& entry : records)
        bytes.insert(bytes.end(), entry.bytes.begin(), entry.bytes.end());
    return bytes;
}

std::int64_t offset_of(int index) { return index * std::int64_t{score_entry_size}; }

/// Writes the whole list to a new file beside the old one and renames it over that, so that at every moment
/// the file holds either the old list or the new one. The new file must take the old one's place whole: a
/// link there would become a plain file, a second name would keep the old list, and another owner, group or
/// mode would shut out those who share the list.
bool replace_score_records(const std::string& path, const file_handle& old,
                           const std::vector<score_entry>& records) {
    const std::optional<file_ownership> ownership = handle_ownership(old);
    if (!ownership || path_link_target(path) || handle_name_count(old) != 1) return false;

    const std::string new_path = path + ".new";
    path_remove(new_path);
    file_handle file = handle_create(new_path, ownership->mode);
    if (!file) return false;
    handle_give_ownership(file, *ownership);

    const bool written = handle_ownership(file) == ownership &&
                         succeeded(handle_write(file, bytes_of(records))) && succeeded(handle_flush(file)) &&
                         succeeded(handle_close(file)) && succeeded(path_replace(new_path, path));
    if (!written) path_remove(new_path);
    return written;
}

/// Writes the list into the file itself, from the new record's place down. The file grows first, by the
/// record at its end, so that a full disk leaves the list as it was.
bool rewrite_score_records(const file_handle& file, const std::vector<score_entry>& records, int old_count,
                           int place) {
    const std::optional<std::int64_t> old_size = handle_size(file);
    if (!old_size) return false;
    const int count = static_cast<int>(records.size());
    if (count > old_count) {
        const bool grown = succeeded(handle_seek(file, offset_of(count - 1))) &&
                           succeeded(handle_write(file, records.back().bytes));
        if (!grown) {
            handle_truncate(file, *old_size);
            return false;
        }
    }
    return succeeded(handle_seek(file, offset_of(place))) &&
           succeeded(handle_write(file, bytes_of(std::span(records).subspan(place)))) &&
           succeeded(handle_truncate(file, offset_of(count))) && succeeded(handle_flush(file));
}

}  // namespace

std::string score_entry::text(score_field field) const {
    std::string value;
    for (std::uint8_t letter : std::span(bytes).subspan(field.offset, field.width)) {
        if (letter == 0) break;
        value += is_printable(letter) ? static_cast<char>(letter) : '?';
    }
    return value;
}

int score_entry::number(score_field field) const { return leading_number(text(field)); }

void score_entry::set(score_field field, std::string_view value) {
    const std::span room = std::span(bytes).subspan(field.offset, field.width);
    std::ranges::fill(room, 0);
    std::ranges::copy(value.substr(0, field.width), room.begin());
}

std::string score_file_path() { return path_join(apex_dir, "scores.raw"); }

int compute_score_points() { return points_per_depth * player.max_depth + player.exp; }

score_entry dead_score_entry() { return character_entry(date_today(), player.realm1, death_cause_text); }

score_entry living_score_entry() { return character_entry("TODAY", realm_id::none, "nobody (yet!)"); }

std::vector<score_entry> read_score_records(const file_handle& file) {
    std::vector<score_entry> records;
    if (!seek_score_record(file, 0)) return records;
    while (std::ssize(records) < max_score_entries) {
        const std::optional<score_entry> entry = read_score_record(file);
        if (!entry) break;
        records.push_back(*entry);
    }
    return records;
}

int find_score_slot(const std::vector<score_entry>& records, const score_entry& entry) {
    // Points are aligned to the right, so their texts compare as the numbers do.
    const std::string points = entry.text(score_entry::points);
    const auto is_worse = [&](const score_entry& other) { return other.text(score_entry::points) < points; };
    return std::min(static_cast<int>(std::ranges::find_if(records, is_worse) - records.begin()),
                    max_score_entries - 1);
}

std::optional<int> insert_score_record(const score_entry& entry) {
    const pending_record pending[] = {{.entry = entry}};
    return insert_score_records(pending).place;
}

score_insertion insert_score_records(std::span<const pending_record> pending) {
    const std::string path = score_file_path();
    // A list that the player may not write, as another player's or one made read-only, is never written
    // by a rename over it either, and is not waited for.
    if (!handle_open(path, file_access::read_write)) return {};
    // Another game that ends meanwhile waits from here to the rename, and then reads the new list.
    // Where the system gives no locks, the entry is made all the same, as it was before there were any.
    const file_lock lock(path, {.wait = lock_wait::a_while});
    if (!lock.guards()) return {.held_elsewhere = lock.held_elsewhere()};
    const file_handle writable = handle_open(path, file_access::read_write);
    if (!handles_share_file(writable, lock.file())) return {};

    std::vector<score_entry> records = read_score_records(lock.file());
    const int old_count = static_cast<int>(records.size());
    int first_changed = max_score_entries;
    std::optional<int> place;
    for (const auto& [entry, may_be_listed] : pending) {
        const auto listed = std::ranges::find(records, entry.bytes, &score_entry::bytes);
        if (may_be_listed && listed != records.end()) {
            place = static_cast<int>(listed - records.begin());
            continue;
        }
        place = find_score_slot(records, entry);
        records.insert(records.begin() + *place, entry);
        if (std::ssize(records) > max_score_entries) records.pop_back();
        first_changed = std::min(first_changed, *place);
    }
    if (first_changed == max_score_entries || replace_score_records(path, lock.file(), records))
        return {.place = place};

    // Where players share the list, or reach it through a link, it is written where it lies, through the
    // link, while the lock keeps every other game off it.
    if (!rewrite_score_records(writable, records, old_count, first_changed)) return {};
    return {.place = place};
}

}  // namespace duskmoor

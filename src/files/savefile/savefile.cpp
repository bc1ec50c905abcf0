#include "files/savefile/savefile.h"

#include <fcntl.h>

#include <ctime>
#include <optional>
#include <random>
#include <utility>

#include "base/exits.h"
#include "base/file_handle.h"
#include "base/messages.h"
#include "base/paths.h"
#include "base/program_state.h"
#include "base/savefile_path.h"
#include "base/terminal/term.h"
#include "files/savefile/character_lock.h"
#include "files/savefile/savefile_body.h"
#include "files/scores/kept_records.h"
#include "player/player.h"
#include "world/game_state.h"
#include "world/level.h"

namespace duskmoor {
namespace {

/// The whole game, as the savefile that is being written holds it.
byte_string game_to_save() {
    ++save_count;
    save_time = static_cast<std::uint32_t>(std::time(nullptr));
    return encode_savefile();
}

/// True only when all of it is on the disk.
bool write_bytes_to(file_handle file, byte_view bytes) {
    return succeeded(handle_write(file, bytes)) && succeeded(handle_flush(file)) &&
           succeeded(handle_close(file));
}

/// The same open file, which stays open when the other is closed.
file_handle second_handle(const file_handle& file) {
    return file_handle(::fcntl(file.descriptor(), F_DUPFD_CLOEXEC, 0));
}

/// A few letters that another player cannot foresee, whatever files they make.
std::string unforeseeable_letters() {
    constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyz0123456789";
    constexpr int count = 6;
    std::random_device source;
    std::uniform_int_distribution<std::size_t> pick(0, letters.size() - 1);
    std::string chosen;
    for (int i = 0; i < count; ++i) chosen += letters[pick(source)];
    return chosen;
}

/// "NAME.new", where an interrupted save may have left one. What cannot be removed from there, as another
/// player's file in a shared folder with the sticky bit, is passed by for a name with letters that nobody
/// can foresee, so that nobody else's files keep a character from being saved.
std::optional<created_file> create_new_savefile() {
    constexpr int tries = 100;
    const std::string usual = savefile_path + ".new";
    path_remove(usual);
    return handle_create_under_free_name(
        [&usual](int attempt) { return attempt == 0 ? usual : usual + unforeseeable_letters(); }, tries);
}

bool refuse_savefile(std::string_view reason, savefile_version version = {}) {
    message_show_flush(format_text("Error (%s) reading %d.%d.%d savefile.", reason, version.major,
                                   version.minor, version.patch));
    return false;
}

void mention_other_version(savefile_version version) {
    if (version.major == version_major && version.minor == version_minor && version.patch == version_patch)
        return;
    message_show_flush(
        format_text("Converted a %d.%d.%d savefile.", version.major, version.minor, version.patch));
}

void start_from_no_game() {
    game_turn = level_arrival_turn = 0;
    player_is_dead = savefile_holds_character = death_is_saved = false;
}

}  // namespace

bool write_savefile() {
    if (savefile_path.empty()) return false;
    savefile_place place(savefile_path);
    if (!place) return false;
    std::optional<created_file> draft = create_new_savefile();
    if (!draft) return false;

    file_handle written = second_handle(draft->file);
    const byte_string bytes = game_to_save();
    if (!written || !write_bytes_to(std::move(draft->file), bytes) ||
        !place.take(draft->path, std::move(written), bytes)) {
        // Only while that is still the draft: a file that another program put there is not the game's.
        if (!written || handle_is_named(written, draft->path, false)) path_remove(draft->path);
        return false;
    }
    saved_since_last_key = savefile_holds_character = true;
    death_is_saved = player_is_dead;
    return true;
}

bool load_character_from_savefile() {
    start_from_no_game();
    if (savefile_path.empty()) return true;
    // The character is the file that the path names now, through whatever links lie along it: that file is
    // locked and saved over for the rest of the game, however the links are changed meanwhile, and the
    // links stay. A file that no path within the game's limit names cannot be held so.
    auto named = path_resolved(savefile_path);
    if (!named) return refuse_savefile("Cannot open savefile");
    savefile_path = std::move(*named);
    file_handle opened = handle_open(savefile_path);
    if (!opened) return refuse_savefile("Cannot open savefile");
    // Not a broken savefile: the file may be sound.
    if (const character_claim claim = claim_character(savefile_path); !may_play(claim)) {
        quit_program(claim_refusal(claim, savefile_path));
    }
    // A death that its game could not enter goes in before a new character takes the file over.
    enter_kept_records(savefile_path);
    byte_string bytes = read_whole_file(savefile_path, largest_savefile).value_or(byte_string{});
    own_character_file(std::move(opened), bytes);
    return load_character_from_bytes(bytes);
}

bool load_character_from_bytes(byte_view file) {
    start_from_no_game();
    if (file.size() < savefile_version_size) return refuse_savefile("Cannot read savefile");
    const savefile_version version = version_of_savefile(file);

    term_blank_screen();
    if (read_savefile_sections(file) != savefile_section_error::none) {
        return refuse_savefile("Cannot parse savefile", version);
    }
    if (game_turn == 0) return refuse_savefile("Broken savefile", version);
    mention_other_version(version);

    if (player_is_dead) {
        // A new character takes over the file, with the options and the lore.
        ++dead_reload_count;
        start_from_no_game();
        return true;
    }
    savefile_holds_character = true;
    if (player.hp >= 0) death_cause_text = alive_and_well;
    return true;
}

}  // namespace duskmoor

#include "game/startup.h"

#include <filesystem>

#include "base/exits.h"
#include "base/file_handle.h"
#include "base/file_ownership.h"
#include "base/heap.h"
#include "base/lib_paths.h"
#include "base/option_table.h"
#include "base/options.h"
#include "base/paths.h"
#include "base/program_state.h"
#include "base/screens/colour_text_screen.h"
#include "base/shared_file.h"
#include "base/terminal/term.h"
#include "base/write_signals.h"
#include "data/allocation.h"
#include "data/table_loader.h"
#include "files/pref_file.h"
#include "files/scores/kept_records.h"
#include "files/scores/score_file.h"
#include "files/window_content_masks.h"
#include "magic/random_artefact.h"
#include "objects/squelch.h"
#include "objects/stores/sale_tables.h"

namespace duskmoor {
namespace {

constexpr position version_place{5, 61};
constexpr position status_place{23, 20};

void show_news() {
    const std::string plain_news = path_join(file_dir, "news.txt");
    if (!handle_open(plain_news)) fatal_lib_broken(format_text("Cannot access the '%s' file!", plain_news));

    // The screen stays up, and busy, until a game starts.
    options.use_colour = true;
    show_colour_text_screen(file_dir, "news_color.txt");
    term_write_text_at(version_place.x, version_place.y, colour::red,
                       format_text("%d.%d.%d", version_major, version_minor, version_patch));
    term_refresh();
}

[[noreturn]] void fatal_error(std::string_view text) {
    error_print(text);
    quit_program("Fatal Error.");
}

/// Who may be asked to open a file that cannot be read.
std::string owner_and_mode(const std::string& path) {
    const std::optional<file_ownership> ownership = path_ownership(path);
    if (!ownership) return "";
    return format_text(" Its owner is %s and its mode %04o.", user_name(ownership->user), ownership->mode);
}

/// Makes the score file when there is none. The list gets its name only once every player whom its folder
/// lets in may enter a death into it, whatever the umask of the player who made it, so that no start meets a
/// list that it may not read. Another game that starts at the same moment may make it first, and then that
/// one is the list.
void ensure_score_file() {
    const std::string path = score_file_path();
    if (handle_open(path)) return;
    make_shared_file(path, {}, shared_use::read_and_write);
    if (handle_open(path)) return;

    std::error_code unreachable;
    if (const auto target = path_link_target(path); target && !std::filesystem::exists(path, unreachable)) {
        if (unreachable == std::errc::too_many_symbolic_link_levels)
            fatal_error(format_text("The '%s' file is a link that leads round in a circle!", path));
        fatal_error(format_text("The '%s' file is a link to '%s', which is missing!", path, *target));
    }
    if (path_exists(path))
        fatal_error(format_text("Cannot read the '%s' file!", path) + owner_and_mode(path));
    fatal_lib_broken(format_text("Cannot create the '%s' file!", path));
}

void prepare_allocation() {
    build_allocation_tables();
    require_town_entries();
}

struct loading_step {
    std::string_view subject;
    void (*perform)();
};

constexpr loading_step loading_steps[] = {
    {"features", load_feature_table}, {"objects", load_kind_table},  {"artefacts", load_artefact_table},
    {"ego-items", load_ego_table},    {"monsters", load_race_table}, {"vaults", load_vault_table},
    {"other", allocate_world_arrays}, {"alloc", prepare_allocation},
};

/// Each of the player's own files follows the shipped one that it may override.
void load_startup_preferences() {
    const std::string names[] = {"pref.prf", "user.prf", format_text("pref-%s.prf", system_name),
                                 format_text("user-%s.prf", system_name)};
    load_pref_files_as_one_read(names);
}

flag_set<window_flag> named_window_contents() {
    flag_set<window_flag> contents;
    for (const window_flag content : enum_values<window_flag, flag_set<window_flag>::word_bits>()) {
        contents.set(content, !window_flag_name(content).empty());
    }
    return contents;
}

}  // namespace

void startup_initialise() {
    route_allocation_failures();
    ignore_write_signals();
    show_news();
    ensure_score_file();
    // Deaths that their games could not enter go in before anything waits for the player, and go into a
    // list that was missing until just now as well.
    enter_kept_records_of_save_folder();
    for (const auto& [subject, perform] : loading_steps) {
        startup_status_line(format_text("[Initializing arrays... (%s)]", subject));
        perform();
    }
    startup_status_line("[Initializing user pref files...]");
    load_startup_preferences();
    startup_status_line("[Initialization complete]");
}

void startup_status_line(std::string_view text) {
    term_blank_cells(0, status_place.y);
    term_write_text_at(status_place.x, status_place.y, colour::white, text);
    term_refresh();
}

void fatal_lib_broken(std::string_view text) {
    error_print(text);
    error_print("The 'lib' directory is probably missing or broken.");
    error_print("Perhaps the archive was not extracted correctly.");
    error_print("See the 'README' file for more information.");
    quit_program("Fatal Error.");
}

// The level, its lists, the pack and the message log need nothing: they are born empty.
void allocate_world_arrays() {
    reserve_fallback_artefact_name();
    build_store_sale_tables();
    option_words = default_option_words();
    squelch_price_threshold = default_squelch_price_threshold;
    squelch_levels.fill(squelch_level::keep_all);
    window_content_masks.fill(named_window_contents());
}

}  // namespace duskmoor

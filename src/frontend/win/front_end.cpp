#include "frontend/win/front_end.h"

#include <cstdlib>
#include <ranges>

#include "base/exits.h"
#include "base/input/read_key.h"
#include "base/paths.h"
#include "base/program_state.h"
#include "base/terminal/text_output.h"
#include "base/termination_signals.h"
#include "base/text/format.h"
#include "files/savefile/character_lock.h"
#include "frontend/win/colours.h"
#include "frontend/win/file_menu.h"
#include "frontend/win/fonts.h"
#include "frontend/win/graphics.h"
#include "frontend/win/host.h"
#include "frontend/win/icon.h"
#include "frontend/win/main_menu.h"
#include "frontend/win/program_files.h"
#include "frontend/win/settings.h"
#include "frontend/win/term_hooks.h"
#include "frontend/win/window_procedures.h"
#include "frontend/win/window_record.h"
#include "game/startup.h"

namespace duskmoor {
namespace {

/// Whoever started the program from a shell or a script gets to read the text too. A program that a
/// signal has asked to end waits for nobody.
void report(const message_box& box) {
    error_print_plainly(box.text);
    if (!termination_requested()) host->show_box(box);
}

void warn(std::string_view text, desktop_window* owner) {
    report({.title = "Warning", .text = std::string(text), .owner = owner});
}

void report_fatal(exit_text text, desktop_window* owner) {
    if (text) report({.title = "Error", .text = std::string(*text), .owner = owner});
}

[[noreturn]] void end_program(int status) {
    front_end_release();
    host->end_process(status);
}

void error_hook_early(std::string_view text) { warn(text, nullptr); }

void error_hook_final(std::string_view text) { warn(text, main_window().window.get()); }

void quit_hook_early(exit_text text) {
    report_fatal(text, nullptr);
    end_program(exit_status_for(text));
}

void quit_hook_final(exit_text text) {
    report_fatal(text, main_window().window.get());
    settings_write();
    end_program(exit_status_for(text));
}

/// Without a display nothing can be shown or shut down: the texts go to the standard error stream, and
/// the process ends at once. Only the character's lock goes first, as at any other end.
void end_without_display(exit_text text) {
    if (text && !text->starts_with('+') && !text->starts_with('-')) error_print_plainly(*text);
    release_character();
    std::_Exit(exit_status_for(text));
}

/// A game that waits for a key is saved, as for a signal, also where the wait only looks at the key queue
/// before it blocks; in the middle of a command nothing can be.
[[noreturn]] void answer_lost_display() {
    error_print_hook = error_print_plainly;
    quit_hook = core_hook = end_without_display;
    if (game_waits_for_key || key_wait_under_way) {
        request_termination();
        ending_for_signal();
    }
    quit_program("The connection to the display was lost.");
}

void install_exit_hooks(void (*on_error)(std::string_view), void (*on_quit)(exit_text)) {
    error_print_hook = on_error;
    quit_hook = on_quit;
    core_hook = on_quit;
}

std::string find_program() {
    const program_location location = host->locate_program();
    if (location.path && location.path->size() <= longest_path) return *location.path;

    report({.title = "Error",
            .text = location.path ? "The path of the program is too long." : location.failure,
            .icon = box_icon::information});
    end_program(EXIT_FAILURE);
}

/// The kinds of window that the program makes.
std::string main_window_class() {
    return format_text("Duskmoor %d.%d.%d", version_major, version_minor, version_patch);
}
constexpr std::string_view subwindow_class = "OrvList";

window_description description_of(window_record& record) {
    const auto procedure = record.is_main() ? main_window_proc : subwindow_proc;
    return {.title = std::string(record.name()),
            .class_name = record.is_main() ? main_window_class() : std::string(subwindow_class),
            .frame = record.is_main() ? window_frame::full : window_frame::tool,
            .placement = {record.position, record.maximized},
            .menu = record.is_main() ? main_menu() : std::vector<menu_item>(),
            .procedure = std::bind_front(procedure, std::ref(record))};
}

void open_window(window_record& record) {
    record.window = host->create_window(description_of(record));
    if (!record.window) {
        if (!record.is_main()) quit_program("Failed to create sub-window");
        quit_formatted("Failed to create %s window", main_window_class());
    }
    window_keep_on_screen(record);
    window_attach_term(record);
    window_apply_size(record);
    if (!record.visible) return;
    record.window->set_visible(true);
    record.window->activate();
}

void open_windows() {
    reset_window_records();
    settings_read();
    for (window_record& record : window_records) window_load_wanted_font(record);
    // The main window comes last, and so ends up in front.
    for (window_record& record : std::views::reverse(window_records)) open_window(record);
    term_make_current(main_term());
}

}  // namespace

void front_end_start(desktop& screen) {
    host = &screen;
    host->set_icon(program_icon());
    host->on_display_lost = answer_lost_display;
    install_exit_hooks(error_hook_early, quit_hook_early);

    program_name = find_program();
    locate_program_files(program_name);
    colours_initialise();
    open_windows();
    palette_build();
    host->pump_all_messages();

    install_exit_hooks(error_hook_final, quit_hook_final);
    system_name = "win";
    startup_initialise();
    frontend_ready = true;
}

void front_end_run(std::string_view savefile) {
    constexpr int hint_row = 23;
    constexpr int hint_column = 17;

    if (!savefile.empty()) play_savefile(savefile);
    show_line("[Choose 'New' or 'Open' from the 'File' menu]", hint_row, hint_column);
    term_refresh();
    while (!ending_for_signal()) host->pump_one_message(true);
    quit_program();
}

void front_end_release() {
    for (window_record& record : std::views::reverse(window_records)) {
        term_release(record.terminal);
        record = {};
    }
    term_table.fill(nullptr);
    release_tiles();
    current_palette.clear();
    install_exit_hooks(nullptr, nullptr);
}

void front_end_reset() {
    front_end_release();
    host = nullptr;
    frontend_ready = game_started = low_priority = sound_enabled = false;
    graphics_mode = text_mode;
    tile_cell_size = {};
    colour_values = {};
    cursor_brush = rgb_black;
    for (std::string* path : {&ini_path, &font_dir, &graf_dir, &xtra_help_dir}) path->clear();
}

}  // namespace duskmoor

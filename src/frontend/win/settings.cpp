/*
 * Moves settings between the INI file and the globals and window records. Reading fills the
 * records before any font is loaded from them, using ini_path, which must be set first. Writing
 * takes the position and the maximized state from the live window instead of the record.
 */
#include "frontend/win/settings.h"

#include "base/exits.h"
#include "base/program_state.h"
#include "files/character_name.h"
#include "frontend/platform/ini_file.h"
#include "frontend/win/fonts.h"
#include "frontend/win/graphics.h"
#include "frontend/win/program_files.h"
#include "game/game_start.h"

namespace duskmoor {
namespace {

constexpr std::string_view general_section = "Orvalis";
constexpr std::size_t longest_font_value = 126;

// Record 3 has the section "Term-3".
std::string section_of(const window_record& record) { return format_text("Term-%d", record.index); }

void read_general(const ini_file& ini) {
    const auto is_on = [&](std::string_view key) { return ini.number(general_section, key, 0) != 0; };

    const int mode = ini.number(general_section, "Graphics", text_mode);
    // A mode outside 0 to graphics_mode_count - 1 becomes text_mode, so a bad number in the file
    // does not reach graphics_mode.
    graphics_mode = mode >= 0 && mode < graphics_mode_count ? mode : text_mode;
    sound_enabled = is_on("Sound");
    // This flag, the two force settings and DebugName are read but not written back by
    // settings_write.
    fiddle_flag = is_on("Fiddle");
    force_roguelike = is_on("force_roguelike");
    force_original = is_on("force_original");
    debug_access_name = ini.text(general_section, "DebugName", debug_access_name);
}

void read_window(const ini_file& ini, window_record& record) {
    const std::string section = section_of(record);
    const auto number = [&](std::string_view key, int otherwise) {
        return ini.number(section, key, otherwise);
    };

    // The main window is shown even if the file says 0.
    record.visible = number("Visible", record.visible) != 0 || record.is_main();
    record.maximized = number("Maximized", false) != 0 && record.is_main();
    // A missing key turns this on, although the record itself starts with false.
    record.bizarre = number("Bizarre", true) != 0;

    // The value gives both a file name and a cell size; that size stands in when TileWid or
    // TileHgt is missing.
    const font_name font =
        font_name_cell_size(ini.text(section, "Font", default_font_file).substr(0, longest_font_value));
    record.wanted_font = font.file;
    record.cell = {number("TileWid", font.cell.width), number("TileHgt", font.cell.height)};

    // The counts pass through the clamp: NumCols=0 becomes 1 in a sub-window and screen_columns in
    // the main window.
    window_set_cell_counts(record, number("NumCols", record.columns), number("NumRows", record.rows));
    record.position = {number("PositionX", record.position.x), number("PositionY", record.position.y)};
}

void write_window(ini_file& ini, const window_record& record) {
    const std::string section = section_of(record);
    const window_placement placement = record.window->placement();

    ini.set(section, "Visible", record.visible);
    // The font in use is saved, not wanted_font; when the name is empty the default is written, so
    // the next run has a file to ask for.
    ini.set(section, "Font", record.loaded_font.empty() ? default_font_file : record.loaded_font);
    ini.set(section, "Bizarre", record.bizarre);
    ini.set(section, "TileWid", record.cell.width);
    ini.set(section, "TileHgt", record.cell.height);
    ini.set(section, "NumCols", record.columns);
    ini.set(section, "NumRows", record.rows);
    ini.set(section, "PositionX", placement.position.x);
    ini.set(section, "PositionY", placement.position.y);
    ini.set(section, "Maximized", placement.maximized);
}

}  // namespace

void settings_read() {
    const ini_file ini(ini_path);
    read_general(ini);
    for (window_record& record : window_records) read_window(ini, record);
}

void settings_write() {
    ini_file ini(ini_path);
    ini.set(general_section, "Graphics", graphics_mode);
    ini.set(general_section, "Sound", sound_enabled);
    for (const window_record& record : window_records) {
        // write_window asks the window for its placement, so a record without one is skipped and
        // its section is not touched.
        if (record.window) write_window(ini, record);
    }
    if (!succeeded(ini.save())) error_print_plainly(format_text("Cannot write the settings to %s", ini_path));
}

}  // namespace duskmoor

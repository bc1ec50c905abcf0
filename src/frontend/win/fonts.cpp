/*
 * Finds, loads and replaces the fonts of the windows. A load takes the font data from another
 * window that has the same file, or else from the disk, and the cell size from the file's name.
 * When the wanted font cannot be loaded, the default font file is tried and then the desktop's
 * stock font, and the cells take the size of whichever was found.
 */
#include "frontend/win/fonts.h"

#include <filesystem>

#include "base/paths.h"
#include "base/text/strings.h"
#include "frontend/win/host.h"
#include "frontend/win/program_files.h"

namespace duskmoor {
namespace {

int side_or(int side, int otherwise) { return side >= 1 && side <= largest_cell_side ? side : otherwise; }

/// `size`, with each side that no cell can have taken from `otherwise`.
pixel_size cell_size_or(pixel_size size, pixel_size otherwise) {
    return {side_or(size.width, otherwise.width), side_or(size.height, otherwise.height)};
}

/// The settings keep names in upper case, whatever the file on the disk is called.
std::string path_in_font_dir(std::string_view file) {
    const std::string exact = path_join(font_dir, file);
    if (path_is_file(exact)) return exact;

    // No file has exactly this name, so the folder is searched without regard to case. The error
    // code keeps an unreadable folder from throwing; the loop just ends, and the exact path is
    // returned.
    std::error_code error;
    for (std::filesystem::directory_iterator entry(font_dir, error), end; !error && entry != end;
         entry.increment(error)) {
        if (str_compare_nocase(entry->path().filename().string(), file) == 0) return entry->path().string();
    }
    return exact;
}

/// Windows that share a font file share what was read from it, so each file is read once.
std::optional<bitmap_font> read_or_share_font(std::string_view path) {
    for (const window_record& other : window_records) {
        if (!other.font_path.empty() && other.font_path == path) return other.font;
    }
    return read_bitmap_font(path);
}

// A failed load has already cleared the names, so with the stock font `loaded_font` and
// `font_path` stay empty and no other window shares it by path.
void load_fallback_font(window_record& record) {
    if (window_load_font(record, path_join(font_dir, default_font_file))) return;
    record.font = host->stock_font();
    record.font_cell = record.font.cell();
}

void fit_cells_to_font(window_record& record) {
    record.bizarre = true;
    record.cell = record.font_cell;
}

}  // namespace

// For "font/8x13.fon" the file is "8X13.FON", the width is read from its start as 8, and the
// height from what follows the X as 13. The capitals come first, so that the search for X finds
// either case.
font_name font_name_cell_size(std::string_view path) {
    const std::size_t separator = path.find_last_of("\\:/");
    font_name name{.file =
                       std::string(separator == std::string_view::npos ? path : path.substr(separator + 1))};
    for (char& letter : name.file) letter = to_upper(letter);

    name.cell.width = leading_number(name.file);
    const std::size_t times = name.file.find('X');
    if (times != std::string::npos) name.cell.height = leading_number(name.file.substr(times + 1));
    return name;
}

// Each window has a copy of its font, so nothing is registered with the system or shared.
bool window_load_font(window_record& record, std::string_view path) {
    // `font_path` has to be cleared before the fonts are compared: loading the same file again
    // would otherwise match this very window and hand back its emptied font.
    record.font = {};
    record.loaded_font.clear();
    record.font_path.clear();

    const font_name name = font_name_cell_size(path);
    if (!name.file.ends_with(".FON")) return false;
    std::optional<bitmap_font> font = read_or_share_font(path);
    if (!font) return false;

    record.font = std::move(*font);
    record.loaded_font = name.file;
    record.font_path = path;
    // A side that the name leaves out, or gives as more than `largest_cell_side`, comes from the
    // font itself.
    record.font_cell = cell_size_or(name.cell, record.font.cell());
    return true;
}

void window_load_wanted_font(window_record& record) {
    if (window_load_font(record, path_in_font_dir(record.wanted_font))) {
        // Valid sides from the settings are kept here, whereas a substitute font overrides them
        // below. The window is not sized yet, as that happens when it is opened.
        record.cell = cell_size_or(record.cell, record.font.cell());
    } else {
        load_fallback_font(record);
        fit_cells_to_font(record);
    }
}

void window_choose_font(window_record& record) {
    const auto path = host->ask_for_file({.owner = main_window().window.get(),
                                          .filter_name = "Orvalis Font Files (*.fon)",
                                          .pattern = "*.fon",
                                          .default_extension = "fon",
                                          .directory = font_dir,
                                          .file_name = record.loaded_font});
    if (!path) return;

    if (!window_load_font(record, *path)) load_fallback_font(record);
    fit_cells_to_font(record);
    window_apply_size(record);
}

}  // namespace duskmoor

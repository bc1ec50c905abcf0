/*
 * Brings the tiles and the terminals in line with the settings. A change of mode drops the old
 * bitmaps, loads the tile picture, its mask and the palette, and falls back to text mode as soon
 * as one of these fails; the glyphs are then reset for whichever mode came out. Afterwards each
 * terminal whose size differs from its window's is resized and repainted.
 */
#include "frontend/win/graphics.h"

#include "base/exits.h"
#include "base/paths.h"
#include "frontend/win/colours.h"
#include "frontend/win/program_files.h"
#include "frontend/win/window_record.h"
#include "objects/glyphs.h"
#include "world/map_display.h"

namespace duskmoor {
namespace {

struct tile_set {
    std::string_view tile_file;
    std::string_view mask_file;
    int tile_side = 0;
};

// Indexed by graphics mode, so the order must match the entries of the Graphics menu. The empty
// first set belongs to text mode and is not loaded.
constexpr checked_array<tile_set, graphics_mode_count> tile_sets{{{
    {},
    {.tile_file = "8X8.BMP", .tile_side = 8},
    {.tile_file = "16X16.BMP", .mask_file = "mask.bmp", .tile_side = 16},
    {.tile_file = "32x32.bmp", .mask_file = "mask32.bmp", .tile_side = 32},
}}};

/// Tells the player what went wrong, if anything did.
bool load_tile_set(const tile_set& set) {
    if (!bitmap_load(path_join(graf_dir, set.tile_file), tile_bitmap)) {
        error_print_formatted("Cannot read bitmap file '%s'", set.tile_file);
        return false;
    }
    tile_cell_size = {set.tile_side, set.tile_side};

    const std::string mask_path = path_join(graf_dir, set.mask_file);
    if (!set.mask_file.empty() && !bitmap_load(mask_path, mask_bitmap)) {
        error_print_formatted("Cannot read bitmap file '%s'", mask_path);
        return false;
    }
    // This must follow the loading of the tiles, since the palette is made from their colour
    // table.
    if (!palette_build()) {
        error_print("Cannot activate palette!");
        return false;
    }
    return true;
}

void change_graphics_mode() {
    release_tiles();
    if (graphics_mode != text_mode && !load_tile_set(tile_sets[graphics_mode])) {
        error_print("Cannot initialize graphics!");
        release_tiles();
        // With both modes equal again, the next `settings_apply` does not try the failed tiles
        // once more.
        graphics_mode = text_mode;
    }
    graphics_mode_in_use = graphics_mode;
    restore_default_glyphs();
}

void fit_terminal_to_window(window_record& record) {
    if (record.columns == record.terminal.width && record.rows == record.terminal.height) return;
    const scoped_term resized(&record.terminal);
    term_change_size(record.columns, record.rows);
    term_repaint_all();
}

}  // namespace

void release_tiles() {
    bitmap_release(tile_bitmap);
    bitmap_release(mask_bitmap);
}

void settings_apply() {
    // The colours go first, because loading tiles builds a palette from `colour_values`.
    colours_refresh();
    if (graphics_mode != graphics_mode_in_use) change_graphics_mode();
    for (window_record& record : window_records) fit_terminal_to_window(record);
}

}  // namespace duskmoor

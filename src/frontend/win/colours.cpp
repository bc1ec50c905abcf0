/*
 * Turns the game's colour table into the values that the display draws with. They are worked out
 * at start-up and again whenever the settings are applied; on a palette display a changed value
 * also leads to a new palette, which holds the tiles' colours followed by the game's. A
 * sixteen-colour display keeps an index into the standard colours for each attribute instead.
 */
#include "frontend/win/colours.h"

#include "base/exits.h"
#include "frontend/win/graphics.h"
#include "frontend/win/host.h"
#include "frontend/win/window_record.h"

namespace duskmoor {
namespace {

/// What is left of a display's 256 colours after the system's own and the game's sixteen.
constexpr std::size_t most_tile_colours = 220;

constexpr auto all_attributes = enum_values<colour, palette_size>();

/// Tells whether any value changed.
bool rebuild_colour_values() {
    const auto before = colour_values;
    for (const colour attr : all_attributes) {
        const palette_entry& entry = game_colours[attr];
        colour_values[attr] = make_rgb(entry.red, entry.green, entry.blue);
    }
    return colour_values != before;
}

}  // namespace

// Runs before the windows exist, so the result of the rebuild is dropped here; the palette is
// built once they are open.
void colours_initialise() {
    rebuild_colour_values();
    for (const colour attr : all_attributes) game_colours[attr].display_index = game_colour_vga_index[attr];
    cursor_brush = colour_values[colour::yellow];
}

void colours_refresh() {
    if (host->display() == display_kind::sixteen_colours) {
        for (const colour attr : all_attributes)
            game_colour_vga_index[attr] = game_colours[attr].display_index;
    } else if (rebuild_colour_values()) {
        palette_build();
    }
}

rgb text_colour(colour attr) {
    switch (host->display()) {
        case display_kind::sixteen_colours:
            return standard_colours[game_colour_vga_index[attr] % standard_colours.size()];
        case display_kind::palette:
            // The palette holds just the first `named_colour_count` game colours, so a higher
            // attribute wraps round: `named_colour_count` + 2 is drawn as colour 2.
            return colour_values[static_cast<colour>(to_int(attr) % named_colour_count)];
        case display_kind::true_colour: break;
    }
    return colour_values[attr];
}

bool palette_build() {
    if (host->display() != display_kind::palette) return true;

    std::vector<rgb> colours = tile_bitmap.palette;
    // The tiles' colours are counted before the game's are added: 220 pass, 221 are refused, and a
    // refusal leaves `current_palette` as it was.
    if (colours.size() > most_tile_colours) {
        error_print("Please switch to high- or true-color mode.");
        return false;
    }
    colours.insert(colours.end(), colour_values.begin(), colour_values.begin() + named_colour_count);

    const std::optional<logical_palette> palette = host->create_palette(colours);
    if (!palette) quit_program("Cannot create palette!");
    for (window_record& record : window_records) record.window->select_palette(*palette);
    if (main_window().window->realize_palette() == 0) quit_program("Cannot realize palette!");
    current_palette = *palette;
    return true;
}

}  // namespace duskmoor

/*
 * Edits the game's palette from a small menu that loads a preference file, appends the current
 * colours to one, or changes single bytes by key. Editing writes straight into the shared
 * game_colours table, so leaving with escape keeps the changes. Loading and editing both finish
 * with a full repaint, so that the screen follows the palette.
 */
#include "base/input/keys.h"
#include "base/input/read_key.h"
#include "base/terminal/palette.h"
#include "base/terminal/term.h"
#include "base/terminal/text_output.h"
#include "base/text/format.h"
#include "commands/screens/editor_files.h"
#include "commands/screens/editors.h"
#include "commands/screens/menu.h"

namespace duskmoor {
namespace {

constexpr int work_row = 10;

/// The colour being edited, which is remembered from one visit to the next.
std::uint8_t edited_colour = 0;

std::string_view colour_name(colour attr, std::string_view for_nameless) {
    return game_colour_names.holds(attr) ? game_colour_names[attr] : for_nameless;
}

void show_changed_palette() {
    // The hook runs before the repaint, so that the terminal layer has been told of the change by
    // the time the screen is redrawn.
    term_call_control_hook(term_control::settings_changed);
    term_repaint_all();
}

void load_colours() {
    const std::optional<std::string> name = ask_display_file_name(work_row);
    if (!name) return;
    load_editor_file(*name);
    show_changed_palette();
}

void dump_colours() {
    const std::optional<std::string> name = ask_display_file_name(work_row);
    if (!name) return;

    std::string lines;
    for (const colour attr : enum_values<colour, palette_size>()) {
        const palette_entry& entry = game_colours[attr];
        // An entry equal to a default-constructed one is left out, name and all.
        if (entry == palette_entry{}) continue;
        lines += format_text("# Color '%s'\n", colour_name(attr, "unknown"));
        // Colour 1 with index 0, red 255, green 128 and blue 0 becomes V:1:0x00:0xFF:0x80:0x00.
        lines += format_text("V:%d:0x%02X:0x%02X:0x%02X:0x%02X\n\n", to_int(attr), entry.display_index,
                             entry.red, entry.green, entry.blue);
    }
    append_editor_dump(*name, "Color redefinitions", lines + "\n\n\n\n", "Dumped colour redefinitions.");
}

void draw_colour(colour attr) {
    clear_rows_below(work_row);
    // Each sample takes four columns, so colour 3 starts at column 12. The marks above are all in
    // the edited colour and each number below is in its own, which lets them be compared.
    for (int i = 0; i < named_colour_count; ++i) {
        term_write_text_at(4 * i, 20, attr, "###");
        term_write_text_at(4 * i, 22, static_cast<colour>(i), format_text("%3d", i));
    }
    const palette_entry& entry = game_colours[attr];
    put_text_at(format_text("Color = %d, Name = %s", to_int(attr), colour_name(attr, "undefined")), work_row,
                5);
    put_text_at(format_text("K = 0x%02x / R,G,B = 0x%02x,0x%02x,0x%02x", entry.display_index, entry.red,
                            entry.green, entry.blue),
                work_row + 2, 5);
    put_text_at("Command (n/N/k/K/r/R/g/G/b/B): ", work_row + 4, 0);
}

/// The byte that a letter raises and its capital lowers; null for any other key.
std::uint8_t* byte_for_key(char typed, palette_entry& entry) {
    // Case is folded just to pick the byte; the caller looks at it again for the direction. The
    // pointer for 'n' leads to the selection itself, so moving between colours uses the same
    // arithmetic as changing a component.
    switch (to_lower(typed)) {
        case 'n': return &edited_colour;
        case 'k': return &entry.display_index;
        case 'r': return &entry.red;
        case 'g': return &entry.green;
        case 'b': return &entry.blue;
        default: return nullptr;
    }
}

void modify_colours() {
    while (true) {
        // Taken afresh on each pass, because the last key may have moved edited_colour.
        const colour attr{edited_colour};
        draw_colour(attr);
        const char typed = read_key();
        if (typed == key::escape) return;

        // An unsigned byte wraps, so raising 0xFF gives 0x00 and lowering 0x00 gives 0xFF.
        if (std::uint8_t* byte = byte_for_key(typed, game_colours[attr])) is_lower(typed) ? ++*byte : --*byte;
        show_changed_palette();
    }
}

constexpr menu_entry colour_entries[] = {
    {"1", 4, "Load a user pref file", load_colours},
    {"2", 5, "Dump colours", dump_colours},
    {"3", 6, "Modify colours", modify_colours},
};

}  // namespace

void forget_edited_colour() { edited_colour = 0; }

void colour_editor_command() {
    run_screen_menu(
        {.title = "Interact with Colors", .entries = colour_entries, .prompt_row = 8, .echoes_choice = true});
}

}  // namespace duskmoor

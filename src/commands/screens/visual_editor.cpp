/*
 * Changes the colour and symbol that races, kinds and features are shown with, and writes them to
 * preference files. A `look_table` describes each of the three tables, and its `entry` gives an
 * `editable_look` that leads into the record itself, so dumping and changing need only one
 * function each. A change counts in the table at once and leaving does not undo it, but it reaches
 * a file only through a dump.
 */
#include "base/input/keys.h"
#include "base/input/read_key.h"
#include "base/messages.h"
#include "base/terminal/term.h"
#include "base/terminal/text_output.h"
#include "commands/screens/editor_files.h"
#include "commands/screens/editors.h"
#include "commands/screens/menu.h"
#include "data/feature.h"
#include "data/monster_race.h"
#include "objects/glyphs.h"

namespace duskmoor {
namespace {

constexpr int work_row = 17;

/// What races, kinds and features have in common for the editor.
struct editable_look {
    template <typename Record>
    editable_look(Record& record)
        : name(record.name()),
          by_default(record.default_glyph()),
          attr(record.shown_attr),
          symbol(record.shown_char) {}

    std::string_view name;
    glyph by_default;
    // As these are references, even a const `editable_look` writes to its record. They cannot be
    // turned to another record, so each one needs a look of its own.
    colour& attr;
    char& symbol;
};

/// One of the three tables whose looks can be edited.
struct look_table {
    std::string_view entry_label;
    std::string_view dump_subject;
    char directive;  ///< The letter of its lines in a preference file.
    int size;
    editable_look (*entry)(int index);
    int edited = 0;  ///< Remembered from one visit to the next.
};

look_table monster_looks{"Monster", "monster", 'R', monster_race_count,
                         [](int index) { return editable_look(monster_race_table[index]); }};
look_table object_looks{"Object", "object", 'K', object_kind_count,
                        [](int index) { return editable_look(object_kind_table[index]); }};
look_table feature_looks{"Terrain", "feature", 'F', feature_count,
                         [](int index) { return editable_look(feature_table[static_cast<terrain>(index)]); }};

// A plain char may be signed: the symbol 0x80 would come out as -128, where this gives 128.
int symbol_number(char symbol) { return static_cast<unsigned char>(symbol); }

void load_looks() {
    if (const auto name = ask_display_file_name(work_row)) load_editor_file(*name);
}

void dump_looks(const look_table& table) {
    const std::optional<std::string> name = ask_display_file_name(work_row);
    if (!name) return;

    std::string lines;
    for (int index = 0; index < table.size; ++index) {
        const editable_look look = table.entry(index);
        // Nameless entries are left out, but the index still counts them, so each line keeps its
        // entry's number in the table.
        if (look.name.empty()) continue;
        // Race 5 with colour 1 and symbol 'a' gives R:5:0x01:0x61.
        lines += format_text("# %s\n%c:%d:0x%02X:0x%02X\n\n", look.name, table.directive, index,
                             to_int(look.attr), symbol_number(look.symbol));
    }
    append_editor_dump(*name, format_text("%^s attr/char definitions", table.dump_subject),
                       lines + "\n\n\n\n", format_text("Dumped %s attr/chars.", table.dump_subject));
}

void draw_sample(std::string_view label, glyph look, int row) {
    show_line(format_text("%s attr/char = %3d / %3d", label, to_int(look.attr), symbol_number(look.symbol)),
              row, 10);
    put_text_at("<< ? >>", row, 40);
    // Lands on the '?', 3 columns into the text from column 40, and so must be written after it.
    // The column comes before the row here, unlike in the call above.
    term_write_char_at(43, row, look.attr, look.symbol);
}

void change_looks(look_table& table) {
    while (true) {
        const editable_look look = table.entry(table.edited);
        show_line(format_text("%s = %d, Name = %-40.40s", table.entry_label, table.edited, look.name),
                  work_row, 5);
        draw_sample("Default", look.by_default, work_row + 2);
        draw_sample("Current", {look.attr, look.symbol}, work_row + 3);

        const char typed = read_key();
        // A small letter goes one up, a capital one down.
        const int change = is_lower(typed) ? 1 : -1;
        switch (to_lower(typed)) {
            case key::escape: return;
            // Adding the size keeps 'N' at entry 0 from going negative: of 10 entries it gives 9.
            case 'n': table.edited = (table.edited + table.size + change) % table.size; break;
            case 'a': look.attr = static_cast<colour>(to_int(look.attr) + change); break;
            case 'c': look.symbol = static_cast<char>(look.symbol + change); break;
            default: break;
        }
    }
}

void reset_looks() {
    restore_default_glyphs();
    message_show("Visual attr/char tables reset.");
}

// The two unused entries hold a row but have no function, so their keys ring the bell.
constexpr menu_entry visual_entries[] = {
    {"1", 4, "Load a user pref file", load_looks},
    {"2", 5, "Dump monster attr/chars", [] { dump_looks(monster_looks); }},
    {"3", 6, "Dump object attr/chars", [] { dump_looks(object_looks); }},
    {"4", 7, "Dump feature attr/chars", [] { dump_looks(feature_looks); }},
    {"5", 8, "(unused)"},
    {"6", 9, "Change monster attr/chars", [] { change_looks(monster_looks); }},
    {"7", 10, "Change object attr/chars", [] { change_looks(object_looks); }},
    {"8", 11, "Change feature attr/chars", [] { change_looks(feature_looks); }},
    {"9", 12, "(unused)"},
    {"0", 13, "Reset visuals", reset_looks},
};

}  // namespace

void visual_editor_command() {
    run_screen_menu({.title = "Interact with Visuals",
                     .entries = visual_entries,
                     .prompt_row = 15,
                     .echoes_choice = true});
}

}  // namespace duskmoor

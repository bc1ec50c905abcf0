/*
 * Builds a text record of the character by drawing pages of the character sheet, reading their
 * rows back off the screen and adding settings, victories, corruptions, items and recent messages.
 * write_character_dump makes one file and reports the result; the death sequence calls it for each
 * name typed. That sequence identifies the possessions first and keeps a snapshot around each
 * dump, which draws over the screen.
 */
#include "files/character_dump.h"

#include <algorithm>
#include <span>

#include "base/input/keys.h"
#include "base/input/read_key.h"
#include "base/lib_paths.h"
#include "base/message_log.h"
#include "base/messages.h"
#include "base/options.h"
#include "base/paths.h"
#include "base/program_state.h"
#include "base/prompts.h"
#include "base/terminal/saved_screen.h"
#include "base/terminal/text_output.h"
#include "base/user_files.h"
#include "files/artefact_description.h"
#include "files/sheet/character_sheet.h"
#include "monsters/kill_count.h"
#include "objects/inventory.h"
#include "objects/item_lists.h"
#include "objects/knowledge.h"
#include "objects/naming.h"
#include "player/corruptions.h"
#include "player/pending_work.h"
#include "player/player.h"
#include "world/cheat_marks.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

// The heading in write_dump_text spells this number out as a word, so the two must change
// together.
constexpr int dumped_messages = 10;
constexpr int longest_dump_name = 60;
constexpr int prompt_row = screen_rows - 1;

// The drawing must come first, as the rows are read from whatever the screen then holds. Both ends
// count: rows 12 to 23 give 12 lines.
void write_sheet_rows(const text_stream& file, sheet_page page, int first_row, int last_row) {
    show_character_sheet(page);
    for (int row = first_row; row <= last_row; ++row) {
        stream_put_line(file, read_screen_row(row, screen_columns - 1));
    }
}

std::string_view on_or_off(bool option) { return option ? "ON" : "OFF"; }

void write_settings(const text_stream& file) {
    stream_put_text(file, "  [Miscellaneous information]\n");
    stream_put_formatted(file, "\n Ironman Shops:     %s", on_or_off(options.ironman_shop));
    stream_put_formatted(file, "\n Maximize Mode:      %s", on_or_off(options.maximise_mode));
    stream_put_formatted(file, "\n Preserve Mode:      %s", on_or_off(options.preserve_mode));
    stream_put_formatted(file, "\n Autoscum:           %s", on_or_off(options.auto_scum));
    // The first option outranks the second: the line reads "Always" even if small_levels is off.
    stream_put_formatted(file, "\n Small Levels:       %s",
                         options.dungeon_small ? "Always" : on_or_off(options.small_levels));
    stream_put_formatted(file, "\n Arena Levels:       %s", on_or_off(options.empty_levels));
    stream_put_formatted(file, "\n Recall Depth:       Level %d (%d')\n", player.max_depth,
                         player.max_depth * feet_per_level);
    if (cheat_marks != 0) stream_put_text(file, "\n You have done something illegal.");
    if (options.stupid_monsters) stream_put_text(file, "\n Your opponents are behaving stupidly.");
}

void write_corruptions(const text_stream& file) {
    // Without corruptions the heading is left out too.
    if (player.corruptions.none()) return;
    stream_put_text(file, "\n  [Freak]\n\n");
    for (std::string_view line : corruption_descriptions()) stream_put_line(file, line);
}

void write_slots(const text_stream& file, std::string_view heading, std::span<const slot> places) {
    stream_put_formatted(file, "  [%s]\n\n", heading);
    for (slot place : places) {
        const object& item = inventory[place];
        stream_put_formatted(file, "%c) ", slot_letter(place));
        // The full description gives away powers the player may not have found, so an artefact
        // that is not known gets just its name, like an ordinary item.
        if (item.is_fixed_artefact() && item.is_known()) {
            write_artefact_description(file, item);
        } else {
            stream_put_line(file, build_object_name(item));
        }
    }
    stream_put_text(file, "\n\n");
}

void write_last_messages(const text_stream& file) {
    // Counts down to age 0: a log of 25 messages gives ages 9 to 0, one of 3 gives 2 to 0. An
    // empty log starts at -1 and writes nothing.
    for (int age = std::min(message_log_count(), dumped_messages) - 1; age >= 0; --age) {
        stream_put_line(file, message_log_text(age));
    }
}

void write_dump_text(const text_stream& file) {
    stream_put_formatted(file, "  [Duskmoor %d.%d.%d Character Dump]\n\n", version_major, version_minor,
                         version_patch);
    write_sheet_rows(file, sheet_page::main, 1, 22);
    stream_put_line(file, "");
    write_sheet_rows(file, sheet_page::flags, 12, 23);
    write_settings(file);
    stream_put_formatted(file, "\n  [Victories]\n\n %s\n", defeated_enemies_sentence());
    write_corruptions(file);
    stream_put_text(file, "\n\n");
    if (equipment_count != 0) write_slots(file, "Character Equipment", equipment_slots);
    write_slots(file, "Character Inventory", pack_slots);
    stream_put_text(file, "  [Last Ten Messages]\n\n");
    write_last_messages(file);
}

// False when the file may not be replaced, cannot be opened or fails on closing. The first test
// comes before the opening, so a refusal leaves the old file as it was.
bool write_dump_file(std::string_view path) {
    if (!may_replace_file(path)) return false;
    text_stream file = open_user_file(path);
    if (!file) return false;
    write_dump_text(file);
    return succeeded(stream_close(file));
}

void identify_possessions() {
    for (object& item : carried_items()) {
        mark_kind_aware(item);
        mark_object_identified(item, auto_destroy::skip);
    }
    // Brings the bonuses up to date now, before a dump can draw the sheet.
    request(UPDATE_BONUSES);
    run_pending_work();
}

/// Writes a dump for each name that the player gives. False when the player leaves with Escape.
bool ask_for_dumps() {
    show_line("You may now dump a character record to one or more files.", prompt_row - 2, 0);
    show_line("Then, hit RETURN to see the character, or ESC to abort.", prompt_row - 1, 0);
    while (true) {
        show_line("Filename: ", prompt_row, 0);
        const std::optional<std::string> name = edit_text_line("", longest_dump_name);
        // Escape gives no value and so false; Return on an empty line gives an empty name and so
        // true, which moves on to the sheet. A failed dump does not end the loop.
        if (!name || name->empty()) return name.has_value();

        // Must be taken before the dump draws the sheet. It lasts to the end of this pass, so each
        // new prompt finds the earlier screen again.
        const screen_snapshot tombstone;
        write_character_dump(*name);
    }
}

bool player_wants_more(std::string_view prompt, int row) {
    show_line(prompt, row, 0);
    return read_key() != key::escape;
}

}  // namespace

bool write_character_dump(std::string_view file_name) {
    const bool written = write_dump_file(path_join(pref_dir, file_name));
    message_show_flush(written ? "Character dump successful." : character_dump_failure_text);
    return written;
}

// Escape at a prompt skips all that would follow. The last answer is ignored, as nothing comes
// after the pack.
void offer_death_dumps() {
    identify_possessions();
    message_flush();
    if (!ask_for_dumps()) return;

    show_character_sheet(sheet_page::main);
    if (!player_wants_more("Hit any key to see more information (ESC to abort): ", prompt_row)) return;

    if (equipment_count != 0) {
        term_blank_screen();
        draw_gear_item_menu(item_filter::everything());
        if (!player_wants_more("You are using: -more-", 0)) return;
    }
    if (pack_count != 0) {
        term_blank_screen();
        draw_pack_item_menu(item_filter::everything());
        player_wants_more("You are carrying: -more-", 0);
    }
}

}  // namespace duskmoor

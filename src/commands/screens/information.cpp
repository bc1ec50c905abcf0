/*
 * Tells the player about the level, the version, the last message and the character, and takes
 * notes. The character sheet is a loop over pages that handles its own keys until escape, and the
 * redraw of the main screen is requested only after that loop ends. The other commands show their
 * text and return.
 */
#include "commands/screens/information.h"

#include <algorithm>

#include "base/input/keys.h"
#include "base/input/read_key.h"
#include "base/lib_paths.h"
#include "base/message_log.h"
#include "base/messages.h"
#include "base/paths.h"
#include "base/program_state.h"
#include "base/prompts.h"
#include "base/terminal/saved_screen.h"
#include "base/terminal/text_output.h"
#include "files/character_dump.h"
#include "files/file_stem.h"
#include "files/sheet/character_sheet.h"
#include "player/pending_work.h"
#include "world/game_state.h"
#include "world/grid.h"
#include "world/level.h"
#include "world/quests.h"
#include "world/upward_calls.h"

namespace duskmoor {
namespace {

// A text's position is the feeling it stands for, so reordering the list changes what a level
// reports.
constexpr checked_array<std::string_view, dullest_feeling + 1> level_feeling_texts{{
    "You're not sure about this level yet.",
    "You feel there is something special about this level.",
    "You nearly faint as horrible visions of death fill your mind!",
    "This level looks very dangerous.",
    "You have a very bad feeling...",
    "You have a bad feeling...",
    "You feel nervous.",
    "You feel your luck is turning...",
    "You don't like the look of this place.",
    "This level looks reasonably safe.",
    "What a boring place...",
}};

/// `prompt_text`, where an answer that is empty or begins with a blank counts as none.
std::optional<std::string> prompt_words(std::string_view prompt, std::string_view offered, int longest) {
    std::optional<std::string> answer = prompt_text(prompt, offered, longest);
    // Clearing the answer lets callers test for a value alone; " x" is dropped just like no
    // answer.
    if (answer && (answer->empty() || answer->starts_with(' '))) answer.reset();
    return answer;
}

void offer_character_dump() {
    const auto name = prompt_words("File name: ", format_text("%s.txt", character_file_stem), screen_columns);
    if (!name) return;
    // The join only checks the name against pref_dir; write_character_dump takes the bare name.
    if (!path_join_inside(pref_dir, *name)) return message_show(character_dump_failure_text);
    write_character_dump(*name);
}

/// The corruptions end on the main page, which therefore is not shown a second time.
sheet_page page_after(sheet_page page) {
    // The step relies on the pages being numbered consecutively in the order they are browsed.
    return page == sheet_page::corruptions ? sheet_page::flags : static_cast<sheet_page>(to_int(page) + 1);
}

void browse_character_sheet() {
    const saved_screen saved;
    // With the flush as the loop's step, messages raised by a key are dealt with before the sheet
    // is drawn again. Escape returns straight from the switch and skips it.
    for (sheet_page page = sheet_page::main;; message_flush()) {
        show_character_sheet(page);
        put_text_at("['c' to change name, 'f' to file, 'h' to change mode, or ESC]", screen_rows - 1, 2);
        switch (read_key()) {
            case key::escape: return;
            case 'c': prompt_character_name(); break;
            case 'f': offer_character_dump(); break;
            case 'h': page = page_after(page); break;
            default: bell_request();
        }
    }
}

}  // namespace

void level_feeling_command(bool feeling_only) {
    // Writes the limited value back to the shared level_feeling, so that it can index the texts
    // below even if it was out of range.
    level_feeling = std::clamp(level_feeling, no_feeling, dullest_feeling);
    if (in_town()) return message_show("You are in town.");

    if (!feeling_only) {
        if (depth_has_quest(current_depth)) quest_remaining_text();
        if (level_has_theme()) level_theme_feeling();
    }
    // The real feeling is withheld until enough turns have passed since arrival; the turn that
    // exactly reaches the count already reveals it. Quest and theme above do not wait for this.
    const bool too_soon = game_turn - level_arrival_turn < turns_until_level_feeling;
    message_show(level_feeling_texts[too_soon ? no_feeling : level_feeling]);
}

void version_command() {
    message_show_formatted("You are playing Duskmoor %d.%d.%d.", version_major, version_minor, version_patch);
    message_show_formatted("(Compiled %s %s)", "17:44:29", "Oct  4 2009");
}

void take_note_command() {
    constexpr int longest_note = 60;
    if (const auto note = prompt_words("Note: ", "", longest_note)) message_show_formatted("Note: %s", *note);
}

void show_last_message_command() { show_line(format_text("> %s", message_log_text(0)), 0, 0); }

void character_sheet_command() {
    browse_character_sheet();
    // The requests only mark the work; run_pending_work carries it out before the command returns.
    request(REDRAW_WIPE, REDRAW_MAP, REDRAW_SIDEBAR, REDRAW_STATUS_LINE, REDRAW_EQUIPPY);
    run_pending_work();
}

}  // namespace duskmoor

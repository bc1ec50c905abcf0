#include "files/end_of_game.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "base/file_handle.h"
#include "base/input/keys.h"
#include "base/input/read_key.h"
#include "base/lib_paths.h"
#include "base/messages.h"
#include "base/paths.h"
#include "base/prompts.h"
#include "base/shared_file.h"
#include "base/terminal/saved_screen.h"
#include "base/terminal/text_output.h"
#include "base/text_stream.h"
#include "files/character_dump.h"
#include "files/savefile/savefile.h"
#include "files/scores/score_lists.h"
#include "monsters/ghost.h"
#include "player/pending_work.h"
#include "player/tables/classes.h"
#include "player/tables/level_titles.h"
#include "player/tables/races.h"
#include "world/cheat_marks.h"
#include "world/game_state.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

constexpr int winners_purse = 10'000'000;

/// The marks of a cheated death and of debug mode.
constexpr std::uint16_t marks_barring_ghost = 0x00FF;

constexpr int epitaph_column = 11;
constexpr int epitaph_width = 31;

bool player_confirms_the_end() {
    if (victory_flag) return ask_yes_no("Do you want to retire? ");
    if (!ask_yes_no("Do you really want to end it all? ")) return false;
    return cheat_marks != 0 || prompt_key("Please verify SUICIDE by typing the '@' sign: ") == '@';
}

/// Blanks the screen and draws a text of the file directory, if it is there.
void show_picture(std::string_view file_name) {
    term_blank_screen();
    const text_stream file = stream_open(path_join(file_dir, file_name), largest_text_file);
    for (int row = 0; row < screen_rows; ++row) {
        if (const std::optional<text_line> line = stream_get_line(file)) put_text_at(line->text, row, 0);
    }
}

void crown_winner() {
    death_cause_text = "Ripe Old Age";
    add_gold(winners_purse);
    player.exp = player.max_exp;
    player.level = player.max_level;
    current_depth = town_depth;
}

void show_winners_picture() {
    show_picture("winner.txt");
    pause_for_key(screen_rows - 1);
}

/// Leaves what a later game needs to raise the character as a ghost. The first to die at a depth haunts it.
void write_bone_file() {
    if (player_race_row().nocturnal || (cheat_marks & marks_barring_ghost) != 0 || in_town()) return;
    const std::string path = bone_file_path(current_depth);
    if (path_exists(path)) return;

    const std::string lines = format_text("%s\n%d\n%d\n%d\n", character_name, player.max_hp,
                                          to_int(player.race), to_int(player.player_class));
    // The ghost rises in the games of every player of the install, whatever this player's umask, and only
    // from a whole file: half of one would only be reported as corrupt. Where another death at this depth
    // left its bones meanwhile, those stay.
    make_shared_file(path, std::vector<std::uint8_t>(lines.begin(), lines.end()), shared_use::read,
                     text_file_permissions);
}

std::string centre_in_31_columns(std::string_view text) {
    const int before = std::max(epitaph_width / 2 - length_of(text) / 2, 0);
    const int after = std::max(epitaph_width - before - length_of(text), 0);
    return format_text("%*s%s%*s", before, "", text, after, "");
}

std::string_view title_in_death() {
    if (victory_flag || player.level > player_level_limit) return "Magnificent";
    return class_level_title(player.player_class, player.level);
}

std::string clock_text() {
    const std::time_t now = std::time(nullptr);
    return format_text("%-.24s", std::ctime(&now));
}

void show_tombstone() {
    const std::pair<int, std::string> epitaph[] = {
        {6, character_name},
        {7, "the"},
        {8, std::string(title_in_death())},
        {10, std::string(class_realm_title(player.player_class, player.realm1))},
        {11, format_text("Level: %d", player.level)},
        {12, format_text("Exp: %ld", player.exp)},
        {13, format_text("AU: %ld", player.gold)},
        {14, format_text("Killed on Level %d", current_depth)},
        {15, format_text("by %.24s.", death_cause_text)},
        {17, clock_text()},
    };

    show_picture("dead.txt");
    for (const auto& [row, text] : epitaph) put_text_at(centre_in_31_columns(text), row, epitaph_column);
    message_show_formatted("Goodbye, %s!", character_name);
}

void bury_character() {
    if (victory_flag) crown_winner();
    // Once the character is saved as dead its record must be in the list too, before anything waits for a
    // key: a game that ends at the winner's picture, the tombstone or the dumps would have lost it for good.
    const bool saved_dead = write_savefile();
    const entered_score score = enter_dead_score();
    if (victory_flag) show_winners_picture();
    if (!saved_dead) message_show_flush("death save failed!");
    write_bone_file();
    show_tombstone();
    offer_death_dumps();
    term_blank_screen();
    show_entered_score(score);
}

/// Play stops alive only by saving and quitting, which has saved the game already.
void take_leave_of_living_character() {
    show_line("Press Return (or Escape).", 0, 40);
    if (read_key() != key::escape) show_living_score();
}

}  // namespace

void confirm_retire_or_suicide() {
    if (!player_confirms_the_end()) return;
    game_playing = false;
    player_is_dead = true;
    death_cause_text = "Suicide";
}

void finish_game() {
    run_pending_work();
    message_flush();
    screen_busy = true;
    player_is_dead ? bury_character() : take_leave_of_living_character();
}

}  // namespace duskmoor

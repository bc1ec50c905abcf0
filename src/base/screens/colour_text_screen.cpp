#include "base/screens/colour_text_screen.h"

#include <optional>
#include <string>

#include "base/lib_paths.h"
#include "base/messages.h"
#include "base/paths.h"
#include "base/terminal/saved_screen.h"
#include "base/terminal/text_output.h"
#include "base/user_files.h"

namespace duskmoor {
namespace {

constexpr int stored_columns = screen_columns - 1;
constexpr std::string_view dump_file_name = "dump.txt";

using screen_half = checked_array<std::string, screen_rows>;

/// The rows of text or of colours, and the empty line behind them. Missing rows are empty.
screen_half read_half(const text_stream& file) {
    screen_half rows;
    for (std::string& row : rows) row = stream_get_line(file, stored_columns).value_or(text_line{}).text;
    stream_get_line(file);
    return rows;
}

void draw_row(int y, std::string_view text, std::string_view letters) {
    for (int x = 0; x < length_of(text); ++x) {
        const char letter = x < length_of(letters) ? letters[x] : ' ';
        term_set_cell(x, y, displayed_colour(colour_letter_index(letter).value_or(colour::white)), text[x]);
    }
}

std::string colour_letters_of_row(int y) {
    std::string letters;
    for (int x = 0; x < stored_columns; ++x)
        letters += colour_letter(term_read_cell(x, y).value_or(glyph{}).attr);
    return letters;
}

/// Saves the screen for `restore_saved_screen`, and holds back the redraws that would spoil it.
void cover_screen() {
    screen_busy = true;
    term_take_snapshot();
}

}  // namespace

bool show_colour_text_screen(std::string_view directory, std::string_view file_name) {
    const text_stream file = stream_open(path_join(directory, file_name), largest_text_file);
    if (!file) return false;

    cover_screen();
    term_blank_screen();

    const screen_half text = read_half(file);
    const screen_half letters = read_half(file);
    for (int y = 0; y < screen_rows; ++y) draw_row(y, text[y], letters[y]);
    return true;
}

void restore_saved_screen() {
    term_restore_snapshot();
    screen_busy = false;
}

void view_colour_text_screen(std::string_view directory, std::string_view file_name) {
    if (!show_colour_text_screen(directory, file_name)) return;
    wait_for_dismiss_key();
    restore_saved_screen();
}

void save_screen_dump_command() {
    text_stream file = open_user_file(path_join(pref_dir, dump_file_name));
    if (!file) return;

    const saved_screen saved;
    for (int y = 0; y < screen_rows; ++y) stream_put_line(file, read_screen_row(y, stored_columns));
    stream_put_line(file, "");
    for (int y = 0; y < screen_rows; ++y) stream_put_line(file, colour_letters_of_row(y));
    stream_put_line(file, "");

    message_show_flush(succeeded(stream_close(file)) ? "Screen dump saved." : "Screen dump failed!");
}

void show_dump_file_command() {
    // Without a dump the screen stays as it is, but the key is still waited for, lest the player's
    // next key be taken for a command; what comes back is this screen, not one saved long ago.
    if (!show_colour_text_screen(pref_dir, dump_file_name)) cover_screen();
    wait_for_dismiss_key();
    restore_saved_screen();
}

}  // namespace duskmoor

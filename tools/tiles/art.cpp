/*
 * Reads art files into a collection of inks, tints, pictures and look rules, and looks things up
 * in it. `read_art_file` hands over one line at a time, and `read_line` treats it as a row of the
 * open picture or chooses a reader by its first word. The open picture carries over between lines
 * until an empty one closes it. A reader that returns false ends the tool with the path, line
 * number and text.
 */
#include "art.h"

#include <algorithm>
#include <sstream>

#include "base/checked_array.h"
#include "base/exits.h"
#include "base/text/strings.h"
#include "base/text_stream.h"

namespace duskmoor {
namespace {

constexpr int half_row = picture_side / 2;
constexpr int edge_row = picture_side / 4;

/// Half a row is mirrored, and a quarter is the left edge alone.
bool read_row(std::string row, picture& drawn) {
    if (!is_one_of(length_of(row), edge_row, half_row, picture_side)) return false;
    // "...12233" becomes "...1223333221...". A row of four is left for the `resize` below, which
    // fills the other twelve places with clear ink.
    if (length_of(row) == half_row) row += std::string(row.rbegin(), row.rend());
    row.resize(picture_side, clear_ink);
    drawn.rows.push_back(row);
    // With a top of 10, six rows fit and the seventh is refused.
    return drawn.top.value_or(0) + std::ssize(drawn.rows) <= picture_side;
}

bool read_paint(std::istream& fields, std::map<char, paint>& paints) {
    char letter = 0;
    int value = 0;
    if (!(fields >> letter >> std::hex >> value)) return false;
    // The hexadecimal ff8000 gives red 255, green 128 and blue 0. A letter that already has a
    // paint makes this false.
    return paints.emplace(letter, paint{value >> 16 & 0xFF, value >> 8 & 0xFF, value & 0xFF}).second;
}

/// The new picture; null when its name is missing or taken.
picture* begin_picture(std::istream& fields, bool is_figure, art_collection& art) {
    std::string name;
    if (!(fields >> name) || art.pictures.contains(name)) return nullptr;
    // Elements of a map stay where they are as others are added, so the caller may keep the
    // pointer while rows arrive.
    picture& begun = art.pictures[name];
    begun.is_figure = is_figure;
    if (int top = 0; fields >> top) begun.top = top;
    return &begun;
}

bool read_rule(const std::string& subject, std::istream& fields, art_collection& art) {
    look_rule rule{.subject = subject};
    if (!(fields >> rule.key >> rule.look)) return false;
    // Splits at commas and drops the blanks before each word, but keeps those inside: "red dragon,
    // wyrm" gives "red dragon" and "wyrm".
    for (std::string word; std::getline(fields >> std::ws, word, ',');) rule.words.push_back(word);
    art.rules.push_back(rule);
    return true;
}

/// `open_picture` takes the rows that follow its heading, up to an empty line.
bool read_line(const std::string& line, picture*& open_picture, art_collection& art) {
    if (line.empty()) open_picture = nullptr;
    // Tested before the rows, so a comment may stand inside a picture, and no row can begin with
    // '#'.
    if (line.empty() || line.starts_with('#')) return true;
    if (open_picture) return read_row(line, *open_picture);

    std::istringstream fields(line);
    std::string word;
    fields >> word;
    if (word == "ink") return read_paint(fields, art.inks);
    if (word == "tint") return read_paint(fields, art.tints);
    if (is_one_of(word, "figure", "flat")) {
        open_picture = begin_picture(fields, word == "figure", art);
        return open_picture != nullptr;
    }
    return is_one_of(word, "feature", "kind", "unknown", "race", "class", "bolt", "explosion") &&
           read_rule(word, fields, art);
}

}  // namespace

char picture::ink_at(int x, int y) const {
    const int height = static_cast<int>(rows.size());
    // Without a top, six rows start at (16 - 6) / 2 = 5 and cover 5 to 10. Only `y` may lie
    // outside the drawn rows; `x` must be within 0 to 15.
    const int row = y - top.value_or((picture_side - height) / 2);
    return row >= 0 && row < height ? rows[row][x] : clear_ink;
}

std::optional<std::string> art_collection::look_for(std::string_view subject, std::string_view key,
                                                    std::string_view name) const {
    const auto is_in_name = [&](const std::string& word) { return str_contains(name, word); };
    // Searched from the back, so a general rule comes first in the files and its exceptions after
    // it.
    const auto found = std::find_if(rules.rbegin(), rules.rend(), [&](const look_rule& rule) {
        return rule.subject == subject && rule.key == key &&
               (rule.words.empty() || std::ranges::any_of(rule.words, is_in_name));
    });
    if (found == rules.rend()) return std::nullopt;
    return found->look;
}

void read_art_file(std::string_view path, art_collection& art) {
    const text_stream file = stream_open(path, largest_text_file);
    if (!file) quit_formatted("Cannot open %s", path);

    picture* open_picture = nullptr;
    for (int number = 1; const auto line = stream_get_line(file); ++number) {
        if (!read_line(line->text, open_picture, art))
            quit_formatted("%s:%d: cannot use '%s'", path, number, line->text);
    }
}

}  // namespace duskmoor

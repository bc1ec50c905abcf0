/*
 * Finds a text file, sorts its marker lines from the shown ones, and pages through it in a loop
 * that draws, reads a key and obeys it. Following a link or going to another file calls
 * `browse_text_file` again from inside that loop, so the open files lie on the call stack, each
 * with its own position and search. What the inner call returns decides whether the outer pager
 * stays or closes as well. `browse_text_file` leaves its last page on the screen; the functions
 * that wrap it in a `saved_screen` bring the old one back.
 */
#include "base/screens/text_browser.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "base/game_hooks.h"
#include "base/input/read_key.h"
#include "base/lib_paths.h"
#include "base/messages.h"
#include "base/paths.h"
#include "base/program_state.h"
#include "base/prompts.h"
#include "base/terminal/saved_screen.h"
#include "base/terminal/text_output.h"
#include "base/user_files.h"

namespace duskmoor {
namespace {

constexpr int first_text_row = 2;
// Text fills rows 2 to 21, between the caption on row 0 and the hint on row 23.
constexpr int lines_per_page = 20;
constexpr int hint_row = screen_rows - 1;
constexpr int longest_answer = 80;
constexpr std::size_t longest_copied_line = 79;
constexpr std::size_t longest_link_name = 31;
constexpr std::string_view marker_prefix = "***** ";

// Positions, searches and the line count refer to `lines`; `all_lines` serves only the copy to a
// file.
struct text_document {
    std::string caption;
    std::vector<std::string> all_lines;  ///< With the markers.
    std::vector<std::string> lines;      ///< Those that are shown.
    std::map<char, std::string> links;   ///< The file that each key of a menu opens.

    int size() const { return static_cast<int>(lines.size()); }
    bool is_menu() const { return !links.empty(); }
};

// From "[a] magic.txt" the key a gets "magic.txt", which starts at index 4 and is cut at 31
// characters. Anything of another form is ignored, and a later marker for the same letter replaces
// the earlier one.
void add_link(text_document& document, std::string_view marker) {
    constexpr std::size_t name_start = std::string_view("[x] ").size();
    if (marker.size() < name_start || marker[0] != '[' || !is_lower(marker[1])) return;
    if (marker.substr(2, 2) == "] ") document.links[marker[1]] = marker.substr(name_start, longest_link_name);
}

std::optional<text_document> read_document(std::string_view path, std::string_view caption) {
    const text_stream file = stream_open(path, largest_text_file);
    if (!file) return std::nullopt;

    text_document document{.caption = std::string(caption)};
    while (const std::optional<text_line> line = stream_get_line(file)) {
        document.all_lines.push_back(line->text);
        // A line with the prefix is hidden even when it makes no link.
        if (line->text.starts_with(marker_prefix)) {
            add_link(document, std::string_view(line->text).substr(marker_prefix.size()));
        } else {
            document.lines.push_back(line->text);
        }
    }
    return document;
}

// The name is tried as a path only when there is a caption. If that fails, or there is none, the
// help directory comes before the info directory, and the caption is then made from the name.
std::optional<text_document> find_document(std::string_view name, std::string_view caption) {
    std::optional<text_document> document;
    if (!caption.empty()) document = read_document(name, caption);
    if (!document) document = read_document(path_join(help_dir, name), format_text("Help file '%s'", name));
    if (!document) document = read_document(path_join(info_dir, name), format_text("Info file '%s'", name));
    return document;
}

void report_missing(std::string_view name) { message_show_flush(format_text("Cannot open '%s'.", name)); }

std::string in_capitals(std::string text) {
    for (char& c : text) c = to_upper(c);
    return text;
}

/// What becomes of the browser after a key.
enum class next_step { stay, close_file, close_all };

class text_browser {
public:
    text_browser(text_document document, int first_line)
        : document_(std::move(document)), line_(first_line) {}

    next_step run() {
        next_step next = next_step::stay;
        while (next == next_step::stay) {
            if (line_ < 0 || line_ >= document_.size()) line_ = 0;
            draw_page();
            next = obey(read_key());
        }
        return next;
    }

private:
    void draw_line(const std::string& text, int row) const {
        put_text_at(text, row, 0);
        // An empty search text would match everywhere and advance by nothing, so the loop below
        // would not end.
        if (shown_text_.empty()) return;

        // Capitals are made character by character, so a position found here is also the column on
        // the screen. A match is overwritten with the capital text, and the search goes on behind
        // it: "AA" is marked once in "AAA".
        const std::string capitals = in_capitals(text);
        for (auto at = capitals.find(shown_text_); at != std::string::npos;
             at = capitals.find(shown_text_, at + shown_text_.size())) {
            term_write_text_at(static_cast<int>(at), row, colour::yellow, shown_text_);
        }
    }

    std::string_view hint() const {
        if (document_.is_menu()) return "[Press a letter, or ESC to exit.]";
        if (document_.size() > lines_per_page) return "[Press Return, Space, -, =, /, f, or ESC to exit.]";
        return "[Press ESC to exit.]";
    }

    void draw_page() const {
        term_blank_screen();
        for (int i = 0; i < std::min(lines_per_page, document_.size() - line_); ++i) {
            draw_line(document_.lines[line_ + i], first_text_row + i);
        }
        show_line(format_text("[Duskmoor %d.%d.%d, %s, Line %d/%d]", version_major, version_minor,
                              version_patch, document_.caption, line_, document_.size()),
                  0, 0);
        show_line(hint(), hint_row, 0);
    }

    next_step obey(char typed) {
        // Links come before commands, so in a menu with a link on h that key opens the file.
        if (document_.links.contains(typed)) return follow_link(document_.links.at(typed));

        switch (typed) {
            case key::escape: return next_step::close_all;
            case 'h': return document_.is_menu() ? next_step::stay : next_step::close_all;
            case '?': return next_step::close_file;
            case '%': return go_to_file();
            case 'F': return copy_to_file();
            // Without an answer the text becomes empty, which ends the highlighting.
            case '=': shown_text_ = in_capitals(ask_on_hint_row("Show: ", shown_text_).value_or("")); break;
            case '/': find_text(); break;
            case '#': go_to_line(); break;
            case '-': line_ = std::max(0, line_ - lines_per_page / 2); break;
            case key::enter:
            case key::newline: ++line_; break;
            case ' ': line_ += lines_per_page; break;
            default: break;
        }
        return next_step::stay;
    }

    // The inner pager runs to its end here. If the player closed only that file, this one is drawn
    // again where it was; otherwise `close_all` passes down through every file that led there.
    static next_step open(std::string_view name) {
        return browse_text_file(name) ? next_step::stay : next_step::close_all;
    }

    // A name for which `path_join_inside` gives no path in the help directory is reported, and the
    // menu stays open.
    static next_step follow_link(std::string_view name) {
        if (path_join_inside(help_dir, name)) return open(name);
        report_missing(name);
        return next_step::stay;
    }

    static next_step go_to_file() {
        const std::optional<std::string> name = ask_on_hint_row("Goto File: ", default_help_file());
        return name ? open(*name) : next_step::stay;
    }

    // The number is not checked here, since `run` turns one outside the document into 0.
    void go_to_line() {
        if (const auto number = ask_on_hint_row("Goto Line: ", "0")) line_ = leading_number(*number);
    }

    // Without an answer the remembered search is cleared, but the line and the highlighting stay.
    void find_text() {
        const std::optional<std::string> answer = ask_on_hint_row("Find: ", sought_text_);
        sought_text_ = in_capitals(answer.value_or(""));
        if (!answer) return;

        shown_text_ = sought_text_;
        for (int line = line_ + 1 < document_.size() ? line_ + 1 : 0; line < document_.size(); ++line) {
            if (!str_contains(in_capitals(document_.lines[line]), sought_text_)) continue;
            line_ = line;
            return;
        }
        bell_request();
    }

    // The copy takes the markers along, but cuts each line at 79 characters. An empty name is
    // turned down before `may_replace_file` is called.
    next_step copy_to_file() const {
        const std::string name = prompt_text("File name: ", "", longest_answer).value_or("");
        const std::string path = path_join(pref_dir, name);
        if (name.empty() || !may_replace_file(path)) return next_step::stay;

        text_stream copy = open_user_file(path);
        if (!copy) {
            message_show_flush("Failed to open file.");
            return next_step::close_all;
        }
        stream_put_formatted(copy, "%s: %s\n\n\n", game_hooks.character_name(), document_.caption);
        for (const std::string_view line : document_.all_lines) {
            stream_put_line(copy, line.substr(0, longest_copied_line));
        }
        if (!succeeded(stream_close(copy))) message_show_flush("Failed to write file.");
        return next_step::stay;
    }

    text_document document_;
    // Index of the top line on the page, counted from 0.
    int line_;
    std::string shown_text_;   ///< In capitals; it is highlighted wherever it occurs.
    std::string sought_text_;  ///< The last search, which the next one offers again.
};

}  // namespace

std::optional<std::string> ask_on_hint_row(std::string_view prompt, std::string_view offered) {
    show_line(prompt, hint_row, 0);
    return edit_text_line(offered, longest_answer);
}

std::string default_help_file() { return format_text("help-%s.txt", system_name); }

bool browse_text_file(std::string_view name, std::string_view caption, int first_line) {
    std::optional<text_document> document = find_document(name, caption);
    if (!document) {
        report_missing(name);
        // A missing file counts as one that was closed, so the pager that asked for it stays open.
        return true;
    }
    return text_browser(std::move(*document), first_line).run() == next_step::close_file;
}

void show_text_file_with_caption(std::string_view path, std::string_view caption) {
    const saved_screen saved;
    browse_text_file(path, caption);
}

// The text is written out and closed before the pager reads it back by its path, and `list` lives
// until the pager is done. The caption must not be empty, or `find_document` would not try that
// path as it stands.
void show_text_with_caption(std::string_view text, std::string_view caption) {
    const temporary_file list;
    text_stream file = stream_open(list.path(), stream_mode::write);
    stream_put_text(file, text);
    if (!succeeded(stream_close(file))) return message_show_flush("Cannot write a temporary file.");
    show_text_file_with_caption(list.path(), caption);
}

void show_help_file(std::string_view name) {
    const saved_screen saved;
    browse_text_file(name.empty() ? default_help_file() : std::string(name));
}

}  // namespace duskmoor

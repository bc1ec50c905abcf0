#include "files/pref_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>

#include "base/file_handle.h"
#include "base/input/key_notation.h"
#include "base/input/keymaps.h"
#include "base/input/macros.h"
#include "base/lib_paths.h"
#include "base/messages.h"
#include "base/option_table.h"
#include "base/paths.h"
#include "base/scoped_value.h"
#include "base/terminal/palette.h"
#include "base/text_stream.h"
#include "data/feature.h"
#include "data/monster_race.h"
#include "data/object_kind.h"
#include "files/pref_condition.h"
#include "objects/glyphs.h"

namespace duskmoor {
namespace {

using field_list = std::vector<std::string>;

constexpr std::size_t deepest_include = 8;

/// The files that are being read, the outermost first, each by its normal path.
std::vector<std::string> files_being_read;

/// How a read, with all that it includes, is going. Depth and self-inclusion are limited apart, but a
/// few short files that each include the next many times would still make hours of work.
enum class read_state {
    going,
    full,     ///< An include was refused, as the read has tried its fill of files.
    stopped,  ///< The file with that include said so; each file around it stops too.
};

read_state this_read = read_state::going;

/// Every file that the read has tried to open, found or not: a file of includes of missing files
/// costs as much as one of files that are there.
int files_tried_in_read = 0;

/// The bytes that the read has taken from its files, and the lines of them that it has gone through:
/// a few files that include a long one many times, or that include a file that never ends, would
/// keep the game at them for minutes.
std::size_t bytes_taken_in_read = 0;
int lines_taken_in_read = 0;

/// Whether the files loaded by themselves are parts of one read, rather than a read each.
bool loading_as_one_read = false;

/// Keeps a file on that list for as long as it is read.
class reading_file {
public:
    explicit reading_file(std::string path) { files_being_read.push_back(std::move(path)); }
    ~reading_file() { files_being_read.pop_back(); }
    reading_file(const reading_file&) = delete;
    reading_file& operator=(const reading_file&) = delete;
};

std::string normal_path(std::string_view path) {
    return std::filesystem::path(path).lexically_normal().string();
}

bool is_being_read(std::string_view path) {
    return std::ranges::find(files_being_read, normal_path(path)) != files_being_read.end();
}

/// Where the first field of a text ends. A character constant such as ':' holds no delimiter,
/// and gets its closing quote in place of whatever stands there.
std::size_t end_of_field(std::string& text) {
    std::size_t at = 0;
    while (at < text.size() && !is_one_of(text[at], ':', '/')) {
        if (text[at] == '\'') {
            at += text[at + 1] == '\\' ? 3 : 2;
            if (at < text.size()) text[at] = '\'';
        } else if (text[at] == '\\') {
            ++at;
        }
        ++at;
    }
    return std::min(at, text.size());
}

/// Decimal, or hexadecimal after "0x", or octal after "0".
long long number_in(const std::string& field) { return std::strtoll(field.c_str(), nullptr, 0); }

std::uint8_t byte_in(const std::string& field) { return static_cast<std::uint8_t>(number_in(field)); }

/// The number in a field, if it is that of one of `count` things.
template <typename Index = int>
std::optional<Index> index_in(const std::string& field, int count) {
    const long long number = number_in(field);
    if (number < 0 || number >= count) return std::nullopt;
    return static_cast<Index>(number);
}

/// Takes the colour and the symbol of a glyph line; a 0 leaves one as it is.
void change_glyph(colour& attr, char& symbol, const field_list& fields) {
    if (const auto new_attr = byte_in(fields[1])) attr = static_cast<colour>(new_attr);
    if (const auto new_symbol = byte_in(fields[2])) symbol = static_cast<char>(new_symbol);
}

template <typename Index, typename Record, int Count>
bool change_shown_glyph(indexed_array<Index, Record, Count>& table, const field_list& fields) {
    const auto index = index_in<Index>(fields[0], Count);
    if (index) change_glyph(table[*index].shown_attr, table[*index].shown_char, fields);
    return index.has_value();
}

bool change_unaware_glyphs(const field_list& fields) {
    const long long type = number_in(fields[0]);
    for (kind_index index = 1; index < object_kind_count; ++index) {
        object_kind& kind = object_kind_table[index];
        if (to_int(kind.tval) == type) change_glyph(kind.unaware_attr, kind.unaware_char, fields);
    }
    return true;
}

bool change_type_glyph(const field_list& fields) {
    const auto type = static_cast<object_type>(byte_in(fields[0]) % object_type_count);
    change_glyph(type_attr_table[type], type_char_table[type], fields);
    return true;
}

bool change_colour(const field_list& fields) {
    game_colours[static_cast<colour>(byte_in(fields[0]))] = {byte_in(fields[1]), byte_in(fields[2]),
                                                             byte_in(fields[3]), byte_in(fields[4])};
    return true;
}

bool set_action(const field_list& fields) {
    macro_action_buffer = text_to_keys(fields[0]);
    return true;
}

bool bind_macro(const field_list& fields) {
    return succeeded(macro_set(text_to_keys(fields[0]), macro_action_buffer));
}

bool bind_keymap(const field_list& fields) {
    const auto set = index_in<keyset>(fields[0], keyset_count);
    const std::string key = text_to_keys(fields[1]);
    if (!set || key.size() != 1) return false;
    keymap_set(*set, key.front(), macro_action_buffer);
    return true;
}

bool switch_option(std::string_view name, bool on) {
    const option_entry* option = option_named(name);
    if (option) option->value() = on;
    return option != nullptr;
}

struct pref_directive {
    char letter;
    std::size_t field_count;
    bool (*apply)(const field_list&);
};

constexpr pref_directive directives[] = {
    {'A', 1, set_action},
    {'P', 1, bind_macro},
    {'C', 2, bind_keymap},
    {'R', 3, [](const field_list& fields) { return change_shown_glyph(monster_race_table, fields); }},
    {'K', 3, [](const field_list& fields) { return change_shown_glyph(object_kind_table, fields); }},
    {'F', 3, [](const field_list& fields) { return change_shown_glyph(feature_table, fields); }},
    {'U', 3, change_unaware_glyphs},
    {'E', 3, change_type_glyph},
    {'V', 5, change_colour},
    {'X', 1, [](const field_list& fields) { return switch_option(fields[0], false); }},
    {'Y', 1, [](const field_list& fields) { return switch_option(fields[0], true); }},
};

bool is_remark(std::string_view line) {
    return line.empty() || is_space(line.front()) || line.front() == '#';
}

/// What follows a line's letter and colon.
std::string_view argument_of(std::string_view line) {
    return line.substr(std::min<std::size_t>(2, line.size()));
}

const pref_directive* directive_of(std::string_view line) {
    if (line.size() < 2 || line[1] != ':') return nullptr;
    const auto* found = std::ranges::find(directives, line.front(), &pref_directive::letter);
    return found == std::end(directives) ? nullptr : found;
}

/// As much of a bad line as its report quotes: up to the end of its first field.
std::string head_of(std::string_view line) {
    const pref_directive* directive = directive_of(line);
    if (!directive) return std::string(line);
    return std::string(line.substr(0, 2)) +
           split_pref_fields(argument_of(line), directive->field_count).front();
}

/// Gives a read that starts its whole fill of files, bytes and lines.
void start_read() {
    this_read = read_state::going;
    files_tried_in_read = 0;
    bytes_taken_in_read = 0;
    lines_taken_in_read = 0;
}

/// Counts a file that the read tries to open; false, and the read is full, once it has tried its fill.
/// A file that is read by itself starts a read, unless it is one of files loaded as one.
bool count_file_tried() {
    if (files_being_read.empty() && !loading_as_one_read) start_read();
    if (files_tried_in_read >= most_pref_files_in_one_read) this_read = read_state::full;
    ++files_tried_in_read;
    return this_read == read_state::going;
}

call_result read_pref_file(std::string_view name);

/// `refused` for an include that would go too deep, or come back inside a file that is being read:
/// each further line that included it would multiply the work, until a short file took hours.
call_result include_file(std::string_view name) {
    if (!count_file_tried()) return call_result::not_done;
    const std::optional<std::string> path = path_join_inside(pref_dir, name);
    if (!path) return call_result::bad_argument;
    if (files_being_read.size() > deepest_include || is_being_read(*path)) return call_result::refused;
    return read_pref_file(name);
}

void report_bad_line(std::string_view name, int line_number, std::string_view line) {
    message_show_formatted("Error %d in line %d of file '%s'.", to_int(call_result::not_done), line_number,
                           name);
    message_show_formatted("Parsing '%s'", head_of(line));
}

}  // namespace

field_list split_pref_fields(std::string_view text, std::size_t most) {
    std::string rest(text);
    field_list fields;
    while (fields.size() + 1 < most) {
        const std::size_t end = end_of_field(rest);
        if (end == rest.size()) break;
        fields.push_back(rest.substr(0, end));
        rest.erase(0, end + 1);
    }
    fields.push_back(std::move(rest));
    return fields;
}

call_result apply_pref_line(std::string_view line) {
    if (is_remark(line)) return call_result::ok;
    if (line.starts_with("%:")) return include_file(argument_of(line));

    const pref_directive* directive = directive_of(line);
    if (!directive) return call_result::not_done;
    const field_list fields = split_pref_fields(argument_of(line), directive->field_count);
    return fields.size() == directive->field_count && directive->apply(fields) ? call_result::ok
                                                                               : call_result::not_done;
}

call_result load_pref_file(std::string_view name) {
    return count_file_tried() ? read_pref_file(name) : call_result::not_done;
}

void load_pref_files_as_one_read(std::span<const std::string> names) {
    start_read();
    const scoped_value as_one(loading_as_one_read, true);
    for (const std::string& name : names) load_pref_file(name);
}

namespace {

/// The text of a file, as much as the read may still take; a file that goes past what is left fills the
/// read, and one that is longer than any preference file is refused as one that cannot be read.
text_stream take_pref_text(const std::string& path) {
    const std::size_t left = most_pref_bytes_in_one_read - bytes_taken_in_read;
    const std::size_t most = std::min(largest_pref_file, left);
    const auto bytes = read_whole_file(path, most);
    if (!bytes) {
        if (errno != EFBIG) return nullptr;
        bytes_taken_in_read += most;
        if (most < largest_pref_file) this_read = read_state::full;
        return nullptr;
    }
    bytes_taken_in_read += bytes->size();
    return stream_from_text(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

call_result read_pref_file(std::string_view name) {
    const std::string path = path_join(pref_dir, name);
    const text_stream file = take_pref_text(path);
    if (!file) return this_read == read_state::full ? call_result::not_done : call_result::bad_argument;
    const reading_file reading(normal_path(path));

    bool pref_skipping = false;
    for (int line_number = 0; const auto line = stream_get_line(file); ++line_number) {
        const std::string_view text = line->text;
        if (++lines_taken_in_read > most_pref_lines_in_one_read) {
            report_bad_line(name, line_number, text);
            this_read = read_state::stopped;
            return call_result::not_done;
        }
        if (text.starts_with("?:")) {
            std::string_view condition = argument_of(text);
            pref_skipping = !evaluate_pref_condition(condition).is_true();
        } else if (pref_skipping || is_remark(text)) {
            continue;
        } else if (text.starts_with('%')) {
            // A refused include is reported, and the file goes on as after a missing one.
            const call_result included = include_file(argument_of(text));
            if (this_read == read_state::stopped) return call_result::not_done;
            if (this_read == read_state::full || included == call_result::refused) {
                report_bad_line(name, line_number, text);
            }
            if (this_read == read_state::full) {
                this_read = read_state::stopped;
                return call_result::not_done;
            }
        } else if (line->was_cut || !succeeded(apply_pref_line(text))) {
            report_bad_line(name, line_number, text);
            return call_result::not_done;
        }
    }
    return call_result::ok;
}

}  // namespace

}  // namespace duskmoor

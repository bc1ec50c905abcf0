/*
 * Keeps a settings file as a list of lines, searches them afresh for each lookup and edits them in
 * place, so that comments and unknown entries survive. Reading and setting both go through
 * `find_key`, which looks only in the first section whose heading matches. Changes stay in memory
 * until `save` writes a draft beside the file and renames it over the old one.
 */
#include "frontend/platform/ini_file.h"

#include <filesystem>

#include "base/file_handle.h"
#include "base/paths.h"
#include "base/text/format.h"
#include "base/text/strings.h"

namespace duskmoor {
namespace {

/// Some editors put this before the first line.
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
    return text;
}

// Only `a`, the text from the file, is trimmed; `b` must come without surrounding spaces.
bool same_name(std::string_view a, std::string_view b) { return str_compare_nocase(trimmed(a), b) == 0; }

std::optional<std::string_view> heading_of(std::string_view line) {
    line = trimmed(line);
    if (!line.starts_with('[')) return std::nullopt;
    line.remove_prefix(1);
    return line.substr(0, line.find(']'));
}

// The line `key = "a b" ` gives `a b`: spaces outside the quotes go and those inside stay. A lone
// quote is too short to be a pair and is kept.
std::string_view value_of(std::string_view line) {
    const std::string_view value = trimmed(line.substr(line.find('=') + 1));
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

std::vector<std::string> split_lines(std::string_view text) {
    if (text.starts_with(byte_order_mark)) text.remove_prefix(byte_order_mark.size());
    std::vector<std::string> lines;
    while (!text.empty()) {
        std::string_view line = text.substr(0, text.find('\n'));
        // The last line may lack a newline, and the minimum then keeps the removal within the
        // text.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.emplace_back(line);
    }
    return lines;
}

bool write_new_file(const std::string& path, const std::vector<std::string>& lines) {
    std::vector<std::uint8_t> bytes;
    for (const std::string& line : lines) {
        bytes.insert(bytes.end(), line.begin(), line.end());
        bytes.push_back('\n');
    }
    file_handle file = handle_create(path);
    return file && succeeded(handle_write(file, bytes)) && succeeded(handle_flush(file)) &&
           succeeded(handle_close(file));
}

}  // namespace

ini_file::ini_file(std::string path) : path_(std::move(path)) {
    if (const auto bytes = read_whole_file(path_, largest_ini_file)) {
        lines_ = split_lines(std::string(bytes->begin(), bytes->end()));
    } else {
        // A file that exists but cannot be read must not pass for an empty one, or `save` would
        // replace it with the new entries alone.
        std::error_code ignored;
        unreadable_ = std::filesystem::exists(path_, ignored);
    }
}

std::string ini_file::text(std::string_view section, std::string_view key, std::string_view otherwise) const {
    const auto line = find_key(section, key);
    return std::string(line ? value_of(lines_[*line]) : otherwise);
}

int ini_file::number(std::string_view section, std::string_view key, int otherwise) const {
    const std::string value = text(section, key, "");
    // An entry such as `key=` counts as having no value here, whereas `text` returns its empty
    // value rather than `otherwise`.
    return value.empty() ? otherwise : leading_number(value);
}

void ini_file::set(std::string_view section, std::string_view key, std::string_view value) {
    const std::string entry = format_text("%s=%s", key, value);
    if (const auto line = find_key(section, key)) {
        lines_[*line] = entry;
    } else if (auto range = find_section(section)) {
        while (range->end > range->begin && trimmed(lines_[range->end - 1]).empty()) --range->end;
        // Blank lines that end the section have been stepped over, so the entry joins the others
        // and the gap before the next heading stays.
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(range->end), entry);
    } else {
        if (!lines_.empty()) lines_.emplace_back();
        lines_.push_back(format_text("[%s]", section));
        lines_.push_back(entry);
    }
}

void ini_file::set(std::string_view section, std::string_view key, int value) {
    set(section, key, std::to_string(value));
}

call_result ini_file::save() const {
    if (unreadable_) return call_result::not_done;

    const std::string draft = path_ + ".new";
    path_remove(draft);
    // The draft is flushed and closed before the rename, so a failed write leaves the old file
    // untouched.
    if (write_new_file(draft, lines_) && succeeded(path_rename(draft, path_))) return call_result::ok;
    path_remove(draft);
    return call_result::not_done;
}

std::optional<ini_file::line_range> ini_file::find_section(std::string_view section) const {
    for (std::size_t line = 0; line < lines_.size(); ++line) {
        const auto heading = heading_of(lines_[line]);
        if (!heading || !same_name(*heading, section)) continue;

        // The end is exclusive: in the lines `[a]`, `x=1`, `[b]`, section `a` becomes 1 to 2. A
        // heading with nothing under it gives an empty range.
        line_range range{line + 1, line + 1};
        while (range.end < lines_.size() && !heading_of(lines_[range.end])) ++range.end;
        return range;
    }
    return std::nullopt;
}

// Of duplicate keys the first counts, for reading and setting alike.
std::optional<std::size_t> ini_file::find_key(std::string_view section, std::string_view key) const {
    // A missing section becomes the range 0 to 0, so the loop finds nothing.
    const line_range range = find_section(section).value_or(line_range{});
    for (std::size_t line = range.begin; line < range.end; ++line) {
        const std::string_view entry = lines_[line];
        const std::size_t equals = entry.find('=');
        if (equals != std::string_view::npos && same_name(entry.substr(0, equals), key)) return line;
    }
    return std::nullopt;
}

}  // namespace duskmoor

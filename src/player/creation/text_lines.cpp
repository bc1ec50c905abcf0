/*
 * Wraps text greedily, taking as much as fits for each line until the rest is short enough to be
 * the last.
 */
#include "player/creation/text_lines.h"

#include <algorithm>

#include "base/text/strings.h"

namespace duskmoor {
namespace {

std::string_view trimmed(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

}  // namespace

std::vector<std::string> break_into_lines(std::string_view text, int longest, int longest_last) {
    std::vector<std::string> lines;
    text = trimmed(text);
    while (length_of(text) > longest_last) {
        // With limits of 10 and 5, "hello abc" is cut at 5, its last blank. Without a blank rfind
        // gives npos, and the inner minimum decides.
        const std::size_t cut =
            std::min<std::size_t>(text.rfind(' ', longest), std::min(longest, length_of(text)));
        lines.emplace_back(trimmed(text.substr(0, cut)));
        text = trimmed(text.substr(cut));
    }
    if (!text.empty()) lines.emplace_back(text);
    return lines;
}

}  // namespace duskmoor

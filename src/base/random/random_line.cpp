/*
 * Draws a number from the count on a file's first line, then reads that many further lines and
 * returns the last one read.
 */
#include "base/random/random_line.h"

#include "base/lib_paths.h"
#include "base/messages.h"
#include "base/options.h"
#include "base/paths.h"
#include "base/random/chance.h"
#include "base/text_stream.h"

namespace duskmoor {

std::optional<std::string> pick_random_text_line(std::string_view file_name) {
    constexpr std::size_t longest_choice = 79;

    if (options.debug_mode && options.debug_xtra) message_show(file_name);

    const text_stream file = stream_open(path_join(file_dir, file_name), largest_text_file);
    std::optional<text_line> line = stream_get_line(file);
    if (!line) return std::nullopt;

    const int count = leading_number(line->text);
    const int chosen = randint(count);
    debug_error_print("Lines : %d. Line: %d.", count, chosen);

    // A draw of 3 reads three more lines and returns the third after the count. A file that ends
    // sooner gives nothing, even when its count promised more.
    for (int number = 0; number < chosen; ++number) {
        line = stream_get_line(file, longest_choice);
        if (!line) return std::nullopt;
    }
    debug_error_print("Line: %d. Line %s", chosen, line->text);
    return line->text;
}

}  // namespace duskmoor

/*
 * Wraps C streams for reading and writing text by lines. Reading loads the whole file into a
 * memory stream, from which stream_get_line takes and tidies one line at a time; writing goes to
 * the file through a descriptor. Since output is buffered, a failed write may show only when
 * stream_close is called.
 */
#include "base/text_stream.h"

#include "base/file_handle.h"
#include "base/text/strings.h"

namespace duskmoor {
namespace {

constexpr std::size_t tab_width = 8;

}  // namespace

text_stream stream_open(std::string_view path, std::size_t most) {
    // The whole file is read first, so that one that turns out too long is refused before any of it is used.
    const auto bytes = read_whole_file(path, most);
    if (!bytes) return nullptr;
    return stream_from_text(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

text_stream stream_open(std::string_view path, stream_mode mode) {
    file_handle file = handle_open_to_write(path, mode == stream_mode::append);
    text_stream stream(file ? ::fdopen(file.descriptor(), mode == stream_mode::write ? "w" : "a") : nullptr);
    // The stream owns the descriptor from here on, and giving it up keeps it from being closed
    // twice.
    if (stream) file.release();
    return stream;
}

text_stream stream_from_text(std::string_view text) {
    // The extra byte keeps the size above zero for an empty text.
    text_stream stream(::fmemopen(nullptr, text.size() + 1, "w+"));
    if (!succeeded(stream_put_text(stream, text))) return nullptr;
    std::rewind(stream.get());
    return stream;
}

call_result stream_close(text_stream& stream) {
    if (!stream) return call_result::bad_argument;
    // Read first, because fclose destroys the stream along with its error mark.
    const bool failed_before = std::ferror(stream.get()) != 0;
    const bool closed = std::fclose(stream.release()) == 0;
    return closed && !failed_before ? call_result::ok : call_result::not_done;
}

std::optional<text_line> stream_get_line(const text_stream& stream, std::size_t limit) {
    int c = stream ? getc_unlocked(stream.get()) : EOF;
    if (c == EOF) return std::nullopt;

    text_line line;
    bool ended = false;  // A carriage return ends the text, but only a line feed begins the next line.
    for (; c != EOF && c != '\n'; c = getc_unlocked(stream.get())) {
        ended = ended || c == '\r';
        // Text may grow just past the limit, which reveals a cut; the rest is read and dropped up
        // to the line feed.
        if (ended || line.text.size() > limit) continue;
        if (c == '\t') {
            // Fills up to the next multiple of 8: after 5 characters, 3 blanks.
            line.text.append(tab_width - line.text.size() % tab_width, ' ');
        } else if (is_printable(c)) {
            line.text += static_cast<char>(c);
        }
    }
    line.was_cut = line.text.size() > limit;
    if (line.was_cut) line.text.resize(limit);
    return line;
}

call_result stream_put_text(const text_stream& stream, std::string_view text) {
    if (!stream) return call_result::bad_argument;
    const bool written =
        text.empty() || std::fwrite(text.data(), 1, text.size(), stream.get()) == text.size();
    return written ? call_result::ok : call_result::not_done;
}

call_result stream_put_line(const text_stream& stream, std::string_view text) {
    const call_result result = stream_put_text(stream, text);
    return succeeded(result) ? stream_put_text(stream, "\n") : result;
}

}  // namespace duskmoor

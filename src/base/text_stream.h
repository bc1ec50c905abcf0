#pragma once

// Text files, read and written by lines. Failures are results, never messages.

#include <cstddef>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/call_result.h"
#include "base/file_bounds.h"
#include "base/text/format.h"

namespace duskmoor {

struct stream_closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

/// An open text file, closed at the end of its scope; false when it could not be opened.
using text_stream = std::unique_ptr<std::FILE, stream_closer>;

enum class stream_mode { write, append };

/// The most characters of one line that a reader gets.
inline constexpr std::size_t longest_line = 1023;

/// A line without its end, with tabs expanded and unprintable characters dropped.
struct text_line {
    std::string text;
    bool was_cut = false;  ///< The line was longer, and its rest was skipped.
};

/// Opens a text file to read, which is refused, as one that cannot be read, when it holds more than `most`
/// bytes (`base/file_bounds.h`).
[[nodiscard]] text_stream stream_open(std::string_view path, std::size_t most);

/// Opens a text file to write to, made when there is none.
[[nodiscard]] text_stream stream_open(std::string_view path, stream_mode mode);

/// A stream that reads a copy of `text`.
[[nodiscard]] text_stream stream_from_text(std::string_view text);

/// Closes a stream now; `not_done` when closing, or any write before it, failed.
call_result stream_close(text_stream& stream);

/// The next line, cut to `limit` characters, or nothing at the end of the file.
std::optional<text_line> stream_get_line(const text_stream& stream, std::size_t limit = longest_line);

/// Writes a text as it is.
call_result stream_put_text(const text_stream& stream, std::string_view text);

/// Writes a text and a line end.
call_result stream_put_line(const text_stream& stream, std::string_view text);

/// Writes a formatted text.
template <typename... Args>
call_result stream_put_formatted(const text_stream& stream, format_for<Args...> format, const Args&... args) {
    return stream_put_text(stream, format_shared(format, args...));
}

}  // namespace duskmoor

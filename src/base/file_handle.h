#pragma once

// Binary files. Failures are results, never messages.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/call_result.h"
#include "base/file_bounds.h"

namespace duskmoor {

/// An open binary file, closed at the end of its scope; false when it could not be opened.
class file_handle {
public:
    file_handle() = default;
    explicit file_handle(int descriptor) : descriptor_(descriptor) {}
    file_handle(file_handle&& other) noexcept : descriptor_(other.release()) {}
    file_handle& operator=(file_handle&& other) noexcept;
    ~file_handle();

    explicit operator bool() const { return descriptor_ >= 0; }
    int descriptor() const { return descriptor_; }

    /// Gives up the descriptor without closing it.
    int release() { return std::exchange(descriptor_, -1); }

private:
    int descriptor_ = -1;
};

enum class file_access { read, write, read_write };

/// The owner may write the file and anyone may read it.
inline constexpr int ordinary_permissions = 0644;

/// As the user's umask allows, anyone may read and write a text file that the game makes.
inline constexpr int text_file_permissions = 0666;

/// Opens an ordinary file that exists; a pipe, a device or a folder is refused without a wait.
[[nodiscard]] file_handle handle_open(std::string_view path, file_access access = file_access::read);

/// Opens a folder, to wait on its entries.
[[nodiscard]] file_handle handle_open_folder(std::string_view path);

/// Opens a file to write to, made when there is none, emptied first unless `append`.
[[nodiscard]] file_handle handle_open_to_write(std::string_view path, bool append);

/// Creates a file for writing; fails when it exists.
[[nodiscard]] file_handle handle_create(std::string_view path, int permissions = ordinary_permissions);

/// A file just made, and the name that it was made under.
struct created_file {
    std::string path;
    file_handle file;
};

/// Creates a file under the first of `tries` names, `name_for(0)` first, that nothing stands at. A name that
/// is taken, if only for a moment, is passed by, and is not ours to remove; any other failure ends the
/// search.
[[nodiscard]] std::optional<created_file> handle_create_under_free_name(
    const std::function<std::string(int attempt)>& name_for, int tries,
    int permissions = ordinary_permissions);

/// Closes a file now, which is how a writer learns of a late failure.
call_result handle_close(file_handle& file);

/// Fills `buffer`; `not_done` when the file holds less.
[[nodiscard]] call_result handle_read(const file_handle& file, std::span<std::uint8_t> buffer);

/// Writes all of `data`; `not_done` when some of it could not be written.
[[nodiscard]] call_result handle_write(const file_handle& file, std::span<const std::uint8_t> data);

/// Moves to an offset from the start of the file.
[[nodiscard]] call_result handle_seek(const file_handle& file, std::int64_t offset);

/// Waits until what was written is on the disk.
[[nodiscard]] call_result handle_flush(const file_handle& file);

/// How many bytes the file holds.
std::optional<std::int64_t> handle_size(const file_handle& file);

/// Cuts the file, or lengthens it with zeros, to so many bytes.
call_result handle_truncate(const file_handle& file, std::int64_t size);

/// Whether the file is an ordinary one: not a pipe, a device or a folder.
bool handle_is_ordinary(const file_handle& file);

/// Whether the path still names the open file, which a rename may have put aside or a remover taken away;
/// without `through_links`, a link at the path names only itself.
bool handle_is_named(const file_handle& file, const std::string& path, bool through_links);

/// All the bytes of an ordinary file, or nothing when it cannot be read or holds more than `most`
/// (`base/file_bounds.h`), when errno is EFBIG.
std::optional<std::vector<std::uint8_t>> read_whole_file(std::string_view path, std::size_t most);

}  // namespace duskmoor

#include "base/file_handle.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "base/paths.h"

namespace duskmoor {
namespace {

constexpr std::size_t transfer_chunk = 16384;

/// Opens a path without waiting: a named pipe would hold the game in open() until something wrote
/// to it, or read from it. The descriptor then blocks as any other does.
file_handle open_path(std::string_view path, int flags, int permissions) {
    const auto expanded = path_expand(path);
    if (!expanded) return {};
    file_handle file(::open(expanded->c_str(), flags | O_CLOEXEC | O_NONBLOCK, permissions));
    if (file) ::fcntl(file.descriptor(), F_SETFL, ::fcntl(file.descriptor(), F_GETFL) & ~O_NONBLOCK);
    return file;
}

/// A pipe, a device or a folder where a file belongs cannot be read as one: its reads would wait, or
/// never end, or fail.
file_handle only_if_ordinary(file_handle file) {
    if (!file || handle_is_ordinary(file)) return file;
    struct stat status {};
    const bool folder = ::fstat(file.descriptor(), &status) == 0 && S_ISDIR(status.st_mode);
    handle_close(file);
    errno = folder ? EISDIR : EINVAL;
    return {};
}

/// Nothing, as for a file that cannot be read, and the reason why.
std::optional<std::vector<std::uint8_t>> refused_as_too_long() {
    errno = EFBIG;
    return std::nullopt;
}

int open_flags(file_access access) {
    if (access == file_access::read) return O_RDONLY;
    return access == file_access::write ? O_WRONLY : O_RDWR;
}

/// Reads or writes all of `bytes`, a chunk at a time.
template <typename Byte, typename Transfer>
call_result transfer_all(const file_handle& file, std::span<Byte> bytes, Transfer transfer) {
    if (!file) return call_result::bad_argument;
    while (!bytes.empty()) {
        const auto moved = transfer(file.descriptor(), bytes.data(), std::min(bytes.size(), transfer_chunk));
        if (moved < 0 && errno == EINTR) continue;
        if (moved <= 0) return call_result::not_done;
        bytes = bytes.subspan(static_cast<std::size_t>(moved));
    }
    return call_result::ok;
}

}  // namespace

file_handle& file_handle::operator=(file_handle&& other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    return *this;
}

file_handle::~file_handle() { handle_close(*this); }

file_handle handle_open(std::string_view path, file_access access) {
    return only_if_ordinary(open_path(path, open_flags(access), 0));
}

file_handle handle_open_folder(std::string_view path) { return open_path(path, O_RDONLY | O_DIRECTORY, 0); }

file_handle handle_open_to_write(std::string_view path, bool append) {
    return open_path(path, O_WRONLY | O_CREAT | (append ? O_APPEND : O_TRUNC), text_file_permissions);
}

file_handle handle_create(std::string_view path, int permissions) {
    return open_path(path, O_CREAT | O_EXCL | O_WRONLY, permissions);
}

std::optional<created_file> handle_create_under_free_name(
    const std::function<std::string(int attempt)>& name_for, int tries, int permissions) {
    for (int attempt = 0; attempt < tries; ++attempt) {
        std::string path = name_for(attempt);
        errno = 0;
        if (file_handle file = handle_create(path, permissions))
            return created_file{std::move(path), std::move(file)};
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

call_result handle_close(file_handle& file) {
    if (!file) return call_result::bad_argument;
    return ::close(file.release()) == 0 ? call_result::ok : call_result::not_done;
}

call_result handle_read(const file_handle& file, std::span<std::uint8_t> buffer) {
    return transfer_all(file, buffer, ::read);
}

call_result handle_write(const file_handle& file, std::span<const std::uint8_t> data) {
    return transfer_all(file, data, ::write);
}

call_result handle_seek(const file_handle& file, std::int64_t offset) {
    if (!file) return call_result::bad_argument;
    const bool arrived = offset >= 0 && ::lseek(file.descriptor(), offset, SEEK_SET) == offset;
    return arrived ? call_result::ok : call_result::not_done;
}

call_result handle_flush(const file_handle& file) {
    if (!file) return call_result::bad_argument;
    return ::fsync(file.descriptor()) == 0 ? call_result::ok : call_result::not_done;
}

std::optional<std::int64_t> handle_size(const file_handle& file) {
    struct stat status {};
    if (!file || ::fstat(file.descriptor(), &status) != 0) return std::nullopt;
    return status.st_size;
}

call_result handle_truncate(const file_handle& file, std::int64_t size) {
    if (!file) return call_result::bad_argument;
    return size >= 0 && ::ftruncate(file.descriptor(), size) == 0 ? call_result::ok : call_result::not_done;
}

bool handle_is_ordinary(const file_handle& file) {
    struct stat status {};
    return file && ::fstat(file.descriptor(), &status) == 0 && S_ISREG(status.st_mode);
}

bool handle_is_named(const file_handle& file, const std::string& path, bool through_links) {
    struct stat opened {};
    struct stat named {};
    const int found = through_links ? ::stat(path.c_str(), &named) : ::lstat(path.c_str(), &named);
    return file && ::fstat(file.descriptor(), &opened) == 0 && found == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

std::optional<std::vector<std::uint8_t>> read_whole_file(std::string_view path, std::size_t most) {
    const file_handle file = handle_open(path);
    struct stat status {};
    if (!file || ::fstat(file.descriptor(), &status) != 0) return std::nullopt;
    if (static_cast<std::uintmax_t>(status.st_size) > most) return refused_as_too_long();

    // What the file says of its size is only a first guess: a file of the system's may say that it is
    // empty and never end, and another may grow while it is read.
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(status.st_size) + transfer_chunk);
    std::size_t filled = 0;
    while (true) {
        // Whole chunks, as some files of the system's take no other reads.
        bytes.resize(filled + transfer_chunk);
        const auto moved = ::read(file.descriptor(), bytes.data() + filled, bytes.size() - filled);
        if (moved < 0 && errno == EINTR) continue;
        if (moved < 0) return std::nullopt;
        if (moved == 0) break;
        filled += static_cast<std::size_t>(moved);
        if (filled > most) return refused_as_too_long();
    }
    bytes.resize(filled);
    return bytes;
}

}  // namespace duskmoor

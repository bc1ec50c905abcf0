/*
 * Stands between the game and the C library: the `__wrap_` functions take the calls to `fopen`,
 * `open`, `fsync` and `time`, and opening for writing goes through `may_write`. A `confinement`
 * sets `writable_folder` for its scope, then tries a write that must fail, to prove that the calls
 * arrive here.
 */
#include "soak/confinement.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <stdexcept>

#include "base/file_handle.h"
#include "base/text_stream.h"

namespace duskmoor {
namespace {

/// Empty while files may be written anywhere.
std::string writable_folder;

bool may_write(const char* path) {
    std::error_code error;
    // Unlike `canonical`, this accepts a file that does not exist yet. On an error the path is
    // empty and so matches no folder that has been set.
    const std::string resolved = std::filesystem::weakly_canonical(path, error);
    if (resolved.starts_with(writable_folder)) return true;
    errno = EACCES;
    return false;
}

}  // namespace

// The empty last part adds a closing slash, so that `/tmp/a/` does not also admit `/tmp/ab`.
confinement::confinement(const std::string& folder)
    : folder_(writable_folder, (std::filesystem::canonical(folder) / "").string()) {
    ::setenv("TMPDIR", folder.c_str(), 1);

    constexpr std::string_view outside = "/dev/null";
    if (stream_open(outside, stream_mode::write) || handle_open(outside, file_access::write))
        throw std::logic_error("the game can write outside its folder");
}

}  // namespace duskmoor

extern "C" {

std::FILE* __real_fopen(const char* path, const char* mode);
int __real_open(const char* path, int flags, ...);

std::FILE* __wrap_fopen(const char* path, const char* mode) {
    return mode == std::string_view("r") || duskmoor::may_write(path) ? __real_fopen(path, mode) : nullptr;
}

int __wrap_open(const char* path, int flags, int permissions) {
    return (flags & O_ACCMODE) == O_RDONLY || duskmoor::may_write(path)
               ? __real_open(path, flags, permissions)
               : -1;
}

/// Nothing that is saved here has to outlive a power cut.
int __wrap_fsync(int) { return 0; }

/// The clock stands still.
std::time_t __wrap_time(std::time_t* result) {
    constexpr std::time_t moment = 1'000'000'000;
    return result ? *result = moment : moment;
}

}  // extern "C"

#include "base/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "base/paths.h"

namespace duskmoor {
namespace {

using namespace std::chrono_literals;

// Another game holds a lock only while it writes a small file.
constexpr auto lock_patience = 10s;
constexpr auto lock_poll = 10ms;

enum class lock_outcome { taken, busy, failed };

file_handle open_to_lock(std::string_view path, bool create) {
    if (!create) return handle_open(path);
    const auto expanded = path_expand(path);
    if (!expanded) return {};
    return file_handle(::open(expanded->c_str(), O_RDWR | O_CREAT | O_CLOEXEC, ordinary_permissions));
}

lock_outcome try_lock(const file_handle& file) {
    while (::flock(file.descriptor(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) return lock_outcome::busy;
        if (errno != EINTR) return lock_outcome::failed;
    }
    return lock_outcome::taken;
}

/// Whether the path still names the open file, which a rename may have put aside.
bool still_has_path(const file_handle& file, std::string_view path) {
    struct stat opened {};
    struct stat named {};
    const auto expanded = path_expand(path);
    return expanded && ::fstat(file.descriptor(), &opened) == 0 && ::stat(expanded->c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

}  // namespace

file_lock::file_lock(std::string_view path, lock_request request) {
    const auto deadline =
        std::chrono::steady_clock::now() + (request.wait == lock_wait::a_while ? lock_patience : 0s);
    while (true) {
        file_handle file = open_to_lock(path, request.create);
        if (!file) return;
        const lock_outcome outcome = try_lock(file);
        if (outcome == lock_outcome::failed) return;
        if (outcome == lock_outcome::taken && still_has_path(file, path)) {
            file_ = std::move(file);
            return;
        }
        if (outcome == lock_outcome::busy) {
            if (std::chrono::steady_clock::now() >= deadline) {
                held_elsewhere_ = true;
                return;
            }
            std::this_thread::sleep_for(lock_poll);
        }
    }
}

}  // namespace duskmoor

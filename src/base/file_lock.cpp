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

/// A file that may not be written can still be locked, except on a network file system that takes the
/// lock as one on a range of bytes, which wants it open for writing: so writing is tried first.
bool writing_refused(int error) { return error == EACCES || error == EPERM || error == EROFS; }

/// What file systems that give no locks at all answer.
bool means_no_locks(int error) { return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS; }

struct file_to_lock {
    file_handle file;
    bool name_too_long = false;
};

file_to_lock open_to_lock(const std::string& path, bool create) {
    // A pipe must not keep the open waiting for a writer: it is refused below, with all that is not a file.
    const int flags = O_CLOEXEC | O_NONBLOCK | (create ? O_CREAT | O_NOFOLLOW : 0);
    // Either open may make the file, should another have removed it meanwhile.
    int descriptor = ::open(path.c_str(), O_RDWR | flags, ordinary_permissions);
    if (descriptor < 0 && writing_refused(errno))
        descriptor = ::open(path.c_str(), O_RDONLY | flags, ordinary_permissions);
    if (descriptor < 0) return {.name_too_long = errno == ENAMETOOLONG};

    file_handle file(descriptor);
    if (!handle_is_ordinary(file)) return {};
    return {.file = std::move(file)};
}

int call_flock(int descriptor, int operation) {
    return flock_hook ? flock_hook(descriptor, operation) : ::flock(descriptor, operation);
}

lock_state try_lock(const file_handle& file) {
    while (call_flock(file.descriptor(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) return lock_state::held_elsewhere;
        if (means_no_locks(errno)) return lock_state::no_locks;
        if (errno != EINTR) return lock_state::unusable;
    }
    return lock_state::held;
}

/// A second name could be that of any file, locked then by the lock of another.
bool has_one_name(const file_handle& file) {
    struct stat status {};
    return ::fstat(file.descriptor(), &status) == 0 && status.st_nlink == 1;
}

}  // namespace

file_lock::file_lock(std::string_view path, lock_request request) {
    const auto expanded = path_expand(path);
    if (!expanded) {
        if (path.size() > longest_path) state_ = lock_state::name_too_long;
        return;
    }
    const auto deadline =
        std::chrono::steady_clock::now() + (request.wait == lock_wait::a_while ? lock_patience : 0s);
    while (true) {
        auto [file, name_too_long] = open_to_lock(*expanded, request.create);
        if (name_too_long) state_ = lock_state::name_too_long;
        if (!file) return;
        const lock_state outcome = try_lock(file);
        if (outcome == lock_state::unusable) return;
        if (outcome == lock_state::no_locks) {
            state_ = outcome;
            file_ = std::move(file);
            return;
        }
        if (outcome == lock_state::held && handle_is_named(file, *expanded, !request.create)) {
            if (request.create && !has_one_name(file)) return;
            state_ = outcome;
            file_ = std::move(file);
            return;
        }
        if (outcome == lock_state::held_elsewhere) {
            if (std::chrono::steady_clock::now() >= deadline) {
                state_ = outcome;
                return;
            }
            std::this_thread::sleep_for(lock_poll);
        }
    }
}

}  // namespace duskmoor

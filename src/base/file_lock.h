#pragma once

// Exclusive advisory locks, by which two running games keep off each other's files.

#include <functional>
#include <string>
#include <string_view>

#include "base/file_handle.h"

namespace duskmoor {

/// How a lock that another holds is met.
enum class lock_wait {
    refuse,   ///< At once.
    a_while,  ///< After waiting some seconds for it.
};

struct lock_request {
    /// Makes the file when there is none. The file is then one of the lock's own: a link there is never
    /// followed, and a file with a second name is not taken.
    bool create = false;
    lock_wait wait = lock_wait::refuse;
};

enum class lock_state {
    held,            ///< This lock holds the file.
    held_elsewhere,  ///< Another holds it.
    no_locks,        ///< The system gives no locks on that file, so nobody can hold it.
    unusable,        ///< No plain file of that name could be opened or locked.
    name_too_long,   ///< The path, or a name in it, is longer than the file system takes.
};

/// Takes the place of the system's `flock` where a test needs the failures of another file system.
inline std::function<int(int descriptor, int operation)> flock_hook;

/// An exclusive lock on the file that has a path, held until its owner goes. Each lock is taken on an open
/// file of its own, so two in one process keep off each other as two processes do, and the system drops
/// it with the process, so that a game that is killed never leaves it behind.
class file_lock {
public:
    file_lock() = default;

    /// Takes the lock, or holds nothing. When the file is renamed over meanwhile, the lock is taken on the
    /// one that has the path now.
    file_lock(std::string_view path, lock_request request);

    /// Whether the lock is held.
    explicit operator bool() const { return state_ == lock_state::held; }

    lock_state state() const { return state_; }

    /// Whether the lock was refused because another holds it, rather than for want of the file.
    bool held_elsewhere() const { return state_ == lock_state::held_elsewhere; }

    /// Whether the file may be used as a locked one: it is, or the system gives no locks at all.
    bool guards() const { return state_ == lock_state::held || state_ == lock_state::no_locks; }

    /// The file, open for reading, while it `guards`.
    const file_handle& file() const { return file_; }

private:
    file_handle file_;
    lock_state state_ = lock_state::unusable;
};

}  // namespace duskmoor

#pragma once

// Exclusive advisory locks, by which two running games keep off each other's files.

#include <string_view>

#include "base/file_handle.h"

namespace duskmoor {

/// How a lock that another holds is met.
enum class lock_wait {
    refuse,   ///< At once.
    a_while,  ///< After waiting some seconds for it.
};

struct lock_request {
    bool create = false;  ///< Makes the file when there is none.
    lock_wait wait = lock_wait::refuse;
};

/// An exclusive lock on the file that has a path, held until its owner goes. Each lock is taken on an open
/// file of its own, so two in one process keep off each other as two processes do, and the system drops
/// it with the process, so that a game that is killed never leaves it behind.
class file_lock {
public:
    file_lock() = default;

    /// Takes the lock, or holds nothing. When the file is renamed over meanwhile, the lock is taken on the
    /// one that has the path now.
    file_lock(std::string_view path, lock_request request);

    explicit operator bool() const { return static_cast<bool>(file_); }

    /// Whether the lock was refused because another holds it, rather than for want of the file.
    bool held_elsewhere() const { return held_elsewhere_; }

    /// The locked file, open for reading.
    const file_handle& file() const { return file_; }

private:
    file_handle file_;
    bool held_elsewhere_ = false;
};

}  // namespace duskmoor

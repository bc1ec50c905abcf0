#include "base/file_ownership.h"

#include <sys/stat.h>
#include <unistd.h>

namespace duskmoor {
namespace {

constexpr mode_t mode_bits = 07777;

std::optional<struct stat> status_of(const file_handle& file) {
    struct stat status {};
    if (!file || ::fstat(file.descriptor(), &status) != 0) return std::nullopt;
    return status;
}

}  // namespace

std::optional<file_ownership> handle_ownership(const file_handle& file) {
    const auto status = status_of(file);
    if (!status) return std::nullopt;
    return file_ownership{.user = status->st_uid,
                          .group = status->st_gid,
                          .mode = static_cast<int>(status->st_mode & mode_bits)};
}

void handle_give_ownership(const file_handle& file, const file_ownership& ownership) {
    const auto now = handle_ownership(file);
    if (!now) return;
    // A new owner or group takes the set-user and set-group bits away, so the mode comes last. Only root
    // may give a file away; its owner may still hand it to a group of its own.
    const bool given = (now->user == ownership.user && now->group == ownership.group) ||
                       ::fchown(file.descriptor(), ownership.user, ownership.group) == 0 ||
                       ::fchown(file.descriptor(), static_cast<uid_t>(-1), ownership.group) == 0;
    if (given) ::fchmod(file.descriptor(), static_cast<mode_t>(ownership.mode) & mode_bits);
}

int handle_name_count(const file_handle& file) {
    const auto status = status_of(file);
    return status ? static_cast<int>(status->st_nlink) : 0;
}

bool handles_share_file(const file_handle& first, const file_handle& second) {
    const auto one = status_of(first);
    const auto other = status_of(second);
    return one && other && one->st_dev == other->st_dev && one->st_ino == other->st_ino;
}

}  // namespace duskmoor

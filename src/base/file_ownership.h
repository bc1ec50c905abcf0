#pragma once

// Whose an open file is, which a file written to stand in for it must match.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/file_handle.h"

namespace duskmoor {

/// The owner, the group and the mode of a file.
struct file_ownership {
    std::uint32_t user = 0;
    std::uint32_t group = 0;
    int mode = 0;  ///< The permission bits, with those that set the user or group and the sticky one.

    bool operator==(const file_ownership&) const = default;
};

std::optional<file_ownership> handle_ownership(const file_handle& file);

/// Whose the file at a path is, through links, whether or not this user may open it.
std::optional<file_ownership> path_ownership(std::string_view path);

/// The user's login name, or his number where he has none.
std::string user_name(std::uint32_t user);

/// Gives the file that owner, group and mode, as far as the system lets this user: check the result
/// with `handle_ownership`.
void handle_give_ownership(const file_handle& file, const file_ownership& ownership);

/// What those who share a folder may do with a file made in it for all of them.
enum class shared_use { read, read_and_write };

/// Gives the file just made in the folder of `path` the folder's group, where this user belongs to it, so
/// that the folder's group is the file's too; then lets each class of users (owner, group, others) that the
/// folder lets in read the file, and with `read_and_write` each class that the folder also lets write write
/// it, whatever the maker's umask took away. Only widens, and only a file of this user's.
void handle_share_with_folder(const file_handle& file, std::string_view path, shared_use use);

/// Called with a shared file before it is given its group and access; tests hold a game there.
inline std::function<void(const file_handle& file)> before_sharing_hook;

/// How many names the file has in the folders of its file system.
int handle_name_count(const file_handle& file);

/// Whether two open files are one file.
bool handles_share_file(const file_handle& first, const file_handle& second);

}  // namespace duskmoor

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "base/call_result.h"

namespace duskmoor {

/// No file operation accepts a longer path.
inline constexpr std::size_t longest_path = 1023;

/// The path as the system wants it; nothing when it is too long or holds a NUL.
std::optional<std::string> path_expand(std::string_view path);

/// The path of `file` in `directory`; `file` alone when it begins with '~' or a separator.
std::string path_join(std::string_view directory, std::string_view file);

/// `path_join` for a name that was read from a file: nothing when it could lead out of `directory`.
std::optional<std::string> path_join_inside(std::string_view directory, std::string_view file);

/// Whether anything, readable or not, has this path.
bool path_exists(std::string_view path);

/// The path of a file in the folder of `path`, named as `path` is, between `prefix` and `suffix`.
std::string path_beside(std::string_view path, std::string_view prefix, std::string_view suffix);

/// Where the symbolic link at a path points; nothing when there is no link there.
std::optional<std::string> path_link_target(std::string_view path);

/// The absolute path, with no link along it, of the file that `path` names now, whether or not it exists:
/// every link on the way is followed, in its folders and in its last name. Nothing for a loop, a folder
/// that is missing or cannot be searched, or a path that would be too long.
std::optional<std::string> path_resolved(std::string_view path);

/// Gives a file a second name, or where the system cannot do that, copies it.
call_result path_link_or_copy(std::string_view from, std::string_view to);

/// Waits until the names in the directory of a file are on the disk.
call_result path_flush_directory(std::string_view file);

/// Renames a file, replacing one that has the new name in a single step.
call_result path_rename(std::string_view from, std::string_view to);

/// Puts the file at `new_path` in the place of the one at `path`, in one rename. The earlier file has a
/// second name meanwhile, `path` with ".old", in case a file system gives up halfway.
call_result path_replace(std::string_view new_path, std::string_view path);

/// Removes a file.
call_result path_remove(std::string_view path);

/// Checks two paths and does nothing with them.
call_result path_pair_stub(std::string_view first, std::string_view second);

/// Creates an empty file of a unique name in the system's temporary directory, and returns its path.
std::optional<std::string> temp_path_make();

/// A file made by `temp_path_make` that is removed at the end of the scope.
class temporary_file {
public:
    temporary_file();
    ~temporary_file();
    temporary_file(const temporary_file&) = delete;
    temporary_file& operator=(const temporary_file&) = delete;

    /// Empty, and so impossible to open, when no file could be made.
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace duskmoor

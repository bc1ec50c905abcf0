#pragma once

#include <cstddef>
#include <functional>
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

/// Whether nothing at all, not even a link, has this path. False also where that cannot be known, as in a
/// folder that may not be searched.
bool path_is_unused(std::string_view path);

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

/// How a rename in one step meets a file that has the new name already.
enum class rename_way {
    never_replacing,  ///< It fails with EEXIST, and leaves that file.
    exchanging,       ///< The two files swap names; it fails with ENOENT where nothing has the new name.
};

/// Renames in one step of the system: 0, or the system's error, with both names as they were.
int path_rename_in_one_step(std::string_view from, std::string_view to, rename_way way);

/// Whether a rename in one step failed only because the file system cannot rename in that way.
bool is_rename_not_offered(int error);

/// Takes the place of the system's `renameat2` where a test needs another file system, or another program
/// at work as a file is renamed. Gives 0, or -1 with errno set.
inline std::function<int(const std::string& from, const std::string& to, unsigned flags)>
    rename_in_one_step_hook;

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

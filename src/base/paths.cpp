/*
 * Builds, checks and resolves paths, and renames, replaces and removes the files they name.
 * `path_expand` is the gate before calls that take a C string, and a path it refuses comes back as
 * an empty result or an error value. Replacing a file is put together from the smaller operations:
 * link or copy a spare, rename, flush the folder, remove the spare. Their order matters, since the
 * spare must outlive the rename.
 */
#include "base/paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "base/file_handle.h"
#include "base/text/strings.h"

namespace duskmoor {
namespace {

constexpr char path_separator = std::filesystem::path::preferred_separator;

bool stands_alone(std::string_view file) { return file.starts_with('~') || file.starts_with(path_separator); }

// Such files travel between systems, so drives and backslashes count on every host.
bool could_leave_directory(std::string_view file) {
    const bool has_drive = file.size() >= 2 && is_letter(file[0]) && file[1] == ':';
    // ".." is refused anywhere in the name, so a harmless "a..b" is turned down too.
    return stands_alone(file) || file.starts_with('\\') || has_drive || str_contains(file, "..");
}

call_result result_of(int status) { return status == 0 ? call_result::ok : call_result::not_done; }

}  // namespace

std::optional<std::string> path_expand(std::string_view path) {
    // A NUL would end the C string early, and the system would act on a shorter name than the
    // caller gave.
    if (path.size() > longest_path || path.find('\0') != std::string_view::npos) return std::nullopt;
    return std::string(path);
}

std::string path_join(std::string_view directory, std::string_view file) {
    // With no directory, adding a separator would turn a relative name into one at the root.
    if (directory.empty() || stands_alone(file)) return std::string(file);
    std::string path(directory);
    if (!path.ends_with(path_separator)) path += path_separator;
    path += file;
    return path;
}

std::optional<std::string> path_join_inside(std::string_view directory, std::string_view file) {
    if (could_leave_directory(file)) return std::nullopt;
    return path_join(directory, file);
}

bool path_exists(std::string_view path) {
    std::error_code error;
    // The status is that of a link itself, so a dangling link exists. A lookup that fails without
    // learning a type also gives false, which therefore does not prove that the name is free;
    // `path_is_unused` answers that.
    return path_expand(path) && std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

bool path_is_unused(std::string_view path) {
    const auto expanded = path_expand(path);
    struct stat named {};
    return expanded && ::lstat(expanded->c_str(), &named) != 0 && errno == ENOENT;
}

std::string path_beside(std::string_view path, std::string_view prefix, std::string_view suffix) {
    const std::size_t separator = path.rfind(path_separator);
    // For "save/hero" with "." and ".new" the name starts at 5, which gives "save/.hero.new"; a
    // bare name starts at 0.
    const std::size_t name_start = separator == std::string_view::npos ? 0 : separator + 1;
    std::string beside(path.substr(0, name_start));
    return beside.append(prefix).append(path.substr(name_start)).append(suffix);
}

std::optional<std::string> path_link_target(std::string_view path) {
    std::error_code error;
    if (!path_expand(path) || !std::filesystem::is_symlink(std::filesystem::symlink_status(path, error)))
        return std::nullopt;
    std::filesystem::path target = std::filesystem::read_symlink(path, error);
    if (error) return std::nullopt;
    return target.string();
}

// Each round makes the folder canonical, so only the last name can still be a link, and then
// follows that one link. `canonical` on the whole path would fail for a file that does not exist
// yet.
std::optional<std::string> path_resolved(std::string_view path) {
    namespace fs = std::filesystem;
    // As many links as the system itself follows in one path.
    constexpr int longest_chain = 40;

    if (!path_expand(path)) return std::nullopt;
    std::error_code error;
    fs::path current = fs::absolute(path, error);
    // There are 41 rounds: 40 may each follow a link, and the last finds the file at the end. A
    // 41st link, as in a loop, runs out of rounds.
    for (int followed = 0; !error && followed <= longest_chain; ++followed) {
        // A name such as ".." is no file's own: it is the folder that it leads to.
        const fs::path name = current.filename();
        if (name.empty() || name == "." || name == "..") {
            current = fs::canonical(current, error);
            if (error || current.native().size() > longest_path) break;
            return current.native();
        }
        const fs::path folder = fs::canonical(current.parent_path(), error);
        if (error) break;
        current = folder / name;
        if (current.native().size() > longest_path) break;

        const fs::file_status status = fs::symlink_status(current, error);
        // Tested before `error`, because a missing file can set that as well, and here it is a
        // valid answer.
        if (status.type() == fs::file_type::not_found) return current.native();
        if (error) break;
        if (!fs::is_symlink(status)) return current.native();
        const fs::path target = fs::read_symlink(current, error);
        if (target.empty()) break;
        // A relative target counts from the link's folder, while an absolute one replaces `folder`
        // altogether. From "/a/b", the target "../c" gives "/a/../c", which the next round turns
        // into "/c".
        current = folder / target;
    }
    return std::nullopt;
}

call_result path_link_or_copy(std::string_view from, std::string_view to) {
    if (!path_expand(from) || !path_expand(to)) return call_result::bad_argument;
    std::error_code error;
    std::filesystem::create_hard_link(from, to, error);
    // Neither call overwrites an existing `to`. A successful copy clears the error that the link
    // left.
    if (error) std::filesystem::copy_file(from, to, error);
    return result_of(error.value());
}

call_result path_flush_directory(std::string_view file) {
    // The added "." keeps the folder from being empty: a bare "hero" gives ".", and "save/hero"
    // gives "save/.".
    return handle_flush(handle_open_folder((std::filesystem::path(file).parent_path() / ".").string()));
}

call_result path_rename(std::string_view from, std::string_view to) {
    const auto old_path = path_expand(from);
    const auto new_path = path_expand(to);
    if (!old_path || !new_path) return call_result::bad_argument;
    return result_of(std::rename(old_path->c_str(), new_path->c_str()));
}

int path_rename_in_one_step(std::string_view from, std::string_view to, rename_way way) {
    const auto old_path = path_expand(from);
    const auto new_path = path_expand(to);
    if (!old_path || !new_path) return ENAMETOOLONG;
    const unsigned flags = way == rename_way::exchanging ? RENAME_EXCHANGE : RENAME_NOREPLACE;
    const int result = rename_in_one_step_hook
                           ? rename_in_one_step_hook(*old_path, *new_path, flags)
                           : ::renameat2(AT_FDCWD, old_path->c_str(), AT_FDCWD, new_path->c_str(), flags);
    return result == 0 ? 0 : errno;
}

bool is_rename_not_offered(int error) { return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP; }

call_result path_replace(std::string_view new_path, std::string_view path) {
    const std::string old_path = std::string(path) + ".old";
    // A spare left from an earlier run would make the link and the copy fail.
    path_remove(old_path);
    // This fails when `path` has no file yet, and the rename goes ahead without a spare.
    const bool has_spare = succeeded(path_link_or_copy(path, old_path));

    const bool replaced = succeeded(path_rename(new_path, path));
    // The spare goes back only if the rename failed and took the old file with it. The answer is
    // still `not_done`, as the new file is not in place.
    if (!replaced && has_spare && !path_exists(path)) {
        path_rename(old_path, path);
        return call_result::not_done;
    }
    // The new name is flushed before the spare goes.
    path_flush_directory(path);
    path_remove(old_path);
    return replaced ? call_result::ok : call_result::not_done;
}

call_result path_remove(std::string_view path) {
    const auto expanded = path_expand(path);
    if (!expanded) return call_result::bad_argument;
    return result_of(std::remove(expanded->c_str()));
}

call_result path_pair_stub(std::string_view first, std::string_view second) {
    // Two acceptable paths still give `not_done`; no input gives `ok`.
    return path_expand(first) && path_expand(second) ? call_result::not_done : call_result::bad_argument;
}

std::optional<std::string> temp_path_make() {
    std::error_code error;
    const std::filesystem::path directory = std::filesystem::temp_directory_path(error);
    if (error) return std::nullopt;

    std::string path = path_join(directory.string(), "duskmoor-XXXXXX");
    // `mkstemp` overwrites the six X's in place and creates the file, so the name stays taken
    // after the descriptor is closed.
    const int descriptor = ::mkstemp(path.data());
    if (descriptor < 0) return std::nullopt;
    ::close(descriptor);
    return path;
}

temporary_file::temporary_file() : path_(temp_path_make().value_or("")) {}

temporary_file::~temporary_file() {
    // An empty path means that no file was made, so there is nothing to remove.
    if (!path_.empty()) path_remove(path_);
}

}  // namespace duskmoor

#include "base/file_ownership.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "base/paths.h"

namespace duskmoor {
namespace {

constexpr mode_t mode_bits = 07777;

std::optional<struct stat> status_of(const file_handle& file) {
    struct stat status {};
    if (!file || ::fstat(file.descriptor(), &status) != 0) return std::nullopt;
    return status;
}

/// The bits of one class of users, the owner's, the group's or the others'.
struct permission_class {
    mode_t read;
    mode_t write;
    mode_t search;
};

constexpr permission_class permission_classes[] = {
    {.read = S_IRUSR, .write = S_IWUSR, .search = S_IXUSR},
    {.read = S_IRGRP, .write = S_IWGRP, .search = S_IXGRP},
    {.read = S_IROTH, .write = S_IWOTH, .search = S_IXOTH},
};

/// What the folder grants each class: reading to those that may enter it, and writing as well to those
/// that may also make and remove names in it.
mode_t granted_by(mode_t folder, shared_use use) {
    mode_t granted = 0;
    for (const permission_class& users : permission_classes) {
        if ((folder & users.search) == 0) continue;
        granted |= users.read;
        if (use == shared_use::read_and_write && (folder & users.write) != 0) granted |= users.write;
    }
    return granted;
}

file_ownership ownership_of(const struct stat& status) {
    return {
        .user = status.st_uid, .group = status.st_gid, .mode = static_cast<int>(status.st_mode & mode_bits)};
}

bool belongs_to_group(gid_t group) {
    if (::getegid() == group) return true;
    const int count = ::getgroups(0, nullptr);
    if (count <= 0) return false;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    const int listed = ::getgroups(count, groups.data());
    return listed > 0 && std::ranges::find(groups.begin(), groups.begin() + listed, group) != groups.end();
}

}  // namespace

std::optional<file_ownership> handle_ownership(const file_handle& file) {
    const auto status = status_of(file);
    if (!status) return std::nullopt;
    return ownership_of(*status);
}

std::optional<file_ownership> path_ownership(std::string_view path) {
    const auto expanded = path_expand(path);
    struct stat status {};
    if (!expanded || ::stat(expanded->c_str(), &status) != 0) return std::nullopt;
    return ownership_of(status);
}

std::string user_name(std::uint32_t user) {
    constexpr long usual_entry_size = 16384;
    const long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : usual_entry_size));
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr)
        return found->pw_name;
    return std::to_string(user);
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

void handle_share_with_folder(const file_handle& file, std::string_view path, shared_use use) {
    if (before_sharing_hook) before_sharing_hook(file);
    const auto expanded = path_expand(path);
    auto status = status_of(file);
    if (!expanded || !status || status->st_uid != ::geteuid()) return;
    std::filesystem::path folder = std::filesystem::path(*expanded).parent_path();
    if (folder.empty()) folder = ".";
    struct stat folder_status {};
    if (::stat(folder.c_str(), &folder_status) != 0 || !S_ISDIR(folder_status.st_mode)) return;

    // Where the folder does not pass its group on, a new file takes the maker's own, which no other player
    // is in; the players' group is the folder's.
    if (status->st_gid != folder_status.st_gid && belongs_to_group(folder_status.st_gid) &&
        ::fchown(file.descriptor(), static_cast<uid_t>(-1), folder_status.st_gid) == 0)
        status = status_of(file);
    if (!status) return;

    const mode_t mode = status->st_mode & mode_bits;
    const mode_t shared = mode | granted_by(folder_status.st_mode, use);
    if (shared != mode) ::fchmod(file.descriptor(), shared);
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

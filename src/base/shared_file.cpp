#include "base/shared_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "base/paths.h"

namespace duskmoor {
namespace {

int second_name(const char* from, const char* to) {
    return link_hook ? link_hook(from, to) : ::link(from, to);
}

enum class naming_step { renamed, linked, taken, failed };

naming_step name_unless_taken(const char* draft, const char* path) {
    const int renamed = path_rename_in_one_step(draft, path, rename_way::never_replacing);
    if (renamed == 0) return naming_step::renamed;
    if (renamed == EEXIST) return naming_step::taken;
    if (!is_rename_not_offered(renamed)) return naming_step::failed;
    // A second name is made only where none is, as network file systems allow.
    if (second_name(draft, path) == 0) return naming_step::linked;
    if (errno == EEXIST) return naming_step::taken;
    // A file system that has neither: only what another game names in the moment between the look and the
    // rename can be replaced, and that is a file as new as this one.
    if (path_exists(path)) return naming_step::taken;
    return std::rename(draft, path) == 0 ? naming_step::renamed : naming_step::failed;
}

}  // namespace

std::optional<created_file> draft_shared_file(const std::string& path, shared_use use, int permissions) {
    constexpr int tries = 1000;
    std::optional<created_file> draft = handle_create_under_free_name(
        [&path](int attempt) {
            return std::filesystem::path(path).replace_extension(std::to_string(attempt));
        },
        tries, permissions);
    if (draft) handle_share_with_folder(draft->file, draft->path, use);
    return draft;
}

shared_naming name_shared_file(const std::string& draft, const std::string& path) {
    const auto from = path_expand(draft);
    const auto to = path_expand(path);
    const naming_step step = from && to ? name_unless_taken(from->c_str(), to->c_str()) : naming_step::failed;
    // Once renamed, the draft's name is free for another game's draft, which is not ours to remove.
    if (step != naming_step::renamed) path_remove(draft);
    if (step == naming_step::taken) return shared_naming::taken;
    return step == naming_step::failed ? shared_naming::failed : shared_naming::named;
}

shared_naming make_shared_file(const std::string& path, std::span<const std::uint8_t> content, shared_use use,
                               int permissions) {
    std::optional<created_file> draft = draft_shared_file(path, use, permissions);
    if (!draft) return shared_naming::failed;
    if (!succeeded(handle_write(draft->file, content)) || !succeeded(handle_close(draft->file))) {
        path_remove(draft->path);
        return shared_naming::failed;
    }
    return name_shared_file(draft->path, path);
}

}  // namespace duskmoor

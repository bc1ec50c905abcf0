#pragma once

// Files that the game makes for every player of an install: the score list, the caches, the bones. Each is
// written under a name of its own and gets its real name only once it is whole and open to all of them, so
// that no start ever meets one half made, or one that it may not read.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "base/file_handle.h"
#include "base/file_ownership.h"

namespace duskmoor {

/// A new file beside `path`, of a name that no other game writes to meanwhile, with the group and access of
/// its folder (`handle_share_with_folder`). A draft that a killed game left is passed by. Its path is no
/// longer than `path`, which may be as long as a path can be.
[[nodiscard]] std::optional<created_file> draft_shared_file(const std::string& path, shared_use use,
                                                            int permissions = ordinary_permissions);

enum class shared_naming {
    named,   ///< The draft is at its path.
    taken,   ///< Something else was there first, and stays.
    failed,  ///< The draft could not be given the name.
};

/// Gives the closed draft the name `path` where nothing has it; the draft's own name is gone afterwards.
shared_naming name_shared_file(const std::string& draft, const std::string& path);

/// Makes a file of `content` at `path` for every player, unless something is there: what another game puts
/// there meanwhile stays.
shared_naming make_shared_file(const std::string& path, std::span<const std::uint8_t> content, shared_use use,
                               int permissions = ordinary_permissions);

/// Takes the place of the system's `link` where a test needs another file system.
inline std::function<int(const char* from, const char* to)> link_hook;

}  // namespace duskmoor

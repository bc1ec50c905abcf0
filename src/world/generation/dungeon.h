#pragma once

#include <optional>
#include <string_view>

namespace duskmoor {

/// Builds and fills a level below the town on an empty grid. When it cannot be finished, says why.
[[nodiscard]] std::optional<std::string_view> make_dungeon_level();

}  // namespace duskmoor

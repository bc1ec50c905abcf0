#pragma once

#include <cstdint>

#include "data/terrain.h"

namespace duskmoor {

/// The bits of a cell's info byte, by their masks.
enum class grid_flag : std::uint8_t {
    remembered = 0x01,  ///< The player knows the feature.
    glowing = 0x02,     ///< Permanently lit.
    vault = 0x04,
    room = 0x08,
    torch_lit = 0x10,   ///< Lit by the player's light.
    in_view = 0x20,     ///< In the player's line of sight.
    was_listed = 0x40,  ///< A working mark of one pass over the grids; clear between passes.
    easy = 0x80,        ///< While the view is computed: seen along an unbroken line.
};

/// One grid of the level. The player is not recorded here.
struct grid_cell {
    std::uint8_t info = 0;
    terrain feature{};
    std::int16_t first_object = 0;  ///< The top of the pile, as a slot of the object list.
    std::int16_t monster = 0;       ///< A slot of the monster list.
    std::uint8_t flow_cost = 0;     ///< Steps to the player when the sound last came by.
    std::uint8_t flow_stamp = 0;    ///< The pass that brought that sound; 0 for never.

    constexpr bool has(grid_flag flag) const { return (info & static_cast<std::uint8_t>(flag)) != 0; }

    /// Whether light from the grid reaches the player, blind or not.
    constexpr bool is_lit_in_view() const {
        return has(grid_flag::torch_lit) || (has(grid_flag::in_view) && has(grid_flag::glowing));
    }

    template <typename... Flags>
    constexpr void set(grid_flag flag, Flags... more) {
        info |= static_cast<std::uint8_t>(flag);
        (set(more), ...);
    }

    template <typename... Flags>
    constexpr void clear(grid_flag flag, Flags... more) {
        info &= static_cast<std::uint8_t>(~static_cast<unsigned>(flag));
        (clear(more), ...);
    }

    constexpr bool operator==(const grid_cell&) const = default;
};

static_assert(sizeof(grid_cell) == 8);

}  // namespace duskmoor

#pragma once

// The reader of BMP files, in which the tiles and their masks are kept.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "frontend/platform/display.h"
#include "frontend/platform/surface.h"

namespace duskmoor {

/// A picture and its colours; both are empty when nothing is loaded.
struct bitmap_record {
    surface picture;
    logical_palette palette;  ///< The file's colour table, or the default palette when it has none.
};

/// The picture in the bytes of a file of 1, 4, 8 or 24 bits a pixel; nothing when they are not one.
std::optional<bitmap_record> bitmap_decode(std::span<const std::uint8_t> file);

/// Reads a file into `record`, which a failure leaves empty; tells whether that succeeded.
[[nodiscard]] bool bitmap_load(std::string_view path, bitmap_record& record);

inline void bitmap_release(bitmap_record& record) { record = {}; }

}  // namespace duskmoor

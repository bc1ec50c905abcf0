#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "frontend/platform/bitmap_font.h"

namespace duskmoor {

/// The bytes of a .FON file that holds `font` alone; nothing when its characters are too large for one.
std::optional<std::vector<std::uint8_t>> font_file_bytes(const bitmap_font& font, std::string_view face_name);

}  // namespace duskmoor

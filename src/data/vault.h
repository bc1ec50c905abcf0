#pragma once

#include <cstddef>

#include "base/checked_array.h"
#include "data/named_record.h"

namespace duskmoor {

inline constexpr int vault_count = 114;

/// Templates of any other type are loaded but never built.
enum class vault_type { none = 0, lesser = 7, greater = 8 };

/// The plan of a vault. Its text is `height` rows of `width` symbols, with nothing between them.
struct vault : described_record {
    vault_type type = vault_type::none;
    int rating = 0;  ///< Added to the level rating when it is built.
    int height = 0;
    int width = 0;

    char symbol_at(int row, int column) const {
        return text()[static_cast<std::size_t>(row * width + column)];
    }

    bool operator==(const vault&) const = default;
};

using vault_records = checked_array<vault, vault_count>;

inline vault_records vault_table;

}  // namespace duskmoor

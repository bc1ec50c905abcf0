#pragma once

#include <stdexcept>

#include "base/text/format.h"

namespace duskmoor {

/// Something that must never happen, whatever keys are pressed.
struct fault : std::runtime_error {
    template <typename... Args>
    explicit fault(format_for<Args...> format, const Args&... args)
        : runtime_error(format_text(format, args...)) {}
};

/// Throws a `fault` unless the grid, the lists, the inventory and the character agree, as they must
/// whenever the game waits for a command.
void check_consistency();

}  // namespace duskmoor

#pragma once

#include <functional>
#include <optional>

#include "base/position.h"

namespace duskmoor {

/// A random grid within the border that `suits`, from half of `distance` to all of it away from `centre`.
/// Each of the `passes` that fails makes the next look both nearer and farther; none when all fail.
std::optional<position> find_landing(position centre, int distance, int passes,
                                     const std::function<bool(position)>& suits);

}  // namespace duskmoor

#pragma once

#include <algorithm>
#include <iterator>

namespace duskmoor {

/// The grade that a counter has reached, given the rising values at which the grades after the first begin.
template <typename Grade, typename Thresholds>
constexpr Grade grade_reached(int counter, const Thresholds& thresholds) {
    const auto first = std::begin(thresholds);
    return static_cast<Grade>(std::upper_bound(first, std::end(thresholds), counter) - first);
}

}  // namespace duskmoor

#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <string_view>

namespace duskmoor {

/// The robot's own chance. The game's generators are left alone, so that they see only what keys cause.
class whim {
public:
    explicit whim(std::uint32_t seed) : source_(seed) {}

    int below(int bound) { return static_cast<int>(source_() % static_cast<unsigned>(bound)); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool one_in(int odds) { return below(odds) == 0; }

    /// One of the elements, of which there must be some.
    auto pick(const auto& choices) {
        return std::begin(choices)[below(static_cast<int>(std::size(choices)))];
    }

    /// One of the keys of a text.
    char key_of(std::string_view keys) { return pick(keys); }

private:
    std::mt19937 source_;
};

}  // namespace duskmoor

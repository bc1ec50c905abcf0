#pragma once

namespace duskmoor {

/// The switches of the options menu.
struct option_values {
    bool rand_unbiased = true;
};

inline option_values options;

}  // namespace duskmoor

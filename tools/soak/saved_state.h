#pragma once

#include <string>
#include <string_view>

namespace duskmoor {

/// What a savefile must bring back of the running game, as lines of text in a fixed order.
std::string describe_saved_state();

/// Throws a `fault` that names the first difference between the running game and such a description.
void check_saved_state(std::string_view described);

}  // namespace duskmoor

#pragma once

#include <string_view>

namespace duskmoor {

/// What a symbol of the map stands for; "Unknown Symbol" for one that has no meaning.
std::string_view symbol_description(char symbol);

}  // namespace duskmoor

#pragma once

#include <optional>
#include <string>

#include "base/prompts.h"
#include "base/text/strings.h"

namespace duskmoor {

/// Asks for a number of at most `digits` characters, offering its present value.
inline std::optional<int> prompt_number(std::string_view prompt, int offered, int digits) {
    const std::optional<std::string> answer = prompt_text(prompt, std::to_string(offered), digits);
    if (!answer) return std::nullopt;
    return leading_number(*answer);
}

}  // namespace duskmoor

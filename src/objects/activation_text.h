#pragma once

#include <optional>
#include <string_view>

#include "objects/object.h"

namespace duskmoor {

/// Stands for an activation that has no description.
inline constexpr std::string_view undefined_activation_text = "something undefined";

/// What activating an object does and how often, if it can be activated and has a description.
std::optional<std::string_view> activation_description(const object& item);

}  // namespace duskmoor

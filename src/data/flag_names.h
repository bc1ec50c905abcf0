#pragma once

#include <span>
#include <string_view>

#include "data/monster_blow.h"
#include "data/object_flags.h"
#include "data/race_flags.h"

namespace duskmoor {

/// The words of the definition files, each at the stored number of what it names.
using name_list = std::span<const std::string_view>;

name_list object_flag_names();

/// The names of all seven flag words of a race: its flags and its spells.
name_list race_flag_names();

name_list blow_method_names();
name_list blow_effect_names();

}  // namespace duskmoor

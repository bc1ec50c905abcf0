#pragma once

#include <string_view>

#include "monsters/summon_type.h"

namespace duskmoor {

/// One of the odd kinds of monster that chaos brings, from molds to mimics.
summon_type random_strange_kind();

/// A random mishap; the greater `strength`, the worse it may be.
void random_chaos_effect(int strength);

/// The player finds himself far away, with his memory gone; `awakening`, if any, is said first.
void wake_elsewhere(std::string_view awakening = {});

}  // namespace duskmoor

#pragma once

#include "base/position.h"
#include "monsters/summon_type.h"

namespace duskmoor {

/// Summons a hostile monster of a kind, with its group, near a grid; true when one came.
bool summon_kind_near(position centre, int level, summon_type kind);

/// Summons an ally of a kind near a grid; true when one came.
bool summon_allied_kind_near(position centre, int level, summon_type kind, bool with_group);

/// Summons the screaming skull that avenges an annoyed monster; true when it came.
bool summon_skull_near(position centre);

}  // namespace duskmoor

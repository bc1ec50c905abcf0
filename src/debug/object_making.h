#pragma once

#include <vector>

#include "data/artefact_id.h"
#include "data/object_type.h"
#include "data/record_index.h"

namespace duskmoor {

/// The kinds of a type, without those that exist only as artefacts.
std::vector<kind_index> ordinary_kinds_of(object_type tval);

/// Drops one object of a kind, with the magic usual at this depth, near the player. Kind 0 is none.
void create_debug_object(kind_index kind);

/// Drops a fixed artefact near the player, without counting it as made. Any number is safe.
void create_debug_artefact(artefact_id id);

/// Asks for a type and then a kind, on a screen that the caller brings back; 0 when none is chosen.
/// With `create_all`, every kind that is listed is made as well.
kind_index choose_debug_kind(bool create_all = false);

}  // namespace duskmoor

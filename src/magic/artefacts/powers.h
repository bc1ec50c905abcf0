#pragma once

#include "magic/random_artefact.h"

namespace duskmoor {

// Each family first tries what the theme prefers, and may set the theme by what it draws.

/// Adds a stat or skill to which the artefact's `pval` applies.
void add_artefact_stat_bonus(object& item);

/// Adds a sustain, a sense or another lasting ability.
void add_artefact_ability(object& item);

/// Adds a slay or a brand; to a launcher, might or speed.
void add_artefact_slay(object& item);

/// Makes the artefact activate for something, by preference within its theme.
void pick_artefact_activation(object& item);

}  // namespace duskmoor

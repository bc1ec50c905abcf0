#pragma once

#include "base/position.h"

namespace duskmoor {

struct spell_cast;
struct summon_spell;

/// Tells whom a caster summons.
void announce_summons(const spell_cast& cast, const summon_spell& row);

/// Brings the caster's help to a grid, on the caster's side, and lets a blind player hear it come.
void perform_summons(const spell_cast& cast, const summon_spell& row, position centre);

}  // namespace duskmoor

#pragma once

#include "magic/effect_type.h"

namespace duskmoor {

/// Applies an effect to every monster in view; true, like all below, when something was noticed.
bool project_at_monsters_in_view(effect_type type, int damage);

/// Hinder or win over the monsters in view.
bool scare_in_view(int power);
bool turn_evil_in_view(int power);
bool stasis_in_view(int power);
bool stun_in_view(int power);
bool confuse_in_view(int power);
bool tame_in_view(int power);
bool charm_in_view(int power);

/// Hurt the monsters in view that are of the right kind.
bool psi_blast_in_view(int damage);
bool dispel_fallen_in_view(int damage);
bool dispel_devils_in_view(int damage);
bool dispel_demons_in_view(int damage);
bool dispel_living_in_view(int damage);
bool dispel_all_in_view(int damage);
bool dispel_good_in_view(int damage);
bool dispel_evil_in_view(int damage);
bool dispel_undead_in_view(int damage);

/// Send the monsters in view away.
bool teleport_away_in_view(int distance);
bool teleport_evil_in_view(int distance);

/// Effects whose power is the player's level.
bool death_in_view();
bool turn_undead_in_view();
bool sleep_in_view();
bool slow_in_view();
bool haste_in_view();

/// Affect the eight grids around the player.
bool sleep_monsters_around_player();
bool destroy_doors_traps_around_player();
bool raise_walls_around_player();
bool place_glyphs_around_player();
bool place_traps_around_player();
bool place_doors_around_player();

/// Tames every goat on the level; true when there was one.
bool charm_all_goats();

}  // namespace duskmoor

#pragma once

namespace duskmoor {

struct monster;

/// Whether each monster removed by a genocide costs the player hit points.
enum class genocide_strain { none, hurts };

/// Tells the hit points and nature of the monsters in view; true when there was one.
bool probe_monsters_in_view();

/// Removes the ordinary monsters near the player; true when there was one.
bool purge_nearby_monsters(genocide_strain strain);

/// Asks for a symbol and removes its ordinary monsters from the level; true when there was one.
bool purge_monster_symbol(genocide_strain strain);

/// Removes every ordinary monster of the level. Each costs hit points and gives a point of mana, even
/// beyond the maximum.
bool purge_all_monsters();

/// Wakes the monsters nearby and hastens those in view, except the one that caused it.
void rouse_monsters(const monster* cause = nullptr);

}  // namespace duskmoor

#pragma once

// Cures and enhancements that spells, items and powers share. A result tells whether the player noticed.

namespace duskmoor {

/// Heals, and takes `staunched` off the cut counter.
bool heal_and_lessen_cut(int hit_points, int staunched);

/// Heals, halves the cut counter, and then takes `staunched` off it.
bool heal_and_halve_cut(int hit_points, int staunched);

/// Heals, and ends stun and cuts.
bool heal_and_close_wounds(int hit_points);

/// Restores the six stats in their order.
bool restore_all_stats();

/// Raises the six stats in their order.
bool raise_all_stats();

/// Restores the stats, then experience.
bool restore_stats_and_experience();

/// Fills the player's stomach without gorging him.
bool satisfy_hunger();

/// Hastens the player for `turns`, or if he is fast already for `extra_turns` more.
bool hasten_player(int turns, int extra_turns = 5);

/// Grants the five elemental resistances, each for `turns` and one die of as many sides.
bool resist_all_elements(int turns);

/// These last the longer the higher the player's level.
bool protect_from_evil();
bool assume_wraith_form();

/// These last some dozens of turns.
bool gain_telepathy();
bool harden_skin();

/// Heroism and rage, each with a little healing and an end to fear.
void become_heroic();
void go_berserk();

}  // namespace duskmoor

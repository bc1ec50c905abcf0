#pragma once

// What time does to and through the player's belongings, as stages of the world step.

namespace duskmoor {

struct object;

/// A torch or lantern burns one turn of its fuel.
void burn_light_fuel();

/// Warns of a light whose fuel has just run low or out. A blind player's light keeps a last spark.
void notice_light_fuel(object& light);

/// Now and then, a point of experience is lost for good to equipment that drains it.
void suffer_experience_drain();

/// For each equipment slot: the item's curses may strike, a corruption may, and the item recharges.
void stir_equipment_and_corruptions();

/// Used rods come one step nearer to being ready.
void recharge_pack_rods();
void recharge_floor_rods();

/// Now and then, gives the player feelings about the unknown things carried.
void sense_carried_items();

}  // namespace duskmoor

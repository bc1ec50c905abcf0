#pragma once

// Effects that several types of item have. A result tells whether the player noticed.

#include "base/messages.h"
#include "commands/traps.h"
#include "magic/effects/recovery.h"
#include "magic/stat_changes.h"
#include "magic_commands/common_effects.h"
#include "monsters/summon_type.h"

namespace duskmoor {

/// Aims a bolt of a fixed power: `bolt_of_power<aim_confuse_bolt, 20>`.
template <auto Bolt, int Power>
auto bolt_of_power(direction way) {
    return Bolt(way, Power);
}

/// `grant` for an ill from which an ability protects.
template <object_flag Protection, timed Effect, int Base, int Sides>
bool inflict() {
    return !player.has(Protection) && grant<Effect, Base, Sides>();
}

/// Poisons a player who has no resistance, lasting or temporary.
template <int Base, int Sides>
bool poison() {
    return !player_resists_poison() && grant<timed::poisoned, Base, Sides>();
}

template <int Base, int Sides>
bool speed() {
    return hasten_player(Base + randint(Sides));
}

template <stat_id Stat>
bool restore() {
    return restore_stat_with_message(Stat);
}

/// Heals, and ends bleeding.
void heal_and_stop_bleeding(int hit_points);

/// That, by 700 and by 1000 hit points, each with a message of its own.
void warm_healing();
void great_healing();

/// Heals by 4d8, and stops all but heavy bleeding.
void cure_serious_wounds();

/// Ends blindness, poison, confusion, stun, cuts and hallucination.
bool cleanse();

/// Darkens the room, and for a moment blinds a player who has no protection.
void bring_darkness();

/// The light of a common device, and that of an artefact.
bool light_area();
void light_wide_area();

/// Maps the surroundings and lights them as an artefact does.
void map_and_light();

/// A beam of light, and the message that makes it obvious.
void shimmering_light(direction way);

/// Summons up to `most` hostile monsters of the level's depth; seldom as many as that.
bool summon_some(summon_type kind, int most);

/// Identifies an item of the player's choice.
effect_result identify();

/// Detects everything nearby.
void form_mental_image();

/// Detects everything, probes the monsters in view and tells all about one item.
void reveal_all_secrets();

/// Scares the monsters in view.
void terror();

/// A cone of all the elements at once, which nothing resists.
template <int Width>
void breathe_elements(direction way) {
    message_show("You breathe the elements.");
    aim_ball(effect_type::magic_missile, way, 300, cone_of_width(Width));
}

}  // namespace duskmoor

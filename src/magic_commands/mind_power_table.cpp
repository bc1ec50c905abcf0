/*
 * Defines the fixed table of powers, each tying a name and casting demands to the function that
 * carries it out and, for some, to one that describes it. The effects read the player's level when
 * they run, so a power grows or changes form without any change to its row. Several of them take
 * their dice or range from a small helper that the info text calls too, which keeps formula and
 * display in one place. Other code reaches the rows through a span and asks for the info text
 * separately.
 */
#include "magic_commands/mind_power_table.h"

#include "base/messages.h"
#include "magic/effects/detection.h"
#include "magic/effects/item_magic.h"
#include "magic/effects/recovery.h"
#include "magic/projection/nearby.h"
#include "magic_commands/common_effects.h"
#include "objects/sensing.h"
#include "world/map_memory.h"

namespace duskmoor {
namespace {

/// From this level Minor Displacement goes where the player wants.
constexpr int controlled_jump_level = 25;

bool sense_danger() {
    // From level 30 one call covers everything, so the narrower senses below are skipped.
    if (player.level >= 30) return sense_everything();
    bool found = sense_visible_monsters();
    // The call stands on the right of |=, which does not short-circuit, so this sense still runs
    // when visible monsters were already found. The same goes for traps.
    if (player.level >= 15) found |= sense_invisible_monsters();
    if (player.level >= 5) found |= sense_traps();
    return found;
}

void precognition() {
    if (player.level >= 45) {
        level_reveal();
    } else if (player.level >= 20) {
        map_surroundings();
    }
    const bool found = sense_danger();
    // Telepathy is lent only from level 25 to 39, and for as many turns as the player has levels.
    if (player.level >= 25 && player.level < 40) extend_timed(timed::psychic, player.level);
    // Only what was sensed counts here. Mapping the surroundings does not hold the message back.
    if (!found) message_show("You feel safe.");
}

// Both divisions drop the remainder. Level 2 gives 3d3, and level 30 gives 29 / 4 + 3 = 10 dice of
// 30 / 15 + 3 = 5 sides.
dice neural_blast_dice() { return {(player.level - 1) / 4 + 3, player.level / 15 + 3}; }

void neural_blast(direction way) {
    const int damage = neural_blast_dice().roll();
    // The roll runs from 1 to 100 and must stay below twice the level, so level 25 gets a beam 49
    // times in 100. Otherwise a ball of radius 0 carries the same damage.
    if (randint(100) < 2 * player.level) {
        aim_beam(effect_type::psi_blast, way, damage);
    } else {
        aim_ball(effect_type::psi_blast, way, damage, 0);
    }
}

// The range leaps when control comes: 10 at level 24, but 27 at level 25.
int minor_displacement_range() { return player.level < controlled_jump_level ? 10 : player.level + 2; }

effect_result minor_displacement() {
    if (player.level >= controlled_jump_level) {
        // The result of the jump is passed on, because use_mind_power charges nothing for a
        // cancelled one.
        return jump_to_chosen_grid({.opening = "Choose a destination.",
                                    .mishap = "Something disrupts your concentration!",
                                    .stray_distance = 20});
    }
    teleport_player_by_distance(minor_displacement_range());
    return effect_result::noticed;
}

void major_displacement() {
    teleport_player_by_distance(5 * player.level);
    if (player.level >= 30) teleport_away_in_view(player.level);
}

effect_result domination() {
    // Wrapped as a magic_effect so that cause() can obtain the direction itself. The table entry
    // takes none, since from level 30 the power works on all in view and needs no aim.
    constexpr magic_effect dominate_one = [](direction way) {
        aim_ball(effect_type::domination, way, player.level, 0);
    };
    return player.level < 30 ? dominate_one.cause() : noticed_if(charm_in_view(2 * player.level));
}

dice pulverise_dice() { return {(player.level - 5) / 4 + 8, 8}; }

void pulverise(direction way) {
    // The radius is 0 up to level 20, 1 from level 21, 2 from 28 and 3 from 36.
    const int radius = player.level > 20 ? (player.level - 20) / 8 + 1 : 0;
    aim_ball(effect_type::sound, way, pulverise_dice().roll(), radius);
}

void character_armour() {
    // Layers add up: the loop tests each row by itself, so level 27 gets the shield and resistance
    // to acid, fire and cold, all for 27 turns.
    constexpr std::pair<int, timed> layers[] = {{0, timed::shielded},     {15, timed::resist_acid},
                                                {20, timed::resist_fire}, {25, timed::resist_cold},
                                                {30, timed::resist_elec}, {35, timed::resist_poison}};
    for (const auto& [first_level, layer] : layers) {
        if (player.level >= first_level) extend_timed(layer, player.level);
    }
}

bool psychometry() { return player.level >= 40 ? identify_chosen_item() : meditate_item(); }

// Level 25 gives 25 * (20 / 10 + 1) = 75, and level 35 gives 35 * 4 = 140. The inner division
// moves in steps of ten levels.
int far_mind_wave_damage() { return player.level * ((player.level - 5) / 10 + 1); }

bool mind_wave() {
    message_show("Mind-warping forces emanate from your brain!");
    // From level 25 the wave strikes whatever is in view. Before that it is a ball around the
    // player, at level 18 with damage 27 and radius 3.
    if (player.level >= 25) return psi_blast_in_view(far_mind_wave_damage());
    return cast_projection({.target = player_position(),
                            .type = effect_type::psi_blast,
                            .damage = player.level * 3 / 2,
                            .radius = player.level / 10 + 2,
                            .flags = projection_flag::monsters});
}

void adrenaline_channeling() {
    end_timed(timed::terrified, timed::stunned);
    change_hit_points_with_message(player.level);
    // Rolled once and used for both timers, so rage or heroism gains the same number of turns as
    // haste. At level 23 that is 11 to 44.
    const int turns = 10 + randint(player.level * 3 / 2);
    extend_timed(player.level >= 35 ? timed::raging : timed::heroic, turns);
    extend_timed(timed::hastened, turns);
}

dice psychic_drain_dice() { return {player.level / 2, 6}; }

void psychic_drain(direction way) {
    // Energy is lost only if the ball reports an effect, so a miss does not slow the player's next
    // turn. The radius is 0 at level 25 and grows to 1 at 35.
    if (aim_ball(effect_type::psychic_drain, way, psychic_drain_dice().roll(), (player.level - 25) / 10))
        player.energy -= randint(150);
}

// The factor changes at level 40, lifting the damage from 117 at level 39 to 160.
int telekinetic_damage() { return player.level * (player.level < 40 ? 3 : 4); }

void telekinetic_wave() {
    message_show("A wave of pure physical force radiates out from your body!");
    cast_projection({.target = player_position(),
                     .type = effect_type::telekinesis,
                     .damage = telekinetic_damage(),
                     .radius = player.level / 10 + 3});
}

template <dice (*Damage)()>
std::string dice_info() {
    // Taking the dice function as a template argument makes each instance a plain function without
    // parameters, which is what the table's info pointer can hold.
    return format_text(" dam %dd%d", Damage().count, Damage().sides);
}

template <int (*Damage)()>
std::string damage_info() {
    return format_text(" dam %d", Damage());
}

// Keep the rows in rising order of level: powers_known counts the rows within reach and its
// callers treat that count as a prefix. The row index is also the number stored for command
// repeat.
constexpr mind_power mind_powers[] = {
    {"Precognition", {1, 1, 15}, precognition},
    {"Neural Blast", {2, 1, 20}, neural_blast, dice_info<neural_blast_dice>},
    {"Minor Displacement",
     {3, 2, 25},
     minor_displacement,
     [] { return format_text(" range %d", minor_displacement_range()); }},
    {"Major Displacement",
     {7, 6, 35},
     major_displacement,
     [] { return format_text(" range %d", 5 * player.level); }},
    {"Domination", {9, 7, 50}, domination},
    {"Pulverise", {11, 7, 30}, pulverise, dice_info<pulverise_dice>},
    {"Character Armour", {13, 12, 50}, character_armour, [] { return format_text(" dur %d", player.level); }},
    {"Psychometry", {15, 12, 60}, psychometry},
    {"Mind Wave", {18, 10, 45}, mind_wave, damage_info<far_mind_wave_damage>},
    {"Adrenaline Channeling",
     {23, 15, 50},
     adrenaline_channeling,
     [] { return format_text(" dur 11-%d", player.level * 3 / 2); }},
    {"Psychic Drain", {25, 10, 40}, psychic_drain, dice_info<psychic_drain_dice>},
    {"Telekinetic Wave", {28, 20, 45}, telekinetic_wave, damage_info<telekinetic_damage>},
};

}  // namespace

std::span<const mind_power> mind_power_table() { return mind_powers; }

// A power without an info function yields an empty string, so callers can append the result
// unconditionally.
std::string mind_power_info_suffix(const mind_power& power) { return power.info ? power.info() : ""; }

}  // namespace duskmoor

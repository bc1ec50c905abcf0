/*
 * Springs floor traps on the player and lets the player try to disarm them.
 * `trigger_trap_under_player` looks the terrain up in `trap_table` and calls the function in that
 * row, which applies damage, timed effects, summoning or a change of level. `disarm_floor_trap`
 * works from the neighbouring grid and, unless the attempt fails harmlessly, goes on through
 * `step_player`, so a trap that was set off springs by the same path as one walked onto.
 */
#include "commands/traps.h"

#include <algorithm>

#include "base/failure_message.h"
#include "base/messages.h"
#include "base/options.h"
#include "base/random/chance.h"
#include "commands/combat_rolls.h"
#include "commands/digging.h"
#include "commands/handicaps.h"
#include "commands/step.h"
#include "data/feature.h"
#include "magic/effects/curses.h"
#include "magic/player_damage.h"
#include "magic/stat_changes.h"
#include "magic/teleport.h"
#include "monsters/summoning.h"
#include "player/experience.h"
#include "player/player.h"
#include "player/timed_effects.h"
#include "world/game_state.h"
#include "world/grid.h"
#include "world/level_change.h"

namespace duskmoor {
namespace {

constexpr int dart_power = 125;
constexpr int floor_trap_difficulty = 5;
constexpr int floor_trap_experience = 5;

// Called first by the trap door and the pits, which do nothing more when it returns true. Runes,
// darts, fire, acid and gas do not ask it, so FEATHER does not carry the player over them.
bool flies_over(std::string_view trap) {
    if (!player.has(object_flag::FEATHER)) return false;
    message_show_formatted("You fly over %s.", trap);
    return true;
}

void trap_door() {
    if (flies_over("a trap door")) return;
    message_show("You fell through a trap door!");
    damage_player(dice{2, 8}.roll(), "a trap door");
    // The damage comes first, so a fall that takes hp below 0 skips the autosave.
    if (player.hp >= 0) autosave_on_level_change();
    current_depth = std::min(current_depth + 1, bottom_depth);
    leaving_level = true;
}

void pit() {
    if (flies_over("a pit trap")) return;
    message_show("You fell into a pit!");
    damage_player(dice{2, 6}.roll(), "a pit trap");
}

/// The damage of spikes once their venom has had its say.
int envenomed(int damage) {
    if (player_resists_poison()) {
        message_show("The poison does not affect you!");
        return damage;
    }
    extend_timed(timed::poisoned, randint(2 * damage));
    return 2 * damage;
}

enum class spikes { clean, poisoned };

// The kind of spikes is a template argument, so each version is a function without parameters and
// fits `trap_row::spring`.
template <spikes Spikes>
void spiked_pit() {
    if (flies_over("a spiked pit")) return;
    message_show("You fall into a spiked pit!");
    const int fall = dice{2, 6}.roll();
    // Half the time the spikes play no part and this is a plain pit. Otherwise a fall of 7 becomes
    // a wound of 14, which also bounds the roll for the cut; poisoned spikes make the damage 28
    // for a player without resistance.
    if (!percent_chance(50)) return damage_player(fall, "a pit trap");

    message_show(Spikes == spikes::poisoned ? "You are impaled on poisonous spikes!" : "You are impaled!");
    const int wound = 2 * fall;
    extend_timed(timed::cut, randint(wound));
    damage_player(Spikes == spikes::poisoned ? envenomed(wound) : wound, "a spiked pit");
}

void summon_rune() {
    message_show("There is a flash of shimmering light!");
    // The rune is gone before the monsters come, so it springs once.
    reduce_to_floor(player_position());
    for (int count = random_between(3, 5); count > 0; --count) {
        summon_kind_near(player_position(), current_depth, summon_type::any);
    }
    // Deeper levels make curses likelier: at depth 30 a roll below 30 lets them through. The first
    // is then certain, and each one has a one in six chance of bringing another.
    if (randint(100) >= current_depth) return;
    do chain_of_curse_effects();
    while (one_in(6));
}

void teleport_rune() {
    message_show("You hit a teleport trap!");
    teleport_player_by_distance(100);
}

void fire_trap() {
    message_show("You are enveloped in flames!");
    fire_hits_player(dice{4, 6}.roll(), "a fire trap");
}

void acid_trap() {
    message_show("You are splashed with acid!");
    acid_hits_player(dice{4, 6}.roll(), "an acid trap");
}

bool trap_dart_hits(int power) {
    const attack_luck luck = roll_attack_luck();
    if (luck != attack_luck::none) return luck == attack_luck::sure_hit;
    // Armour 80 asks for a roll above 60. From armour 167 the bar is 125 or more, which a roll of
    // `dart_power` cannot beat, so just a sure hit lands.
    return randint(power) > 3 * player.armour_class() / 4;
}

bool dart_strikes(std::string_view killer) {
    if (!trap_dart_hits(dart_power)) {
        message_show("A small dart barely misses you.");
        return false;
    }
    message_show("A small dart hits you!");
    damage_player(randint(4), killer);
    return true;
}

void slow_dart() {
    if (dart_strikes("a trap")) extend_timed(timed::slowed, random_between(20, 39));
}

template <stat_id Stat>
void sapping_dart() {
    if (dart_strikes("a dart trap")) lower_stat_unless_sustained(Stat);
}

void blinding_gas() {
    message_show("A black gas surrounds you!");
    if (!player.has(object_flag::RES_BLIND)) extend_timed(timed::blind, random_between(25, 74));
}

void confusing_gas() {
    message_show("A gas of scintillating colours surrounds you!");
    if (!player.has(object_flag::RES_CONF)) extend_timed(timed::confused, random_between(10, 29));
}

void poison_gas() {
    message_show("A pungent green gas surrounds you!");
    if (!player_resists_poison()) extend_timed(timed::poisoned, random_between(10, 29));
}

void paralysing_gas() {
    message_show("A strange white mist surrounds you!");
    if (!player.has(object_flag::FREE_ACT)) extend_timed(timed::paralyzed, random_between(5, 14));
}

struct trap_row {
    terrain trap;
    void (*spring)();
};

// The array size is fixed, so a kind counted in `trap_kind_count` but given no row would leave an
// entry with a null `spring`. `hidden_trap` has no row and so does nothing until it is revealed.
constexpr trap_row trap_table[trap_kind_count] = {
    {terrain::trap_door, trap_door},
    {terrain::pit, pit},
    {terrain::spiked_pit, spiked_pit<spikes::clean>},
    {terrain::poison_pit, spiked_pit<spikes::poisoned>},
    {terrain::summon_rune, summon_rune},
    {terrain::teleport_rune, teleport_rune},
    {terrain::fire_trap, fire_trap},
    {terrain::acid_trap, acid_trap},
    {terrain::slow_dart, slow_dart},
    {terrain::strength_dart, sapping_dart<stat_id::strength>},
    {terrain::dexterity_dart, sapping_dart<stat_id::dexterity>},
    {terrain::constitution_dart, sapping_dart<stat_id::constitution>},
    {terrain::blinding_gas, blinding_gas},
    {terrain::confusing_gas, confusing_gas},
    {terrain::poison_gas, poison_gas},
    {terrain::paralysing_gas, paralysing_gas},
};

}  // namespace

bool player_resists_poison() { return player.has(object_flag::RES_POIS) || player.is(timed::resist_poison); }

void trigger_trap_under_player() {
    interrupt_activity();
    const auto row = std::ranges::find(trap_table, feature_at(player_position()), &trap_row::trap);
    if (row != std::end(trap_table)) row->spring();
}

progress disarm_floor_trap(direction way) {
    // Set before the attempt, as `step_player` expects; a harmless failure still costs the full
    // turn.
    action_cost = full_turn_cost;
    const position grid = step(player_position(), way);
    // Read before `reduce_to_floor` can change the grid, so the messages name the trap.
    const std::string& name = feature_table[feature_at(grid)].name();

    const disarm_outcome outcome = attempt_disarming(floor_trap_difficulty);
    if (outcome == disarm_outcome::failed) {
        message_show_failure(format_text("You failed to disarm the %s.", name));
        return progress::try_again;
    }
    if (outcome == disarm_outcome::disarmed) {
        message_show_formatted("You have disarmed the %s.", name);
        reduce_to_floor(grid);
        add_experience(floor_trap_experience);
    } else {
        // Nothing springs here: the step below does it when the player arrives.
        message_show_formatted("You set off the %s!", name);
    }

    // Whichever of walking and jumping makes no attempt at the trap.
    step_player(way, options.easy_disarm ? gait::jump : gait::walk);
    return progress::done;
}

}  // namespace duskmoor

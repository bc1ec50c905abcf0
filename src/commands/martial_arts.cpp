/*
 * Works out one unarmed hit. A move is drawn at random from a table, limited by the player's
 * level, and its dice are rolled. Announcing it also decides whether it found a weak spot, and
 * that result picks the side effect: a groin hit or an ordinary move may stun, an ankle hit may
 * lame. The damage goes back to the caller, which adds the player's bonus and takes the hit
 * points.
 */
#include "commands/martial_arts.h"

#include <algorithm>

#include "base/messages.h"
#include "base/options.h"
#include "base/random/chance.h"
#include "commands/combat_rolls.h"
#include "commands/monster_reactions.h"
#include "monsters/monster.h"
#include "player/player.h"

namespace duskmoor {
namespace {

/// Where a move is aimed, if that matters.
enum class weak_spot { none, groin, ankle };

struct martial_move {
    std::string_view message;
    int min_level;
    int difficulty;  ///< What a die of the player's level must show.
    dice damage;
    int stun_power = 0;
    weak_spot aim = weak_spot::none;
};

// The first row must stay the weakest: choose_move falls back on it. At least one row must also
// have min_level 1 and difficulty 0, or draw_known_move could loop for ever at level 1.
constexpr martial_move martial_arts_table[] = {
    {"You punch %s.", 1, 0, {1, 4}},
    {"You kick %s.", 2, 0, {1, 6}},
    {"You strike %s.", 3, 0, {1, 7}},
    {"You hit %s with your knee.", 5, 5, {2, 3}, 0, weak_spot::groin},
    {"You hit %s with your elbow.", 7, 5, {1, 8}},
    {"You butt %s.", 9, 10, {2, 5}},
    {"You kick %s.", 11, 10, {3, 4}, 0, weak_spot::ankle},
    {"You uppercut %s.", 13, 12, {4, 4}, 6},
    {"You double-kick %s.", 16, 15, {5, 4}, 8},
    {"You hit %s with a Cat's Claw.", 20, 20, {5, 5}},
    {"You hit %s with a jump kick.", 25, 25, {5, 6}, 10},
    {"You hit %s with an Eagle's Claw.", 29, 25, {6, 6}},
    {"You hit %s with a circle kick.", 33, 30, {6, 8}, 10},
    {"You hit %s with an Iron Fist.", 37, 35, {8, 8}, 10},
    {"You hit %s with a flying kick.", 41, 35, {8, 10}, 12},
    {"You hit %s with a Dragon Fist.", 45, 35, {10, 10}, 16},
    {"You hit %s with a Crushing Blow.", 48, 35, {10, 12}, 18},
};

// Compared with a race's default_char, and case matters: 'v' is listed but 'V' is not.
constexpr std::string_view symbols_without_ankles = "UjmeEv$,DdsbBFIJQSXclnw!=?";

/// A monster no faster than this cannot be lamed.
constexpr int limping_speed = 60;

// Draws again until a move is both known and rolled for. At level 20 the Cat's Claw, with
// difficulty 20, passes on only one face of the die in twenty, while the three simplest moves
// always pass.
const martial_move& draw_known_move() {
    while (true) {
        const martial_move& move = random_element(martial_arts_table);
        if (move.min_level <= player.level && randint(player.level) >= move.difficulty) return move;
    }
}

/// The best of a few draws; a dazed Mystic only punches.
const martial_move& choose_move() {
    const martial_move* best = &martial_arts_table[0];
    // Level 30 gives four draws; below level 14 there is one. A draw replaces the best only if its
    // min_level is higher, so more draws favour stronger moves.
    for (int tries = std::max(1, player.level / 7); tries > 0; --tries) {
        const martial_move& move = draw_known_move();
        if (move.min_level <= best->min_level || player.is_any(timed::stunned, timed::confused)) continue;
        best = &move;
        if (options.debug_mode && options.debug_xtra) message_show("Attack re-selected.");
    }
    return *best;
}

bool has_ankles(const monster_race& race) {
    return !race.has(race_flag::NEVER_MOVE) &&
           symbols_without_ankles.find(race.default_char) == std::string_view::npos;
}

/// Tells of the move, and returns the weak spot that it found.
weak_spot announce_move(const martial_move& move, const monster_race& race, std::string_view name) {
    // If the victim lacks the weak spot, the table's own message is used and the caller treats the
    // move as an ordinary one.
    if (move.aim == weak_spot::groin && race.has(race_flag::MALE)) {
        message_show_formatted("You hit %s in the groin with your knee!", name);
        return weak_spot::groin;
    }
    if (move.aim == weak_spot::ankle && has_ankles(race)) {
        message_show_formatted("You kick %s in the ankle.", name);
        return weak_spot::ankle;
    }
    message_show_formatted(table_format{move.message}, name);
    return weak_spot::none;
}

int stun_resistance(const monster_race& race) {
    using enum race_flag;
    // The parts add up: an undead unique with NO_CONF and NO_SLEEP reaches 88 + 44 + 44 + 88 =
    // 264.
    return (race.is_unique() ? 88 : 0) + (race.has(NO_CONF) ? 44 : 0) + (race.has(NO_SLEEP) ? 44 : 0) +
           (race.has_any({UNDEAD, NONLIVING}) ? 88 : 0);
}

void try_to_stun(monster& victim, std::string_view name, int turns, int resistance) {
    // Against race level 20 and resistance 44 the die has 74 sides, and a level 40 player stuns on
    // 1 to 39. Zero turns means that the move cannot stun.
    if (turns == 0 || randint(10 + race_of(victim).level + resistance) >= player.level) return;
    if (victim.stun > 0) {
        message_show_formatted("%^s is more stunned.", name);
    } else {
        message_show_formatted("%^s is stunned.", name);
    }
    prolong_affliction(victim.stun, turns);
}

void try_to_lame(monster& victim, std::string_view name) {
    const monster_race& race = race_of(victim);
    // The roll must beat the race's level, so a race of the player's level or above cannot be
    // lamed.
    if (race.is_unique() || randint(player.level) <= race.level || victim.speed <= limping_speed) return;
    message_show_formatted("%^s starts limping slower.", name);
    victim.speed -= 10;
}

}  // namespace

int martial_arts_damage(monster& victim, std::string_view name) {
    const monster_race& race = race_of(victim);
    const martial_move& move = choose_move();
    const int rolled = move.damage.roll();
    const weak_spot found = announce_move(move, race, name);
    // A stun power of 10 gives 5 + 1 to 5, so 6 to 10 turns.
    const int stun = move.stun_power == 0 ? 0 : move.stun_power / 2 + randint(move.stun_power / 2);
    // Bare hands have no weight or to-hit bonus, so a random multiple of the player's level and
    // the move's min_level fill the places that a weapon's own figures take in melee.cpp.
    const int damage = melee_critical_hit(randint(10) * player.level, move.min_level, rolled);
    // A blow that will kill needs no side effects. The player's bonus counts in this test but is
    // left out of the result, because roll_damage adds it.
    if (damage + player.to_d >= victim.hp) return damage;

    if (found == weak_spot::groin) {
        message_show_formatted("%^s moans in agony!", name);
        // The groin hit sets its own duration, as its table row has no stun power, and faces only
        // a third of the usual resistance.
        try_to_stun(victim, name, random_between(8, 20), stun_resistance(race) / 3);
    } else if (found == weak_spot::ankle) {
        try_to_lame(victim, name);
    } else {
        try_to_stun(victim, name, stun, stun_resistance(race));
    }
    return damage;
}

}  // namespace duskmoor

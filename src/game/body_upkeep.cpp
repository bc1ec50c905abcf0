/*
 * Applies what a stretch of game time does to the character's body. wear_and_mend_body runs the
 * tolls in order, stops if one kills, and then refills mana and hit points from what is left;
 * run_down_timed_effects separately shortens the running effects. Both work on the global player,
 * and the tolls and the healing share the same tests for sunlight, a burning light and rock.
 */
#include "game/body_upkeep.h"

#include <algorithm>
#include <cstdint>

#include "base/messages.h"
#include "base/random/chance.h"
#include "game/pattern_effects.h"
#include "game/world_step.h"
#include "magic/player_damage.h"
#include "monsters/allies.h"
#include "monsters/turn/monster_turn.h"
#include "objects/inventory.h"
#include "objects/naming.h"
#include "player/hunger.h"
#include "player/tables/races.h"
#include "player/tables/stat_tables.h"
#include "player/timed_effects.h"
#include "world/activity.h"
#include "world/game_state.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

/// Below this much food the character starves.
constexpr int food_starving = 100;

/// A deeper cut does not close by itself.
constexpr int deepest_healing_cut = 1000;

bool is_scorched_by_sun() {
    return player_race_row().hurt_by_light && !player.has(object_flag::RES_LITE) &&
           !player.is(timed::invulnerable) && in_town() && is_daytime() &&
           cell_at(player_position()).has(grid_flag::glowing);
}

// Invulnerability is not asked about here: it stops the damage in suffer_own_light, but the
// message still appears and healing is still withheld.
bool is_scorched_by_own_light() {
    return player_race_row().hurt_by_light && !player.has(object_flag::RES_LITE) &&
           inventory[slot::light].is_any(light_source::phial, light_source::gem);
}

bool is_inside_rock() {
    // Bush is let off by name, so standing in it neither crushes nor prevents healing.
    return !grid_is_open(player_position()) && feature_at(player_position()) != terrain::bush;
}

void suffer_poison() {
    if (player.is(timed::poisoned)) harm_unless_invulnerable(1, "poison");
}

void suffer_sunlight() {
    if (!is_scorched_by_sun()) return;
    message_show("The sun's rays scorch your undead flesh!");
    damage_player(1, "sunlight");
}

void suffer_own_light() {
    if (!is_scorched_by_own_light()) return;
    const object& light = inventory[slot::light];
    message_show_formatted("The %s scorches your undead flesh!", short_object_name(light));
    harm_unless_invulnerable(1, "wielding " + build_object_name(light, article::with, name_detail::base));
}

/// Rock hurts a Spectre, but never kills it.
void suffer_rock() {
    if (!is_inside_rock() || player.is_any(timed::invulnerable, timed::incorporeal)) return;

    // A character of level 23 takes 23 / 5 + 1 = 5.
    const int damage = player.level / 5 + 1;
    if (!player.is(race_id::spectre)) {
        message_show("You are being crushed!");
        damage_player(damage, "solid rock");
    } else if (player.hp >= damage) {
        // At a damage of 5, a Spectre with 5 hit points is still hurt, while one with 4 is spared.
        message_show("Your body feels disrupted!");
        damage_player(damage, "density");
    }
}

void bleed() {
    const int cut = player.timed[timed::cut];
    // A cut of 100 costs 1 point, 101 costs 2 and 201 costs 3.
    if (cut > 0) harm_unless_invulnerable(cut > 200 ? 3 : cut > 100 ? 2 : 1, "a fatal wound");
}

void digest() {
    if (player.food >= food_gorged) {
        // A gorged character loses 100 at each call, without waiting for the tenth step.
        change_food_counter(player.food - 100);
    } else if (every_tenth_world_step()) {
        // REGEN with SLOW_DIGEST costs 40, SLOW_DIGEST alone 10, so the appetite stays above zero.
        int appetite = player.has(object_flag::REGEN) ? 50 : 20;
        if (player.has(object_flag::SLOW_DIGEST)) appetite -= 10;
        change_food_counter(player.food - appetite);
    }
}

void starve() {
    // Food of 45 gives 55 / 10 = 5 damage; from 91 to 99 the division gives 0.
    if (player.food < food_starving)
        harm_unless_invulnerable((food_starving - player.food) / 10, "starvation");
}

void faint_from_hunger() {
    // The roll comes last, so no chance is drawn for a character who is fed well enough or already
    // paralyzed.
    if (player.food >= food_weak || player.is(timed::paralyzed) || !one_in(10)) return;
    message_show("You faint from the lack of food.");
    interrupt_activity(search_mode::stop);
    extend_timed(timed::paralyzed, randint(5));
}

// The order counts: digest runs before starve and faint_from_hunger, which therefore judge the
// lowered food, and the Pattern comes last because it may move the player away from the grid that
// the others look at.
constexpr void (*tolls[])() = {suffer_poison, suffer_sunlight, suffer_own_light,  suffer_rock,     bleed,
                               digest,        starve,          faint_from_hunger, feel_the_pattern};

// A fed character with REGEN who rests gets 197 * 2 * 2 = 788. Starvation gives 0, which doubling
// leaves at 0, and the Pattern cancels only the doubling for REGEN.
int regeneration_rate(bool on_pattern) {
    int rate = player.food >= food_hungry     ? 197
               : player.food >= food_weak     ? 98
               : player.food >= food_starving ? 33
                                              : 0;
    if (player.has(object_flag::REGEN) && !on_pattern) rate *= 2;
    if (player.searching || rest_counter != 0) rate *= 2;
    return rate;
}

/// Adds 65536ths of a point to a pool, and tells whether its whole points changed.
bool refill(int& points, int& fraction, int maximum, std::int64_t gain) {
    constexpr int one_point = 0x10000;

    const int before = points;
    // A gain of 21142 on a fraction of 50000 makes 71142: one whole point, with 5606 carried over
    // to the next call.
    const std::int64_t total = gain + fraction;
    points = static_cast<int>(std::min<std::int64_t>(points + total / one_point, maximum));
    // A full pool drops its remainder, so no hidden part of a point is waiting when it is next
    // drained.
    fraction = points == maximum ? 0 : static_cast<int>(total % one_point);
    return points != before;
}

void run_down(std::initializer_list<timed> effects, int steps = 1) {
    for (const timed effect : effects) {
        if (player.is(effect)) shorten_timed(effect, steps);
    }
}

}  // namespace

void harm_unless_invulnerable(int damage, std::string_view cause) {
    if (!player.is(timed::invulnerable)) damage_player(damage, cause);
}

void hp_recovery_tick(int rate) {
    // The fixed 1442 is added even at rate 0, which still yields a point in about 46 calls. The
    // product is formed in 64 bits so that a large maximum cannot overflow an int.
    if (refill(player.hp, player.hp_frac, player.max_hp, std::int64_t{rate} * player.max_hp + 1442))
        request(REDRAW_HP, WINDOW_CHARACTER);
}

void mana_recovery_tick(int rate) {
    if (refill(player.mana, player.mana_frac, player.max_mana, std::int64_t{rate} * player.max_mana + 524))
        request(REDRAW_MANA, WINDOW_CHARACTER);
}

void wear_and_mend_body() {
    // Judged before the Pattern has a chance to move the player.
    const bool on_pattern = is_pattern(feature_at(player_position()));
    const bool place_forbids_healing =
        on_pattern || is_inside_rock() || is_scorched_by_sun() || is_scorched_by_own_light();

    for (const auto toll : tolls) {
        toll();
        // Death ends the work at once: no later toll strikes, and nothing is refilled.
        if (player_is_dead) return;
    }

    // Worked out after the tolls, so it uses the food left by digest, but the Pattern flag from
    // before them.
    const int rate = regeneration_rate(on_pattern);
    const int upkeep = ally_upkeep_percent(pet_count, pet_level_sum);
    // Allies slow mana only: an upkeep of 40 percent turns a rate of 197 into 118.
    if (player.mana < player.max_mana) mana_recovery_tick(rate * (100 - upkeep) / 100);
    // Poison or a cut lowers the rate to 0, leaving just the fixed gain, whereas a forbidding
    // place skips the healing altogether.
    if (player.hp < player.max_hp && !place_forbids_healing)
        hp_recovery_tick(player.is_any(timed::poisoned, timed::cut) ? 0 : rate);
}

void run_down_timed_effects() {
    using enum timed;

    patron_reward_given = false;
    run_down({hallucinating,       blind,        seeing_invisible, psychic,     seeing_infrared,
              paralyzed,           confused,     terrified,        hastened,    slowed,
              protected_from_evil, invulnerable, incorporeal,      heroic,      raging,
              anti_magical,        blessed,      shielded,         resist_acid, resist_elec,
              resist_fire,         resist_cold,  resist_poison});

    // A table value of 4 takes 5 steps off poison, stunning and cuts; the effects above lose one
    // step each.
    const int recovery = 1 + recovery_table.of(stat_id::constitution);
    run_down({poisoned, stunned}, recovery);
    // A cut of 1000 still shrinks, while one of 1001 stays as it is.
    if (player.timed[cut] <= deepest_healing_cut) run_down({cut}, recovery);
}

}  // namespace duskmoor

/*
 * Holds the corruptions that strike at random, one table row each: the cause, the odds, the
 * function that carries out the fit, and the abilities that ward it off. `roll_corruption_fits`
 * gives every row whose corruption the player has its own roll, while `suffer_corruption_fit`
 * forces one corruption's row without a roll. Both pass through `suffer`, which checks the wards,
 * interrupts the player if the fit is a sudden one, and then calls the strike function. The strike
 * functions act straight on the shared player, inventory and level, so an early fit can change
 * what a later row finds.
 */
#include "game/corruption_fits.h"

#include <algorithm>

#include "base/input/read_key.h"
#include "base/messages.h"
#include "base/random/chance.h"
#include "game/gear_upkeep.h"
#include "magic/effects/lighting.h"
#include "magic/effects/recovery.h"
#include "magic/effects/wild_magic.h"
#include "magic/player_damage.h"
#include "magic/projection/aimed.h"
#include "magic/projection/nearby.h"
#include "magic/stat_changes.h"
#include "magic/teleport.h"
#include "monsters/monster_list.h"
#include "monsters/summon_type.h"
#include "monsters/summoning.h"
#include "objects/inventory.h"
#include "player/corruptions.h"
#include "player/hunger.h"
#include "player/polymorph.h"
#include "player/targeting.h"
#include "player/timed_effects.h"
#include "world/activity.h"
#include "world/game_state.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

void go_berserk() {
    message_show("RAAAAGHH!");
    message_show("You feel a fit of rage coming over you!");
    extend_timed(timed::raging, 10 + randint(player.level));
}

/// The fear comes without its usual announcement.
void lose_nerve() {
    // Heroism or rage shuts the fear out. The return comes before the interruption, which is why
    // the row in the table is `quiet` and the interruption is made here.
    if (player.is_any(timed::heroic, timed::raging)) return;
    interrupt_activity();
    message_show("It's so dark... so scary!");
    request(REDRAW_AFRAID);
    // The counter is written directly, so the redraw has to be requested by hand and the limit
    // applied here. With 30 turns left and a roll of 20 the counter becomes 50, or the limit if
    // that is lower.
    player.timed[timed::terrified] =
        std::min(player.timed[timed::terrified] + random_between(14, 39), timed_effect_limit);
}

void slip_through_space() {
    // Someone who can teleport at will is left alone, without a message or an interruption.
    if (player.has(corruption::teleport_at_will)) return;
    interrupt_activity();
    message_show("Your position suddenly seems very uncertain...");
    teleport_player_by_distance(40);
}

void lose_memory() {
    request(REDRAW_STATUS_LINE);
    message_show("You feel a little confused...!");
    // One fit in twenty moves the player instead and returns at once, so no confusion or
    // hallucination is added on that path.
    if (one_in(20)) return wake_elsewhere();

    extend_timed(timed::confused, random_between(15, 34));
    // Rolled only after the move was ruled out, so about 19 fits in 60 bring hallucinations as
    // well as confusion.
    if (one_in(3)) {
        message_show("Your mind is playing tricks on you!");
        extend_timed(timed::hallucinating, random_between(150, 299));
    }
}

void hallucinate() {
    request(REDRAW_STATUS_LINE);
    extend_timed(timed::hallucinating, random_between(20, 69));
}

void vent_brimstone() {
    message_show("Clouds of brimstone well up around you.");
    aim_ball(effect_type::poison, direction::none, player.level, 3);
}

// Makes one summoning attempt, allied once in `friendly_one_in` times and ordinary otherwise. With
// 6, as for demons, one attempt in six is for an ally. If nothing comes the fit passes unnoticed,
// so the interruption waits for the result and the rows that use this are `quiet`.
void attract(summon_type kind, int friendly_one_in, std::string_view message) {
    const bool came = one_in(friendly_one_in)
                          ? summon_allied_kind_near(player_position(), current_depth, kind, true)
                          : summon_kind_near(player_position(), current_depth, kind);
    if (!came) return;
    interrupt_activity();
    message_show(message);
}

void attract_demon() { attract(summon_type::demon, 6, "You have attracted a demon!"); }
void attract_animal() { attract(summon_type::animal, 3, "You have attracted an animal!"); }
void attract_dragon() { attract(summon_type::dragon, 5, "You have attracted a dragon!"); }

void release_magic() {
    message_show("Magical energy flows through you! You must release it!");
    input_flush_request();
    // Refusing to give a direction does not hold the magic back: the empty answer becomes
    // `direction::none` and the ball goes off regardless.
    const direction way = ask_aim_direction_retarget().value_or(direction::none);
    aim_ball(effect_type::mana, way, 2 * player.level, 3);
}

// Haste and slowness cancel rather than run side by side. A hastened player who swings toward
// slowness only loses the haste, whatever was left of it; the next such swing is the one that
// slows.
void swing_toward(timed effect, timed opposite) {
    if (player.is(opposite)) {
        end_timed(opposite);
    } else {
        extend_timed(effect, random_between(11, 40));
    }
}

void swing_speed() {
    if (one_in(2)) {
        message_show("You feel less energetic.");
        swing_toward(timed::slowed, timed::hastened);
    } else {
        message_show("You feel more energetic.");
        swing_toward(timed::hastened, timed::slowed);
    }
}

void banish_company() {
    message_show("You suddenly feel almost lonely.");
    teleport_away_in_view(100);
}

void feed_on_light() {
    message_show("A shadow passes over you.");
    // Must look at the grid before `darken_surroundings` below has its turn at the light.
    if (cell_at(player_position()).has(grid_flag::glowing)) change_hit_points_with_message(10);

    object& light = inventory[slot::light];
    if (light.burns_fuel() && light.pval > 0) {
        // The healing is taken from the fuel before it is halved. Fuel of 5000 gives 250 hit
        // points and leaves 2500; fuel of 15 gives 0 by integer division, yet still drops to 7.
        change_hit_points_with_message(light.pval / 20);
        light.pval /= 2;
        message_show("You absorb energy from your light!");
        notice_light_fuel(light);
    }
    // Outside both conditions, so the darkness falls even when there was no light to feed on.
    darken_surroundings(50, 10);
}

void leak_chaos() {
    message_show("You feel the world warping around you!");
    aim_ball(effect_type::chaos, direction::none, player.level, 8);
}

void grow_more_normal() { remove_random_corruption(); }

void fade() {
    message_show("You feel insubstantial!");
    extend_timed(timed::incorporeal, player.level / 2 + randint(player.level / 2));
}

void waste_away() {
    const stat_id stat = random_element(all_stats);
    // The stat is drawn before the check and no other is tried, so each sustained stat makes the
    // whole fit that much less likely to do harm.
    if (player.sustains(stat)) return;

    interrupt_activity();
    message_show("You can feel yourself wasting away!");
    const int amount = random_between(7, 12);
    lower_stat(stat, amount, one_in(3) ? stat_loss::permanent : stat_loss::restorable);
}

void let_mind_wander() {
    // Read once up front, since the same answer picks both the message and the new counter: the
    // fit switches the state off if it is on, and on for `player.level` otherwise.
    const bool was_psychic = player.is(timed::psychic);
    message_show(was_psychic ? "Your mind feels cloudy!" : "Your mind expands!");
    change_timed_counter(timed::psychic, was_psychic ? 0 : player.level);
}

void vomit() {
    message_show("Your stomach roils, and you lose your lunch!");
    change_food_counter(food_hungry);
}

// The bounds are exclusive: 100 still reads "You feel terrified!" and 101 is the first to terrify
// utterly, while 5 counts as lonely and 6 as almost safe.
std::string_view foreboding(int danger) {
    if (danger > 100) return "You feel utterly terrified!";
    if (danger > 50) return "You feel terrified!";
    if (danger > 20) return "You feel very worried!";
    if (danger > 10) return "You feel paranoid!";
    return danger > 5 ? "You feel almost safe." : "You feel lonely.";
}

void sense_danger() {
    int danger = 0;
    // Each monster adds how far its level exceeds the player's, plus one. At player level 25 a
    // level 30 monster adds 6, a level 25 one adds 1 and a level 10 one adds 0, so weak monsters
    // never offset strong ones.
    for (const monster& creature : live_monsters())
        danger += std::max(race_of(creature).level - player.level + 1, 0);
    message_show(foreboding(danger));
}

void become_invincible() {
    message_show("You feel invincible!");
    extend_timed(timed::invulnerable, random_between(9, 16));
}

void turn_mana_to_health() {
    // Limited both by the wounds and by the mana at hand: with 40 of 100 hit points and 25 mana,
    // 25 points change hands. At full health or without mana the amount is 0 and nothing is said.
    const int amount = std::min(player.max_hp - player.hp, player.mana);
    if (amount <= 0) return;
    change_hit_points_with_message(amount);
    player.mana -= amount;
    request(REDRAW_MANA);
}

void turn_health_to_mana() {
    // Capped by the current hit points, so the amount asked of the player never exceeds what is
    // there. With 30 mana lacking and 50 hit points, 30 is taken.
    const int amount = std::min(player.max_mana - player.mana, player.hp);
    if (amount <= 0) return;
    player.mana += amount;
    request(REDRAW_MANA);
    damage_player(amount, "blood rushing to the head");
}

/// Even a cursed weapon is dropped.
void stumble() {
    message_show("You trip over your own feet!");
    damage_player(randint(player.weight / 6), "tripping");
    // The fall itself can kill, so death is checked before the weapon is touched. An empty hand
    // ends the fit here too.
    if (player_is_dead || inventory[slot::weapon].empty()) return;
    message_show("You drop your weapon!");
    drop_pack_item(slot::weapon, 1);
}

/// Whether a fit always interrupts the player. Some of the others do once something has come of them.
enum class onset { sudden, quiet };

struct fit {
    corruption cause;
    // The fit strikes once in this many rolls on average, so a larger number means a rarer fit.
    int rarity;
    void (*strike)();
    onset manner;
    // Having any one of these abilities is enough to stop the fit. Rows that leave it out get an
    // empty set.
    object_flags warded_by;
};

using enum object_flag;
using enum onset;

// A new fit needs only a row here. Order matters a little: `normality` can remove a corruption
// before the rows below it are tested, and a fit that kills silences all that follow.
constexpr fit fits[] = {
    {corruption::berserk_fits, 3000, go_berserk, sudden},
    {corruption::cowardice, 3000, lose_nerve, quiet, RES_FEAR},
    {corruption::random_teleport, 5000, slip_through_space, quiet, {RES_NEXUS, NO_TELE}},
    {corruption::amnesia, 6400, lose_memory, sudden, {RES_CHAOS, RES_CONF}},
    {corruption::hallucination, 6400, hallucinate, sudden, RES_CHAOS},
    {corruption::brimstone, 3000, vent_brimstone, sudden},
    {corruption::attract_demons, 6666, attract_demon, quiet, NO_MAGIC},
    {corruption::uncontrolled_magic, 9000, release_magic, sudden, NO_MAGIC},
    {corruption::speed_swings, 6000, swing_speed, sudden},
    {corruption::vanish_monsters, 9000, banish_company, sudden},
    {corruption::feed_on_light, 3000, feed_on_light, quiet},
    {corruption::attract_animals, 7000, attract_animal, quiet, NO_MAGIC},
    {corruption::raw_chaos, 8000, leak_chaos, sudden, NO_MAGIC},
    {corruption::normality, 5000, grow_more_normal, quiet},
    {corruption::fading, 3000, fade, sudden, NO_MAGIC},
    {corruption::chaotic_wounds, 3000, reshape_wounds, quiet},
    {corruption::wasting, 3000, waste_away, quiet},
    {corruption::attract_dragons, 3000, attract_dragon, quiet, NO_MAGIC},
    {corruption::wandering_mind, 3000, let_mind_wander, quiet, NO_MAGIC},
    {corruption::nausea, 9000, vomit, sudden, SLOW_DIGEST},
    {corruption::sense_miracles, 12000, request_new_level, quiet, NO_MAGIC},
    {corruption::warning, 1000, sense_danger, quiet},
    {corruption::invulnerability_fits, 5000, become_invincible, sudden, NO_MAGIC},
    {corruption::mana_to_health, 2000, turn_mana_to_health, quiet},
    {corruption::health_to_mana, 4000, turn_health_to_mana, quiet, NO_MAGIC},
    {corruption::stumbling, 10000, stumble, sudden},
};

// The wards come first, so a fit that is held off neither disturbs the player nor prints anything.
void suffer(const fit& attack) {
    if (player.abilities.has_any(attack.warded_by)) return;
    if (attack.manner == sudden) interrupt_activity();
    attack.strike();
}

}  // namespace

void roll_corruption_fits() {
    if (player.corruptions.none()) return;
    for (const fit& attack : fits) {
        // The corruption and the player's life are tested anew at each row, because an earlier
        // strike may have ended either. The roll comes last, so random numbers are drawn only for
        // fits that could happen. Several fits may strike in one call.
        if (player.has(attack.cause) && !player_is_dead && one_in(attack.rarity)) suffer(attack);
    }
}

// Neither the odds nor possession of the corruption is checked, only the wards in `suffer`. A
// corruption without a row does nothing.
void suffer_corruption_fit(corruption which) {
    for (const fit& attack : fits) {
        if (attack.cause == which) suffer(attack);
    }
}

}  // namespace duskmoor

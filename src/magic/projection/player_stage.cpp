/*
 * Applies a projection to the player. apply_projection_to_player finds the rule for the effect
 * type, wraps the capped and distance-scaled damage in a player_hit and calls the rule's function.
 * That function adjusts the damage for resistances, adds its side effects and usually ends in
 * hurt. Order matters within each function, because side effects read the damage as it stands at
 * that point, before or after softening. An effect type missing from the table does nothing to the
 * player.
 */
#include "magic/projection/stages.h"

#include <algorithm>

#include "base/messages.h"
#include "base/random/chance.h"
#include "magic/effects/recovery.h"
#include "magic/item_damage.h"
#include "magic/player_damage.h"
#include "magic/stat_changes.h"
#include "magic/teleport.h"
#include "player/corruptions.h"
#include "player/experience.h"
#include "player/polymorph.h"
#include "player/stats.h"
#include "player/tables/races.h"
#include "player/timed_effects.h"

namespace duskmoor {
namespace {

using enum object_flag;

/// An effect on its way into the player.
struct player_hit {
    // Mutable on purpose: softening and doubling change it in place, and hurt deals whatever is
    // left.
    int damage;
    // Held by reference, so a player_hit must not outlive the call that created it.
    const attacker_note& attacker;

    void hurt() const { damage_player(damage, attacker.name); }

    /// Leaves `times` / 7 to `times` / 12 of the damage.
    void soften(int times) { damage = damage * times / random_between(7, 12); }

    /// Softens the damage if the player has the resistance, and tells whether he has.
    bool resisted_by(object_flag resistance, int times = 6) {
        // With the default of 6, 60 damage becomes 360 / 7 = 51 at most and 360 / 12 = 30 at
        // least. A smaller `times` protects better.
        if (player.has(resistance)) soften(times);
        return player.has(resistance);
    }
};

// Indexed by stat_id, so the order of the words must follow the order of the stats.
constexpr enum_array<stat_id, std::string_view, stat_count> aged_words{
    {"strong", "bright", "wise", "agile", "hale", "beautiful"}};

void stun_unless_resistant(int most) {
    if (!player.has(RES_SOUND)) extend_timed(timed::stunned, randint(most));
}

// The bound grows with the damage and levels off without a jump: 30 gives 15, 90 gives 35, and
// anything above stays at 35.
void stun_by_blast(int damage) { stun_unless_resistant(damage <= 90 ? damage / 3 + 5 : 35); }

void break_potions(int percent) { ruin_pack_items(item_hurt_by_cold, percent); }

void slow_briefly() { extend_timed(timed::slowed, random_between(4, 7)); }

void dazzle() {
    if (!player.is(timed::blind) && !player.has(RES_BLIND)) extend_timed(timed::blind, random_between(3, 7));
}

// Takes a share of experience plus a flat amount: about 2% without HOLD_LIFE, about 0.2% with it,
// and then only a quarter of the time. The division comes first, so 12345 experience without
// HOLD_LIFE loses 123 * 2 = 246 plus unheld_loss, and below 100 only the flat part remains.
void drain_life(int unheld_loss, int held_loss) {
    if (!player.has(HOLD_LIFE)) {
        message_show("You feel your life draining away!");
        drain_experience(player.exp / 100 * 2 + unheld_loss);
    } else if (percent_chance(75)) {
        message_show("You keep hold of your life force!");
    } else {
        message_show("You feel your life slipping away!");
        drain_experience(player.exp / 1000 * 2 + held_loss);
    }
}

// Gives 0, 1 or 2, as the lasting and the temporary resistance stack.
int poison_resistances() { return int{player.has(RES_POIS)} + int{player.is(timed::resist_poison)}; }

void pure_damage(player_hit& hit) { hit.hurt(); }

// Adapts a damage function that takes an amount and a name to the signature the rule table needs.
// As the function is a template argument, each instance is a plain function pointer.
template <void (*Element)(int, std::string_view)>
void element(player_hit& hit) {
    Element(hit.damage, hit.attacker.name);
}

void poison(player_hit& hit) {
    const int resistances = poison_resistances();
    // Each resistance leaves a third, rounded up: 100 becomes 34, then 12, and 1 stays 1.
    for (int i = 0; i < resistances; ++i) hit.damage = (hit.damage + 2) / 3;
    if (resistances == 0 && one_in(16)) lower_stat_unless_sustained(stat_id::constitution);
    hit.hurt();
    if (resistances == 0) extend_timed(timed::poisoned, 10 + random_below(hit.damage));
}

void radiation(player_hit& hit) {
    const int resistances = poison_resistances();
    // Each resistance leaves two fifths, rounded to the nearest: 100 becomes 40, then 16.
    for (int i = 0; i < resistances; ++i) hit.damage = (2 * hit.damage + 2) / 5;
    hit.hurt();
    // A single source of poison resistance is enough to prevent all the side effects below.
    if (resistances > 0) return;
    extend_timed(timed::poisoned, 10 + random_below(hit.damage));
    // Works out at one hit in twenty for a change of form and three in twenty for a swap of stats.
    if (one_in(5)) {
        message_show("You undergo a freakish metamorphosis!");
        if (one_in(4)) {
            change_player_form();
        } else {
            swap_two_stats();
        }
    }
    if (one_in(6)) ruin_pack_items(item_hurt_by_acid, 2);
}

void plasma(player_hit& hit) {
    hit.hurt();
    // Grows to 35 at 40 damage and stays there; 20 damage gives a bound of 20.
    stun_unless_resistant(hit.damage <= 40 ? hit.damage * 3 / 4 + 5 : 35);
    if (!player.has(RES_FIRE) && !player.is(timed::resist_fire) && !player.has(IM_FIRE))
        ruin_pack_items(item_hurt_by_fire, 3);
}

void water(player_hit& hit) {
    stun_unless_resistant(40);
    if (!player.has(RES_CONF)) extend_timed(timed::confused, random_between(6, 10));
    if (one_in(5)) break_potions(3);
    hit.hurt();
}

void light(player_hit& hit) {
    if (!hit.resisted_by(RES_LITE, 4)) dazzle();
    // Doubling follows the softening, so a vulnerable race still gains from RES_LITE: 100 becomes
    // 33 to 57, then 66 to 114.
    if (player_race_row().hurt_by_light) {
        hit.damage *= 2;
        message_show("The light scorches your flesh!");
    }
    hit.hurt();
    if (player.is(timed::incorporeal)) {
        // The timer is cleared directly, after the damage has landed, so the updates that depend
        // on the form are requested here.
        player.timed[timed::incorporeal] = 0;
        message_show("The light forces you out of your incorporeal shadow form.");
        request(UPDATE_BONUSES, UPDATE_MONSTERS, REDRAW_MAP, WINDOW_OVERHEAD);
    }
}

void darkness(player_hit& hit) {
    // A race hurt by light takes nothing from darkness, but only if it also has RES_DARK;
    // otherwise it is treated like the rest.
    if (player.has(RES_DARK) && player_race_row().hurt_by_light) {
        hit.damage = 0;
    } else if (!hit.resisted_by(RES_DARK, 4)) {
        dazzle();
    }
    // Darkness heals an incorporeal player by what remains after resistance, though he may still
    // be dazzled above.
    if (player.is(timed::incorporeal)) {
        change_hit_points_with_message(hit.damage);
    } else {
        hit.hurt();
    }
}

void shards(player_hit& hit) {
    const bool resisted = hit.resisted_by(RES_SHARDS);
    if (!resisted) extend_timed(timed::cut, hit.damage);
    // A resistant player still risks his potions one time in thirteen. The roll is made only when
    // he resisted.
    if (!resisted || one_in(13)) break_potions(2);
    hit.hurt();
}

void shard_ball(player_hit& hit) {
    stun_unless_resistant(20);
    const bool resisted = player.has(RES_SHARDS);
    if (resisted) {
        // A fixed half instead of the random softening that plain shards use.
        hit.damage /= 2;
    } else {
        extend_timed(timed::cut, hit.damage / 2);
    }
    if (!resisted || one_in(12)) break_potions(3);
    hit.hurt();
}

void sound_wave(player_hit& hit) {
    stun_by_blast(hit.damage);
    if (!hit.resisted_by(RES_SOUND, 5) || one_in(13)) break_potions(2);
    hit.hurt();
}

void confusion(player_hit& hit) {
    if (!hit.resisted_by(RES_CONF, 5)) extend_timed(timed::confused, random_between(11, 30));
    hit.hurt();
}

void force(player_hit& hit) {
    stun_unless_resistant(20);
    hit.hurt();
}

void inertia(player_hit& hit) {
    slow_briefly();
    hit.hurt();
}

void meteor(player_hit& hit) {
    hit.hurt();
    // RES_SHARDS spares the pack entirely twelve times in thirteen, from the fire as well as from
    // the shattering.
    if (player.has(RES_SHARDS) && !one_in(13)) return;
    if (!player.has(IM_FIRE)) ruin_pack_items(item_hurt_by_fire, 2);
    break_potions(2);
}

void ice(player_hit& hit) {
    // Damage goes through the cold handler in place of hurt, so calling hurt as well would strike
    // twice.
    cold_hits_player(hit.damage, hit.attacker.name);
    if (!player.has(RES_SHARDS)) extend_timed(timed::cut, dice{5, 8}.roll());
    stun_unless_resistant(15);
    if ((player.has(RES_COLD) || player.is(timed::resist_cold)) && !one_in(12)) return;
    if (!player.has(IM_COLD)) break_potions(3);
}

void chaos(player_hit& hit) {
    const bool resisted = hit.resisted_by(RES_CHAOS);
    if (!player.has(RES_CONF)) extend_timed(timed::confused, random_between(10, 29));
    if (!resisted) {
        extend_timed(timed::hallucinating, randint(10));
        if (one_in(3)) {
            message_show("Your body is twisted by chaos!");
            add_random_corruption();
        }
        // Needs both RES_CHAOS and RES_NETHER to be missing, and costs far more flat experience
        // than nether does.
        if (!player.has(RES_NETHER)) drain_life(5000, 500);
    }
    if (!resisted || one_in(9)) {
        ruin_pack_items(item_hurt_by_lightning, 2);
        ruin_pack_items(item_hurt_by_fire, 2);
    }
    hit.hurt();
}

void nether(player_hit& hit) {
    const bool feeds_on_it = player.is(race_id::spectre);
    // For a spectre with the resistance the factor drops to 1, so 84 becomes 7 to 12 and the
    // healing below is only 1 to 3. Without it the full 84 heals 21, but the life drain applies to
    // a spectre too.
    if (!hit.resisted_by(RES_NETHER, feeds_on_it ? 1 : 6)) drain_life(200, 200);
    if (!feeds_on_it) return hit.hurt();
    message_show("You feel invigorated!");
    change_hit_points_with_message(hit.damage / 4);
}

void disenchantment(player_hit& hit) {
    if (!hit.resisted_by(RES_DISEN)) disenchant_random_equipment();
    hit.hurt();
}

void scramble_by_nexus(position caster) {
    // Of seven equal outcomes, three are a long teleport and two bring the player to the caster.
    // The saving throw guards only the last two, the level change and the swapped stats.
    const int roll = random_below(7);
    if (roll <= 2) return teleport_player_by_distance(200);
    if (roll <= 4) return teleport_player_near_grid(caster);
    if (player_saves()) return;
    if (roll == 5) return teleport_to_adjacent_level();
    message_show("Your body starts to scramble...");
    swap_two_stats();
}

void nexus(player_hit& hit) {
    if (!hit.resisted_by(RES_NEXUS)) scramble_by_nexus(hit.attacker.at);
    hit.hurt();
}

void age_stat(stat_id stat) {
    // Cuts a quarter but never goes below the floor: 16 becomes 12, unless lowest_stat is higher.
    player.stat_cur[stat] = std::max(player.stat_cur[stat] * 3 / 4, lowest_stat);
    request(UPDATE_BONUSES);
}

void turn_back_the_clock() {
    // Half the rolls cost experience, four in ten age one random stat, and one in ten ages them
    // all.
    const int roll = random_below(10);
    if (roll <= 4) {
        message_show("You feel life has clocked back.");
        drain_experience(player.exp / 100 * 2 + 100);
    } else if (roll <= 8) {
        const stat_id stat = random_element(all_stats);
        message_show_formatted("You're not as %s as you used to be...", aged_words[stat]);
        age_stat(stat);
    } else {
        message_show("You're not as powerful as you used to be...");
        for (const stat_id stat : all_stats) age_stat(stat);
    }
}

void time_warp(player_hit& hit) {
    // The corruption replaces the ageing altogether and also reduces the damage.
    if (player.has(corruption::time_protection)) {
        hit.soften(4);
        message_show("You feel as if time is passing you by.");
    } else {
        turn_back_the_clock();
    }
    hit.hurt();
}

void gravity(player_hit& hit) {
    message_show("Gravity warps around you.");
    // The player is moved before the damage is dealt, so slowing, stunning and hurting find him at
    // his new place.
    teleport_player_by_distance(5);
    if (player.has(FEATHER)) {
        // FEATHER leaves two thirds, 90 becoming 60, and prevents the slowing and the stun.
        hit.damage = hit.damage * 2 / 3;
    } else {
        slow_briefly();
        stun_by_blast(hit.damage);
    }
    if (!player.has(FEATHER) || one_in(13)) break_potions(2);
    hit.hurt();
}

void heal(player_hit& hit) { change_hit_points_with_message(hit.damage); }

void haste(player_hit&) { extend_timed(timed::hastened, randint(5)); }

void slow(player_hit&) { slow_briefly(); }

// The damage serves as the length of the paralysis; no hit points are lost.
void put_to_sleep(player_hit& hit) {
    if (!player.has(FREE_ACT)) extend_timed(timed::paralyzed, hit.damage);
}

/// Holy fire and hellfire spare the students of one realm and hate those of its opposite.
template <realm_id Spared, realm_id Hated>
void partisan_fire(player_hit& hit) {
    // Checked first, so a player with both realms gets the halved damage.
    if (player.has(Spared)) {
        hit.damage /= 2;
    } else if (player.has(Hated)) {
        hit.damage *= 2;
    }
    hit.hurt();
}

// Links an effect type to its function. The text is shown only to a blind player.
struct player_rule {
    effect_type type;
    std::string_view felt_when_blind;
    void (*apply)(player_hit& hit);
};

// Searched from the top for the first match, so a second row for the same type would never be
// reached.
constexpr player_rule rules[] = {
    {effect_type::lightning, "You are hit by lightning!", element<lightning_hits_player>},
    {effect_type::poison, "You are hit by poison!", poison},
    {effect_type::acid, "You are hit by acid!", element<acid_hits_player>},
    {effect_type::cold, "You are hit by cold!", element<cold_hits_player>},
    {effect_type::fire, "You are hit by fire!", element<fire_hits_player>},
    {effect_type::magic_missile, "You are hit by something!", pure_damage},
    {effect_type::arrow, "You are hit by something sharp!", pure_damage},
    {effect_type::plasma, "You are hit by something *HOT*!", plasma},
    {effect_type::water, "You are hit by something wet!", water},
    {effect_type::light, "You are hit by something!", light},
    {effect_type::darkness, "You are hit by something!", darkness},
    {effect_type::shards, "You are hit by something sharp!", shards},
    {effect_type::sound, "You are hit by a loud noise!", sound_wave},
    {effect_type::confusion, "You are hit by something puzzling!", confusion},
    {effect_type::force, "You are hit by kinetic force!", force},
    {effect_type::inertia, "You are hit by something slow!", inertia},
    {effect_type::mana, "You are hit by an aura of magic!", pure_damage},
    {effect_type::meteor, "Something falls from the sky on you!", meteor},
    {effect_type::ice, "You are hit by something sharp and cold!", ice},
    {effect_type::chaos, "You are hit by a wave of anarchy!", chaos},
    {effect_type::nether, "You are hit by nether forces!", nether},
    {effect_type::disenchantment, "You are hit by something static!", disenchantment},
    {effect_type::nexus, "You are hit by something strange!", nexus},
    {effect_type::time, "You are hit by a blast from the past!", time_warp},
    {effect_type::gravity, "You are hit by something heavy!", gravity},
    {effect_type::heal, "You are hit by something invigorating!", heal},
    {effect_type::haste, "You are hit by something!", haste},
    {effect_type::slow, "You are hit by something slow!", slow},
    {effect_type::sleep, "You fall asleep!", put_to_sleep},
    {effect_type::shard_ball, "You are hit by shards!", shard_ball},
    {effect_type::radiation, "You are hit by radiation!", radiation},
    {effect_type::holy_fire, "You are hit by something!", partisan_fire<realm_id::miracles, realm_id::death>},
    {effect_type::hellfire, "You are hit by something!", partisan_fire<realm_id::death, realm_id::miracles>},
    {effect_type::disintegration, "You are hit by pure energy!", pure_damage},
};

}  // namespace

void apply_projection_to_player(const attacker_note& attacker, effect_type type, int damage, int ring) {
    const auto* const rule = std::ranges::find(rules, type, &player_rule::type);
    if (rule == std::end(rules)) return;
    // Asked before the rule runs, because light and darkness can blind the player themselves.
    if (player.is(timed::blind)) message_show(rule->felt_when_blind);
    // The cap applies to the raw damage before the ring reduces it, so an oversized blast still
    // weakens away from its centre.
    player_hit hit{damage_at_ring(std::min(damage, player_projection_damage_cap), ring), attacker};
    rule->apply(hit);
}

}  // namespace duskmoor

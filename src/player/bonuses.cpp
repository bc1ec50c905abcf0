/*
 * Rebuilds the character's derived figures from the bottom up and leaves them in the player
 * record. Nature, corruptions, equipment, natural armour and timed effects are piled up first; the
 * stats are settled next, and speed and the stat tables' bonuses are worked out from them. Changes
 * in stats, armour, speed, senses and light are turned into requests. The light radius is worked
 * out separately, from the worn items and the finished abilities.
 */
#include "player/bonuses.h"

#include <algorithm>

#include "base/options.h"
#include "objects/inventory.h"
#include "objects/knowledge.h"
#include "player/hunger.h"
#include "player/innate_gifts.h"
#include "player/pending_work.h"
#include "player/stats.h"
#include "player/tables/classes.h"
#include "player/tables/races.h"
#include "player/tables/stat_tables.h"
#include "player/timed_effects.h"
#include "player/weapon_handling.h"
#include "world/activity.h"
#include "world/game_state.h"

namespace duskmoor {
namespace {

using enum object_flag;

/// The flags of a worn item that become abilities of its wearer.
// clang-format off
constexpr object_flags ability_flags{
    IM_ACID, IM_ELEC, IM_FIRE, IM_COLD,
    RES_ACID, RES_ELEC, RES_FIRE, RES_COLD, RES_POIS, RES_CONF, RES_SOUND, RES_LITE,
    RES_DARK, RES_CHAOS, RES_DISEN, RES_SHARDS, RES_NEXUS, RES_BLIND, RES_NETHER, RES_FEAR,
    SUST_STR, SUST_INT, SUST_WIS, SUST_DEX, SUST_CON, SUST_CHA,
    REFLECT, SH_FIRE, SH_ELEC, NO_MAGIC, NO_TELE, AGGRAVATE, TELEPORT, DRAIN_EXP, FEATHER, LITE,
    FREE_ACT, SEE_INVIS, REGEN, HOLD_LIFE, TELEPATHY, SLOW_DIGEST, BLESSED, XTRA_MIGHT, IMPACT,
};
// clang-format on

/// The abilities that decide which monsters the player perceives.
constexpr object_flags monster_senses{TELEPATHY, SEE_INVIS};

// A floor, not a bonus: a saving throw that is already better stays as it is.
constexpr int anti_magic_saving_throw = 95;

/// An item of wraith form keeps its wearer incorporeal for at least this long.
constexpr int wraith_item_turns = 20;

struct timed_bonus {
    timed effect;
    int to_h = 0;
    int to_a = 0;
    int speed = 0;
    int infravision = 0;
    object_flags abilities{};
};

// Rows of active effects add up without regard to each other: hastened and slowed cancel out, and
// heroic with raging gives 36 to hit. Stunning is left out because its penalty depends on its
// grade.
constexpr timed_bonus timed_bonuses[] = {
    {.effect = timed::hastened, .speed = 10},
    {.effect = timed::slowed, .speed = -10},
    {.effect = timed::invulnerable, .to_a = 100},
    {.effect = timed::heroic, .to_h = 12, .abilities = RES_FEAR},
    {.effect = timed::raging, .to_h = 24, .to_a = -10, .abilities = RES_FEAR},
    {.effect = timed::shielded, .to_a = 50},
    {.effect = timed::blessed, .to_h = 10, .to_a = 5},
    {.effect = timed::seeing_invisible, .abilities = SEE_INVIS},
    {.effect = timed::seeing_infrared, .infravision = 1},
    {.effect = timed::anti_magical, .abilities = NO_MAGIC},
    {.effect = timed::psychic, .abilities = TELEPATHY},
    {.effect = timed::incorporeal, .to_a = 100, .abilities = REFLECT},
};

/// What the worn items add besides the values of the player record.
struct equipment_totals {
    int extra_blows = 0;
    int extra_shots = 0;

    // The share of items that the player has not identified.
    int unknown_to_h = 0;
    int unknown_to_d = 0;
    int unknown_to_a = 0;
};

bool mystic_moves_freely() { return player.is(class_id::mystic) && !mystic_armour_too_heavy(); }

/// One skill as race, sign, class and level make it.
int natural_skill(int skill_set::*skill) {
    // The gain is per ten levels and is multiplied before dividing: a gain of 15 at level 7 gives
    // 105 / 10 = 10.
    const class_row& calling = player_class_row();
    return player_race_row().skills.*skill + player_sign_row().skills.*skill + calling.skills.*skill +
           calling.skill_gains.*skill * player.level / 10;
}

// Assigns rather than adds, which wipes out the last result. The later steps add to these fields,
// so without this start each recalculation would count equipment and effects once more.
void start_from_nature() {
    const race_row& race = player_race_row();
    const sign_row& sign = player_sign_row();

    // Without the maximising option the adjustments went into the natural stats at birth.
    for (stat_id stat : all_stats) {
        const int steps =
            race.stat_adjust[stat] + sign.stat_adjust[stat] + player_class_row().stat_adjust[stat];
        player.stat_add[stat] = options.maximise_mode ? steps : 0;
    }

    player.abilities = innate_abilities();
    player.ac = player.to_a = player.to_h = player.to_d = 0;
    player.speed = normal_speed;
    player.infravision = race.infravision + sign.infravision;

    player.skill_disarm = natural_skill(&skill_set::disarm);
    player.skill_device = natural_skill(&skill_set::device);
    player.skill_save = natural_skill(&skill_set::save);
    player.skill_stealth = natural_skill(&skill_set::stealth) + 1;
    player.skill_search = natural_skill(&skill_set::search);
    player.skill_perception = natural_skill(&skill_set::perception);
    player.skill_melee = natural_skill(&skill_set::melee);
    player.skill_bows = natural_skill(&skill_set::bows);
    player.skill_throw = player.skill_bows;
    player.skill_dig = 0;
}

// One pval serves all the bonuses of an item: at +2 with STR and SEARCH it gives 2 steps of
// strength and 10 each to searching and perception. Extra shots ignore pval and count one per
// item. Powers work whether or not the item is identified.
void apply_item_powers(const object& item, equipment_totals& totals) {
    const object_flags flags = object_flag_words(item);
    const auto bonus = [&](object_flag flag) { return flags.has(flag) ? item.pval : 0; };

    for (stat_id stat : all_stats) player.stat_add[stat] += bonus(stat_bonus_flag(stat));
    player.skill_stealth += bonus(STEALTH);
    player.skill_search += 5 * bonus(SEARCH);
    player.skill_perception += 5 * bonus(SEARCH);
    player.infravision += bonus(INFRA);
    player.skill_dig += 20 * bonus(TUNNEL);
    player.speed += bonus(SPEED);
    totals.extra_blows += bonus(BLOWS);
    if (flags.has(XTRA_SHOTS)) ++totals.extra_shots;

    player.abilities |= flags & ability_flags;
    if (flags.has(WRAITH)) {
        // Keeps a longer time that is already running. Equipment comes before the timed effects,
        // so the armour and reflection of being incorporeal count in the same pass.
        player.timed[timed::incorporeal] = std::max(player.timed[timed::incorporeal], wraith_item_turns);
    }
}

void apply_item_enchantments(const object& item, equipment_totals& totals) {
    player.ac += item.ac;
    // Stands before the return below, as the armour bonus of a weapon or bow counts like that of
    // other items.
    player.to_a += item.to_a;
    if (!item.is_known()) totals.unknown_to_a += item.to_a;

    // What weapon and bow add to hit and damage counts only for their own attacks.
    if (is_one_of(slot_of(item), slot::weapon, slot::bow)) return;
    player.to_h += item.to_h;
    player.to_d += item.to_d;
    if (!item.is_known()) {
        totals.unknown_to_h += item.to_h;
        totals.unknown_to_d += item.to_d;
    }
}

equipment_totals apply_equipment() {
    equipment_totals totals;
    for (const object& item : worn_items()) {
        apply_item_powers(item, totals);
        apply_item_enchantments(item, totals);
    }
    return totals;
}

/// A Mystic is the better protected for each piece of armour that is not worn.
int bare_mystic_armour() {
    // At level 30 with nothing on, the places give 45 + 5 + 7 + 9 + 15 + 10 = 91. At low levels
    // some terms fall below 0, such as (5 - 13) / 3 = -2 for the cloak at level 5, and are held at
    // 0.
    const int level = player.level;
    const auto if_bare = [](slot place, int bonus) {
        return inventory[place].empty() ? std::max(bonus, 0) : 0;
    };
    return if_bare(slot::body, level * 3 / 2) + if_bare(slot::cloak, (level - 13) / 3) +
           if_bare(slot::shield, (level - 8) / 3) + if_bare(slot::head, (level - 2) / 3) +
           if_bare(slot::hands, level / 2) + if_bare(slot::feet, level / 3);
}

void apply_natural_armour() {
    if (mystic_moves_freely()) player.to_a += bare_mystic_armour();
    if (player.is(race_id::elder_guardian)) player.to_a += 20 + player.level / 5;
}

// Works out the stat twice with the same bonus, from its maximum for stat_top and from its current
// value for stat_use and the table index.
void settle_stat(stat_id stat) {
    const auto with_bonus = [stat](int value) {
        return std::max(modify_stat_value(value, player.stat_add[stat]), lowest_stat);
    };
    int in_use = with_bonus(player.stat_cur[stat]);
    if (stat == stat_id::charisma && player.has(corruption::illusory_appearance)) {
        // A floor for the charisma in use, 48 at level 20; stat_top does not get it.
        in_use = std::max(in_use, player.level * 2 + 8);
    }

    // take_news stores the value as well as comparing it, so the two calls stay in separate
    // statements; joined by || the second could be skipped and leave stat_use old.
    if (take_news(with_bonus(player.stat_max[stat]), player.stat_top[stat]))
        request(REDRAW_STATS, WINDOW_CHARACTER);
    if (take_news(in_use, player.stat_use[stat])) request(REDRAW_STATS, WINDOW_CHARACTER);
    // Hit points, mana and spells are asked for only when the table index moves, not for each
    // change of the stat.
    if (!take_news(stat_index_of(in_use), player.stat_index[stat])) return;

    request(WINDOW_CHARACTER);
    if (stat == stat_id::constitution) request(UPDATE_HIT_POINTS);
    const class_magic_row& magic = player_magic_row();
    if (magic.has_mana() && stat == magic.casting_stat) request(UPDATE_MANA, UPDATE_SPELLS);
}

void apply_timed_effects() {
    if (player.is(timed::stunned)) {
        const int penalty = stun_grade_of(player.timed[timed::stunned]) >= stun_grade::heavy_stun ? 20 : 5;
        player.to_h -= penalty;
        player.to_d -= penalty;
    }
    for (const timed_bonus& row : timed_bonuses) {
        if (!player.is(row.effect)) continue;
        player.to_h += row.to_h;
        player.to_a += row.to_a;
        player.speed += row.speed;
        player.infravision += row.infravision;
        player.abilities |= row.abilities;
    }
}

// Has to follow equipment and timed effects, since it tests the abilities they give. The LITE set
// here also gives recompute_light_radius its minimum of 1.
void add_implied_abilities() {
    if (player.has(SH_FIRE)) player.abilities.set(LITE);
    if (player.has(RES_CHAOS)) player.abilities.set(RES_CONF);
}

void settle_speed() {
    if (player.is_any(sign_id::morui, race_id::seelie_fae) || mystic_moves_freely())
        player.speed += player.level / 10;

    const int limit = carrying_limit();
    // Each full tenth of the limit carried above half of it costs one point: with a limit of 1000
    // and a load of 750, 250 / 100 = 2. The strength table must give at least 1, or this would
    // divide by zero.
    player.speed -= std::max(carried_weight - limit / 2, 0) / (limit / 10);
    if (player.food >= food_gorged) player.speed -= 10;
    if (player.searching) player.speed -= search_speed_penalty;
    // Clamped last, so penalties are set against the full bonuses before any excess is cut.
    player.speed = std::clamp(player.speed, 0, max_speed);
}

void apply_stat_tables() {
    using enum stat_id;
    player.to_a += dex_armour_table.of(dexterity);
    player.to_d += str_damage_table.of(strength);
    player.to_h += dex_hit_table.of(dexterity) + str_hit_table.of(strength);
    player.skill_disarm += dex_disarm_table.of(dexterity) + int_disarm_table.of(intelligence);
    player.skill_device += int_device_table.of(intelligence);
    player.skill_save += wis_save_table.of(wisdom);
    player.skill_dig += str_dig_table.of(strength);
}

void hold_skills_to_limits() {
    player.skill_stealth = std::clamp(player.skill_stealth, 0, max_stealth);
    player.skill_dig = std::max(player.skill_dig, 1);
    if (player.has(NO_MAGIC)) player.skill_save = std::max(player.skill_save, anti_magic_saving_throw);
}

// Holds back what unidentified gear adds: a real to_h of 17 with 5 from an unknown ring shows as
// 12. Base armour is shown whole, even for unidentified items.
void settle_shown_values(const equipment_totals& equipment) {
    player.shown_to_h = player.to_h - equipment.unknown_to_h;
    player.shown_to_d = player.to_d - equipment.unknown_to_d;
    // Both values are stored before the test, so that a change in the first does not keep the
    // second from being brought up to date.
    const bool new_base = take_news(player.ac, player.shown_ac);
    const bool new_bonus = take_news(player.to_a - equipment.unknown_to_a, player.shown_to_a);
    if (new_base || new_bonus) request(REDRAW_ARMOUR, WINDOW_CHARACTER);
}

// A worn item that is not a light in the light slot can add 1 through LITE. Torches and lanterns
// need a pval above 0; one at 0 falls to the last line and gives 0 unless it is a fixed artefact,
// which gives 3.
int light_radius_of(const object& item) {
    if (slot_of(item) != slot::light || !item.is(object_type::light))
        return object_has_flag(item, LITE) ? 1 : 0;
    if (item.is(light_source::torch) && item.pval > 0) return 1;
    if (item.is(light_source::lantern) && item.pval > 0) return 2;
    if (item.is(light_source::wisp_lamp)) return 2;
    return item.is_fixed_artefact() ? 3 : 0;
}

}  // namespace

void recompute_bonuses() {
    // Read before start_from_nature overwrites speed and abilities, to find out at the end what
    // has changed.
    const int old_speed = player.speed;
    const object_flags old_senses = player.abilities & monster_senses;

    start_from_nature();
    apply_corruption_bonuses();
    const equipment_totals equipment = apply_equipment();
    apply_natural_armour();
    apply_timed_effects();
    add_implied_abilities();

    // Everything below reads the stats in use.
    for (stat_id stat : all_stats) settle_stat(stat);
    settle_speed();
    apply_stat_tables();
    work_out_shooting(equipment.extra_shots);
    work_out_melee(equipment.extra_blows);
    player.mystic_armour_state = mystic_armour_too_heavy();
    hold_skills_to_limits();
    settle_shown_values(equipment);

    if (player.speed != old_speed) request(REDRAW_SPEED);
    if ((player.abilities & monster_senses) != old_senses) request(UPDATE_MONSTERS);
    if (!quiet_recalculation) announce_hindrances();
}

void recompute_light_radius() {
    int radius = 0;
    for (const object& item : worn_items()) radius += light_radius_of(item);
    // Reads the LITE that recompute_bonuses left in the abilities, so that has to run first when
    // both are due.
    radius = std::clamp(radius, player.has(LITE) ? 1 : 0, max_light_radius);
    if (run_counter != 0 && options.view_reduce_lite) radius = std::min(radius, 1);

    player.light_radius = radius;
    if (take_news(radius, player.light_radius_shown)) request(UPDATE_LIGHT, UPDATE_MONSTERS);
}

bool mystic_fights_unarmed() { return player.is(class_id::mystic) && inventory[slot::weapon].empty(); }

// The allowance grows with level: it is 180 at level 20, and exactly 180 is still light enough.
bool mystic_armour_too_heavy() {
    return player.is(class_id::mystic) && worn_armour_weight() > 100 + player.level * 4;
}

// Empty slots are not tested for, so their wgt has to be 0.
int worn_armour_weight() {
    int weight = 0;
    for (slot place : {slot::body, slot::cloak, slot::shield, slot::head, slot::hands, slot::feet})
        weight += inventory[place].wgt;
    return weight;
}

int carrying_limit() { return str_weight_limit_table.of(stat_id::strength) * 100; }

}  // namespace duskmoor

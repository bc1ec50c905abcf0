/*
 * Turns a freshly made object into a plain, magical, cursed, ego or artefact one. The power is
 * rolled first, from the level and the quality asked for; then fixed artefacts get their chance,
 * and only an object that became none goes on to the enchanting code for its type. That code may
 * choose an ego or make a random artefact, and the last step adds the figures and blemishes of the
 * ego or the kind. Along the way the shared rating of the level rises for good finds, and the
 * artefact table records which artefacts exist.
 */
#include "objects/new_magic.h"

#include <algorithm>

#include "data/artefact.h"
#include "data/ego_item.h"
#include "objects/magic_rolls.h"
#include "player/player.h"
#include "world/grid.h"
#include "world/level.h"

namespace duskmoor {
namespace {

using enum object_flag;

/// Magic grows no further beyond this level.
constexpr int max_magic_level = 127;

/// `power_choice` is one byte.
constexpr int power_choice_count = 256;

/// What the level's rating gains for a find.
constexpr int artefact_rating = 10;
constexpr int costly_artefact_rating = 20;
// The cost must be above this, so a record of exactly 50000 still counts as an ordinary artefact.
constexpr int costly_artefact_cost = 50000;
constexpr int random_artefact_rating = 40;

/// The powers of lights. The first is twice as likely as the others.
constexpr object_flag light_powers[] = {
    RES_DARK,  RES_DARK, RES_LITE,  RES_BLIND, RES_FEAR,    RES_ACID,   RES_ELEC,  RES_FIRE,
    RES_COLD,  RES_POIS, RES_CONF,  RES_SOUND, RES_SHARDS,  RES_NETHER, RES_NEXUS, RES_CHAOS,
    RES_DISEN, FREE_ACT, HOLD_LIFE, SUST_STR,  SUST_INT,    SUST_WIS,   SUST_DEX,  SUST_CON,
    SUST_CHA,  FEATHER,  SEE_INVIS, TELEPATHY, SLOW_DIGEST, REGEN,
};

using artefact_group = flag_set<artefact_id, 5>;
using enum artefact_id;

// give_artefact_extra_powers reads these four sets. An artefact in none of them gets no random
// extra power.
constexpr artefact_group with_ability_and_resistance{ares, demogorgon, melchizedek, vulcan};
constexpr artefact_group with_resistance{
    gyges,  ladon,      python,     opening_word, farinata, dark_waters, pallas,  ajax, shield_of_perseus,
    aeneas, persephone, empedocles, brutus,       dido,     cassius,     saladin, jael};
constexpr artefact_group with_ability{boreas, firmament, hades, medea, pollux, neptune, trismegistus};
constexpr artefact_group with_ability_or_resistance{judith,         harpe_of_perseus, durendal,
                                                    joyeuse,        eastern_gate,     nemesis,
                                                    penitent_thief, ulysses,          walls_of_dis};

/// The fewest and the most charges of a new device.
template <typename Subtype>
struct charge_row {
    Subtype device;
    int fewest;
    int most;
};

// clang-format off
constexpr charge_row<staff> staff_charges[] = {
    {staff::darkness, 9, 16}, {staff::slowness, 9, 16}, {staff::haste_monsters, 9, 16},
    {staff::summoning, 2, 4}, {staff::teleportation, 6, 9}, {staff::identify, 6, 20},
    {staff::remove_curse, 5, 7}, {staff::sunburst, 7, 11}, {staff::light, 9, 28}, {staff::mapping, 6, 10},
    {staff::find_gold, 9, 28}, {staff::find_objects, 7, 21}, {staff::find_traps, 7, 11},
    {staff::find_ways, 7, 14}, {staff::find_invisible, 9, 23}, {staff::find_evil, 9, 23},
    {staff::salving, 7, 11}, {staff::cleansing, 5, 7}, {staff::healing, 2, 3}, {staff::restore_mana, 3, 4},
    {staff::sleep_monsters, 7, 11}, {staff::slow_monsters, 7, 11}, {staff::speed, 5, 7},
    {staff::probing, 3, 8}, {staff::dispel_evil, 5, 7}, {staff::smiting, 2, 4}, {staff::sanctity, 3, 4},
    {staff::purge, 2, 3}, {staff::earthquake, 4, 8}, {staff::mana_storm, 2, 4},
};

constexpr charge_row<wand> wand_charges[] = {
    {wand::heal_monster, 9, 28}, {wand::haste_monster, 9, 28}, {wand::clone_monster, 4, 8},
    {wand::teleport_away, 7, 11}, {wand::unlocking, 5, 9}, {wand::door_breaking, 7, 14},
    {wand::stone_to_mud, 4, 11}, {wand::light, 7, 16}, {wand::sleep_monster, 9, 23},
    {wand::slow_monster, 7, 16}, {wand::confuse_monster, 7, 18}, {wand::scare_monster, 4, 8},
    {wand::drain_life, 4, 6}, {wand::polymorph, 7, 14}, {wand::poison_ball, 7, 14},
    {wand::magic_missile, 7, 16}, {wand::acid_bolt, 7, 14}, {wand::charm_monster, 3, 8},
    {wand::fire_bolt, 7, 14}, {wand::cold_bolt, 7, 11}, {wand::acid_ball, 3, 7},
    {wand::lightning_ball, 5, 12}, {wand::fire_ball, 3, 6}, {wand::cold_ball, 3, 8}, {wand::wonder, 9, 23},
    {wand::greater_drain_life, 2, 3}, {wand::greater_fire_ball, 2, 4}, {wand::greater_cold_ball, 2, 4},
    {wand::dragons_breath, 2, 4}, {wand::shard_ball, 2, 3},
};
// clang-format on

void roll_charges(object& item, const auto& rows) {
    // Each device has one row, so going on after a match does no harm. A device without a row
    // keeps its `pval`.
    for (const auto& row : rows) {
        if (item.is(row.device)) item.pval = random_between(row.fewest, row.most);
    }
}

void roll_chest_trap(object& chest) {
    constexpr int hardest_ordinary_trap = 55;
    // A chest whose kind has level 0 keeps the `pval` it came with.
    if (chest.kind_record().level == 0) return;
    chest.pval = randint(chest.kind_record().level);
    // Rolls above 55 are spread over 55 to 59: on a chest of level 60, a roll of 58 is replaced by
    // one of those five.
    if (chest.pval > hardest_ordinary_trap) chest.pval = hardest_ordinary_trap + random_below(5);
}

magic_power roll_magic_power(int level, object_quality quality) {
    // At level 20 the chances are 30 and 15 percent. They stop growing at 75 percent from level 65
    // and at 20 percent from level 30.
    const int good_chance = std::min(level + 10, 75);
    const int great_chance = std::min(good_chance / 2, 20);

    if (demands_good(quality) || percent_chance(good_chance)) {
        return demands_great(quality) || percent_chance(great_chance) ? magic_power::great
                                                                      : magic_power::good;
    }
    // A second roll with the same chance decides about bad magic. At level 20, 30 percent of
    // objects are good or better, 30 percent of the other 70 are bad or worse, and 49 percent stay
    // plain. A demand for good quality never gets this far.
    if (!percent_chance(good_chance)) return magic_power::plain;
    return percent_chance(great_chance) ? magic_power::very_bad : magic_power::bad;
}

/// One try at every artefact that is made from the object's kind.
void roll_for_artefact(object& item) {
    // An artefact is a single thing, so a stack cannot become one.
    if (item.number != 1) return;
    // The first artefact to pass both rolls wins, so those earlier in the order have a slight
    // advantage over others of the same kind.
    for (artefact_id id : ordinary_artefact_ids) {
        const artefact& record = artefact_table[id];
        // Skipping records already marked as created keeps each artefact unique.
        if (!record.is_defined() || record.created != 0 || !item.is(kind_key{record.tval, record.sval}))
            continue;
        if (artefact_passes_depth_test(id) && one_in(record.rarity)) {
            // Must be set before the call below, which looks up the extra powers by `name1`.
            item.name1 = id;
            give_artefact_extra_powers(item);
            return;
        }
    }
}

/// An object made from a record that costs nothing is worthless, and it inherits the record's curse.
void inherit_blemishes(object& item, const auto& record) {
    if (record.cost == 0) item.ident.set(ident_flag::broken);
    if (record.has(CURSED)) item.ident.set(ident_flag::cursed);
}

void finish_fixed_artefact(object& item) {
    artefact& record = artefact_table[item.name1];
    // The record is changed in the shared table, which is what stops roll_for_artefact from making
    // this artefact again.
    record.created = 1;
    take_figures_from(item, record);
    inherit_blemishes(item, record);
    level_rating += record.cost > costly_artefact_cost ? costly_artefact_rating : artefact_rating;
    level_is_special = true;
    announce_created_object(item);
}

void choose_extra_power(object& item) {
    // The roll of 1 to 256 is wrapped so that 256 becomes 0, and every value of the byte is
    // equally likely.
    item.power_choice = randint(power_choice_count) % power_choice_count;
}

// Egos not named here get no kind of extra power, and the crossroads ego gets one only one time in
// seven.
void give_ego_extra_power(object& item) {
    if (item.is_any(ego_id::noble_castle, ego_id::blessed_dead, ego_id::guide)) {
        item.power_kind = extra_power::resistance;
    } else if (item.is_any(ego_id::archangel, ego_id::sentinel)) {
        item.power_kind = extra_power::sustain;
    } else if (item.is_any(ego_id::archmage, ego_id::saints) || (item.is(ego_id::crossroads) && one_in(7))) {
        item.power_kind = extra_power::ability;
    }
    // The choice is rolled only when there is a kind of power for it to select from.
    if (item.power_kind != extra_power::none) choose_extra_power(item);
}

void finish_ego(object& item) {
    const ego_item& ego = ego_item_table[item.name2];
    give_ego_extra_power(item);
    // Has to come before the sign is worked out, because a curse or a worthless record taken from
    // the ego makes the bonuses penalties.
    inherit_blemishes(item, ego);

    const int sign = item.is_cursed() || item.is_broken() ? -1 : 1;
    // A maximum of 6 gives 1 to 6, or -1 to -6 on a cursed or broken object. A maximum of 0 adds
    // nothing and makes no roll.
    const auto bonus_up_to = [sign](int most) { return most == 0 ? 0 : sign * randint(most); };
    // These come on top of what the enchanting code for the type has already given.
    item.to_h += bonus_up_to(ego.max_to_h);
    item.to_d += bonus_up_to(ego.max_to_d);
    item.to_a += bonus_up_to(ego.max_to_a);
    item.pval += bonus_up_to(ego.max_pval);

    level_rating += ego.rating;
    announce_created_object(item);
}

ego_id random_good_light_ego() {
    // Of the twenty-nine, the ninth (against poison) comes up twice as often.
    constexpr int doubled = 8;
    const int roll = random_below(30);
    // Rolls 0 to 8 stand for themselves and 9 to 29 move down by one, so 8 and 9 both give offset
    // 8, and 29 gives the last, 28. The good light egos must therefore follow one another without
    // gaps in `ego_id`.
    return ego_id{to_int(ego_id::first_good_light) + (roll > doubled ? roll - 1 : roll)};
}

void enchant_new_light(object& item, magic_power power) {
    if (item.burns_fuel()) {
        // Lights that burn fuel get no ego at any power, just a random part of the fuel they came
        // with. An empty one stays empty.
        if (item.pval != 0) item.pval = randint(item.pval);
    } else if (power < magic_power::plain) {
        item.name2 = one_in(2) ? ego_id::false_fire : ego_id::wrecker;
        item.ident.set({ident_flag::cursed, ident_flag::broken});
    } else if (power == magic_power::good) {
        item.name2 = random_good_light_ego();
    } else if (power == magic_power::great) {
        item.name2 = ego_id::empyrean;
        // The draws are independent, so the same power can come up again and the light may end
        // with fewer than three.
        for (int i = 0; i < 3; ++i) item.extra_flags.set(random_element(light_powers));
    }
}

void enchant_by_type(object& item, int level, magic_power power) {
    if (is_weapon_or_ammunition(item.tval)) {
        if (power != magic_power::plain) enchant_new_weapon(item, level, power);
    } else if (is_armour(item.tval)) {
        // These pieces have something to roll even at plain power, which would otherwise skip the
        // call.
        const bool always_magical = item.is_any(helm::wyrmskull, shield::wyrmscale, cloak::ashes);
        if (power != magic_power::plain || always_magical) enchant_new_armour(item, level, power);
    } else if (is_jewellery(item.tval)) {
        enchant_new_jewellery(item, level, power);
    } else if (item.is(object_type::light)) {
        enchant_new_light(item, power);
    } else {
        // Everything else lands here; only chests, staves and wands are changed.
        roll_initial_charges(item);
    }
}

}  // namespace

// Gives 0 to `max`, drawn around a mean that grows with the level. For a maximum of 10 at level 64
// the mean is 640 / 128 = 5, and the spread is 2 or 3 with equal chances.
int level_scaled_bonus(int max, int level) {
    // A quotient whose remainder is the chance of rounding up.
    const auto divide_by_chance = [](int dividend, int divisor) {
        // Keeps the fraction that whole numbers would lose: 5 divided by 4 gives 1, and 2 one time
        // in four.
        return dividend / divisor + (random_below(divisor) < dividend % divisor ? 1 : 0);
    };
    const int mean = divide_by_chance(max * std::min(level, max_magic_level), max_magic_level + 1);
    const int spread = divide_by_chance(max, 4);
    // A normal draw can stray past either end, and callers rely on the limits.
    return std::clamp(rng_draw_normal(mean, spread), 0, max);
}

bool artefact_passes_depth_test(artefact_id id) {
    // An artefact of level 20 passes at depth 15 one time in 10. At its own level or deeper the
    // figure is zero or negative, so `one_in` has to accept such values.
    return one_in((artefact_table[id].level - current_depth) * 2);
}

void enchant_new_object(object& item, int level, fixed_artefacts artefacts, object_quality quality) {
    // With the cap at 127, the rolls below 128 that decide on bad egos keep a chance to fail.
    level = std::min(level, max_magic_level);
    const magic_power power = roll_magic_power(level, quality);

    if (artefacts == fixed_artefacts::allowed) {
        // A demand for great quality earns four tries at the artefacts, a great roll one, and
        // anything else none.
        const int rolls = demands_great(quality) ? 4 : power == magic_power::great ? 1 : 0;
        for (int i = 0; i < rolls && !item.is_fixed_artefact(); ++i) roll_for_artefact(item);
    }
    // A fixed artefact takes its figures from its record, so it must skip the random bonuses
    // below.
    if (item.is_fixed_artefact()) return finish_fixed_artefact(item);

    enchant_by_type(item, level, power);
    // A random artefact is tested for first and then still takes the blemishes of its kind. An ego
    // returns early, with those of its own record instead.
    if (item.is_random_artefact()) {
        level_rating += random_artefact_rating;
    } else if (item.is_ego()) {
        return finish_ego(item);
    }
    if (!item.empty()) inherit_blemishes(item, item.kind_record());
}

void give_artefact_extra_powers(object& item) {
    artefact_bias = artefact_theme::none;
    // In the hands of any other class this artefact is cursed, and the early return denies it the
    // ability and the resistance.
    if (item.is(ares) && !player.is(class_id::warrior)) {
        item.extra_flags.set({HEAVY_CURSE, CURSED, AGGRAVATE, TY_CURSE});
        item.ident.set(ident_flag::cursed);
        return;
    }

    bool gains_ability = (with_ability | with_ability_and_resistance).has(item.name1);
    bool gains_resistance = (with_resistance | with_ability_and_resistance).has(item.name1);
    if (with_ability_or_resistance.has(item.name1)) {
        // Gives exactly one of the two, with even chances.
        gains_resistance = one_in(2);
        gains_ability = !gains_resistance;
    }

    if (gains_ability) {
        item.power_kind = extra_power::ability;
        choose_extra_power(item);
    }
    if (gains_resistance) add_resistance_from(item, high_resistances);
    // Cleared again so that a theme picked up while adding the resistance does not reach the next
    // object.
    artefact_bias = artefact_theme::none;
}

void add_random_powers_loop(object& item) {
    // Adds at least one resistance and two on average, three in four of them from the high ones.
    // Clearing the theme in each round keeps one pick from steering the next.
    do {
        artefact_bias = artefact_theme::none;
        add_resistance_from(item, one_in(4) ? common_resistances : high_resistances);
    } while (one_in(2));
}

void roll_initial_charges(object& item) {
    if (item.is(object_type::chest)) roll_chest_trap(item);
    if (item.is(object_type::staff)) roll_charges(item, staff_charges);
    if (item.is(object_type::wand)) roll_charges(item, wand_charges);
}

}  // namespace duskmoor

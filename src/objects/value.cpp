/*
 * Puts a price in gold on one item, once as it truly is and once as far as the player can tell.
 * The apparent value goes over to the true value only when the item is known; before that it rests
 * on the kind's cost or a guess by type. The true value rules out worthless things, then adds up a
 * base, the bonuses, the premiums per point and a share for staffs and wands. Sums run in 64 bits
 * and are cut to int where a public function returns.
 */
#include "objects/value.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>

#include "data/artefact.h"
#include "data/ego_item.h"
#include "magic/activation.h"
#include "objects/knowledge.h"

namespace duskmoor {
namespace {

using enum object_flag;

/// Sums of gold are worked out in this, since the definition files may name any cost.
using gold_sum = std::int64_t;

/// The price of each flag of a group.
struct flag_price {
    object_flags flags;
    int price;
};

// A row's price counts once for each of its flags that the item has, so resisting both acid and
// fire adds 2 * 1250 = 2500.
constexpr flag_price flat_prices[] = {
    {CHAOTIC, 10000},
    {VAMPIRIC, 13000},
    {{SLAY_ANIMAL, SLAY_UNDEAD, SLAY_DEMON, SLAY_GIANT, SLAY_DRAGON}, 3500},
    {SLAY_EVIL, 4500},
    {SLAY_ANGEL, 3000},
    {KILL_ANGEL, 4400},
    {KILL_DRAGON, 5500},
    {{VORPAL, IMPACT}, 5000},
    {{BRAND_POIS, BRAND_ACID, BRAND_ELEC}, 7500},
    {{BRAND_FIRE, BRAND_COLD}, 5000},
    {{SUST_STR, SUST_INT, SUST_WIS, SUST_DEX, SUST_CON}, 850},
    {SUST_CHA, 250},
    {{IM_ACID, IM_ELEC, IM_FIRE, IM_COLD}, 10000},
    {REFLECT, 10000},
    {FREE_ACT, 4500},
    {HOLD_LIFE, 8500},
    {{RES_ACID, RES_ELEC, RES_FIRE, RES_COLD}, 1250},
    {{RES_POIS, RES_FEAR}, 2500},
    {{RES_LITE, RES_DARK}, 1750},
    {{RES_BLIND, RES_CONF, RES_SOUND, RES_SHARDS, RES_NETHER, RES_NEXUS, RES_CHAOS}, 2000},
    {RES_DISEN, 10000},
    {{SH_FIRE, SH_ELEC}, 5000},
    {{NO_TELE, NO_MAGIC}, 2500},
    {WRAITH, 250000},
    {TY_CURSE, -15000},
    {{FEATHER, LITE}, 1250},
    {SEE_INVIS, 2000},
    {TELEPATHY, 12500},
    {SLOW_DIGEST, 750},
    {REGEN, 2500},
    {XTRA_MIGHT, 2250},
    {XTRA_SHOTS, 10000},
    {{IGNORE_ACID, IGNORE_ELEC, IGNORE_FIRE, IGNORE_COLD, ACTIVATE}, 100},
    {DRAIN_EXP, -12500},
    {AGGRAVATE, -10000},
    {BLESSED, 750},
    {CURSED, -5000},
    {HEAVY_CURSE, -12500},
    {PERMA_CURSE, -15000},
};

// Multiplied by pval: strength and wisdom at +3 add 2 * 1000 * 3 = 6000. Speed and blows are left
// out because price_of_flags has a formula of their own for them.
constexpr flag_price prices_per_point[] = {
    {{STR, INT, WIS, DEX, CON}, 1000}, {{CHA, STEALTH}, 250}, {SEARCH, 100}, {INFRA, 150}, {TUNNEL, 175},
};

/// What each point of `pval` adds to any piece of gear, beyond the price of its flags.
constexpr flag_price premiums_per_point[] = {
    {{STR, INT, WIS, DEX, CON, CHA}, 200},
    {{STEALTH, SEARCH}, 100},
    {{INFRA, TUNNEL}, 50},
    {BLOWS, 5000},
    {SPEED, 3000},
};

/// The price of each activation of a group.
struct activation_price {
    flag_set<activation, 4> activations;
    int price;
};

constexpr activation_price activation_prices[] = {
    {activation::destroy_doors, 100},
    {activation::light_area, 150},
    {{activation::sunlight, activation::magic_missile, activation::lightning_bolt, activation::acid_bolt,
      activation::frost_bolt, activation::fire_bolt},
     250},
    {activation::stinking_cloud, 300},
    {{activation::drain_life_100, activation::confuse_monster, activation::cure_light,
      activation::light_and_map},
     500},
    {activation::earthquake, 600},
    {{activation::cold_ball_48, activation::drain_life_120, activation::sleep_nearby,
      activation::cure_serious},
     750},
    {activation::berserk, 800},
    {{activation::fire_ball_72, activation::vampiric_drain_50, activation::arrows, activation::detection,
      activation::stone_to_mud, activation::recharge},
     1000},
    {{activation::cold_ball_100, activation::identify}, 1250},
    {{activation::lightning_ball_100, activation::telepathy}, 1500},
    {activation::fire_ball_120, 1750},
    {{activation::teleport_away, activation::satisfy_hunger, activation::teleport}, 2000},
    {{activation::cold_ball_200, activation::lightning_ball_250, activation::vampiric_drain_100,
      activation::terror},
     2500},
    {activation::dispel_good, 3500},
    {{activation::dispel_evil, activation::explosive_rune}, 4000},
    {{activation::call_chaos, activation::shard_ball, activation::elemental_breath, activation::protect_evil,
      activation::resist_elements},
     5000},
    {{activation::whirlwind, activation::charm_animal, activation::restore_life, activation::word_of_recall},
     7500},
    {{activation::genocide, activation::mass_genocide, activation::enslave_undead, activation::charm_monster,
      activation::summon_animal, activation::heal_700, activation::identify_fully,
      activation::rune_of_protection, activation::alchemy, activation::dimension_door},
     10000},
    {activation::summon_phantasmal, 12000},
    {{activation::animal_friendship, activation::detect_probe_identify}, 12500},
    {{activation::summon_elemental, activation::restore_all, activation::heal_1000, activation::speed_20},
     15000},
    {activation::mass_charm, 17500},
    {{activation::summon_demon, activation::summon_undead}, 20000},
    {{activation::speed_75, activation::wraith_form, activation::invulnerability}, 25000},
};

// Clamps before the cast, so a sum beyond the range of int becomes the nearest limit instead of
// wrapping round.
int narrowed(gold_sum sum) {
    return static_cast<int>(
        std::clamp<gold_sum>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

gold_sum sum_of_prices(std::span<const flag_price> prices, const object_flags& flags) {
    gold_sum sum = 0;
    for (const flag_price& row : prices) sum += (flags & row.flags).count() * row.price;
    return sum;
}

// Gives 0 unless the item is a random artefact whose extra flags let it activate. Powers outside
// the accepted range are turned away before the table is searched, and one that no row lists is
// worth 0 as well.
int price_of_activation(const object& item) {
    if (!item.is_random_artefact() || !item.extra_flags.has(ACTIVATE)) return 0;
    const activation power{item.power_choice};
    if (power <= activation::none || power > activation::word_of_recall) return 0;
    for (const activation_price& row : activation_prices) {
        if (row.activations.has(power)) return row.price;
    }
    return 0;
}

/// Whether the kind, the artefact or the ego is worth nothing. Extra flags outweigh the last two.
bool has_no_cost(const object& item) {
    if (item.kind_record().cost == 0) return true;
    if (item.extra_flags.any()) return false;
    if (item.is_fixed_artefact()) return artefact_table[item.name1].cost == 0;
    return item.is_ego() && ego_item_table[item.name2].cost == 0;
}

// Weapons and ammunition are judged by the sum of to_h and to_d, so (+5,-3) passes with 2 while
// (+2,-3) makes the item worthless. Armour looks at to_a alone, and for jewellery one negative
// bonus is enough. A negative pval spoils anything wearable, whatever its other bonuses.
bool is_spoiled_by_penalties(const object& item) {
    if (is_wearable(item.tval) && item.pval < 0) return true;
    if (is_weapon_or_ammunition(item.tval)) return item.to_h + item.to_d < 0;
    if (is_armour(item.tval)) return item.to_a < 0;
    return is_jewellery(item.tval) && (item.to_a < 0 || item.to_h < 0 || item.to_d < 0);
}

// Extra flags come first: such an item is priced by kind and flags, and the cost of an artefact or
// ego is not read. A fixed artefact's cost replaces that of its kind, while an ego's is added to
// it.
gold_sum base_value(const object& item) {
    const gold_sum kind_cost = item.kind_record().cost;
    if (item.extra_flags.any()) return kind_cost + price_of_flags(item, item.pval);
    if (item.is_fixed_artefact()) return artefact_table[item.name1].cost;
    return item.is_ego() ? kind_cost + ego_item_table[item.name2].cost : kind_cost;
}

/// The most damage that dice beyond the kind's can add.
int extra_dice_damage(const object& item) {
    const object_kind& kind = item.kind_record();
    // Only dice of the kind's own size are compared: 4d6 on a 2d6 kind gives 2 * 6 = 12, but 4d8
    // on it gives 0. Fewer dice than the kind has also give 0, not a loss.
    if (item.damage_sides != kind.damage_sides) return 0;
    return std::max(0, item.damage_dice - kind.damage_dice) * item.damage_sides;
}

// A sword (+5,+7) with one extra d6 gains 100 * (12 + 6) = 1800, an arrow (+3,+4) only 5 * 7 = 35.
// Armour bonuses count for weapons but not for ammunition.
int value_of_bonuses(const object& item) {
    const int all_bonuses = item.to_h + item.to_d + item.to_a;
    if (is_ammunition(item.tval)) return 5 * (item.to_h + item.to_d + extra_dice_damage(item));
    if (is_weapon(item.tval)) return 100 * (all_bonuses + extra_dice_damage(item));
    return is_armour(item.tval) || is_jewellery(item.tval) ? 100 * all_bonuses : 0;
}

/// What a thing of an unlearned kind is taken to be worth.
int guessed_value(object_type type) {
    switch (type) {
        case object_type::amulet:
        case object_type::ring: return 45;
        case object_type::staff: return 70;
        case object_type::wand: return 50;
        case object_type::rod: return 90;
        case object_type::scroll:
        case object_type::potion: return 20;
        case object_type::food: return 5;
        default: return 0;
    }
}

gold_sum undiscounted_apparent_value(const object& item) {
    const bool is_bad = item.is_cursed() || item.is_broken();
    // A curse or breakage that the player has not noticed falls through to the ordinary prices, so
    // the value does not give it away.
    if (is_bad && (item.is_known() || item.has(ident_flag::sensed))) return 0;
    if (item.is_known()) return object_true_value(item);
    return item.is_aware() ? item.kind_record().cost : guessed_value(item.tval);
}

}  // namespace

int price_of_flags(const object& item, int pval) {
    const object_flags flags = object_flag_words(item);
    gold_sum price = sum_of_prices(flat_prices, flags) + sum_of_prices(prices_per_point, flags) * pval;
    // Speed and blows each cost 10000 plus 2500 a point, so +3 speed comes to 17500; at 0 or below
    // they add nothing here.
    if (pval > 0) price += (flags & object_flags{SPEED, BLOWS}).count() * (10000 + gold_sum{2500} * pval);
    if (flags.has(TELEPORT)) price += item.is_cursed() ? -7500 : 250;
    return narrowed(price + price_of_activation(item));
}

int object_true_value(const object& item) {
    // Has to come first: gear with a negative pval ends here, so the multiplications by pval below
    // cannot turn its bonuses into deductions.
    if (has_no_cost(item) || is_spoiled_by_penalties(item)) return 0;

    gold_sum value = base_value(item) + value_of_bonuses(item);
    if (is_wearable(item.tval))
        value += sum_of_prices(premiums_per_point, object_flag_words(item)) * item.pval;
    // Each point of pval adds a twentieth, divided before multiplying: a value of 210 with a pval
    // of 8 gains 10 * 8 = 80, and a value from 0 to 19 gains nothing.
    if (item.is_any(object_type::staff, object_type::wand)) value += value / 20 * item.pval;
    return narrowed(value);
}

int object_apparent_value(const object& item) {
    const gold_sum value = undiscounted_apparent_value(item);
    // The discount is a percentage and its division rounds towards zero, so 25% off 75 takes away
    // 18 and leaves 57.
    return narrowed(value - value * item.discount / 100);
}

}  // namespace duskmoor

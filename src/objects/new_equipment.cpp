// The bonuses and egos of new weapons and armour.

#include <algorithm>
#include <span>
#include <utility>

#include "data/definition_limits.h"
#include "objects/magic_rolls.h"
#include "objects/new_magic.h"
#include "world/level.h"

namespace duskmoor {
namespace {

using enum object_flag;

// The cap takes effect in grow_damage_dice, after the ego or artefact step, so it also cuts dice
// that a finish function has added or doubled.
constexpr int max_damage_dice = 9;

/// A bonus of a new weapon or armour: a die, a share of the level's magic, and more for great ones.
constexpr int enchantment_die = 5;
constexpr int enchantment_by_level = 5;
constexpr int great_enchantment_by_level = 10;
// One roll can give at most 5 + 5 + 10 = 20. The sum leaves out whatever bonus the object had
// before, since the rolled figure is added to it.
static_assert(enchantment_die + enchantment_by_level + great_enchantment_by_level <= most_enchantment);

/// How often a slaying ego turns out as its greater form.
constexpr int greater_ego_percent = 20;

/// A very bad weapon gets an ego when a roll below this falls under the level.
constexpr int bad_ego_roll = 128;

/// What the level's rating gains for dragon armour, and for a helm or shield made of a wyrm.
constexpr int dragon_armour_rating = 30;
constexpr int wyrm_piece_rating = 5;

/// One thing that a great or very bad object can become.
struct ego_row {
    // Relative to the other rows of the same table: a weight of 8 in a table that sums to 21 means
    // 8 chances in 21.
    int weight;
    ego_id ego;
    // Runs after `name2` is set, so it may put another ego in its place. Null where the row needs
    // nothing more.
    void (*finish)(object&) = nullptr;  ///< What it gets beyond the ego's record.
};

// Picks one row by weight, stores its ego and runs its finish function. The rows must not be
// empty, and their weights must add up to more than zero.
void apply_random_row(object& item, std::span<const ego_row> rows) {
    int total = 0;
    for (const ego_row& row : rows) total += row.weight;

    // The roll is used up row by row. With great_launchers (2, 2, 8, 8, 1; total 21) a roll of 5
    // drops to 3, then to 1, and stops at the third row, the centaur. As the roll starts below the
    // total, it runs out by the last row at the latest, so the loop needs no check for the end.
    auto row = rows.begin();
    for (int roll = random_below(total); roll >= row->weight; ++row) roll -= row->weight;
    item.name2 = row->ego;
    if (row->finish) row->finish(item);
}

// Has the signature that a row's finish function needs. The rows that use it carry `ego_id::none`,
// so the object becomes a random artefact and not an ego.
void become_artefact(object& item) { create_artefact(item); }
void add_any_resistance(object& item) { add_resistance_from(item, all_resistances); }
void add_high_resistance(object& item) { add_resistance_from(item, high_resistances); }
void add_damage_die(object& item) { ++item.damage_dice; }

// Three times in four nothing happens here. The ego record's own `pval` is added later, by
// finish_ego in new_magic.cpp, so the test below sees the value from before that.
void finish_archangel(object& item) {
    if (!one_in(4)) return;
    item.extra_flags.set(BLOWS);
    // Extra blows are paid for with `pval`, but the guard keeps it positive: 3 becomes 1 or 2.
    if (item.pval > 2) item.pval -= randint(2);
}

void finish_sentinel(object& item) {
    add_power_one_in(3, item, RES_POIS);
    add_high_resistance(item);
}

// Replacing `name2` here is enough to get the greater form's figures, because finish_ego looks up
// the record only afterwards.
void finish_hunt(object& item) {
    if (percent_chance(greater_ego_percent)) item.name2 = ego_id::wild_hunt;
}

// Both forms get the elemental resistance; the chance of poison resistance and the common
// resistance belong to the greater one.
void finish_cadmus(object& item) {
    add_resistance_from(item, elemental_resistances);
    if (!percent_chance(greater_ego_percent)) return;
    add_power_one_in(3, item, RES_POIS);
    add_resistance_from(item, common_resistances);
    item.name2 = ego_id::saint_george;
}

void finish_judgement(object& item) {
    if (!percent_chance(greater_ego_percent)) return;
    item.extra_flags.set({RES_FEAR, BLESSED});
    item.name2 = ego_id::last_judgement;
}

// HOLD_LIFE is set before the early return, so the lesser form has it too.
void finish_last_rites(object& item) {
    item.extra_flags.set(HOLD_LIFE);
    if (!percent_chance(greater_ego_percent)) return;
    item.extra_flags.set(RES_NETHER);
    item.name2 = ego_id::second_death;
}

void finish_crusade(object& item) { add_power_one_in(3, item, RES_FEAR); }

/// One more, and again with ever smaller chances.
void raise_by_luck(int& figure) {
    // The figure rises at least once. From 2 it goes to 3, then to 4 with one chance in three,
    // then to 5 with one in four, so long runs are rare but have no fixed end.
    do {
        ++figure;
    } while (one_in(figure));
}

void finish_carnage(object& item) {
    // Either the dice are doubled, or both figures grow by at least one.
    if (one_in(3)) {
        item.damage_dice *= 2;
    } else {
        raise_by_luck(item.damage_dice);
        raise_by_luck(item.damage_sides);
    }
    // Puts the larger figure on the number of dice, which leaves the highest damage alone but
    // lifts the lowest. A 1d8 doubled to 2d8 becomes 8d2: still 16 at most, but at least 8 instead
    // of 2. A 1d10 ends as 10d2, which grow_damage_dice then cuts to 9d2.
    if (item.damage_dice < item.damage_sides) std::swap(item.damage_dice, item.damage_sides);
    add_power_one_in(5, item, BRAND_POIS);
    if (item.is(object_type::sword)) add_power_one_in(3, item, VORPAL);
}

void finish_crossroads(object& item) {
    add_high_resistance(item);
    add_power_one_in(5, item, SLAY_DEMON);
}

void finish_labyrinth(object& item) {
    add_power_one_in(3, item, HOLD_LIFE);
    add_power_one_in(3, item, DEX);
    add_power_one_in(5, item, RES_FEAR);
    add_high_resistance(item);
}

void finish_updraught(object& item) {
    if (one_in(2)) add_high_resistance(item);
}

void finish_vigilant_helm(object& item) { add_power_one_in(7, item, TELEPATHY); }
void finish_vigilant_crown(object& item) { add_power_one_in(3, item, TELEPATHY); }

void finish_shield_of_four_torments(object& item) {
    add_any_resistance(item);
    add_power_one_in(4, item, RES_POIS);
}

void finish_armour_of_four_torments(object& item) {
    add_power_one_in(4, item, RES_POIS);
    add_high_resistance(item);
}

/// The last row is not for polearms, and on a hafted weapon it gives the landslide instead.
constexpr ego_row great_weapons[] = {
    {1, ego_id::archangel, finish_archangel},
    {1, ego_id::sentinel, finish_sentinel},
    {1, ego_id::acid_brand},
    {1, ego_id::lightning_brand},
    {1, ego_id::fire_brand},
    {1, ego_id::cold_brand},
    {2, ego_id::hunt, finish_hunt},
    {2, ego_id::cadmus, finish_cadmus},
    {2, ego_id::judgement, finish_judgement},
    {3, ego_id::last_rites, finish_last_rites},
    {3, ego_id::fall},
    {2, ego_id::loyal_host},
    {3, ego_id::phlegra},
    {3, ego_id::exorcism},
    {1, ego_id::crusade, finish_crusade},
    {1, ego_id::saints},
    {2, ego_id::furies},
    {2, ego_id::vampiric},
    {1, ego_id::poison_brand},
    {1, ego_id::chaotic, add_any_resistance},
    {1, ego_id::none, become_artefact},
    {2, ego_id::carnage, finish_carnage},
    {2, ego_id::crossroads, finish_crossroads},
    {1, ego_id::labyrinth, finish_labyrinth},
    {2, ego_id::schism},
};

// The weights add up to 16, so the first row comes up 3 times in 16. An added die counts in the
// odds of grow_damage_dice, which runs afterwards.
constexpr ego_row great_ammunition[] = {
    {3, ego_id::ammo_anguish},
    {1, ego_id::ammo_fire_brand},
    {2, ego_id::ammo_cold_brand},
    {1, ego_id::ammo_hunt},
    {2, ego_id::ammo_judgement},
    {1, ego_id::ammo_cadmus},
    {1, ego_id::ammo_lightning_brand},
    {1, ego_id::ammo_fall, add_damage_die},
    {2, ego_id::ammo_last_rites, add_damage_die},
    {2, ego_id::ammo_exorcism, add_damage_die},
};

// Centaur and marksman share 16 of the 21 chances; a random artefact is one in 21.
constexpr ego_row great_launchers[] = {
    {2, ego_id::far_shooter, add_any_resistance},
    {2, ego_id::hailstorm},
    {8, ego_id::centaur},
    {8, ego_id::marksman},
    {1, ego_id::none, become_artefact},
};

// The weights add up to 24. The table is reached only when the one-in-20 artefact roll of
// make_great_armour has failed.
constexpr ego_row great_boots[] = {
    {1, ego_id::messenger},
    {4, ego_id::ford},
    {8, ego_id::thief},
    {11, ego_id::updraught, finish_updraught},
};
constexpr ego_row bad_boots[] = {{1, ego_id::lepers_bell}, {1, ego_id::mire}, {1, ego_id::simonist}};

constexpr ego_row great_gloves[] = {
    {4, ego_id::loosed_bonds},
    {3, ego_id::brawler},
    {2, ego_id::juggler},
    {1, ego_id::titan, add_high_resistance},
};
constexpr ego_row bad_gloves[] = {{1, ego_id::fumbler}, {1, ego_id::sluggard}};

constexpr ego_row great_helms[] = {
    {2, ego_id::philosopher}, {2, ego_id::confessor},
    {2, ego_id::troubadour},  {2, ego_id::vigilance, finish_vigilant_helm},
    {2, ego_id::halo},        {4, ego_id::night_watch},
};
constexpr ego_row great_crowns[] = {
    {1, ego_id::archmage, add_high_resistance},
    {1, ego_id::tyrant, add_high_resistance},
    {1, ego_id::soothsayer},
    {1, ego_id::evergreen},
    {2, ego_id::pontiff, add_high_resistance},
    {2, ego_id::vigilance, finish_vigilant_crown},
};
// Serves helms and crowns alike. The weights add up to 7.
constexpr ego_row bad_headgear[] = {
    {2, ego_id::dullard},       {2, ego_id::heretic},  {1, ego_id::leper},
    {1, ego_id::backward_gaze}, {1, ego_id::restless},
};

// Shields have no artefact roll of their own in armour_types, so the last row is their way to a
// random artefact, one chance in 23.
constexpr ego_row great_shields[] = {
    {2, ego_id::shield_resist_acid},
    {6, ego_id::shield_resist_lightning},
    {4, ego_id::shield_resist_fire},
    {6, ego_id::shield_resist_cold},
    {2, ego_id::shield_four_torments, finish_shield_of_four_torments},
    {2, ego_id::retribution},
    {1, ego_id::none, become_artefact},
};

constexpr ego_row great_cloaks[] = {
    {8, ego_id::shelter}, {8, ego_id::shade},         {1, ego_id::guide},
    {1, ego_id::tempest}, {1, ego_id::ulysses_flame},
};
constexpr ego_row bad_cloaks[] = {{1, ego_id::tangling}, {1, ego_id::quarry}, {1, ego_id::hypocrite}};

// Shared by soft and hard armour. The artefact row is one chance in 21, and a robe may get another
// ego before this table is tried.
constexpr ego_row great_body_armour[] = {
    {4, ego_id::armour_resist_acid},
    {4, ego_id::armour_resist_lightning},
    {4, ego_id::armour_resist_fire},
    {4, ego_id::armour_resist_cold},
    {2, ego_id::armour_four_torments, finish_armour_of_four_torments},
    {1, ego_id::none, become_artefact},
    {2, ego_id::noble_castle},
};

/// The egos of one type of armour.
struct armour_egos {
    object_type type;
    std::span<const ego_row> great;
    // Left empty for shields and body armour, which means that a very bad piece gets penalties but
    // no ego.
    std::span<const ego_row> very_bad{};
    int artefact_rarity =
        0;  ///< A great piece is a random artefact once in so many; 0 leaves it to the rows.
};

// Each type may stand here only once, because give_armour_ego goes on after a match. A type
// without a row gets no ego.
constexpr armour_egos armour_types[] = {
    {object_type::boots, great_boots, bad_boots, 20},   {object_type::gloves, great_gloves, bad_gloves, 20},
    {object_type::helm, great_helms, bad_headgear, 20}, {object_type::crown, great_crowns, bad_headgear, 20},
    {object_type::cloak, great_cloaks, bad_cloaks, 20}, {object_type::shield, great_shields},
    {object_type::soft_armour, great_body_armour},      {object_type::hard_armour, great_body_armour},
};

/// What a power makes of a first bonus, and of a second that only the extremes get.
int bonus_for_power(magic_power power, int first, int second) {
    // With a first bonus of 4 and a second of 6, the five powers from great down to very bad give
    // 10, 4, 0, -4 and -10. Callers roll both figures beforehand, even when the second goes
    // unused.
    switch (power) {
        case magic_power::great: return first + second;
        case magic_power::good: return first;
        case magic_power::bad: return -first;
        case magic_power::very_bad: return -first - second;
        default: return 0;
    }
}

// Each added die makes the next one rarer: 2d5 grows with one chance in 100, and 3d5 with one in
// 150. Objects without damage sides skip the loop.
void grow_damage_dice(object& item) {
    while (item.damage_sides > 0 && one_in(item.damage_dice * item.damage_sides * 10)) ++item.damage_dice;
    item.damage_dice = std::min(item.damage_dice, max_damage_dice);
}

// Good and bad ammunition keeps just its bonuses. A very bad piece gets its ego with a chance of
// level in 128, so one in four at level 32.
void enchant_ammunition(object& item, int level, magic_power power) {
    if (power == magic_power::great) {
        apply_random_row(item, great_ammunition);
        grow_damage_dice(item);
    } else if (power == magic_power::very_bad && random_below(bad_ego_roll) < level) {
        item.name2 = ego_id::ammo_ill_omen;
    }
}

// A good digger gains nothing here. A bad one has its own digging bonus turned round, while a very
// bad one loses it for a fixed range of penalties, whatever it was.
void enchant_digger(object& item, magic_power power) {
    if (power == magic_power::great) item.name2 = ego_id::underminer;
    if (power == magic_power::bad) item.pval = -item.pval;
    if (power == magic_power::very_bad) item.pval = -random_between(6, 10);
}

void make_great_weapon(object& item, int level) {
    const std::span<const ego_row> rows = great_weapons;
    // Polearms are kept from the last row by cutting the span short, which lowers the total weight
    // from 42 to 40. The schism row must therefore stay last in great_weapons.
    apply_random_row(item, item.is(object_type::polearm) ? rows.first(rows.size() - 1) : rows);

    // A sword keeps the schism with a `pval` of 1 to 6. Any other weapon that drew the row is
    // turned into the landslide, with a `pval` of 0 to 3.
    if (item.is(ego_id::schism) && item.is(object_type::sword)) {
        item.pval = 1 + level_scaled_bonus(5, level);
    } else if (item.is(ego_id::schism)) {
        item.name2 = ego_id::landslide;
        add_power_one_in(3, item, BLOWS);
        item.pval = level_scaled_bonus(3, level);
    }
    // Comes after the row's finish function, so the odds and the cap apply to the final dice,
    // including those of a random artefact.
    grow_damage_dice(item);
}

// Only the two extremes do anything here; good and bad weapons are done once their bonuses are
// set.
void enchant_hand_weapon(object& item, int level, magic_power power) {
    if (power == magic_power::great) {
        make_great_weapon(item, level);
    } else if (power == magic_power::very_bad && random_below(bad_ego_roll) < level) {
        item.name2 = ego_id::cain;
        add_power_one_in(6, item, TY_CURSE);
    }
}

// The chances are tried in turn. Great boots are an artefact one time in 20, and the other 19 go
// to the table. Soft armour has a rarity of 0, so a robe skips that roll, has a 10 percent chance
// of its special ego, and otherwise uses the table too.
void make_great_armour(object& item, const armour_egos& egos) {
    if (egos.artefact_rarity != 0 && one_in(egos.artefact_rarity)) {
        become_artefact(item);
    } else if (item.is(soft_armour::robe) && percent_chance(10)) {
        item.name2 = ego_id::blessed_dead;
    } else {
        apply_random_row(item, egos.great);
    }
}

void give_armour_ego(object& item, magic_power power) {
    for (const armour_egos& egos : armour_types) {
        if (!item.is(egos.type)) continue;
        if (power == magic_power::great) make_great_armour(item, egos);
        // The check for an empty span is needed because apply_random_row must have at least one
        // row.
        if (power == magic_power::very_bad && !egos.very_bad.empty()) apply_random_row(item, egos.very_bad);
    }
}

}  // namespace

// Sets the bonuses first and then the ego by kind of weapon. The ego record's own bonuses are not
// added here but in finish_ego, once this returns.
void enchant_new_weapon(object& item, int level, magic_power power) {
    const int to_hit = die_plus_level_bonus(enchantment_die, enchantment_by_level, level);
    const int to_damage = die_plus_level_bonus(enchantment_die, enchantment_by_level, level);
    item.to_h += bonus_for_power(power, to_hit, level_scaled_bonus(great_enchantment_by_level, level));
    item.to_d += bonus_for_power(power, to_damage, level_scaled_bonus(great_enchantment_by_level, level));
    // The sum decides, and it includes the bonuses that the object came with: -3 to hit and +4 to
    // damage brings no curse. The comparison needs the bad powers to be ordered below plain.
    if (power < magic_power::plain && item.to_h + item.to_d < 0) item.ident.set(ident_flag::cursed);

    // The theme is shared state that outlives the call, so it is cleared to keep an earlier
    // object's theme out of this one.
    artefact_bias = artefact_theme::none;
    if (is_ammunition(item.tval)) {
        enchant_ammunition(item, level, power);
    } else if (item.is(object_type::bow)) {
        // For launchers the other powers change only the bonuses and the curse.
        if (power == magic_power::great) apply_random_row(item, great_launchers);
    } else if (item.is(object_type::digger)) {
        enchant_digger(item, power);
    } else {
        enchant_hand_weapon(item, level, power);
    }
}

// Some pieces arrive with plain power, because enchant_by_type lets them through. Their armour
// bonus then stays as it was, and only the special cases below matter.
void enchant_new_armour(object& item, int level, magic_power power) {
    const int to_armour = die_plus_level_bonus(enchantment_die, enchantment_by_level, level);
    item.to_a += bonus_for_power(power, to_armour, level_scaled_bonus(great_enchantment_by_level, level));
    if (power < magic_power::plain && item.to_a < 0) item.ident.set(ident_flag::cursed);

    artefact_bias = artefact_theme::none;
    // Given at any power. The cloak still goes on to give_armour_ego, so a great or very bad one
    // gets an ego as well.
    if (item.is(cloak::ashes)) item.pval = randint(4);
    // These pieces get random resistances in place of an ego, even when their power is bad.
    if (item.is_any(helm::wyrmskull, shield::wyrmscale)) {
        level_rating += wyrm_piece_rating;
        announce_created_object(item);
        add_random_powers_loop(item);
    } else if (item.is(object_type::dragon_armour) && power != magic_power::plain) {
        // Dragon armour takes no ego and no random powers; beyond its armour bonus, only the
        // level's rating changes.
        level_rating += dragon_armour_rating;
        announce_created_object(item);
    } else {
        give_armour_ego(item, power);
    }
}

}  // namespace duskmoor

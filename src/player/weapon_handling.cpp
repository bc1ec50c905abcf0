/*
 * Works out what the wielded weapon and bow do to the character's shots, blows, digging and
 * bonuses to hit and damage. Both work_out routines add to to_h, to_d or skill_dig instead of
 * setting them, so the caller must start each calculation from fresh values or the changes pile
 * up. They also record hindrances as flags on the player. announce_hindrances later compares those
 * flags with the ones last shown and reports the differences, so it belongs after both.
 */
#include "player/weapon_handling.h"

#include <algorithm>

#include "base/messages.h"
#include "objects/inventory.h"
#include "objects/knowledge.h"
#include "player/bonuses.h"
#include "player/tables/stat_tables.h"

namespace duskmoor {
namespace {

constexpr int tenths_per_pound = 10;
// Both lookups into the table are capped at this size less one, so stronger or quicker characters
// share the last row or column.
constexpr int blows_table_size = 12;

/// Blows per turn: a row for each power (strength against weight), a column for each degree of dexterity.
// clang-format off
constexpr checked_array<checked_array<int, blows_table_size>, blows_table_size> blows_table{{{
    {{1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3}},
    {{1, 1, 1, 1, 2, 2, 3, 3, 3, 4, 4, 4}},
    {{1, 1, 2, 2, 3, 3, 4, 4, 4, 5, 5, 5}},
    {{1, 2, 2, 3, 3, 4, 4, 4, 5, 5, 5, 5}},
    {{1, 2, 2, 3, 3, 4, 4, 5, 5, 5, 5, 5}},
    {{2, 2, 3, 3, 4, 4, 5, 5, 5, 5, 5, 6}},
    {{2, 2, 3, 3, 4, 4, 5, 5, 5, 5, 5, 6}},
    {{2, 3, 3, 4, 4, 4, 5, 5, 5, 5, 5, 6}},
    {{3, 3, 3, 4, 4, 4, 5, 5, 5, 5, 6, 6}},
    {{3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 6, 6}},
    {{3, 3, 4, 4, 4, 4, 5, 5, 5, 6, 6, 6}},
    {{3, 3, 4, 4, 4, 4, 5, 5, 6, 6, 6, 6}},
}}};
// clang-format on

struct fighting_style {
    int least_weight;  ///< A lighter weapon is no quicker than one of this weight.
    // Multiplies the strength value before it is divided by the weight, so a higher factor reaches
    // a better row with the same weapon.
    int strength_factor;
    // Caps the table result only; a warrior's level bonus and extra blows from elsewhere are added
    // after it.
    int most_blows;
};

fighting_style class_fighting_style() {
    using enum class_id;
    if (player.is(warrior)) return {30, 5, 6};
    if (player.is_any(paladin, hell_knight)) return {30, 4, 5};
    if (player.is(ranger)) return {35, 4, 5};
    if (player.is(rogue)) return {30, 3, 5};
    if (player.is_any(priest, warrior_mage, mindcrafter, druid)) return {35, 3, 5};
    // These limits apply to a mystic with a weapon; unarmed blows come from martial_arts_blows
    // instead.
    if (player.is(mystic)) return {40, 4, player.level >= 40 ? 4 : 3};
    return {40, 2, 4};
}

int levels_reached(std::initializer_list<int> levels) {
    // The levels need no particular order, as each one reached simply counts. Level 37 against 10,
    // 20, 30, 35 and 40 gives 4.
    return static_cast<int>(std::ranges::count_if(levels, [](int level) { return player.level >= level; }));
}

void add_to_hit_and_damage(int amount) {
    player.to_h += amount;
    player.to_d += amount;
}

/// How many whole pounds a weight is above what the character can wield well.
int pounds_too_heavy(int weight) {
    // Parts of a pound are dropped before comparing. With a hold of 12, a weight of 155 tenths
    // counts as 15 pounds and is 3 too heavy.
    return std::max(weight / tenths_per_pound - str_hold_table.of(stat_id::strength), 0);
}

// Reads ammo_tval, so that must be set first. A ranger gains only with arrows, one shot at level
// 20 and another at 40, while a warrior gains with every kind of ammunition, at 25 and 50.
int class_extra_shots() {
    if (player.is(class_id::ranger) && player.ammo_tval == object_type::arrow)
        return levels_reached({20, 40});
    if (player.is(class_id::warrior) && is_ammunition(player.ammo_tval)) return levels_reached({25, 50});
    return 0;
}

int blows_with(const object& weapon) {
    const fighting_style style = class_fighting_style();
    // For a warrior with a strength value of 100, a weapon of 150 tenths gives 500 / 150 = 3. One
    // of 20 tenths is treated as 30 and gives 16, which the lookup below holds to row 11.
    const int power = str_blow_table.of(stat_id::strength) * style.strength_factor /
                      std::max(style.least_weight, weapon.wgt);
    const int quickness = dex_blow_table.of(stat_id::dexterity);
    // A power of 3 and a quickness of 9 lead to 5 blows.
    const int blows =
        blows_table[std::min(power, blows_table_size - 1)][std::min(quickness, blows_table_size - 1)];
    // The warrior's bonus lies outside the cap: at level 45 a result of 6 becomes 9.
    return std::min(blows, style.most_blows) + (player.is(class_id::warrior) ? player.level / 15 : 0);
}

int martial_arts_blows() {
    // At level 35 four steps are learned, which makes 5 blows. Armour that is too heavy halves the
    // steps but not the basic blow, leaving 3.
    const int learned = levels_reached({10, 20, 30, 35, 40, 45, 50});
    return 1 + (mystic_armour_too_heavy() ? learned / 2 : learned);
}

/// What hit and damage lose to a weapon that goes against the character's calling.
int unsuitable_weapon_penalty(const object& weapon) {
    if (weapon.empty()) return 0;
    if (player.is_any(class_id::priest, class_id::druid)) {
        // Only swords and polearms trouble these classes, and the blessing is looked up on the
        // player, not on the weapon.
        const bool edged = weapon.is_any(object_type::sword, object_type::polearm);
        return edged && !player.has(object_flag::BLESSED) ? 2 : 0;
    }
    if (player.is(class_id::warlock)) {
        // Either condition alone spares the warlock; any other weapon costs the full 10.
        return weapon.is(sword::misrule) || object_has_flag(weapon, object_flag::CHAOTIC) ? 0 : 10;
    }
    return 0;
}

void announce_weight(bool too_heavy, slot hand, std::string_view noun) {
    // Called only after the flag has changed, so a false value means the burden has just ended.
    // The slot then tells whether the item was put away or the character can now handle what is
    // there.
    if (too_heavy) {
        message_show_formatted("You have trouble wielding such a heavy %s.", noun);
    } else if (inventory[hand].empty()) {
        message_show_formatted("You feel relieved to put down your heavy %s.", noun);
    } else {
        message_show_formatted("You have no trouble wielding your %s.", noun);
    }
}

std::string_view suitability_message() {
    const bool warlock = player.is(class_id::warlock);
    if (player.weapon_unsuitable) {
        return warlock ? "Your weapon restricts the flow of chaos through you."
                       : "You do not feel comfortable with your weapon.";
    }
    // Reached only when the weapon is no longer unsuitable; an empty slot means the change came
    // from taking it off.
    if (!inventory[slot::weapon].empty()) return "You feel comfortable with your weapon.";
    return warlock ? "You feel aligned with your patron again."
                   : "You feel more comfortable after removing your weapon.";
}

}  // namespace

// A launcher that matches none of these kinds gives none, which also denies the ranger's extra
// shots.
object_type ammunition_for(const object& bow) {
    if (bow.is(launcher::sling)) return object_type::shot;
    if (bow.is_any(launcher::hunting_bow, launcher::war_bow)) return object_type::arrow;
    if (bow.is_any(launcher::light_crossbow, launcher::heavy_crossbow)) return object_type::bolt;
    return object_type::none;
}

// Uses the same figure as the to-hit penalty, so the flag and the penalty always begin at the same
// weight.
bool too_heavy_to_wield(int weight) { return pounds_too_heavy(weight) > 0; }

void work_out_shooting(int extra_shots) {
    const object& bow = inventory[slot::bow];
    player.heavy_bow = too_heavy_to_wield(bow.wgt);
    // Costs two points for each pound over, so 3 pounds too many take 6; a bow light enough takes
    // nothing.
    player.to_h -= 2 * pounds_too_heavy(bow.wgt);
    // Must come before the shots, since class_extra_shots looks at the ammunition. A bow that is
    // too heavy has none.
    player.ammo_tval = player.heavy_bow ? object_type::none : ammunition_for(bow);
    player.shots = 1 + class_extra_shots() + extra_shots;
}

void work_out_melee(int extra_blows) {
    const object& weapon = inventory[slot::weapon];
    player.heavy_weapon = too_heavy_to_wield(weapon.wgt);
    player.to_h -= 2 * pounds_too_heavy(weapon.wgt);

    // This value stands for a weapon that is too heavy or for bare hands without martial arts;
    // extra_blows is then ignored.
    player.blows = 1;
    if (!weapon.empty() && !player.heavy_weapon) {
        // A negative extra_blows can lower the number, but one blow always remains.
        player.blows = std::max(blows_with(weapon) + extra_blows, 1);
        // Each whole pound helps with digging, so a weapon of 150 tenths adds 15, but one too
        // heavy to wield adds nothing.
        player.skill_dig += weapon.wgt / tenths_per_pound;
    } else if (mystic_fights_unarmed()) {
        player.blows = std::max(martial_arts_blows() + extra_blows, 1);
        // A level 30 mystic gains 10 to both here, and loses all of it under heavy armour, where
        // the blows are only reduced.
        if (!mystic_armour_too_heavy()) add_to_hit_and_damage(player.level / 3);
    }
    // Given whatever the warrior holds, even a weapon that is too heavy: level 30 adds 6 to both.
    if (player.is(class_id::warrior)) add_to_hit_and_damage(player.level / 5);

    const int penalty = unsuitable_weapon_penalty(weapon);
    player.weapon_unsuitable = penalty > 0;
    // Taken from hit and damage alike, on top of the to-hit loss for excess weight.
    add_to_hit_and_damage(-penalty);
}

void announce_hindrances() {
    // Each state is compared with the one last shown, so a hindrance that merely continues is not
    // reported again at every recalculation.
    if (take_news(player.heavy_bow, player.heavy_bow_shown))
        announce_weight(player.heavy_bow, slot::bow, "bow");
    if (take_news(player.heavy_weapon, player.heavy_weapon_shown)) {
        announce_weight(player.heavy_weapon, slot::weapon, "weapon");
    }
    if (take_news(player.weapon_unsuitable, player.weapon_unsuitable_shown))
        message_show(suitability_message());
    if (take_news(player.mystic_armour_state, player.mystic_armour_shown)) {
        message_show(player.mystic_armour_state ? "The weight of your armour disrupts your balance."
                                                : "You regain your balance.");
    }
}

}  // namespace duskmoor

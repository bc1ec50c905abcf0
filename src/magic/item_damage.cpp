/*
 * Decides what the elements can destroy and carries out the harm to the player's belongings. The
 * tests on an object's type feed the tests on a single item, which also respect its ignore flags;
 * such an item test is handed to the pack routine as a predicate. Losses in the pack go through
 * one helper that reports them, removes the items and sets off potions. Worn gear is not destroyed
 * here but loses points from its pluses, after which the bonuses are requested anew.
 */
#include "magic/item_damage.h"

#include <array>

#include "base/messages.h"
#include "magic/projection/potion_shatter.h"
#include "objects/inventory.h"
#include "objects/knowledge.h"
#include "objects/naming.h"
#include "player/pending_work.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

constexpr work_set gear_changed{UPDATE_BONUSES, WINDOW_GEAR, WINDOW_CHARACTER};

bool has_plus(const object& item) { return item.to_h > 0 || item.to_d > 0 || item.to_a > 0; }

/// Completes "...our potions".
std::string_view share_words(int lost, int held) {
    // Must be tested first, because a single lost item also satisfies `lost == held`. Losing 5 of
    // 5 gives "All of y", 1 of 5 "One of y"; the message adds "our".
    if (held == 1) return "Y";
    if (lost == held) return "All of y";
    return lost == 1 ? "One of y" : "Some of y";
}

void destroy_pack_items(slot place, int lost) {
    // A copy, because the slot changes below while the potion's kind is still needed afterwards.
    const object item = inventory[place];
    message_show_formatted("%sour %s (%c) %s destroyed!", share_words(lost, item.number),
                           short_object_name(item), slot_letter(place), lost == 1 ? "was" : "were");
    // The items go first: whatever the potion's burst sets off must find the pack in order.
    adjust_pack_item_quantity(place, -lost);
    tidy_pack_slot(place);
    // One burst for the stack, however many potions were lost from it.
    if (item.is(object_type::potion))
        shatter_potion_at(projection_source::the_player(), player_position(), item.subtype<potion>());
}

}  // namespace

bool tval_hurt_by_acid(object_type type) {
    using enum object_type;
    return is_armour(type) || is_one_of(type, skeleton, bottle, junk, chest, arrow, bolt, bow, hafted,
                                        polearm, sword, staff, scroll);
}

bool tval_hurt_by_cold(object_type type) {
    return is_one_of(type, object_type::bottle, object_type::potion, object_type::flask);
}

bool tval_hurt_by_fire(object_type type) {
    using enum object_type;
    // Books are settled here, so the list below need not name them: demonic ones survive fire, the
    // others burn.
    if (is_book(type)) return type != demonic_book;
    return is_one_of(type, chest, arrow, bow, hafted, polearm, boots, gloves, cloak, soft_armour, light,
                     staff, scroll);
}

bool tval_hurt_by_lightning(object_type type) {
    return is_one_of(type, object_type::ring, object_type::wand);
}

bool item_hurt_by_acid(const object& item) {
    return tval_hurt_by_acid(item.tval) && !object_has_flag(item, object_flag::IGNORE_ACID);
}

bool item_hurt_by_cold(const object& item) {
    return tval_hurt_by_cold(item.tval) && !object_has_flag(item, object_flag::IGNORE_COLD);
}

bool item_hurt_by_fire(const object& item) {
    return tval_hurt_by_fire(item.tval) && !object_has_flag(item, object_flag::IGNORE_FIRE);
}

bool item_hurt_by_lightning(const object& item) {
    return tval_hurt_by_lightning(item.tval) && !object_has_flag(item, object_flag::IGNORE_ELEC);
}

int ruin_pack_items(bool (*is_vulnerable)(const object&), int percent) {
    int total = 0;
    for (const slot place : pack_slots) {
        const object& item = inventory[place];
        if (item.empty() || item.is_artefact() || !is_vulnerable(item)) continue;
        int lost = 0;
        // Each unit of a stack gets its own roll, and a success adds 1, so a stack can be lost in
        // part.
        for (int i = 0; i < item.number; ++i) lost += percent_chance(percent);
        if (lost > 0) destroy_pack_items(place, lost);
        total += lost;
    }
    return total;
}

bool corrode_random_armour() {
    constexpr std::array exposed{slot::body, slot::shield, slot::cloak, slot::hands, slot::head, slot::feet};
    object& armour = inventory[random_element(exposed)];
    // Base armour 4 with `to_a` at -4 sums to 0 and has nothing left to lose. This check keeps
    // acid from pushing the sum below zero.
    if (armour.empty() || armour.ac + armour.to_a <= 0) return false;

    if (object_has_flag(armour, object_flag::IGNORE_ACID)) {
        message_show_formatted("Your %s is unaffected!", short_object_name(armour));
    } else {
        message_show_formatted("Your %s is damaged!", short_object_name(armour));
        --armour.to_a;
        request(gear_changed);
    }
    // Also true for armour that ignores acid: it took the brunt, and the caller halves the damage
    // on that answer.
    return true;
}

bool wear_down_pluses(object& item, int extra_percent) {
    if (!has_plus(item)) return false;
    for (int* const plus : {&item.to_h, &item.to_d, &item.to_a}) {
        if (*plus > 0) --*plus;
        // Tests the value already lowered above: a plus of 7 drops to 6 and may drop again to 5,
        // while a plus of 6 stops at 5.
        if (*plus > 5 && percent_chance(extra_percent)) --*plus;
    }
    request(gear_changed);
    return true;
}

bool disenchant_random_equipment() {
    constexpr std::array exposed{slot::weapon, slot::bow,  slot::body,  slot::cloak,
                                 slot::shield, slot::head, slot::hands, slot::feet};
    const slot place = random_element(exposed);
    object& item = inventory[place];
    // An empty slot or an item without a plus ends the attempt; no other slot is tried.
    if (item.empty() || !has_plus(item)) return false;

    const bool single = item.number == 1;
    // The 71 percent chance to resist belongs to artefacts alone; other items go straight to the
    // loss.
    if (item.is_artefact() && percent_chance(71)) {
        message_show_formatted("Your %s (%c) resist%s disenchantment!", short_object_name(item),
                               slot_letter(place), single ? "s" : "");
    } else {
        wear_down_pluses(item, 20);
        message_show_formatted("Your %s (%c) %s disenchanted!", short_object_name(item), slot_letter(place),
                               single ? "was" : "were");
    }
    return true;
}

}  // namespace duskmoor

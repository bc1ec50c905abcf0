/*
 * Carries out what a stretch of time does to the player's light, worn items, rods and unidentified
 * belongings, and to rods lying on the floor. The public functions are separate stages; only
 * burn_light_fuel hands on to another, notice_light_fuel, once a unit of fuel is gone. Fuel and
 * waits fall by one per call, so the caller's rhythm sets their speed. Changes to windows, light
 * radius and pack order are only marked with request() and take effect when pending work is next
 * run.
 */
#include "game/gear_upkeep.h"

#include "base/inscriptions.h"
#include "base/messages.h"
#include "base/options.h"
#include "base/prompts.h"
#include "base/random/chance.h"
#include "game/corruption_fits.h"
#include "magic/effects/curses.h"
#include "magic/teleport.h"
#include "objects/inventory.h"
#include "objects/item_lists.h"
#include "objects/knowledge.h"
#include "objects/naming.h"
#include "objects/object_list.h"
#include "objects/sensing.h"
#include "objects/squelch.h"
#include "player/experience.h"
#include "player/pending_work.h"
#include "player/player.h"
#include "world/activity.h"
#include "world/game_state.h"

namespace duskmoor {
namespace {

/// With less fuel than this a light is about to go out.
constexpr int low_fuel = 100;

/// An item inscribed with this does not offer to teleport its wearer.
constexpr std::string_view no_teleport_mark = ".";

// A cursed item moves its wearer without asking, unless NO_TELE holds the wearer in place. In
// every other case the player is asked, and then only if disturb_other is on and the inscription
// contains no "." anywhere.
void act_on_teleport_urge(const object& item) {
    if (item.is_cursed() && !player.has(object_flag::NO_TELE)) {
        interrupt_activity();
        teleport_player_by_distance(40);
    } else if (options.disturb_other && !str_contains(inscription_text(item.inscription), no_teleport_mark) &&
               ask_yes_no("Teleport? ")) {
        interrupt_activity();
        teleport_player_by_distance(50);
    }
}

void let_curses_strike(const object& item) {
    if (item.empty()) return;

    const object_flags flags = object_flag_words(item);
    if (flags.has(object_flag::TY_CURSE) && one_in(100)) chain_of_curse_effects();
    // The death check stands between the two rolls because the curse effects just above may have
    // ended the player's life.
    if (flags.has(object_flag::TELEPORT) && !player_is_dead && one_in(100)) act_on_teleport_urge(item);
}

/// Counts a wait down, and tells whether that ended it.
bool count_down(int& wait) { return wait > 0 && --wait == 0; }

/// The world steps that pass, on average, between two feelings.
int sensing_interval() {
    // The result feeds one_in(), so a smaller number means more frequent feelings. For a warrior,
    // level 1 gives 9000 / 41 = 219 and level 30 gives 9000 / 940 = 9. The added 40 keeps the
    // divisor well above zero.
    const int practice = player.level * player.level + 40;
    switch (player.player_class) {
        using enum class_id;
        case warrior: return 9000 / practice;
        case priest:
        case druid: return 10000 / practice;
        case rogue:
        case mystic: return 20000 / practice;
        case mindcrafter: return 55000 / practice;
        case warrior_mage: return 75000 / practice;
        case paladin: return 77777 / practice;
        case hell_knight: return 80000 / practice;
        case ranger: return 95000 / practice;
        // Here the divisor grows with the level rather than its square: 240000 / 6 = 40000 at
        // level 1, and still 240000 / 35 = 6857 at level 30.
        default: return 240000 / (player.level + 5);
    }
}

bool can_be_sensed(const object& item, bool heavily) {
    if (item.has(ident_flag::sensed) || item.is_known()) return false;
    if (is_weapon_or_ammunition(item.tval) || is_armour(item.tval)) return true;
    // This line settles the matter for lights, so one that is not a wisp_lamp is refused even
    // under heavy sensing.
    if (item.is(object_type::light)) return item.is(light_source::wisp_lamp);
    return heavily && !item.is_aware();
}

void tell_feeling(const object& item, std::string_view word) {
    const slot place = slot_of(item);
    const std::string where =
        is_pack_slot(place) ? "in your pack" : format_text("you are %s", equip_slot_use_phrase(place));
    message_show_formatted("You feel the %s (%c) %s %s %s...", short_object_name(item), slot_letter(place),
                           where, item.number == 1 ? "is" : "are", word);
}

void sense_item(object& item, bool heavily) {
    const std::string_view word = heavily ? sense_word_heavy(item) : sense_word_light(item);
    // Runs before the test for an empty word, so the item gets its squelch check even when there
    // is no feeling to report.
    squelch_check(item);
    if (word.empty()) return;

    if (options.disturb_minor) interrupt_activity();
    tell_feeling(item, word);
    note_feeling(item, word);
    request(NOTICE_COMBINE, NOTICE_REORDER, WINDOW_PACK, WINDOW_GEAR);
}

}  // namespace

void burn_light_fuel() {
    object& light = inventory[slot::light];
    // The test for remaining fuel keeps pval from going below zero and stops the "gone out"
    // message from coming back on each later call.
    if (light.burns_fuel() && light.pval > 0) {
        --light.pval;
        notice_light_fuel(light);
    }
    request(UPDATE_LIGHT_RADIUS);
}

void notice_light_fuel(object& light) {
    // Above low_fuel the window is refreshed only at round hundreds, such as 300 or 200; from 99
    // down it is refreshed at every step.
    if (light.pval < low_fuel || light.pval % 100 == 0) request(WINDOW_GEAR);

    if (player.is(timed::blind)) {
        // While blindness lasts, fuel swings from 1 to 0 and back to 1 without a message. The
        // first burn after sight returns then reaches 0 and is announced.
        if (light.pval == 0) light.pval = 1;
    } else if (light.pval == 0) {
        interrupt_activity();
        message_show("Your light has gone out!");
    } else if (light.pval < low_fuel && light.pval % 10 == 0) {
        if (options.disturb_minor) interrupt_activity();
        message_show("Your light is growing faint.");
    }
}

void suffer_experience_drain() {
    if (!player.has(object_flag::DRAIN_EXP) || !one_in(10) || player.exp <= 0) return;
    --player.exp;
    --player.max_exp;
    settle_experience_level();
}

void stir_equipment_and_corruptions() {
    for (const slot place : equipment_slots) {
        let_curses_strike(inventory[place]);
        // Rolled once per equipment slot, empty ones included, because let_curses_strike returns
        // early for an empty slot but this loop does not.
        roll_corruption_fits();
        if (player_is_dead) return;
        // Only the step from 1 to 0 asks for a redraw; 3 becomes 2 silently, and a wait already at
        // 0 stays there.
        if (count_down(inventory[place].timeout)) request(WINDOW_GEAR);
    }
}

void recharge_pack_rods() {
    for (object& item : pack_items()) {
        // A rod keeps its remaining wait in pval, the field that holds fuel for a light.
        if (item.is(object_type::rod) && count_down(item.pval)) request(NOTICE_COMBINE, WINDOW_PACK);
    }
}

void recharge_floor_rods() {
    for (object& item : live_objects()) {
        if (item.is(object_type::rod)) count_down(item.pval);
    }
}

void sense_carried_items() {
    // One roll opens the whole pass. A level 1 warrior gets a pass about once in 219 calls; worn
    // items that qualify are then sensed at once, while each pack item needs a further one in
    // five, about once in 1095 calls.
    if (player.is(timed::confused) || !one_in(sensing_interval())) return;

    const bool heavily = has_heavy_sense();
    for (object& item : carried_items()) {
        if (!can_be_sensed(item, heavily)) continue;
        if (is_equipment_slot(slot_of(item)) || one_in(5)) sense_item(item, heavily);
    }
}

}  // namespace duskmoor

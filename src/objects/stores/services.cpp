/*
 * Looks up a store's service in a table indexed by store kind and runs it. Services that cost gold
 * go through pay_for_service first and act only when it returns true; the checks that rule a
 * service out come before the haggling, so the player never bargains for something he cannot have.
 * Sleeping at home and at the inn share one routine that moves the clock, heals the player and
 * sends him to a new level.
 */
#include "objects/stores/services.h"

#include <algorithm>

#include "base/messages.h"
#include "magic/effects/boons.h"
#include "magic/effects/item_magic.h"
#include "objects/stores/haggling.h"
#include "objects/stores/turnover.h"
#include "player/pending_work.h"
#include "player/tables/races.h"
#include "player/timed_effects.h"
#include "world/game_state.h"
#include "world/level.h"
#include "world/upward_calls.h"

namespace duskmoor {
namespace {

constexpr int enchantment_attempts = 4;

/// Haggles for a service, from twice its price down; true when it has been paid for.
bool pay_for_service(store_kind kind, coins least) {
    // The least price is also the owner's limit: a service with a least of 400 opens at 800. No
    // result means that no price was agreed, and nothing is charged.
    const std::optional<coins> price = haggle_to_buy(kind, {.opening = 2 * least, .limit = least});
    if (!price) return false;
    if (*price >= player.gold) {
        message_show("You do not have the gold!");
        return false;
    }
    close_deal(kind, deal::purchase, *price);
    request(WINDOW_PACK, WINDOW_GEAR, WINDOW_SPELLS, WINDOW_CHARACTER);
    return true;
}

/// The next game turn that lies `time_of_day` turns after a dawn.
int next_turn_at(int time_of_day) {
    // Rounds the turn down to the last dawn, then adds the time of day. Were a day 1000 turns
    // long, turn 2300 with a time of 500 would give 2500, and with a time of 0 first 2000, which
    // is past, and so 3000. The result is always later than now, even when called exactly at dawn.
    const int today = game_turn - game_turn % turns_per_day + time_of_day;
    return today > game_turn ? today : today + turns_per_day;
}

// Sleeping restores all hit points and zeroes every timed effect, so without this check a bed
// would also cure poison and cuts.
bool is_too_hurt_to_sleep() { return player.is_any(timed::poisoned, timed::cut); }

/// The player sleeps until dawn, or a creature of the night until dusk, and wakes in a new town.
void sleep_until_rested() {
    const bool until_dusk = player_race_row().nocturnal;
    game_turn = next_turn_at(until_dusk ? turns_per_half_day : 0);
    player.hp = player.max_hp;
    end_timed(timed::blind, timed::confused);
    message_show(until_dusk ? "You awake, ready for the night." : "You awake refreshed for the new day.");

    // The clock has already been moved, so the stores turn over at the time of waking.
    turn_over_all_stores();
    player.timed.fill(0);
    // The timers were zeroed directly, so bonuses that rested on them have to be worked out again.
    request(UPDATE_BONUSES);
    leaving_level = true;
    arrival_mode = arrival::in_place;
}

void enchant_armour(store_kind kind) {
    if (pay_for_service(kind, 400)) enchant_chosen_item({.to_armour = enchantment_attempts});
}

void enchant_weapon(store_kind kind) {
    if (!pay_for_service(kind, 800)) return;
    enchant_chosen_item({.to_hit = enchantment_attempts, .to_damage = enchantment_attempts});
}

void restore_body_and_soul(store_kind kind) {
    if (pay_for_service(kind, 750)) restore_stats_and_experience();
}

void research_item(store_kind kind) {
    if (pay_for_service(kind, 2000)) fully_know_chosen_item();
}

void perform_ritual(store_kind kind) {
    if (player.ritual_done) return message_show("You have already done the ritual!");
    // The price grows with experience but never falls below 100: with max_exp 5 it is 100, with
    // 5000 it is 50000. Multiplying as coins keeps the product from overflowing a narrower
    // integer.
    if (!pay_for_service(kind, std::max<coins>(coins{10} * player.max_exp, 100))) return;
    player.ritual_done = true;
    message_show("You perform the Ritual of True Recall.");
}

void rest_at_home(store_kind) {
    if (is_too_hurt_to_sleep()) return message_show("Your wounds prevent you from sleeping.");
    sleep_until_rested();
}

void rest_at_inn(store_kind kind) {
    if (is_too_hurt_to_sleep()) {
        message_show("You need a healer, not a room!");
        message_show("I'm sorry, but  I don't want anyone dying in here.");
    } else if (pay_for_service(kind, 10)) {
        sleep_until_rested();
    }
}

void buy_house(store_kind kind) {
    if (!home_not_owned()) return message_show("You already have the deeds!");
    if (!pay_for_service(kind, 30000)) return;
    // The deed is recorded on the home's entry, not on that of the store that sold it.
    store_list[store_kind::home].bought = true;
    message_show("You may move in at once.");
}

void identify_goods(store_kind kind) {
    if (!pay_for_service(kind, 500)) return;
    identify_all_carried();
    message_show("All your goods have been identified.");
}

void refuse_service(store_kind) { message_show("That command does not work in this store."); }

struct service {
    std::string_view label;
    void (*perform)(store_kind);
};

/// In the order of the stores.
constexpr enum_array<store_kind, service, store_count> services{{{
    {"", refuse_service},
    {" r) Enchant Armour", enchant_armour},
    {" r) Enchant Weapon", enchant_weapon},
    {" r) Restoration", restore_body_and_soul},
    {" r) Research", research_item},
    {" r) True Recall.", perform_ritual},
    {"", refuse_service},
    {" r) Rest.", rest_at_home},
    {" r) Gain a spell.", [](store_kind) { study_spell_command(); }},
    {" r) Rent a Room", rest_at_inn},
    {" r) Buy a house.", buy_house},
    {" r) Identify all", identify_goods},
    {"", [](store_kind) {}},
}}};

}  // namespace

// The table is indexed by store kind, so a row out of place would give a store both the wrong
// label and the wrong action.
std::string_view service_label(store_kind kind) { return services[kind].label; }

void use_store_service(store_kind kind) { services[kind].perform(kind); }

}  // namespace duskmoor

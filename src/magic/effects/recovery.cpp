/*
 * Changes the player's hit points, mana and experience, and tells him how it feels. The two
 * conversions are built from the two functions that change a pool with a message: one pool is
 * filled first, then the other is drained by the same amount. A pool that is already full refuses
 * a gain without a message or a redraw.
 */
#include "magic/effects/recovery.h"

#include <algorithm>

#include "base/messages.h"
#include "player/experience.h"
#include "player/pending_work.h"

namespace duskmoor {
namespace {

// The words follow the amount asked for, not the amount gained: healing 50 when 3 points are
// missing still reads "very good".
std::string_view healing_words(int amount) {
    if (amount < 0) return "You feel drained.";
    if (amount < 5) return "You feel a little better.";
    if (amount < 15) return "You feel better.";
    return amount < 35 ? "You feel much better." : "You feel very good.";
}

std::string_view mana_words(int amount) {
    if (amount < 0) return "You mind feels drained.";
    return amount < 35 ? "You feel a glow inside." : "Your mind radiates.";
}

}  // namespace

bool change_hit_points_with_message(int amount) {
    // A drain passes even when the pool is full; only a gain or a zero amount is refused.
    if (player.hp >= player.max_hp && amount >= 0) return false;
    player.hp = std::min(player.hp + amount, player.max_hp);
    // At the maximum the fraction is dropped, so the total cannot exceed the maximum by part of a
    // point.
    if (player.hp == player.max_hp) player.hp_frac = 0;
    request(REDRAW_HP, WINDOW_CHARACTER);
    message_show(healing_words(amount));
    return true;
}

bool change_mana_with_message(int amount) {
    if (player.mana >= player.max_mana && amount >= 0) return false;
    const int total = player.mana + amount;
    // The fraction is cleared when the total reaches the maximum or would fall below zero, the two
    // ends where the pool is held.
    if (total < 0 || total >= player.max_mana) player.mana_frac = 0;
    player.mana = std::clamp(total, 0, player.max_mana);
    request(REDRAW_MANA, WINDOW_CHARACTER);
    message_show(mana_words(amount));
    return true;
}

bool restore_mana() {
    if (player.mana >= player.max_mana) return false;
    player.mana = player.max_mana;
    player.mana_frac = 0;
    message_show("Your feel your head clear.");
    request(REDRAW_MANA, WINDOW_CHARACTER, WINDOW_SPELLS);
    return true;
}

bool convert_hit_points_to_mana() {
    // One hit point is held back, so the conversion cannot kill: with 10 hit points and 30 mana
    // missing, 9 points move. The outer max stops a negative transfer.
    const int amount = std::max(std::min(player.max_mana - player.mana, player.hp - 1), 0);
    change_mana_with_message(amount);
    return change_hit_points_with_message(-amount);
}

bool convert_mana_to_hit_points() {
    // Limited by the mana in hand as well as by the wounds: with 20 hit points missing and 8 mana,
    // 8 points move.
    const int amount = std::min(player.max_hp - player.hp, player.mana);
    change_hit_points_with_message(amount);
    return change_mana_with_message(-amount);
}

bool restore_experience() {
    if (player.exp >= player.max_exp) return false;
    message_show("You feel your life energies returning.");
    player.exp = player.max_exp;
    // The level is settled from the experience, so this must follow the assignment.
    settle_experience_level();
    return true;
}

}  // namespace duskmoor

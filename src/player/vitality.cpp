/*
 * Works out the maximum hit points and mana from level, stats, class, equipment and timed effects,
 * and refills or restores both pools. The two recompute routines compare the fresh maximum with
 * the stored one, trim the current points if they exceed it, and request redrawing only after a
 * change. Hit points rest on level_hit_points, a table of running totals that must be filled
 * before recompute_hit_points reads it.
 */
#include "player/vitality.h"

#include <algorithm>
#include <numeric>

#include "base/messages.h"
#include "base/random/chance.h"
#include "magic/effects/item_magic.h"
#include "magic/effects/recovery.h"
#include "magic/stat_changes.h"
#include "objects/inventory.h"
#include "objects/knowledge.h"
#include "player/bonuses.h"
#include "player/hunger.h"
#include "player/pending_work.h"
#include "player/tables/classes.h"
#include "player/tables/stat_tables.h"
#include "player/timed_effects.h"
#include "world/game_state.h"

namespace duskmoor {
namespace {

/// Cuts a pool back to a new maximum.
void hold_to_maximum(int& points, int& fraction, int maximum) {
    // A pool exactly at its maximum passes on and loses its fraction, so it never holds part of a
    // point above the maximum.
    if (points < maximum) return;
    points = maximum;
    fraction = 0;
}

int unhampered_mana(const class_magic_row& magic) {
    // A mindcrafter counts every level, others only from their first spell level on. With a first
    // spell level of 5, level 5 counts as 1 and level 3 as -1.
    const int levels =
        player.is(class_id::mindcrafter) ? player.level : player.level - magic.first_spell_level + 1;
    int mana = stat_mana_table.of(magic.casting_stat) * levels / 2;
    // Characters below their first spell level leave here with 0, so they do not get the extra
    // point added next.
    if (mana <= 0) return 0;
    ++mana;
    // With a table value of 4 and 10 levels, the halved product is 20 and the extra point makes
    // 21; a high mage then has 21 + 5 = 26.
    return player.is(class_id::high_mage) ? mana + mana / 4 : mana;
}

bool hampers_casting(const object& gloves) {
    if (gloves.empty()) return false;
    const object_flags flags = object_flag_words(gloves);
    // Gloves do no harm if they give free action or raise dexterity. A dexterity flag with a pval
    // of zero or less does not excuse them.
    return !flags.has(object_flag::FREE_ACT) && !(flags.has(object_flag::DEX) && gloves.pval > 0);
}

void announce_casting_hindrances() {
    if (take_news(player.gloves_hamper, player.gloves_hamper_shown)) {
        message_show(player.gloves_hamper ? "Your covered hands feel unsuitable for spellcasting."
                                          : "Your hands feel more suitable for spellcasting.");
    }
    if (take_news(player.armour_heavy, player.armour_heavy_shown)) {
        message_show(player.armour_heavy ? "The weight of your armour encumbers your movement."
                                         : "You feel able to move more freely.");
    }
}

}  // namespace

void recompute_hit_points() {
    // The table value counts half points per level: 3 at level 15 gives 45 / 2 = 22.
    const int from_constitution = con_hit_point_table.of(stat_id::constitution) * player.level / 2;
    // The floor keeps a poor constitution from taking too much: a level 10 character has at least
    // 11 points. The bonuses below come on top of the floor and add up, to 40 when both effects
    // are active.
    int maximum = std::max(level_hit_points[player.level - 1] + from_constitution, player.level + 1);
    if (player.is(timed::heroic)) maximum += 10;
    if (player.is(timed::raging)) maximum += 30;

    if (!take_news(maximum, player.max_hp)) return;
    hold_to_maximum(player.hp, player.hp_frac, maximum);
    request(REDRAW_HP, WINDOW_CHARACTER);
}

void recompute_mana() {
    const class_magic_row& magic = player_magic_row();
    // Classes without mana leave before the hindrance flags are touched, so no messages about
    // gloves or armour follow either.
    if (!magic.has_mana()) return;

    int maximum = unhampered_mana(magic);
    if (magic.spell_type == casting_style::spells) {
        player.gloves_hamper = hampers_casting(inventory[slot::hands]);
        // Gloves take their quarter before the armour takes its points. A maximum of 50 becomes
        // 37, and armour 5 pounds over then leaves 32.
        if (player.gloves_hamper) maximum = maximum * 3 / 4;

        // Weights are in tenths of a pound and the division drops the rest, so armour 9 tenths
        // over the limit does not count as heavy yet.
        const int pounds_over = (worn_armour_weight() - magic.armour_limit) / 10;
        player.armour_heavy = pounds_over > 0;
        if (player.armour_heavy) maximum = std::max(maximum - pounds_over, 0);
    }

    if (take_news(maximum, player.max_mana)) {
        hold_to_maximum(player.mana, player.mana_frac, maximum);
        request(REDRAW_MANA, WINDOW_CHARACTER, WINDOW_SPELLS);
    }
    // While recalculation is quiet the shown flags are left alone too, so a difference that still
    // stands is announced by the next recalculation that is not quiet.
    if (!quiet_recalculation) announce_casting_hindrances();
}

// Every character with the same hit die ends with the same total; only the order of the gains is luck.
void shuffle_level_hit_points() {
    const int die = player.hit_die;
    level_hit_points[0] = die;
    // The gains run down from the die to 1 and start again: a die of 10 gives 10, 9 and so on to
    // 1, then 10. The lower bound of 1 keeps a die of zero from causing a division by zero.
    for (int i = 1; i < player_level_limit; ++i) level_hit_points[i] = die - (i - 1) % std::max(die, 1);
    for (int i = 1; i < player_level_limit; ++i) {
        std::swap(level_hit_points[i], level_hit_points[randint(player_level_limit - 1)]);
    }
    // Turns the gains of single levels into running totals, which is how recompute_hit_points
    // reads them. It has to follow the shuffle, because swapping totals would break their rising
    // order.
    std::partial_sum(level_hit_points.begin(), level_hit_points.end(), level_hit_points.begin());
}

void roll_level_hit_points() {
    shuffle_level_hit_points();
    // The new table has no effect until the maximum is worked out again, so the request is carried
    // out before returning.
    request(UPDATE_HIT_POINTS, REDRAW_HP, WINDOW_CHARACTER);
    run_pending_work();
}

void fill_hit_points_and_mana() {
    player.hp = player.max_hp;
    player.hp_frac = 0;
    player.mana = player.max_mana;
    player.mana_frac = 0;
}

void restore_player_fully() {
    uncurse_equipment_fully();
    for (stat_id stat : all_stats) restore_stat_to_max(stat);
    restore_experience();
    fill_hit_points_and_mana();

    // Heroism and rage are not in this list, so their bonus to the maximum hit points survives.
    end_timed(timed::blind, timed::confused, timed::poisoned, timed::terrified, timed::paralyzed,
              timed::hallucinating, timed::stunned, timed::cut, timed::slowed);
    change_food_counter(food_satisfied);
    redraw_all_command();
}

}  // namespace duskmoor

/*
 * Takes hit points from the player and deals with what follows, from the low hit point warning to
 * death. The four elemental entry points share one routine, each passing a constant that describes
 * its element. That routine adjusts the damage for resistances, may sap a stat and corrode armour,
 * then calls the general damage function and finally rolls for losses in the pack. Once the player
 * is marked dead, further damage is ignored.
 */
#include "magic/player_damage.h"

#include <algorithm>

#include "base/messages.h"
#include "base/options.h"
#include "base/prompts.h"
#include "base/random/chance.h"
#include "base/screens/colour_text_screen.h"
#include "magic/item_damage.h"
#include "magic/stat_changes.h"
#include "player/pending_work.h"
#include "world/activity.h"
#include "world/game_state.h"

namespace duskmoor {
namespace {

/// Invulnerability does nothing against this much.
constexpr int irresistible_damage = 9000;

/// The savefile keeps hit points in 16 bits.
constexpr int lowest_hit_points = -32768;

void die(std::string_view killer) {
    sound_request(sound::death);
    if (!player.ritual_done) message_show_flush("You die.");
    death_cause_text = killer;
    if (player.is(timed::hallucinating)) death_cause_text += "(?)";
    // Cut after the suffix is added, so a long killer's name can push out the "(?)".
    if (death_cause_text.size() > longest_death_cause) death_cause_text.resize(longest_death_cause);
    player_is_dead = true;
    victory_flag = false;
    // With `ritual_done` set, both the death message and this question are skipped.
    if (!player.ritual_done && ask_yes_no("Dump the screen? ")) save_screen_dump_command();
}

void warn_of_low_hit_points(int hit_points_before) {
    // Multiplies before dividing to keep precision: 75 maximum hit points and a setting of 3 give
    // 22.
    const int warning_level = player.max_hp * options.hitpoint_warning / 10;
    if (player.hp >= warning_level) return;
    // The bell rings only on the blow that crosses the level; the sound and the message below come
    // again with each later blow under it.
    if (options.alert_hitpoint && hit_points_before > warning_level) bell_request();
    sound_request(sound::low_hit_points);
    message_show_flush("*** LOW HITPOINT WARNING! ***");
}

struct element {
    object_flag immunity;
    object_flag resistance;
    timed timed_resistance;
    stat_id sapped_stat;
    bool (*destroys)(const object&);
    bool eats_armour = false;
};

constexpr element acid{object_flag::IM_ACID, object_flag::RES_ACID, timed::resist_acid,
                       stat_id::charisma,    item_hurt_by_acid,     true};
constexpr element cold{object_flag::IM_COLD, object_flag::RES_COLD, timed::resist_cold, stat_id::strength,
                       item_hurt_by_cold};
constexpr element fire{object_flag::IM_FIRE, object_flag::RES_FIRE, timed::resist_fire, stat_id::strength,
                       item_hurt_by_fire};
constexpr element lightning{object_flag::IM_ELEC, object_flag::RES_ELEC, timed::resist_elec,
                            stat_id::dexterity, item_hurt_by_lightning};

void element_hits_player(const element& what, int damage, std::string_view killer) {
    if (player.has(what.immunity) || damage <= 0) return;
    // Taken from the damage before resistances shrink it: 29 gives 1 percent, 30 gives 2, and 60
    // or more gives 3.
    const int pack_percent = std::min(1 + damage / 30, 3);
    // A lasting and a temporary resistance add up, so the count runs from 0 to 2.
    const int resistances = int{player.has(what.resistance)} + int{player.is(what.timed_resistance)};

    if (player.has(corruption::element_vulnerability)) damage *= 2;
    // Each resistance leaves a third, rounded up: 100 becomes 34, then 12. Rounding up keeps a hit
    // of 1 from vanishing.
    for (int i = 0; i < resistances; ++i) damage = (damage + 2) / 3;
    if (resistances == 0 && one_in(16)) lower_stat_unless_sustained(what.sapped_stat);
    if (what.eats_armour && corrode_random_armour()) damage = (damage + 1) / 2;

    damage_player(damage, killer);
    // Holding both resistances spares the pack; one alone does not.
    if (resistances < 2) ruin_pack_items(what.destroys, pack_percent);
}

}  // namespace

void damage_player(int damage, std::string_view killer) {
    if (player_is_dead) return;
    interrupt_activity(search_mode::stop);

    const bool shielded = player.is(timed::invulnerable) && damage < irresistible_damage;
    // One blow in 13 gets through the shield, and then with its strength unreduced by it.
    if (shielded && !one_in(13)) return;
    if (player.is(timed::incorporeal)) {
        // Rounds down, so 47 becomes 4 and anything under 10 becomes 0, which the next line raises
        // to 1 one time in ten.
        damage /= 10;
        if (damage == 0 && one_in(10)) damage = 1;
    }

    const int hit_points_before = player.hp;
    player.hp = std::max(player.hp - damage, lowest_hit_points);
    request(REDRAW_HP, WINDOW_CHARACTER);
    if (shielded) message_show("The attack penetrates your shield of invulnerability!");
    // Zero hit points still count as alive; death needs a negative total.
    if (player.hp < 0) {
        die(killer);
    } else {
        warn_of_low_hit_points(hit_points_before);
    }
}

bool player_saves() {
    const bool saved = percent_chance(player.skill_save);
    if (saved) message_show("You resist the effects!");
    return saved;
}

void acid_hits_player(int damage, std::string_view killer) { element_hits_player(acid, damage, killer); }
void cold_hits_player(int damage, std::string_view killer) { element_hits_player(cold, damage, killer); }
void fire_hits_player(int damage, std::string_view killer) { element_hits_player(fire, damage, killer); }
void lightning_hits_player(int damage, std::string_view killer) {
    element_hits_player(lightning, damage, killer);
}

}  // namespace duskmoor

/*
 * Supplies one realm's spell effects as a fixed table of 32 rows. The functions above the table
 * combine shared effects with this realm's own numbers; rows that need no such mixing name a
 * shared effect directly. Control comes in through demonic_effects, which lends out the table, and
 * a row's effect then runs by itself. No state is kept here: levels, hit points and stats are read
 * from the global player at the moment of casting.
 */
#include <algorithm>

#include "base/messages.h"
#include "magic/effects/conjuring.h"
#include "magic/effects/deluge.h"
#include "magic/effects/detection.h"
#include "magic/effects/lighting.h"
#include "magic/effects/terrain_creation.h"
#include "magic/player_damage.h"
#include "magic/projection/nearby.h"
#include "magic_commands/realms/common_spells.h"
#include "magic_commands/realms/realms.h"
#include "player/stats.h"
#include "world/map_memory.h"

namespace duskmoor {
namespace {

// Decides the last argument that both orbs of this realm give to cast_orb: 1 instead of 3 for
// Danel's Deluge, 2 instead of 4 for the Orb of Impending Doom.
bool is_at_home_in_hell() {
    return player.is_any(class_id::hell_knight, class_id::high_mage, class_id::warlock);
}

// The strain grows in steps of five every ten levels, because the division drops the remainder
// before the multiplication: level 29 gives 2 * 5 + 5 = 15, level 30 gives 20. Multiplying first
// would turn the steps into a slope.
void unholy_strength() {
    grant<timed::heroic, 25, 25>();
    damage_player(player.level / 10 * 5 + 5, "Strain of Unholy Strength");
}

void demonic_sigil() {
    message_show("You carefully draw a sigil on the floor...");
    place_explosive_rune_here();
}

void hecates_radiance() { goddess_glow_surroundings(dice{player.level, 2}.roll(), player.level / 10 + 1); }

void abaddons_rage() {
    grant<timed::raging, 25, 25>();
    grant<timed::blessed, 25, 25>();
}

// Devils are tried only if no demon band came, so one cast brings one band at most. The result is
// handed on to magic_effect.
bool summon_demons() {
    return summon_servant_band(summon_type::demon) || summon_servant_band(summon_type::devil);
}

void balm_of_the_cocytus() {
    change_hit_points_with_message(300);
    // A reference, so the assignment below writes straight into the player's current stat. The
    // floor keeps a constitution already at lowest_stat where it is, and the bonuses are
    // recomputed because they depend on the stats.
    int& constitution = player.stat_cur[stat_id::constitution];
    constitution = std::max(constitution - 1, lowest_stat);
    request(UPDATE_BONUSES);
}

// Each of the four calls stands alone: a band that fails to come does not end the loop.
void kokabiels_call() {
    for (int call = 0; call < 4; ++call) summon_servant_band(summon_type::ghost);
}

// One roll serves all three gifts, so each is extended by the same number of turns.
void sariels_ire() {
    const int turns = 25 + randint(50);
    for (const timed gift : {timed::blessed, timed::heroic, timed::anti_magical}) extend_timed(gift, turns);
}

void danels_deluge(direction way) { cast_orb(effect_type::light, way, {3, 6}, is_at_home_in_hell() ? 1 : 3); }

void amaros_grief() {
    dispel_demons_in_view(4 * player.level);
    dispel_fallen_in_view(4 * player.level);
}

void orb_of_doom(direction way) {
    cast_orb(effect_type::hellfire, way, {3, 6}, is_at_home_in_hell() ? 2 : 4);
}

void temperance() {
    const int turns = 50 + randint(50);
    change_timed_counter(timed::resist_cold, turns);
    change_timed_counter(timed::resist_fire, turns);
}

void behemoths_call() {
    message_show("You open your mouth while it deforms into a gaping hole, spewing wind and water!");
    call_deluge();
}

// Rows go by position, so a new or moved row must be matched in the table of spells. Names are
// compared there in full, which makes the space at the end of "Gift of Malphas " part of the name.
// Chaos Rift takes its strength from maximum hit points, so wounds do not weaken it.
constexpr realm_effects spells{{
    {"Unholy Strength", unholy_strength},
    {"Sense Evil", sense_evil_monsters},
    {"Scorch", missile<effect_type::fire, 4>},
    {"Perilous Shadows", missile<effect_type::darkness, 4>},
    {"Teleport", teleport<75>},
    {"Disintegrate", fist_of_force},
    {"Demonic Sigil", demonic_sigil},
    {"Hecate's Radiance", hecates_radiance},

    {"Abaddon's Rage", abaddons_rage},
    {"Mind Leech", convert_mana_to_hit_points},
    {"Blood Leech", convert_hit_points_to_mana},
    {"Glyph of Warding", place_glyph_here},
    {"Protection from Evil", protect_from_evil},
    {"Summon Demons", summon_demons},
    {"Summon the Fallen", [] { summon_servant_band(summon_type::fallen_angel); }},
    {"Balm of the Cocytus", balm_of_the_cocytus},

    {"Araqiel's Wrath", earthquake<8>},
    {"Kokabiel's Call", kokabiels_call},
    {"Baraquiel's Guile", [] { sense_magic_objects({.whole_level = true, .gives_feeling = true}); }},
    {"Sariel's Ire", sariels_ire},
    {"Azazel's Rule", charm_all_goats},
    {"Danel's Deluge", danels_deluge},
    {"Amaros' Grief", amaros_grief},
    {"Teachings of Kasyade", level_reveal},

    {"Orb of Impending Doom", orb_of_doom},
    {"Temperance", temperance},
    {"True Warding", true_warding},
    {"Word of Destruction", word_of_destruction},
    {"Gift of Malphas ", empty_spell_effect},
    {"Kiss of Lillith", per_level<charm_in_view, 4>},
    {"Behemoth's Call", behemoths_call},
    {"Chaos Rift", [](direction way) { aim_ball(effect_type::chaos, way, player.max_hp, 2); }},
}};

}  // namespace

const realm_effects& demonic_effects() { return spells; }

}  // namespace duskmoor

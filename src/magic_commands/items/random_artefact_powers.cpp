/*
 * Describes the powers that a random artefact can be activated for. One constant table maps an
 * activation value to an item_power, which joins a line of text, a routine and a group of numbers.
 * The short routines cover powers that need a message of their own, several steps or a special
 * answer, while other rows name shared effects directly or through templates. No power is set off
 * here: find_random_artefact_power hands the entry to its caller. A routine that returns nothing
 * counts as noticed, so a helper's answer has to be passed on if it is to matter.
 */
#include "base/messages.h"
#include "magic/effects/conjuring.h"
#include "magic/effects/curses.h"
#include "magic/effects/item_magic.h"
#include "magic/effects/terrain_creation.h"
#include "magic/effects/vampirism.h"
#include "magic/projection/nearby.h"
#include "magic_commands/items/item_effects.h"
#include "magic_commands/items/item_tables.h"
#include "monsters/summoning.h"
#include "world/level_change.h"

namespace duskmoor {
namespace {

// The message comes before the beam, and the answer of aim_light_beam, if any, is dropped, so the
// power counts as noticed whatever the beam meets.
void sunlight(direction way) {
    message_show("A line of sunlight appears.");
    aim_light_beam(way);
}

/// The power is spent only when it finds some life to drain.
effect_result seek_life(direction way) { return cancelled_unless(aim_drain_life_bolt(way, 100)); }

// A flat 150 goes to aim_bolt, where the bolt rows of the table give dice. The direction arrives
// from the caller, already chosen.
void arrows(direction way) { aim_bolt(effect_type::arrow, way, 150); }

void banish_evil() {
    // The message depends on teleport_evil_in_view reporting success, but the routine returns
    // nothing, so a use that banishes no one is silent and still counts as noticed.
    if (teleport_evil_in_view(100)) message_show("The power of the artefact banishes evil!");
}

void summon_phantasmal() {
    // current_depth is read at the moment of use, so one artefact can summon at a different level
    // on another floor. The answer is dropped: the use counts as noticed even if no phantom comes.
    summon_allied_kind_near(player_position(), current_depth, summon_type::phantom, true);
}

// Ends terror and heals a flat 30. Both steps run on each use, and their answers are dropped, so a
// calm and unhurt player still spends the power as noticed.
void take_heart() {
    end_timed(timed::terrified);
    change_hit_points_with_message(30);
}

// A row holds one routine, so the two grants are joined here. Rage and blessing are separate timed
// states, so one can run out before the other.
void holy_rage() {
    grant<timed::raging, 50, 50>();
    grant<timed::blessed, 50, 50>();
}

// The inner braces build the item_power: text, routine, then numbers, filled by position except
// for terror, which names least and per_level. Templates such as bolt, ball and bolt_of_power turn
// a routine with extra arguments into one that takes at most a direction, which is the shape
// magic_effect accepts and which lets the table stay constant. Rows that look alike may answer
// differently: drain_life_100 goes through seek_life and is cancelled when it drains nothing,
// while drain_life_120 leaves its answer to bolt_of_power. The lambda for word_of_recall hands
// toggle_recall its own text.
constexpr power_row<activation> powers[] = {
    // Attacks.
    {activation::sunlight, {"", sunlight, {10}}},
    {activation::magic_missile,
     {"It glows extremely brightly...", bolt<effect_type::magic_missile, dice{2, 6}>, {2}}},
    {activation::stinking_cloud, {"It throbs deep green...", ball<effect_type::poison, 12, 3>, {4, 4}}},
    {activation::lightning_bolt,
     {"It is covered in sparks...", bolt<effect_type::lightning, dice{4, 8}>, {6, 6}}},
    {activation::acid_bolt, {"It is covered in acid...", bolt<effect_type::acid, dice{5, 8}>, {5, 5}}},
    {activation::frost_bolt, {"It is covered in frost...", bolt<effect_type::cold, dice{6, 8}>, {7, 7}}},
    {activation::fire_bolt, {"It is covered in fire...", bolt<effect_type::fire, dice{9, 8}>, {8, 8}}},
    {activation::cold_ball_48, {"It is covered in frost...", ball<effect_type::cold, 48, 2>, {400}}},
    {activation::fire_ball_72, {"It glows an intense red...", ball<effect_type::fire, 72, 2>, {400}}},
    {activation::drain_life_100, {"It glows black...", seek_life, {100, 100}}},
    {activation::cold_ball_100, {"It glows an intense blue...", ball<effect_type::cold, 100, 2>, {300}}},
    {activation::lightning_ball_100,
     {"It crackles with electricity...", ball<effect_type::lightning, 100, 3>, {500}}},
    {activation::drain_life_120, {"It glows black...", bolt_of_power<aim_drain_life_bolt, 120>, {400}}},
    {activation::vampiric_drain_50, {"", bolt_of_power<drain_life_thrice, 50>, {400}}},
    {activation::arrows, {"It grows magical spikes...", arrows, {90, 90}}},
    {activation::fire_ball_120, {"It glows deep red...", ball<effect_type::fire, 120, 3>, {225, 225}}},
    {activation::cold_ball_200, {"It glows bright white...", ball<effect_type::cold, 200, 3>, {325, 325}}},
    {activation::lightning_ball_250,
     {"It glows deep blue...", ball<effect_type::lightning, 250, 3>, {425, 425}}},
    {activation::whirlwind, {"", whirlwind_attack, {250}}},
    {activation::vampiric_drain_100, {"", bolt_of_power<drain_life_thrice, 100>, {400}}},
    {activation::call_chaos, {"It glows in scintillating colours...", unleash_chaos_volley, {350}}},
    {activation::shard_ball, {"", shard_ball, {400}}},
    {activation::dispel_evil,
     {"It floods the area with goodness...", per_level<dispel_evil_in_view, 5>, {300, 300}}},
    {activation::elemental_breath, {"", breathe_elements<4>, {500}}},
    {activation::dispel_good,
     {"It floods the area with evil...", per_level<dispel_good_in_view, 5>, {300, 300}}},

    // Ways to be rid of monsters.
    {activation::confuse_monster,
     {"It glows in scintillating colours...", bolt_of_power<aim_confuse_bolt, 20>, {15}}},
    {activation::sleep_nearby, {"It glows deep blue...", sleep_monsters_around_player, {55}}},
    {activation::earthquake, {"", earthquake<10>, {50}}},
    {activation::terror, {"", terror, {.least = 30, .per_level = 3}}},
    {activation::teleport_away, {"", teleport_other, {200}}},
    {activation::banish_evil, {"", banish_evil, {251, 250}}},
    {activation::genocide, {"It glows deep blue...", genocide, {500}}},
    {activation::mass_genocide, {"It lets out a long, shrill note...", mass_genocide, {1000}}},

    // Charms and summonings.
    {activation::charm_animal, {"", at_own_level<aim_taming_bolt>, {300}}},
    {activation::enslave_undead, {"", at_own_level<aim_enthral_bolt>, {333}}},
    {activation::charm_monster, {"", at_own_level<aim_charm_bolt>, {400}}},
    {activation::animal_friendship, {"", per_level<tame_in_view, 2>, {500}}},
    {activation::mass_charm, {"", per_level<charm_in_view, 2>, {750}}},
    {activation::summon_animal, {"", [] { summon_servant_band(summon_type::natural_animal); }, {201, 300}}},
    {activation::summon_phantasmal, {"You summon a phantasmal servant.", summon_phantasmal, {201, 200}}},
    {activation::summon_elemental, {"", conjure_elemental, {750}}},
    {activation::summon_demon, {"", conjure_demon, {667, 333}}},
    {activation::summon_undead, {"", conjure_undead, {667, 333}}},

    // Cures.
    {activation::cure_light, {"", take_heart, {10}}},
    {activation::cure_serious, {"It radiates deep purple...", cure_serious_wounds, {3, 3}}},
    {activation::cure_poison, {"It glows deep blue...", cure<timed::terrified, timed::poisoned>, {5}}},
    {activation::restore_life, {"It glows a deep red...", restore_experience, {450}}},
    {activation::restore_all, {"It glows a deep green...", restore_stats_and_experience, {750}}},
    {activation::heal_700, {"It glows deep blue...", warm_healing, {250}}},
    {activation::heal_1000, {"It glows a bright white...", great_healing, {888}}},

    // Enhancements.
    {activation::telepathy, {"", gain_telepathy, {200}}},
    {activation::berserk, {"", holy_rage, {101, 100}}},
    {activation::protect_evil, {"It lets out a shrill wail...", protect_from_evil, {225, 225}}},
    {activation::resist_elements, {"It glows many colours...", with_power<resist_all_elements, 40>, {200}}},
    {activation::speed_20, {"It glows bright green...", speed<20, 20>, {250}}},
    {activation::speed_75, {"It glows brightly...", speed<75, 75>, {200, 200}}},
    {activation::wraith_form, {"", assume_wraith_form, {1000}}},
    {activation::invulnerability, {"", grant<timed::invulnerable, 8, 8>, {1000}}},

    // Knowledge, tools and travel.
    {activation::light_area, {"It wells with clear light...", light_wide_area, {10, 10}}},
    {activation::light_and_map, {"It shines brightly...", map_and_light, {50, 50}}},
    {activation::detection, {"It glows bright white...", form_mental_image, {55, 55}}},
    {activation::detect_probe_identify, {"It glows brightly...", reveal_all_secrets, {1000}}},
    {activation::identify_fully, {"It glows yellow...", fully_know_chosen_item, {750}}},
    {activation::identify, {"", identify, {10}}},
    {activation::explosive_rune, {"It glows bright red...", place_explosive_rune_here, {200}}},
    {activation::rune_of_protection, {"It glows light blue...", place_glyph_here, {400}}},
    {activation::satisfy_hunger, {"", satisfy_hunger, {200}}},
    {activation::destroy_doors, {"It glows bright red...", destroy_doors_traps_around_player, {10}}},
    {activation::stone_to_mud, {"It pulsates...", aim_stone_to_mud_beam, {5}}},
    {activation::recharge, {"", with_power<recharge_chosen_device, 60>, {70}}},
    {activation::alchemy, {"It glows bright yellow...", turn_item_to_gold, {500}}},
    {activation::dimension_door, {"", dimension_door, {100}}},
    {activation::teleport, {"It twists space around you...", teleport<100>, {45}}},
    {activation::word_of_recall, {"", [] { toggle_recall("It glows soft white..."); }, {200}}},
};

}  // namespace

// The answer is a pointer. The table is a constant that lasts as long as the program, so an entry
// of it stays valid and is not the caller's to change or delete.
const item_power* find_random_artefact_power(activation choice) { return find_listed_power(powers, choice); }

}  // namespace duskmoor

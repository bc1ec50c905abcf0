/*
 * Pairs the listed artefacts with what activating them does: a message, an effect and a recharge
 * time, kept as rows of one constant table. A lookup by artefact id hands out a pointer into that
 * table, or null. The functions ahead of the table are effects that need several calls or fixed
 * arguments before they fit into a row. Those with a direction parameter receive an aim from
 * outside; the others need none or leave it to the calls they make. They work on the shared player
 * and level state and keep none of their own.
 */
#include "base/messages.h"
#include "base/prompts.h"
#include "magic/effects/branding.h"
#include "magic/effects/detection.h"
#include "magic/effects/item_magic.h"
#include "magic/effects/terrain_creation.h"
#include "magic/player_damage.h"
#include "magic/projection/nearby.h"
#include "magic_commands/items/item_effects.h"
#include "magic_commands/items/item_tables.h"
#include "monsters/summoning.h"
#include "world/game_state.h"
#include "world/level.h"
#include "world/level_change.h"
#include "world/map_memory.h"

namespace duskmoor {
namespace {

// The number of turns is a template argument so that each instance takes no parameters and fits a
// table row. Nothing random is added: 125 means 125.
template <int Turns>
void add_haste() {
    extend_timed(timed::hastened, Turns);
}

// Lights, amulets and rings.

void stinging_dawn() {
    map_and_light();
    message_show("The gem stings you...");
    // The harm comes last, when the surroundings are already mapped and lit. 3d8 costs between 3
    // and 24 hit points.
    damage_player(dice{3, 8}.roll(), "the Gem of Eos'");
}

// Despite the message no hit points are given back; what ends are five timed ills. Hallucination
// is not among them, although cleanse() ends it too.
void healing_vision() {
    level_reveal();
    sense_traps_doors_stairs();
    message_show("The gem restores your vitality...");
    end_timed(timed::blind, timed::confused, timed::poisoned, timed::stunned, timed::cut);
}

// Takes no direction, so the aim of the ball is left to ball_at_target. The resistance follows
// whether or not the ball hit anything.
void essence_of_fire() {
    ball_at_target<effect_type::fire, 250, 5>();
    grant<timed::resist_fire, 450, 50>();
}

void saintly_light() {
    protect_from_evil();
    // The strength grows with the player: 150 at level 30.
    dispel_evil_in_view(5 * player.level);
}

void dragons_might() {
    // Rolled once and shared, so all three gifts are extended by the same 101 to 125 turns. A roll
    // inside the loop would let them drift apart.
    const int turns = 100 + randint(25);
    for (const timed gift : {timed::shielded, timed::raging, timed::blessed}) extend_timed(gift, turns);
}

// The healing here is hit points alone; bleeding goes on, unlike with heal_and_stop_bleeding().
void seraphic_fire() {
    ball_at_target<effect_type::fire, 250, 5>();
    change_hit_points_with_message(700);
    change_timed_counter(timed::protected_from_evil, 100 + randint(25));
    grant<timed::resist_cold, 250, 50>();
}

void north_wind() {
    ball_at_target<effect_type::cold, 250, 5>();
    // One roll of 101 to 125 serves all four counters; the resistance to cold has numbers of its
    // own.
    const int turns = 100 + randint(25);
    for (const timed gift : {timed::hastened, timed::heroic, timed::blessed, timed::raging})
        change_timed_counter(gift, turns);
    grant<timed::resist_cold, 250, 50>();
}

void heavens_lightning() {
    ball_at_target<effect_type::lightning, 250, 5>();
    // The shared helper ends cuts as well as healing 700.
    heal_and_stop_bleeding(700);
    restore_stat_with_message(stat_id::intelligence);
    restore_stat_with_message(stat_id::wisdom);
    grant<timed::resist_elec, 250, 50>();
}

// Leaving is only requested, by raising leaving_level; the rest of the current action still runs
// on the old level. The autosave is made before the flag is set.
void modify_the_inferno() {
    message_show("You modify the Inferno.");
    autosave_on_level_change();
    leaving_level = true;
}

// The choices must all work without an aim, because cause() is called here with no direction. What
// it returns is dropped, so a caller cannot learn how the drawn effect went.
void bizarre_things() {
    constexpr magic_effect things[] = {modify_the_inferno, ball_at_target<effect_type::mana, 300, 5>,
                                       word_of_destruction};
    random_element(things).cause();
}

// Armour.

void elevate_the_mind() {
    raise_stat(stat_id::intelligence);
    raise_stat(stat_id::wisdom);
}

// The ills end before the healing, and the 777 hit points come last.
void heavenly_choir() {
    end_timed(timed::poisoned, timed::cut, timed::stunned, timed::confused, timed::blind);
    grant<timed::heroic, 25, 25>();
    change_hit_points_with_message(777);
}

// Each of the four waves is a lightning ball followed by a water ball, so there are eight separate
// attacks of 150, 1200 in all before any resistance.
void storm_of_the_dark_waters() {
    for (int wave = 0; wave < 4; ++wave) {
        ball_at_target<effect_type::lightning, 150, 5>();
        ball_at_target<effect_type::water, 150, 5>();
    }
}

// Both balls use the one direction passed in, so a single aim serves for 200 of nether and 500 of
// poison.
void poisonous_nether(direction way) {
    aim_ball(effect_type::nether, way, 200, 5);
    aim_ball(effect_type::poison, way, 500, 5);
}

// Fires one ball along each entry of compass_directions, and so needs no aim.
void star_of_lightning() {
    for (const direction way : compass_directions) aim_ball(effect_type::lightning, way, 150, 3);
}

// The cone width stands where other balls have their size, which makes this a breath. The table
// row has an empty message because the text is shown here, after the attack and before the gifts.
void monsters_fury() {
    ball_at_target<effect_type::magic_missile, 300, cone_of_width(4)>();
    message_show("Your armour glows many colours...");
    end_timed(timed::terrified);
    grant<timed::raging, 50, 50>();
    change_hit_points_with_message(30);
    grant<timed::blessed, 50, 50>();
    resist_all_elements(50);
}

// Fixes the type and a flat power of 450, leaving only the direction open. The bolt<> rows of the
// table roll dice instead.
void seeker_bolt(direction way) { aim_bolt(effect_type::arrow, way, 450); }

// Weapons.

void getaway() {
    // Of 13 equal chances, 1 to 5 give a short hop, 6 to 10 a long one, 11 and 12 stairs, and 13
    // alone an offer to leave the level. A roll of 6, for example, fails the first test and
    // teleports by 222.
    const int roll = randint(13);
    if (roll <= 5) return teleport_player_by_distance(10);
    if (roll <= 10) return teleport_player_by_distance(222);
    if (roll <= 12) return create_stairs_here();
    // Reached only on a 13. A refusal ends the effect with nothing done, and since the function
    // returns void it cannot report that as a cancellation.
    if (!ask_yes_no("Leave this level? ")) return;
    autosave_on_level_change();
    leaving_level = true;
    arrival_mode = arrival::random_spot;
}

// Makes one call for allies, where summon_some() calls repeatedly for hostile monsters.
void summon_reavers() {
    summon_allied_kind_near(player_position(), current_depth, summon_type::black_reaver, true);
}

// The powers that several artefacts share.
constexpr item_power saints_amulet{"The amulet emanates a stunning light", saintly_light, {450, 450}};
// A recharge with one number leaves the spread and the part for the level at 0, so it is the same
// after each use.
constexpr item_power thunderers_armour{
    "Your armour is surrounded by lightning...", star_of_lightning, {1000}};
constexpr item_power monsters_hide{"", monsters_fury, {400}};
// The recharge lengthens with the player's level: 30 + 3 * 20 = 90 at level 20. The spread is not
// named and stays 0.
constexpr item_power dreadful_helm{"", terror, {.least = 30, .per_level = 3}};
constexpr item_power swift_boots{"A wind swirls around your boots...", add_haste<50>, {200}};

// The order of rows is free, but each id should appear once, since find_row() stops at the first
// match. Two recharge numbers are a minimum and a spread: {10, 10} gives 10 to 19, and {501, 500}
// gives 501 to 1000. An empty message suits an effect that speaks for itself, as the recall row
// does by passing its text on. A row with an empty lambda does nothing beyond its message.
constexpr power_row<artefact_id> powers[] = {
    {artefact_id::beatrices_tears, {"The phial wells with clear light...", light_wide_area, {10, 10}}},
    {artefact_id::eos, {"The gem glitters brightly...", stinging_dawn, {20, 20}}},
    {artefact_id::saint_lucy, {"The gem flashes bright white!", healing_vision, {50, 50}}},
    {artefact_id::prometheus,
     {"You understand perfectly the essence of fire...", essence_of_fire, {450, 50}}},
    {artefact_id::saint_michael, saints_amulet},
    {artefact_id::saint_bernard, saints_amulet},
    {artefact_id::red_dragon, {"The ring calls out the Dragon...", dragons_might, {100, 100}}},
    {artefact_id::atalanta, {"The ring glows brightly...", add_haste<125>, {150, 150}}},
    {artefact_id::seraphim, {"The ring glows deep red...", seraphic_fire, {250, 700}}},
    {artefact_id::boreas, {"The ring glows bright white...", north_wind, {250, 250}}},
    {artefact_id::firmament, {"The ring glows deep blue...", heavens_lightning, {250, 700}}},
    {artefact_id::demogorgon, {"The ring glows intensely black...", bizarre_things, {10}}},

    {artefact_id::opening_word, {"You feel the Word elevate you...", elevate_the_mind, {3333}}},
    {artefact_id::ninth_choir, {"A heavenly choir sings...", heavenly_choir, {300}}},
    {artefact_id::dark_waters, {"Your armour crackles with lighning...", storm_of_the_dark_waters, {500}}},
    {artefact_id::camilla, {"", add_haste<125>, {50}}},
    {artefact_id::titivillus,
     {"A small voice begs you to send any errors you find to the makers of this game.", [] {}, {50}}},
    {artefact_id::antaeus, {"Your armour calls the power of the earth...", great_healing, {888}}},
    {artefact_id::avernus, {"You breathe poisonous nether", poisonous_nether, {888}}},
    {artefact_id::salmoneus, thunderers_armour},
    {artefact_id::brontes, thunderers_armour},
    {artefact_id::geryon, monsters_hide},
    {artefact_id::typhon, monsters_hide},
    {artefact_id::leviathan, monsters_hide},

    {artefact_id::ares, dreadful_helm},
    {artefact_id::tiresias, {"Your helm glows bright white...", form_mental_image, {55, 55}}},
    {artefact_id::tisiphone, dreadful_helm},
    {artefact_id::melchizedek, {"Your crown glows deep yellow...", warm_healing, {250}}},

    {artefact_id::simon_magus, {"Your cloak twists space around you...", teleport<100>, {45}}},
    {artefact_id::iris, {"Your cloak glows many colours...", with_power<resist_all_elements, 20>, {111}}},
    {artefact_id::alichino, {"You're feeling impish...", confound_and_blink, {155}}},
    {artefact_id::medea, {"Your cloak glows bright yellow...", with_power<recharge_chosen_device, 60>, {70}}},
    {artefact_id::persephone, {"Your cloak glows a deep red...", restore_experience, {450}}},

    {artefact_id::albertus,
     {"Your gloves glow extremely brightly...", bolt<effect_type::magic_missile, dice{2, 6}>, {2}}},
    {artefact_id::scaevola,
     {"Your gauntlets are covered in fire...", bolt<effect_type::fire, dice{9, 8}>, {8, 8}}},
    {artefact_id::fra_alberigo,
     {"Your gauntlets are covered in frost...", bolt<effect_type::cold, dice{6, 8}>, {7, 7}}},
    {artefact_id::steropes,
     {"Your gauntlets are covered in sparks...", bolt<effect_type::lightning, dice{4, 8}>, {6, 6}}},
    {artefact_id::capocchio,
     {"Your gauntlets are covered in acid...", bolt<effect_type::acid, dice{5, 8}>, {5, 5}}},
    {artefact_id::pollux, {"Your cesti grows magical spikes...", seeker_bolt, {90, 90}}},

    {artefact_id::saint_james,
     {"Your boots glow deep blue...", cure<timed::terrified, timed::poisoned>, {5}}},
    {artefact_id::talaria, swift_boots},
    {artefact_id::brunetto, swift_boots},

    {artefact_id::brutus,
     {"Your dagger is covered in frost...", bolt<effect_type::cold, dice{6, 8}>, {7, 7}}},
    {artefact_id::dido, {"Your dagger is covered in fire...", bolt<effect_type::fire, dice{9, 8}>, {8, 8}}},
    {artefact_id::cassius,
     {"Your dagger is covered in sparks...", bolt<effect_type::lightning, dice{4, 8}>, {6, 6}}},
    {artefact_id::locusta, {"Your dagger throbs deep green...", ball<effect_type::poison, 12, 3>, {4, 4}}},
    {artefact_id::judecca, {"Your dagger is covered in frost...", ball<effect_type::cold, 48, 2>, {5, 5}}},
    {artefact_id::ciampolo, {"", getaway, {35}}},
    {artefact_id::eastern_gate,
     {"Your sword glows an intense red...", ball<effect_type::fire, 72, 2>, {400}}},
    {artefact_id::great_expulsion,
     {"Your sword glows an intense blue...", ball<effect_type::cold, 100, 2>, {300}}},
    {artefact_id::harvest_home, {"", [] { toggle_recall("Your scythe glows soft white..."); }, {200}}},
    {artefact_id::abaddon, {"Your sword flickers black for a moment...", summon_reavers, {501, 500}}},
    {artefact_id::minerva,
     {"Your spear crackles with electricity...", ball<effect_type::lightning, 100, 3>, {500}}},
    {artefact_id::cadmus, {"Your spear pulsates...", aim_stone_to_mud_beam, {5}}},
    {artefact_id::clytemnestra,
     {"Your axe blade glows black...", bolt_of_power<aim_drain_life_bolt, 120>, {400}}},
    {artefact_id::nimrod,
     {"Your flail glows in scintillating colours...", bolt_of_power<aim_confuse_bolt, 20>, {15}}},
    {artefact_id::phlegyas, {"Your morning star rages in fire...", ball<effect_type::fire, 72, 3>, {100}}},
    {artefact_id::bishop_turpin, {"Your mace glows bright green...", speed<20, 20>, {100, 100}}},
    {artefact_id::tenth_plague, {"Your axe lets out a long, shrill note...", mass_genocide, {1000}}},
    {artefact_id::penthesilea, {"Your battle axe radiates deep purple...", cure_serious_wounds, {3, 3}}},
    {artefact_id::neptune, {"Your trident glows deep red...", aim_teleport_away_beam, {150}}},
    {artefact_id::aristotle, {"Your quarterstaff glows yellow...", identify, {10}}},
    {artefact_id::jael, {"Your hammer glows white...", bolt_of_power<aim_drain_life_bolt, 90>, {70}}},
    {artefact_id::trismegistus, {"Your quarterstaff glows brightly...", reveal_all_secrets, {1000}}},
    {artefact_id::walls_of_dis, {"Your crossbow glows deep red...", brand_bolts_with_fire, {999}}},
};

}  // namespace

// The pointer refers to the constant table, so it stays valid throughout and must not be freed.
// Null means that the artefact has no row here.
const item_power* find_fixed_artefact_power(artefact_id id) { return find_listed_power(powers, id); }

}  // namespace duskmoor

/*
 * Models a deck of 120 equally likely places in which each card takes up a run of places. A draw
 * cuts the deck to get a number, finds the card whose run holds it, shows the card's message and
 * then causes its effect. The effects are mostly shared ones, with a few local functions for the
 * cards that need more. The two small helpers at the end also serve the tarot spells.
 */
#include "magic_commands/realms/tarot_deck.h"

#include <algorithm>

#include "base/messages.h"
#include "magic/effects/curses.h"
#include "magic/effects/lighting.h"
#include "magic/effects/monster_effects.h"
#include "magic/effects/wild_magic.h"
#include "magic/projection/nearby.h"
#include "magic/stat_changes.h"
#include "magic_commands/common_effects.h"
#include "monsters/summoning.h"
#include "player/experience.h"
#include "world/map_memory.h"

namespace duskmoor {
namespace {

constexpr int deck_size = 120;

void blasted_tower() {
    // The limit is rolled again before each pass, so the loop ends at the first roll that is no
    // greater than the number of hordes already summoned.
    for (int hordes = 0; hordes < randint(3); ++hordes) summon_random_horde();
}

void the_fool() {
    lower_stat_unless_sustained(stat_id::intelligence);
    lower_stat_unless_sustained(stat_id::wisdom);
}

void strange_monster() {
    // Strength follows the depth of the level and not the player: depth 15 gives 22.
    await_answer(summon_kind_near(player_position(), current_depth * 3 / 2, random_strange_kind()));
}

template <summon_type Kind>
void friendly_monster() {
    await_answer(summon_allied_kind_near(player_position(), current_depth * 3 / 2, Kind, false));
}

void the_world() {
    // A player at the limit gets neither message nor experience.
    if (player.exp >= experience_limit) return;
    message_show("You feel more experienced.");
    // The 1 makes sure that a player with no experience gains something. With 1000 points the gain
    // is 41; from 124975 upwards it stays at 5000.
    add_experience(std::min(player.exp / 25 + 1, 5000));
}

struct card {
    // The last roll that draws this card. The first is one more than the previous card's, so
    // widening a card narrows the next unless later rows are moved as well.
    int highest_roll;
    std::string_view message;
    magic_effect effect;
};

// Shared by three cards, so the text does not give away how far the teleport goes.
constexpr std::string_view teleport_card = "It's a teleport card.";
constexpr std::string_view friendly_card = "It's a picture of a friendly monster.";

// Must stay in rising order of highest_roll for the binary search, and must end at deck_size so
// that no roll falls past the last row.
constexpr card deck[] = {
    {6, "Oh no! It's the Blasted Tower!", blasted_tower},
    {13, "Oh no! It's the Devil!",
     [] { summon_kind_near(player_position(), current_depth, summon_type::demon); }},
    {17, "Oh no! It's the Hanged Man.", chain_of_curse_effects},
    {21, "It's the swords of discord.", [] { rouse_monsters(); }},
    {25, "It's the Fool.", the_fool},
    {29, "It's a picture of a strange monster.", strange_monster},
    {32, "It's the Moon.", [] { darken_surroundings(10, 3); }},
    {37, "It's the Wheel of Fortune.", [] { random_chaos_effect(random_below(32)); }},
    {39, teleport_card, teleport<10>},
    {41, "It's the Star.", [] { extend_timed(timed::blessed, player.level); }},
    {46, teleport_card, teleport<100>},
    {51, teleport_card, teleport<200>},
    {59, "It's the Tower.", tunnel_or_quake},
    {71, "It's Temperance.", sleep_monsters_around_player},
    {79, "It's the Tower.", earthquake<5>},
    {81, friendly_card, friendly_monster<summon_type::mold>},
    {83, friendly_card, friendly_monster<summon_type::bat>},
    {85, friendly_card, friendly_monster<summon_type::vortex>},
    {87, friendly_card, friendly_monster<summon_type::creeping_coins>},
    {95, "It's the Lovers.", [](direction way) { aim_charm_bolt(way, lovers_power()); }},
    {100, "It's the Hermit.", raise_walls_around_player},
    {110, "It's the Judgement.", be_reborn},
    {119, "It's the Sun.", level_reveal},
    {deck_size, "It's the World.", the_world},
};

/// Those with a cardsharp's fingers keep clear of the worst cards as their level rises.
int cut_the_deck() {
    if (!player.is_any(class_id::rogue, class_id::high_mage)) return randint(deck_size);
    // Shifts the whole range upwards: level 30 adds 6 to every roll. The range is shortened by a
    // fifth of the level limit, so the sum cannot pass deck_size even at the highest level.
    return randint(deck_size - player_level_limit / 5) + player.level / 5;
}

}  // namespace

effect_result draw_tarot_card() {
    // Finds the first card whose highest_roll is not below the roll: 14 is past the Devil's 13 and
    // draws the Hanged Man, which ends at 17.
    const card& drawn = *std::ranges::lower_bound(deck, cut_the_deck(), {}, &card::highest_roll);
    message_show("You shuffle your Tarot deck and draw a card...");
    message_show(drawn.message);
    // No direction is passed in, although the Lovers card takes one; cause() has to see to that.
    // Its result becomes that of the whole spell.
    return drawn.effect.cause();
}

void await_answer(bool came) {
    if (!came) message_show("Nobody answers to your call.");
}

// Equals the level up to 20 and then stops growing: 12 at level 12, 20 at level 35.
int lovers_power() { return std::min(player.level, 20); }

}  // namespace duskmoor

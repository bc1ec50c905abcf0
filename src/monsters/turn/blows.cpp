/*
 * Holds the wording and traits of each way of striking, and the arithmetic that decides whether a
 * blow lands, how much armour absorbs and how badly it cuts or stuns. The rolls depend on their
 * arguments and on chance, and keep nothing between calls. What does change is the race's lore,
 * when a watched blow is counted, and the cave, when a shattering blow is hard enough.
 */
#include "monsters/turn/blows.h"

#include "magic/effects/upheaval.h"
#include "monsters/learning.h"
#include "monsters/turn/combat.h"

namespace duskmoor {
namespace {

using enum blow_trait;

constexpr std::string_view adorations[] = {
    "looks up at you!",         "asks how many dragons you've killed!",
    "asks for your autograph!", "tries to shake your hand!",
    "pretends to be you!",      "dances around you!",
    "tugs at your clothing!",   "asks if you will adopt him!",
};

constexpr std::string_view insults[] = {
    "insults you!", "insults your mother!", "gives you the finger!",   "humiliates you!",
    "defiles you!", "dances around you!",   "makes obscene gestures!", "moons you!",
};

constexpr std::string_view moans[] = {
    "seems sad about something.",
    "asks if you have found the seventh seal.",
    "tells you to stop staring at him.",
    "caresses his blackened shield.",
};

// The refrain comes twice as often as the verse.
constexpr std::string_view refrain = "sings 'Round and round the cinder heap, all the little imps asleep.'";
constexpr std::string_view songs[] = {"sings 'One for the ember, two for the coal.'", refrain, refrain};

/// In the order of `blow_method`.
constexpr enum_array<blow_method, blow_style, blow_method_count> styles{{{
    {},
    {{swings, touches, cuts, stuns}, "hits %s.", "hits you."},
    {{swings, touches}, "touches %s.", "touches you."},
    {{swings, touches, stuns}, "punches %s.", "punches you."},
    {{swings, touches, stuns}, "kicks %s.", "kicks you."},
    {{swings, touches, cuts}, "claws %s.", "claws you."},
    {{swings, touches, cuts}, "bites %s.", "bites you."},
    {{swings, touches}, "stings %s.", "stings you."},
    {{swings}, "XXX1's %s.", "XXX1's you."},
    {{swings, touches, stuns}, "butts %s.", "butts you."},
    {{swings, touches, stuns}, "crushes %s.", "crushes you."},
    {{swings, touches}, "engulfs %s.", "engulfs you."},
    {{swings, touches}, "charges %s.", "charges you."},
    {{touches}, "crawls on %s.", "crawls on you."},
    {{}, "drools on %s.", "drools on you."},
    {{}, "spits on %s.", "spits on you."},
    {{}, "XXX3's on %s.", "XXX3's on you."},
    {{}, "gazes at %s.", "gazes at you."},
    {{}, "wails at %s.", "wails at you."},
    {{}, "releases spores at %s.", "releases spores at you."},
    {{}, "hero worships %s.", "", adorations},
    {{wakes}, "begs %s for money.", "begs you for money."},
    {{wakes}, "insults %s.", "", insults},
    {{wakes}, "moans at %s.", "", moans},
    {{wakes}, "sings to %s.", "", songs},
}}};

/// What an effect adds to the attacker's roll to hit.
int power_of(blow_effect effect) {
    using enum blow_effect;
    if (is_one_of(effect, HURT, SHATTER)) return 60;
    if (effect == UN_BONUS) return 20;
    if (effect == UN_POWER) return 15;
    if (is_one_of(effect, ELEC, FIRE, COLD, CONFUSE, TERRIFY)) return 10;
    if (is_one_of(effect, POISON, EAT_GOLD, EAT_ITEM, EAT_FOOD, EAT_LITE, EXP_10, EXP_20, EXP_40, EXP_80))
        return 5;
    // Effects named nowhere above, such as ACID or the loss of a single stat, add nothing, so
    // those blows rely on level alone.
    return is_one_of(effect, BLIND, PARALYZE, LOSE_ALL) ? 2 : 0;
}

}  // namespace

const blow_style& style_of(blow_method method) { return styles[method]; }

// A blow without an effect lands whatever the armour, and no luck is rolled for it.
bool blow_lands(const monster_blow& blow, const monster_race& attacker, int armour_class) {
    if (blow.effect == blow_effect::none) return true;

    // One blow in twenty always hits, and another always misses.
    const int luck = random_below(100);
    // One roll serves both cases: 0 to 4 hits, 5 to 9 misses, and the other ninety go on to the
    // armour test.
    if (luck < 10) return luck < 5;
    // A level 20 HURT blow rolls up to 60 + 3 * 20 = 120. Armour 80 sets the bar at 60, so about
    // half of these rolls get through.
    return randint(power_of(blow.effect) + 3 * combat_level(attacker)) > armour_class * 3 / 4;
}

// Armour counts up to 150, so at most 60 percent is absorbed: 50 damage against armour 200 leaves
// 50 - 30 = 20. The absorbed part is rounded down, so a blow of 1 keeps its 1.
int damage_through_armour(int damage, int armour_class) {
    return damage - damage * std::min(armour_class, 150) / 250;
}

// For 3d8 the greatest damage is 24 and the bar 19 * 24 / 20 = 22. A blow of 22 starts at 1 and
// passes the bands at 11 and 18, giving 3; a full 24 starts at 2 and gives 4. Below 20 damage, the
// damage itself is the percent chance of any critical.
int blow_critical_level(dice blow, int damage) {
    const int greatest = blow.count * blow.sides;
    if (damage < 19 * greatest / 20) return 0;
    const bool heavy = damage >= 20;
    if (!heavy && !percent_chance(damage)) return 0;

    int level = damage == greatest ? 2 : 1;
    while (heavy && percent_chance(2)) ++level;
    for (const int band_top : {11, 18, 25, 33, 45}) level += damage > band_top;
    return level;
}

void shake_if_shattering(position attacker, int damage) {
    // With the damage left after armour, 24 is the least that shakes; behind armour 150 that takes
    // a roll of 58.
    if (damage > 23) shake_cave_at(attacker, 8);
}

void note_blow_seen(monster_race& race, int number, bool landed) {
    int& times_seen = race.lore_blows[number];
    // Misses begin to count once the tally has reached 11, and landed blows alone can bring it
    // there.
    if (landed || times_seen > 10) raise_lore_count(times_seen, short_lore_limit);
}

}  // namespace duskmoor

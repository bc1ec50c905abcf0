/*
 * Holds the constant rows of the attack, curse and summoning spells and looks them up by spell.
 * Small constexpr builders fill in what breaths, balls and bolts have in common, so that an attack
 * row states just what sets it apart. A caller finds the row first, then has its damage worked out
 * from the caster's level and hit points, and takes shape, lesson and texts from the same row.
 */
#include "monsters/spells/spell_table.h"

#include <algorithm>

#include "monsters/spells/projections.h"

namespace duskmoor {
namespace {

using enum monster_spell;
using enum effect_type;
using lesson = defence_lesson;

// The first text of each pair takes the caster's name, the second takes nothing.
constexpr spell_noise twang{"%^s makes a strange noise.", "You hear a strange noise."};
constexpr spell_noise breathing{"%^s breathes.", "You hear breathing noise."};
// Differs from mumble only in its second text: a bolt cast by magic makes no sound for a player
// who sees neither party, while the balls that use mumble can be heard.
constexpr spell_noise whisper{"%^s mumbles.", ""};
constexpr spell_noise mumble{"%^s mumbles.", "You hear someone mumble."};
constexpr spell_noise mutter{"%^s mumbles something.", "You hear someone mumble."};
constexpr spell_noise dread{"%^s mumbles frighteningly.", "You hear someone mumble frighteningly."};
constexpr spell_noise thunder{"%^s mumbles powerfully.", "You hear someone mumble powerfully."};

// Each breath gets natural_spread, which leaves its width to the caster's race, and damage that
// depends on hit points instead of level. With a divisor of 3 and a cap of 1600, a caster with 900
// hit points deals 300, and one with 6000 deals 1600 instead of 2000. A wounded breather is
// therefore weaker.
constexpr attack_spell breath(monster_spell spell, effect_type type, int hp_divisor, int cap, lesson taught,
                              std::string_view at_player, std::string_view at_monster) {
    const spell_damage damage{.hp_divisor = hp_divisor, .cap = cap};
    return {spell,  spell_shape::breath, natural_spread, type,      damage,
            taught, breathing,           at_player,      at_monster};
}

// The radii in the rows are 2 or 4, both above natural_spread, so spread_for keeps them even for a
// powerful race. Damage is passed whole because balls differ in kind: BA_SHARD takes a share of
// hit points as a breath does, while the others add up terms that may grow with level.
constexpr attack_spell ball(monster_spell spell, effect_type type, int radius, spell_damage damage,
                            lesson taught, spell_noise noise, std::string_view at_player,
                            std::string_view at_monster) {
    return {spell, spell_shape::ball, radius, type, damage, taught, noise, at_player, at_monster};
}

// The radius of 0 is a filler here and does not ask for a natural spread, since monster_bolt_at
// takes no radius.
constexpr attack_spell bolt(monster_spell spell, effect_type type, spell_damage damage, lesson taught,
                            std::string_view at_player, std::string_view at_monster) {
    // Innate shots twang and the other bolts are mumbled, so a row need not name its noise.
    const spell_noise noise = is_innate(spell) ? twang : whisper;
    return {spell, spell_shape::bolt, 0, type, damage, taught, noise, at_player, at_monster};
}

// clang-format off
constexpr attack_spell attack_spells[] = {
    breath(BR_ACID, acid, 3, 1600, lesson::acid, "%^s breathes acid.", "%^s breathes acid at %s."),
    breath(BR_ELEC, lightning, 3, 1600, lesson::lightning,
           "%^s breathes lightning.", "%^s breathes lightning at %s."),
    breath(BR_FIRE, fire, 3, 1600, lesson::fire, "%^s breathes fire.", "%^s breathes fire at %s."),
    breath(BR_COLD, cold, 3, 1600, lesson::cold, "%^s breathes frost.", "%^s breathes frost at %s."),
    breath(BR_POIS, poison, 3, 800, lesson::poison, "%^s breathes gas.", "%^s breathes gas at %s."),
    breath(BR_NETH, nether, 6, 550, lesson::nether, "%^s breathes nether.", "%^s breathes nether at %s."),
    breath(BR_LITE, light, 6, 400, lesson::light, "%^s breathes light.", "%^s breathes light at %s."),
    breath(BR_DARK, darkness, 6, 400, lesson::darkness,
           "%^s breathes darkness.", "%^s breathes darkness at %s."),
    breath(BR_CONF, confusion, 6, 400, lesson::confusion,
           "%^s breathes confusion.", "%^s breathes confusion at %s."),
    breath(BR_SOUN, sound, 6, 400, lesson::sound, "%^s breathes sound.", "%^s breathes sound at %s."),
    breath(BR_CHAO, chaos, 6, 600, lesson::chaos, "%^s breathes chaos.", "%^s breathes chaos at %s."),
    breath(BR_DISE, disenchantment, 6, 500, lesson::disenchantment,
           "%^s breathes disenchantment.", "%^s breathes disenchantment at %s."),
    breath(BR_NEXU, nexus, 3, 250, lesson::nexus, "%^s breathes nexus.", "%^s breathes nexus at %s."),
    breath(BR_TIME, time, 3, 150, lesson::none, "%^s breathes time.", "%^s breathes time at %s."),
    breath(BR_INER, inertia, 6, 200, lesson::none, "%^s breathes inertia.", "%^s breathes inertia at %s."),
    breath(BR_GRAV, gravity, 3, 200, lesson::none, "%^s breathes gravity.", "%^s breathes gravity at %s."),
    breath(BR_SHAR, shards, 6, 400, lesson::shards, "%^s breathes shards.", "%^s breathes shards at %s."),
    breath(BR_PLAS, plasma, 6, 150, lesson::none, "%^s breathes plasma.", "%^s breathes plasma at %s."),
    breath(BR_WALL, force, 6, 200, lesson::none, "%^s breathes force.", "%^s breathes force at %s."),
    breath(BR_MANA, mana, 3, 250, lesson::none,
           "%^s breathes magical energy.", "%^s breathes magical energy at %s."),
    breath(BR_SLIM, radiation, 3, 800, lesson::poison,
           "%^s breathes toxic waste.", "%^s breathes toxic waste at %s."),
    breath(BR_DISI, disintegration, 3, 300, lesson::none,
           "%^s breathes disintegration.", "%^s breathes disintegration at %s."),

    ball(BA_SHARD, shard_ball, 2, {.hp_divisor = 4, .cap = 800}, lesson::shards, mutter,
         "%^s fires a shard ball.", "%^s casts a shard ball at %s."),
    ball(BA_SLIM, radiation, 2, {.roll = {10, 6}, .plus = {1}}, lesson::poison, mumble,
         "%^s casts a ball of radiation.", "%^s casts a ball of radiation at %s."),
    ball(BA_CHAO, chaos, 4, {.roll = {10, 10}, .plus = {2}}, lesson::chaos, dread,
         "%^s invokes raw chaos.", "%^s invokes raw chaos upon %s."),
    ball(BA_ACID, acid, 2, {.base = 16, .plus_below = {3}}, lesson::acid, mumble,
         "%^s casts an acid ball.", "%^s casts an acid ball at %s."),
    ball(BA_ELEC, lightning, 2, {.base = 9, .plus_below = {3, 2}}, lesson::lightning, mumble,
         "%^s casts a lightning ball.", "%^s casts a lightning ball at %s."),
    ball(BA_FIRE, fire, 2, {.base = 11, .plus_below = {7, 2}}, lesson::fire, mumble,
         "%^s casts a fire ball.", "%^s casts a fire ball at %s."),
    ball(BA_COLD, cold, 2, {.base = 11, .plus_below = {3, 2}}, lesson::cold, mumble,
         "%^s casts a frost ball.", "%^s casts a frost ball at %s."),
    ball(BA_POIS, poison, 2, {.roll = {12, 2}}, lesson::poison, mumble,
         "%^s casts a stinking cloud.", "%^s casts a stinking cloud at %s."),
    ball(BA_NETH, nether, 2, {.base = 50, .roll = {10, 10}, .plus = {1}}, lesson::nether, mumble,
         "%^s casts a nether ball.", "%^s casts a nether ball at %s."),
    ball(BA_WATE, water, 4, {.base = 51, .plus_below = {5, 2}}, lesson::none, mumble,
         "%^s gestures fluidly.", "%^s gestures fluidly at %s."),
    ball(BA_MANA, mana, 4, {.roll = {10, 10}, .plus = {5}}, lesson::none, thunder,
         "%^s invokes a mana storm.", "%^s invokes a mana storm upon %s."),
    ball(BA_DARK, darkness, 4, {.roll = {10, 10}, .plus = {5}}, lesson::darkness, thunder,
         "%^s invokes a darkness storm.", "%^s invokes a darkness storm upon %s."),

    bolt(ARROW_1, arrow, {.roll = {1, 6}}, lesson::none, "%^s fires an arrow.", "%^s fires an arrow at %s."),
    bolt(ARROW_2, arrow, {.roll = {3, 6}}, lesson::none, "%^s fires an arrow!", "%^s fires an arrow at %s."),
    bolt(ARROW_3, arrow, {.roll = {5, 6}}, lesson::none, "%^s fires a missile.", "%^s fires a missile at %s."),
    bolt(ARROW_4, arrow, {.roll = {7, 6}}, lesson::none, "%^s fires a missile!", "%^s fires a missile at %s."),
    bolt(BO_ACID, acid, {.roll = {7, 8}, .plus = {1, 3}}, lesson::acid,
         "%^s casts a acid bolt.", "%^s casts a acid bolt at %s."),
    bolt(BO_ELEC, lightning, {.roll = {4, 8}, .plus = {1, 3}}, lesson::lightning,
         "%^s casts a lightning bolt.", "%^s casts a lightning bolt at %s."),
    bolt(BO_FIRE, fire, {.roll = {9, 8}, .plus = {1, 3}}, lesson::fire,
         "%^s casts a fire bolt.", "%^s casts a fire bolt at %s."),
    bolt(BO_COLD, cold, {.roll = {6, 8}, .plus = {1, 3}}, lesson::cold,
         "%^s casts a frost bolt.", "%^s casts a frost bolt at %s."),
    bolt(BO_NETH, nether, {.base = 30, .roll = {5, 5}, .plus = {3, 2}}, lesson::nether,
         "%^s casts a nether bolt.", "%^s casts a nether bolt at %s."),
    bolt(BO_WATE, water, {.roll = {10, 10}, .plus = {1}}, lesson::none,
         "%^s casts a water bolt.", "%^s casts a water bolt at %s."),
    bolt(BO_MANA, mana, {.base = 51, .plus_below = {7, 2}}, lesson::none,
         "%^s casts a mana bolt.", "%^s casts a mana bolt at %s."),
    bolt(BO_PLAS, plasma, {.base = 10, .roll = {8, 7}, .plus = {1}}, lesson::none,
         "%^s casts a plasma bolt.", "%^s casts a plasma bolt at %s."),
    bolt(BO_ICEE, ice, {.roll = {6, 6}, .plus = {1}}, lesson::cold,
         "%^s casts an ice bolt.", "%^s casts an ice bolt at %s."),
    bolt(MISSILE, magic_missile, {.roll = {2, 6}, .plus = {1, 3}}, lesson::none,
         "%^s casts a magic missile.", "%^s casts a magic missile at %s."),
};

// After the damage dice come the two chances for curse_random_worn_item, then the dice for cuts.
// CAUSE_3 curses a worn, unblessed artefact 80 times in 100, and 15 in 100 of those heavily, which
// makes 12 in 100 overall. CAUSE_4 leaves items alone and is the one row with cuts.
constexpr curse_spell curse_spells[] = {
    {CAUSE_1, {3, 8}, 33, 0, {}, "%^s mumbles.",
     "%^s points at you and curses.", "%^s points at %s and curses."},
    {CAUSE_2, {8, 8}, 50, 5, {}, "%^s mumbles.",
     "%^s points at you and curses horribly.", "%^s points at %s and curses horribly."},
    {CAUSE_3, {10, 15}, 80, 15, {}, "%^s mumbles loudly.",
     "%^s points at you, incanting terribly!", "%^s points at %s, incanting terribly!"},
    {CAUSE_4, {15, 15}, 0, 0, {10, 10}, "%^s screams the word 'DIE!'",
     "%^s points at you, screaming the word DIE!", "%^s points at %s, screaming the word 'DIE!'"},
};
// clang-format on

using enum summon_type;

// Shared by the rows below. Those that make a single call use this one, apart from S_REAVER, whose
// empty text means that a blind player hears nothing.
constexpr std::string_view one_comes = "You hear something appear nearby.";
constexpr std::string_view many_come = "You hear many things appear nearby.";
constexpr std::string_view creepy_ones_come = "You hear many creepy things appear nearby.";
constexpr std::string_view great_ones_come = "You hear many powerful things appear nearby.";
constexpr std::string_view immortals_come = "You hear immortal beings appear nearby.";

// The number counts attempts, so fewer monsters may come, or more if one attempt brings a group.
// The second kind differs from the first where a companion must not bring uniques: S_HI_DRAGON,
// for instance, gives it high_dragon_no_uniques. The texts in quotes end the sentence and carry
// their own punctuation. A hostile S_REAVER goes by a different route in perform_summons, which
// ignores its count.
constexpr summon_spell summon_spells[] = {
    {S_KIN, 6, kin, kin, "kin.", many_come},
    {S_REAVER, 1, black_reaver, black_reaver, "Black Reavers!", ""},
    {S_MONSTER, 1, any, any_no_uniques, "help!", one_comes},
    {S_MONSTERS, 8, any, any_no_uniques, "monsters!", many_come},
    {S_ANT, 6, ant, ant, "ants.", many_come},
    {S_SPIDER, 6, spider, spider, "spiders.", many_come},
    {S_HOUND, 6, hound, hound, "hounds.", many_come},
    {S_HYDRA, 6, hydra, hydra, "hydras.", many_come},
    {S_DEVIL, 1, devil, devil, "a devil!", one_comes},
    {S_DEMON, 1, demon, demon, "a demon!", one_comes},
    {S_UNDEAD, 1, undead, undead, "an undead adversary!", one_comes},
    {S_DRAGON, 1, dragon, dragon, "a dragon!", one_comes},
    {S_HI_UNDEAD, 8, high_undead, high_undead_no_uniques, "greater undead!", creepy_ones_come},
    {S_HI_DRAGON, 8, high_dragon, high_dragon_no_uniques, "ancient dragons!", great_ones_come},
    {S_FALLEN, 8, fallen_angel, fallen_angel, "fallen angels!", immortals_come},
    {S_UNIQUE, 8, unique, high_undead_no_uniques, "special opponents!", great_ones_come},
};

// Searches from the top and returns the first match, so a second row for the same spell would go
// unnoticed. The result points into a constant table: it stays valid for the whole run and is not
// the caller's to free.
template <typename Row, std::size_t Size>
const Row* find_row(const Row (&table)[Size], monster_spell spell) {
    const Row* const found = std::ranges::find(table, spell, &Row::spell);
    return found == std::end(table) ? nullptr : found;
}

}  // namespace

// A divisor other than zero switches to the share of hit points, and the other terms then count
// for nothing, so a row should fill in one set or the other. BA_SHARD, with a divisor of 4 and a
// cap of 800, deals 250 at 1000 hit points and 800 at 4000.
int spell_damage::deal(int level, int hp) const {
    if (hp_divisor != 0) return std::min(hp / hp_divisor, cap);
    // Rolled in a statement of its own because C++ does not fix the order in which the operands of
    // a sum are evaluated; this way the dice always draw before random_below.
    const int rolled = roll.roll();
    // BO_PLAS at level 30 gives 10 + 8d7 + 30, from 48 to 96. BA_ELEC at level 25 has 3 * 25 / 2 =
    // 37 to roll below, so it deals 9 to 45. Rows without plus_below pass 0 to random_below, which
    // has to accept it and add nothing.
    return base + rolled + plus.of(level) + random_below(plus_below.of(level));
}

// No spell has a row in more than one of the three tables, so the order in which a caller tries
// these lookups does not matter.
const attack_spell* find_attack_spell(monster_spell spell) { return find_row(attack_spells, spell); }

const curse_spell* find_curse_spell(monster_spell spell) { return find_row(curse_spells, spell); }

const summon_spell* find_summon_spell(monster_spell spell) { return find_row(summon_spells, spell); }

}  // namespace duskmoor

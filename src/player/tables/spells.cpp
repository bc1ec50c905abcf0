/*
 * Holds the fixed numbers and display text for the spells of nine magic realms and answers lookups
 * by realm and position. Each realm has its own table of 32 rows, in four books of eight, so a
 * row's position is its book times eight plus its place in the book, both counted from zero. A
 * directory indexed by realm_id ties each table to its display name, and both public functions go
 * through that directory. All the data is constant, so lookups change nothing, need no setup call
 * and can run in any order.
 */
#include "player/tables/spells.h"

namespace duskmoor {
namespace {

using realm_spells = checked_array<spell_row, spells_per_realm>;

// Name, level, mana, failure rate, experience and formulas; a blank line parts the books.
// clang-format off
constexpr realm_spells miracles_spells{{{
    {"Detect Evil",                    1,   1, 30,   4, ""},
    {"Cure Light Wounds",              3,   2, 35,   4, "heal: 2d10"},
    {"Bless",                          4,   3, 35,   4, "dur: 12+1d12"},
    {"Remove Fear",                    5,   5, 35,   4, ""},
    {"Call Light",                     7,   7, 35,   4, "dam: 2d(PLEV / 2); rad: (PLEV/10)+1"},
    {"Detect Traps and Secret Doors",  9,   8, 40,   4, ""},
    {"Cure Medium Wounds",            12,  12, 40,   3, "heal: 4d10"},
    {"Satisfy Hunger",                15,  14, 45,   3, ""},

    {"Remove Curse",                  16,  16, 45,   4, ""},
    {"Cure Poison",                   17,  17, 50,   4, ""},
    {"Cure Critical Wounds",          18,  18, 50,   4, "heal: 8d10"},
    {"Sense Unseen",                  19,  19, 50,   4, "dur: 24+1d24"},
    {"Holy Orb",                      20,  20, 50,   4, "dam: 3d6+PLEV+ORB"},
    {"Protection from Evil",          23,  23, 50,   4, "dur: 1d25+3*PLEV"},
    {"Healing",                       30,  30, 55,   5, "heal: 300"},
    {"Glyph of Warding",              35,  70, 75,   5, ""},

    {"Exorcism",                      26,  30, 50,  75, "dam: PLEV"},
    {"Dispel Curse",                  28,  25, 70, 150, ""},
    {"Dispel Undead & Demons",        33,  33, 60,  75, "dam: PLEV*3"},
    {"Day of the Dove",               35,  35, 60,  75, "charm: PLEV*2"},
    {"Dispel Evil",                   35,  35, 70,  75, "dam: PLEV*4"},
    {"Banish",                        35,  55, 80, 115, "dam: 100"},
    {"Holy Word",                     39,  40, 80, 125, "dam: PLEV*4; heal: 1000"},
    {"Warding True",                  46,  70, 80, 150, ""},

    {"Heroism",                        9,   9, 50,  40, "dur: 1d25+25; heal: 10"},
    {"Prayer",                        25,  25, 50,  50, "dur: 1d48+48"},
    {"Bless Weapon",                  35,  85, 80, 115, ""},
    {"Restoration",                   42, 100, 80, 225, ""},
    {"Healing True",                  45,  90, 80, 115, "heal: 2000"},
    {"Holy Vision",                   48,  50, 80, 100, ""},
    {"Divine Intervention",           49, 100, 80, 250, "heal: 300; dam: PLEV*4"},
    {"Holy Invulnerability",          50, 100, 80, 250, "dur: 7+1d7"},
}}};

// A spell is identified by its realm and row number, not by its name or level. "Teleport" also
// appears in the charms, somatic and demonic tables with other costs, and two rows here share
// level 20. Moving a row therefore changes which spell a stored index refers to: Teleport is index
// 5, and Word of Recall, last in the third book, is 2 * 8 + 7 = 23. Swapping two rows compiles
// without complaint and silently exchanges the spells.
constexpr realm_spells sorcery_spells{{{
    {"Detect Monsters",                1,   1, 23,   4, ""},
    {"Phase Door",                     1,   2, 24,   4, "range: 10"},
    {"Detect Doors and Traps",         3,   3, 25,   1, ""},
    {"Light Area",                     3,   3, 30,   1, "dam: 2d(PLEV / 2); rad: (PLEV / 10) + 1"},
    {"Confuse Monster",                4,   4, 30,   1, "strength: ( PLEV * 3) / 2"},
    {"Teleport",                       5,   5, 35,   5, "range : PLEV*5"},
    {"Sleep Monster",                  6,   5, 30,   4, ""},
    {"Recharging",                     7,   7, 75,   9, ""},

    {"Magic Mapping",                  9,   7, 75,   8, ""},
    {"Identify",                      10,   7, 75,   8, ""},
    {"Slow Monster",                  11,   7, 75,   7, ""},
    {"Mass Sleep",                    13,   7, 50,   6, ""},
    {"Teleport Away",                 18,  12, 60,   8, ""},
    {"Haste Self",                    22,  12, 60,   8, "dur: 1d(20+PLEV)+PLEV"},
    {"Detection True",                28,  20, 70,  15, ""},
    {"Identify True",                 33,  30, 75,  20, ""},

    {"Detect Objects and Treasure",    3,   3, 25,  15, ""},
    {"Detect Enchantment",            10,  10, 70,  40, ""},
    {"Charm Monster",                 10,  10, 80,  40, ""},
    {"Dimension Door",                12,  12, 80,  40, "range: PLEV+2"},
    {"Sense Minds",                   14,  10, 60,  25, "dur: 20+1d30"},
    {"Self Knowledge",                20,  18, 85,  50, ""},
    {"Teleport Level",                20,  18, 60,  25, ""},
    {"Word of Recall",                25,  25, 75,  19, "delay: 15+1d21"},

    {"Stasis",                        10,  10, 40,  20, ""},
    {"Telekinesis",                   25,  25, 75,  70, "weight: PLEV*15/10"},
    {"Explosive Rune",                25,  30, 95, 160, "dam: 7d7+PLEV/2"},
    {"Clairvoyance",                  30,  40, 80, 120, "dur: 25+1d30"},
    {"Enchant Weapon",                40,  80, 95, 200, ""},
    {"Enchant Armour",                40, 100, 95, 200, ""},
    {"Alchemy",                       42,  50, 90, 175, ""},
    {"Globe of Invulnerability",      45,  70, 75, 250, "dur: 8+1d8"},
}}};

// The formulas are plain text to this code, which neither parses nor evaluates them, so editing
// one changes what is shown or read elsewhere but computes nothing here. Taking division as
// whole-number division, Lightning Bolt's "(3+((PLEV-5)/4))d8" with PLEV at 25 gives 3 + 20/4 = 8,
// hence 8d8, while Frost Bolt starts from 5 and gives 10d8. With PLEV at 28 the results are the
// same, since 23/4 is still 5; the next die comes at 29.
constexpr realm_spells nature_spells{{{
    {"Detect Creatures",               1,   1, 23,   4, ""},
    {"First Aid",                      3,   3, 25,   3, "heal: 2d8"},
    {"Detect Doors and Traps",         3,   3, 25,   1, ""},
    {"Foraging",                       4,   4, 35,   4, ""},
    {"Daylight",                       4,   4, 50,   5, "dam: 2d(PLEV/2)"},
    {"Animal Taming",                  4,   5, 50,   5, "charm: PLEV"},
    {"Resist Environment",             5,   5, 50,   5, "dur: 20+1d20"},
    {"Cure Cuts & Poison",             5,   5, 35,   4, ""},

    {"Stone to Mud",                   5,   5, 40,   6, ""},
    {"Lightning Bolt",                 5,   5, 30,   6, "dam: (3+((PLEV-5)/4))d8"},
    {"Nature Awareness",               7,   6, 45,   6, ""},
    {"Frost Bolt",                     7,   6, 40,   6, "dam: (5+((PLEV-5)/4))d8"},
    {"Ray of Sunlight",                9,   6, 30,   5, ""},
    {"Entangle",                      19,  12, 55,   8, ""},
    {"Summon Animal",                 25,  25, 90,  50, ""},
    {"Herbal Healing",                40, 100, 95,  50, "heal: 1000"},

    {"Door Building",                  7,   7, 20,  28, ""},
    {"Stair Building",                 9,  12, 40,  44, ""},
    {"Stone Skin",                    10,  12, 75, 120, "dur: 1d20+30"},
    {"Resistance True",               15,  20, 85,  60, "dur: 1d20+20"},
    {"Animal Friendship",             30,  30, 90, 100, "charm: PLEV*2"},
    {"Stone Tell",                    37,  40, 90, 200, ""},
    {"Wall of Stone",                 38,  45, 75, 200, ""},
    {"Protect from Corrosion",        40,  90, 90, 250, ""},

    {"Earthquake",                    20,  18, 60,  25, "rad: 10"},
    {"Whirlwind Attack",              23,  23, 80,  50, ""},
    {"Blizzard",                      25,  25, 75,  29, "dam: 70+PLEV;rad: (PLEV/12)+1"},
    {"Lightning Storm",               30,  27, 75,  35, "dam: 90+PLEV;rad: (PLEV/12)+1"},
    {"Whirlpool",                     35,  30, 85,  65, "dam: 100+PLEV;rad: (PLEV/12)+1"},
    {"Call Sunlight",                 37,  35, 90, 100, "dam: 150"},
    {"Elemental Branding",            40,  90, 95, 250, ""},
    {"Nature's Wrath",                40,  75, 65, 150, "dam: 4*PLEV+100+PLEV"},
}}};

// Levels rise within each book here but drop back where the third and fourth books begin: index 15
// needs level 35, index 16 only 11, and index 24 starts at 20 after a 47. Code that collects the
// spells open to a given level must therefore look at all 32 rows and not stop at the first one
// that is too high. At level 12, such an early stop at Fire Bolt, index 5, would miss Polymorph
// Other at index 16.
constexpr realm_spells chaos_spells{{{
    {"Magic Missile",                  1,   1, 20,   4, "dam: (3+(PLEV - 1) / 5)d4"},
    {"Trap / Door Destruction",        1,   2, 22,   4, ""},
    {"Flash of Light",                 2,   2, 25,   4, "dam: (2d(PLEV / 2))d((PLEV / 10) + 1)"},
    {"Touch of Confusion",             5,   5, 30,   1, ""},
    {"Mana Burst",                     9,   6, 50,   1, "dam: 3d5+PLEV+ORB"},
    {"Fire Bolt",                     13,   9, 45,   6, "dam: (8+((PLEV-5)/4))d8"},
    {"Fist of Force",                 14,   9, 45,   6, "dam: (8+((PLEV-5)/4))d8"},
    {"Teleport Self",                 15,   9, 35,   5, ""},

    {"Wonder",                        17,  10, 25,   5, ""},
    {"Chaos Bolt",                    19,  12, 45,   9, "dam: (10+((PLEV-5)/4))d8"},
    {"Sonic Boom",                    21,  13, 45,  10, "dam: PLEV+45"},
    {"Doom Bolt",                     23,  15, 50,  11, "dam: (11+((PLEV-5)/4))d8"},
    {"Fire Ball",                     25,  16, 50,  12, "dam: PLEV+55; rad:2"},
    {"Teleport Other",                25,  18, 60,   8, ""},
    {"Word of Destruction",           30,  20, 80,  15, "rad:15"},
    {"Invoke Primal Chaos",           35,  40, 85,  40, "dam: PLEV+66"},

    {"Polymorph Other",               11,   7, 45,   9, ""},
    {"Chain Lightning",               15,  15, 80,  35, "dam: (5+(PLEV/10))d8"},
    {"Arcane Binding",                16,  14, 80,  35, ""},
    {"Disintegrate",                  25,  25, 85, 100, "dam: PLEV+80; rad: 3+PLEV/40"},
    {"Alter Reality",                 30,  25, 85, 150, ""},
    {"Polymorph Self",                42,  50, 85, 250, ""},
    {"Chaos Branding",                45,  90, 80, 250, ""},
    {"Summon Demon",                  47, 100, 90, 250, ""},

    {"Beam of Gravity",               20,  20, 66,   8, "dam: (9+((PLEV-5)/4))d8"},
    {"Meteor Swarm",                  35,  32, 85,  35, "dam: (3*PLEV)/2;each: -1"},
    {"Flame Strike",                  37,  34, 75,  40, "dam: 150+2*PLEV"},
    {"Call Primal Chaos",             41,  42, 85, 100, "dam: 75*1d2"},
    {"Shard Ball",                    43,  44, 80, 150, "dam: 120+PLEV; rad:2"},
    {"Mana Storm",                    45,  48, 85, 200, "dam: 300+PLEV*2; rad: 4"},
    {"Breathe Primal Chaos",          47,  75, 80, 200, "dam: CHP; rad: 2"},
    {"Call the Void",                 49, 100, 85, 250, "dam: 175; times: 3"},
}}};

// Names shared with other tables do not mean shared data. Detect Evil is level 2 with failure rate
// 25 here, but level 1 with failure rate 30 among the miracles, so a change to one leaves the
// other as it was. In Vampiric Drain the die roll is multiplied before PLEV is added: with PLEV at
// 25 and whole-number division, PLEV/10+1 is 3, so the result runs from 25 + 1 * 3 = 28 to 25 + 25
// * 3 = 100.
constexpr realm_spells death_spells{{{
    {"Detect Unlife",                  1,   1, 25,   4, ""},
    {"Malediction",                    2,   2, 25,   4, "dam:  (3 + ((PLEV-1)/5))d3"},
    {"Detect Evil",                    2,   2, 25,   4, ""},
    {"Stinking Cloud",                 3,   3, 27,   3, "dam: \t10 + (PLEV / 2)"},
    {"Black Sleep",                    5,   5, 30,   4, ""},
    {"Resist Poison",                  7,  10, 75,   6, "dur: 1d20+20"},
    {"Horrify",                        9,   9, 30,   4, "scare: PLEV"},
    {"Enslave Undead",                10,  10, 30,   4, "charm: PLEV"},

    {"Orb of Entropy",                12,  12, 40,   5, "dam: 3d6+ORB"},
    {"Nether Bolt",                   13,  12, 30,   4, "dam: (6+((PLEV-5)/4))d8"},
    {"Terror",                        18,  15, 50,  10, "scare: PLEV+30"},
    {"Vampiric Drain",                23,  20, 60,  16, "dam: PLEV + 1d(PLEV) * (PLEV/10+1)"},
    {"Poison Branding",               30,  75, 50,  30, ""},
    {"Dispel Good",                   33,  35, 60,  16, "dam: PLEV*4"},
    {"Genocide",                      37,  25, 95,  25, ""},
    {"Restore Life",                  45,  50, 95, 150, ""},

    {"Berserk",                       10,  20, 80, 180, "dur: 25+1d25; heal:30"},
    {"Invoke Spirits",                10,  15, 80,  30, ""},
    {"Dark Bolt",                     11,  11, 30,  15, "dam: (4+((PLEV-5)/4))d8"},
    {"Battle Frenzy",                 30,  25, 75,  50, "dur: 1d25+25"},
    {"Vampirism True",                33,  35, 60, 125, "dam: 100; heal:100"},
    {"Vampiric Branding",             33,  90, 70,  90, ""},
    {"Darkness Storm",                40,  40, 70, 200, "dam:120; rad:4"},
    {"Mass Genocide",                 40,  75, 80, 100, ""},

    {"Death Ray",                     20,  20, 75,  50, "dam : PLEV"},
    {"Raise the Dead",                25,  66, 95, 250, ""},
    {"Esoteria",                      30,  40, 95, 250, ""},
    {"Word of Death",                 33,  35, 70,  40, "dam: PLEV*3"},
    {"Evocation",                     37,  35, 80,  70, "dam: PLEV*4"},
    {"Hellfire",                      42, 120, 95, 250, "dam: 666"},
    {"Omnicide",                      45, 100, 90, 250, ""},
    {"Wraithform",                    47, 100, 90, 250, "dur: 1d(PLEV/2)+1d(PLEV/2)"},
}}};

// Mana does not follow level, so neither column can be derived from the other: Temperance needs
// level 23 but costs 5, less than The Wheel of Fortune before it, at level 20 and 20 mana. In that
// spell's "PLEV*15/10" the order of operations matters under whole-number division. With PLEV at
// 25, multiplying first gives 375/10 = 37, whereas working out 15/10 first would give 1 and leave
// just 25.
constexpr realm_spells tarot_spells{{{
    {"Shift",                          1,   1, 50,   3, "range: 10"},
    {"The Challenge",                  3,   3, 50,   4, "dam: (3+((PLEV-1)/5))d3"},
    {"Hopes & Fears",                  5,   5, 75,   8, "random: -1"},
    {"Restack",                        6,   6, 80,   8, ""},
    {"Fool's Journey",                 7,   7, 40,   4, "range: PLEV*4"},
    {"Sleight of Hand",                9,   9, 60,   6, "range: PLEV+2"},
    {"The High Priestess",            14,  12, 60,   6, "dur: 25+1d30"},
    {"The Chariot",                   17,  15, 60,   5, "range: PLEV"},

    {"The Wheel of Fortune",          20,  20, 80,   8, "weight:  PLEV*15/10"},
    {"Temperance",                    23,   5, 50,   5, "dur: 20+1d20"},
    {"King of Swords",                28,  24, 60,   8, ""},
    {"The Lover",                     30,  10, 80,  40, ""},
    {"Elements of The Minchiate",     33,  28, 80,  12, ""},
    {"The Hermit",                    35,  30, 70,  10, ""},
    {"Search for the Self",           40,  35, 80,  15, "delay: 15+1d21"},
    {"Shuffle",                       42,  40, 70,  12, ""},

    {"Ink Blot",                      15,  15, 80,  20, ""},
    {"The Star",                      24,  24, 70,  25, "heal: 150"},
    {"Fortitude",                     26,  26, 70,  30, "dur: PLEV"},
    {"The Emperor",                   30,  30, 70,  35, "charm: PLEV*2"},
    {"Branding of the Minchiate",     35,  70, 80, 100, ""},
    {"Tarot Ascension",               40, 100, 90, 250, ""},
    {"Death",                         42,  50, 50,  75, "dispel: PLEV*3"},
    {"The Devil",                     45, 100, 90, 200, ""},

    {"Read The Lay",                  30,  30, 60,  50, ""},
    {"The Magician",                  35,  50, 90, 100, ""},
    {"Patter",                        36,  80, 80, 150, "dam: 200; rad:5"},
    {"The Tower",                     39,  80, 80, 150, "dam: 200; rad:7"},
    {"Lay of The Celtic Cross",       42, 100, 80, 200, ""},
    {"Ten of Pentacles",              47, 100, 80, 150, ""},
    {"The Traitor",                   48, 100, 80, 200, ""},
    {"Justice",                       49, 100, 80, 220, "dam : PLEV*3"},
}}};

// In this table the levels never fall from one row to the next, even across books: the first book
// ends at 6 and the second starts at 7, the second ends at 13 and the third starts at 14. The
// other realms do not keep that order, so a loop tried out on this table alone can seem right and
// still fail on them. Equal levels do occur, as with the three rows at level 9, so level is not a
// unique key here either.
constexpr realm_spells charms_spells{{{
    {"Zap",                            1,   1, 20,   4, "dam: (3 + ((PLEV-1)/5))d3"},
    {"Wizard Lock",                    1,   1, 33,   5, ""},
    {"Detect Invisibility",            1,   1, 33,   4, ""},
    {"Detect Monsters",                2,   1, 33,   5, ""},
    {"Blink",                          2,   2, 33,   5, "range: 4"},
    {"Light Area",                     4,   4, 40,   6, "dam: 2d(PLEV/2)"},
    {"Trap & Door Destruction",        5,   5, 33,   7, ""},
    {"Cure Light Wounds",              6,   5, 44,   5, "heal: 2d8"},

    {"Detect Doors & Traps",           7,   6, 40,   7, ""},
    {"Phlogiston",                     8,   8, 60,   7, ""},
    {"Detect Treasure",                9,   8, 50,   6, ""},
    {"Detect Enchantment",             9,   9, 50,   6, ""},
    {"Detect Objects",                 9,   9, 50,   6, ""},
    {"Cure Poison",                   11,  10, 50,   6, ""},
    {"Resist Cold",                   12,  12, 50,   5, "dur: 1d20+20"},
    {"Resist Fire",                   13,  12, 50,   5, "dur: 1d20+20"},

    {"Resist Lightning",              14,  12, 50,   5, "dur: 1d20+20"},
    {"Resist Acid",                   15,  12, 50,   5, "dur: 1d20+20"},
    {"Cure Medium Wounds",            16,  14, 33,   6, "heal: 4d8"},
    {"Teleport",                      18,  15, 50,   8, "range: PLEV*5"},
    {"Stone to Mud",                  20,  16, 60,   9, ""},
    {"Ray of Light",                  23,  18, 60,   9, "dam: 6d8"},
    {"Satisfy Hunger",                25,  20, 70,  12, ""},
    {"See Invisible",                 25,  20, 60,  13, "dur: 1d24+24"},

    {"Recharging",                    28,  25, 70,  30, ""},
    {"Teleport Level",                35,  35, 80,  25, ""},
    {"Identify",                      38,  30, 60,  25, ""},
    {"Teleport Away",                 40,  30, 70,  25, "range: PLEV"},
    {"Elemental Ball",                41,  30, 66,  30, "dam: 75+PLEV;rad: 2"},
    {"Detection",                     42,  30, 80,  40, ""},
    {"Word of Recall",                45,  50, 70,  50, "delay: 15+1d21"},
    {"Clairvoyance",                  49, 100, 80, 200, "dur: 1d30+25"},
}}};

// Row by row, the level, mana, failure rate and experience here equal those of the sorcery table,
// though names and formulas differ. Index 13, for example, is 22, 12, 60, 8 in both, as Haste here
// and Haste Self there. The two are separate copies, so rebalancing one realm does not touch the
// other; if they are meant to stay in step, both tables must be edited.
constexpr realm_spells somatic_spells{{{
    {"Cure Light Wounds",              1,   1, 23,   4, "heal: 2d10"},
    {"Shift",                          1,   2, 24,   4, "range: 10"},
    {"Embrace Fear",                   3,   3, 25,   1, ""},
    {"Bat's Sense",                    3,   3, 30,   1, ""},
    {"Eagle's Vision",                 4,   4, 30,   1, ""},
    {"Mind Vision",                    5,   5, 35,   5, "dur: 1d30+25"},
    {"Cure Medium Wounds",             6,   5, 30,   4, "heal: 4d10"},
    {"Satisfy Hunger",                 7,   7, 75,   9, ""},

    {"Burn Resistance",                9,   7, 75,   8, "dur: 1d20+20"},
    {"Detoxify",                      10,   7, 75,   8, ""},
    {"Cure Critical Wounds",          11,   7, 75,   7, "heal: 8d10"},
    {"See Invisible",                 13,   7, 50,   6, "dur: 1d24+24"},
    {"Teleport",                      18,  12, 60,   8, "range: PLEV*3"},
    {"Haste",                         22,  12, 60,   8, "dur: 1d(PLEV+20)+PLEV"},
    {"Healing",                       28,  20, 70,  15, "heal: 300"},
    {"Resist True",                   33,  30, 75,  20, "dur: 1d25+25"},

    {"Horrific Visage",                3,   3, 25,  15, "scare: PLEV"},
    {"See Magic",                     10,  10, 70,  40, ""},
    {"Stone Skin",                    10,  10, 80,  40, "dur: 1d20+30"},
    {"Move Body",                     12,  12, 80,  40, "range: PLEV+2"},
    {"Corrupt Body",                  14,  10, 60,  25, ""},
    {"Know Self",                     20,  18, 85,  50, ""},
    {"Teleport Level",                20,  18, 60,  25, ""},
    {"Word of Recall",                25,  25, 75,  19, "delay: 15+1d21"},

    {"Heroism",                       10,  10, 40,  20, "dur: 1d25+25; heal:10"},
    {"Wraithform",                    25,  25, 75,  70, "dur: 1d(PLEV/2)+1d(PLEV/2)"},
    {"Attune to Magic",               25,  30, 95, 160, ""},
    {"Restore Body",                  30,  40, 80, 120, ""},
    {"Healing True",                  40,  80, 95, 200, "heal: 2000"},
    {"Hypnotic Eyes",                 40, 100, 95, 200, "charm: PLEV"},
    {"Restore Soul",                  42,  50, 90, 175, ""},
    {"Invulnerability",               45,  70, 75, 250, "dur: 1d7+7"},
}}};

// Levels are out of order even inside a book here: the second runs 10, 15, 15, 35, 23, 37, 37, 28.
// Position alone decides the index, so sorting these rows by level would renumber them. A formula
// can also hold several labelled parts divided by semicolons, with or without a space after, as in
// Unholy Strength. Its "(PLEV/10)*5+5" moves in steps under whole-number division: PLEV at 29
// gives 2 * 5 + 5 = 15, and 30 gives 20.
constexpr realm_spells demonic_spells{{{
    {"Unholy Strength",                1,   3, 25,   4, "dur: 1d25+25;dam: (PLEV/10)*5+5"},
    {"Sense Evil",                     1,   1, 30,   4, ""},
    {"Scorch",                         2,   2, 20,   4, "dam: (3+(PLEV - 1) / 5)d4"},
    {"Perilous Shadows",               4,   2, 30,   4, "dam: (3+(PLEV - 1) / 5)d4"},
    {"Teleport",                      12,   9, 35,   5, "range: 75"},
    {"Disintegrate",                  14,   9, 45,   6, "dam: (8+((PLEV-5)/4))d8"},
    {"Demonic Sigil",                 25,  30, 95,  10, "dam: 7d7+PLEV/2"},
    {"Hecate's Radiance",             25,  30, 95,  10, "charm: (PLEV/10)+1"},

    {"Abaddon's Rage",                10,  20, 80,  15, "dur: 1d25+25"},
    {"Mind Leech",                    15,   1, 15,  15, ""},
    {"Blood Leech",                   15,   1, 15,  15, ""},
    {"Glyph of Warding",              35,  70, 75,   5, ""},
    {"Protection from Evil",          23,  23, 50,   4, "dur: 1d25+3*PLEV"},
    {"Summon Demons",                 37, 100, 80, 150, ""},
    {"Summon the Fallen",             37, 100, 80, 150, ""},
    {"Balm of the Cocytus",           28,  20, 70,  15, "heal: 300; drain: -1; con: -1"},

    {"Araqiel's Wrath",               20,  18, 60,  25, "rad: 8"},
    {"Kokabiel's Call",               42, 100, 80, 200, ""},
    {"Baraquiel's Guile",             30,  40, 80, 120, ""},
    {"Sariel's Ire",                  30,  25, 75,  50, "dur: 1d50+25"},
    {"Azazel's Rule",                 33,  35, 60, 125, ""},
    {"Danel's Deluge",                40,  40, 70, 200, "dam: 3d6+PLEV+PLEV/3"},
    {"Amaros' Grief",                 40,  75, 80, 100, "dam: PLEV*4"},
    {"Teachings of Kasyade",          40,  40, 80, 120, ""},

    {"Orb of Impending Doom",         12,  12, 40,   5, "dam: 3d6+ORB+PLEV"},
    {"Temperance",                    15,   5, 50,   5, "dur: 1d50+50"},
    {"True Warding",                  46,  70, 80, 150, ""},
    {"Word of Destruction",           30,  20, 80,  15, "rad: 15"},
    {"Gift of Malphas ",              40, 100, 95, 200, ""},
    {"Kiss of Lillith",               40, 100, 95, 200, "charm: PLEV*4"},
    {"Behemoth's Call",               40, 100, 95, 200, "rad: 16"},
    {"Chaos Rift",                    47,  75, 80, 200, "dam: MHP;rad: 2"},
}}};
// clang-format on

struct realm_row {
    // A view of a string literal, which lasts for the whole run, so copies of the view handed to
    // callers stay valid and nobody has to free them.
    std::string_view name;
    // Points at one of the tables above without owning or copying it. It is a pointer because the
    // "no magic" row has no table and needs a null; the other rows all have one.
    const realm_spells* spells;
};

// Row order is the link between realm and data: a row does not say which realm_id it serves, so
// the rows must follow the order of the enumerators. Swapping two would give both realms the wrong
// name and the wrong spells, with no compile error. The extra slot in realm_count + 1 is for the
// realm without magic. As constexpr data holding only literals and addresses of static tables, the
// directory is ready before any dynamic initialisation, so other files' static initialisers may
// already use it.
constexpr enum_array<realm_id, realm_row, realm_count + 1> realms{{{
    {"no magic", nullptr},
    {"Miracles", &miracles_spells},
    {"Sorcery", &sorcery_spells},
    {"Nature", &nature_spells},
    {"Chaos", &chaos_spells},
    {"Death", &death_spells},
    {"Tarot", &tarot_spells},
    {"Charms", &charms_spells},
    {"Somatic", &somatic_spells},
    {"Demonic", &demonic_spells},
}}};

}  // namespace

// Returns a reference into a constant table that lives as long as the program, so callers may keep
// it but cannot alter the row. The index counts from zero over the whole realm and not within a
// book. For example, the chaos realm with index 13 is second book, sixth row (8 + 5), which is
// Teleport Other: level 25, 18 mana, failure rate 60, experience 8.
const spell_row& spell_info(realm_id realm, int index) {
    // The row for none holds a null table pointer, which the next line would dereference. The
    // check disappears in builds that define NDEBUG, so ruling out none is a precondition that
    // callers must meet themselves.
    assert(realm != realm_id::none);
    // Two steps: the realm picks the directory row, then its pointer is followed and the index
    // applied to that table. The index is passed on as given and must lie from 0 to
    // spells_per_realm - 1.
    return (*realms[realm].spells)[index];
}

// Unlike spell_info, this accepts none and returns "no magic", because it reads only the name and
// never follows the table pointer. A character without a realm can thus be shown with no special
// case.
std::string_view realm_name(realm_id realm) { return realms[realm].name; }

}  // namespace duskmoor

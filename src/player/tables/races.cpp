/*
 * Holds the fixed figures for sexes, races, birth signs and the pages of the race menu, and looks
 * them up by id. Each table is a constant array in which a row's place is its key, so the order of
 * the rows has to follow the order of the matching enum. The lookups return references into these
 * arrays, which last for the whole run, so callers may keep them. The race menu takes its names
 * from a separate function, because a few races are listed there under another name than the one
 * in their row.
 */
#include "player/tables/races.h"

namespace duskmoor {
namespace {

using enum class_id;

// Stats stand in the order STR, INT, WIS, DEX, CON, CHA; skills in the order disarm, device, save,
// stealth, search, perception, melee, bows.

constexpr auto every_class = flag_set<class_id>::from_word((1U << class_count) - 1);
// Shared by Seelie Fae, Gnome and Leprechaun, so an edit here changes all three. Warrior and
// mystic are among the classes left out. The Kobold stands on the same menu page but does not use
// this set: its row allows only warrior and rogue.
constexpr flag_set<class_id> faerie_classes{mage,        priest,    rogue, ranger, warrior_mage,
                                            mindcrafter, high_mage, druid, warlock};

// The first text is the name of the sex, the second the form of address: a character listed as
// "Gentleman" is addressed as "Sir". Nothing in a row says which `sex_id` it belongs to, so
// swapping the two rows would swap the sexes without any complaint from the compiler.
constexpr enum_array<sex_id, sex_row, sex_count> sexes{{{{"Lady", "Lady"}, {"Gentleman", "Sir"}}}};

// clang-format off
constexpr enum_array<race_id, race_row, race_count> races{{{
    {.name = "Florentian", .stat_adjust = {{0, 0, 0, 0, 0, 0}}, .skills = {0, 0, 0, 0, 0, 10, 0, 0},
     .hit_die = 10, .exp_factor = 100, .base_age = 14, .age_range = 6,
     .male = {.height = {72, 6}, .weight = {180, 25}}, .female = {.height = {66, 4}, .weight = {150, 20}},
     .infravision = 0, .allowed_classes = every_class},
    {.name = "Gypsy", .stat_adjust = {{0, 0, 0, 1, 0, 1}}, .skills = {5, 5, 3, 3, 0, 10, 0, 0},
     .hit_die = 10, .exp_factor = 120, .base_age = 14, .age_range = 6,
     .male = {.height = {72, 6}, .weight = {180, 25}}, .female = {.height = {66, 4}, .weight = {150, 20}},
     .infravision = 0, .allowed_classes = every_class},
    {.name = "Nordic", .stat_adjust = {{0, 1, 1, 0, 0, 0}}, .skills = {2, -10, 2, 1, 1, 7, 12, 10},
     .hit_die = 11, .exp_factor = 120, .base_age = 14, .age_range = 8,
     .male = {.height = {82, 5}, .weight = {200, 20}}, .female = {.height = {78, 6}, .weight = {190, 15}},
     .infravision = 0, .allowed_classes = every_class,
     .alternate_kit_ring = true},
    {.name = "Atlantian", .stat_adjust = {{-1, 3, 2, 2, -2, 1}}, .skills = {5, 15, 20, 3, 8, 12, -5, 10},
     .hit_die = 9, .exp_factor = 150, .base_age = 75, .age_range = 75,
     .male = {.height = {60, 4}, .weight = {100, 6}}, .female = {.height = {54, 4}, .weight = {80, 6}},
     .infravision = 5, .allowed_classes = every_class},
    {.name = "Dwarf descendant", .stat_adjust = {{1, 1, -1, -1, 1, -1}}, .skills = {2, 9, 10, -1, 7, 10, 15, 0},
     .hit_die = 11, .exp_factor = 125, .base_age = 35, .age_range = 15,
     .male = {.height = {48, 3}, .weight = {150, 10}}, .female = {.height = {46, 3}, .weight = {120, 10}},
     .infravision = 5, .allowed_classes = every_class},
    {.name = "Elf descendant", .stat_adjust = {{-1, 1, 1, 1, -1, 1}}, .skills = {5, 6, 6, 2, 8, 12, -5, 15},
     .hit_die = 8, .exp_factor = 120, .base_age = 75, .age_range = 75,
     .male = {.height = {60, 4}, .weight = {100, 6}}, .female = {.height = {54, 4}, .weight = {80, 6}},
     .infravision = 3, .allowed_classes = every_class},
    {.name = "Ogre descendant", .stat_adjust = {{3, -1, -1, -1, 3, -1}}, .skills = {-3, -5, -5, -2, -1, 5, 20, 0},
     .hit_die = 12, .exp_factor = 130, .base_age = 40, .age_range = 10,
     .male = {.height = {92, 10}, .weight = {255, 60}}, .female = {.height = {80, 8}, .weight = {235, 60}},
     .infravision = 3, .allowed_classes = every_class},
    {.name = "Troll descendant", .stat_adjust = {{4, -3, -2, -3, 3, -2}}, .skills = {-5, -8, -8, -2, -1, 5, 20, -10},
     .hit_die = 12, .exp_factor = 137, .base_age = 20, .age_range = 10,
     .male = {.height = {96, 10}, .weight = {250, 50}}, .female = {.height = {84, 8}, .weight = {225, 40}},
     .infravision = 3, .allowed_classes = every_class},
    {.name = "Giant descendant", .stat_adjust = {{4, -2, -2, -2, 3, -3}}, .skills = {-6, -8, -6, -2, -1, 5, 25, 5},
     .hit_die = 13, .exp_factor = 150, .base_age = 40, .age_range = 10,
     .male = {.height = {100, 10}, .weight = {255, 65}}, .female = {.height = {80, 10}, .weight = {240, 64}},
     .infravision = 3, .allowed_classes = every_class},
    {.name = "Titan descendant", .stat_adjust = {{5, 1, 1, -2, 3, 1}}, .skills = {-5, 5, 2, -2, 1, 8, 25, 0},
     .hit_die = 14, .exp_factor = 255, .base_age = 100, .age_range = 30,
     .male = {.height = {111, 11}, .weight = {255, 86}}, .female = {.height = {99, 11}, .weight = {250, 86}},
     .infravision = 0, .allowed_classes = every_class},
    {.name = "Nephilim", .stat_adjust = {{1, 2, 2, 2, 3, 2}}, .skills = {4, 5, 5, 2, 3, 13, 15, 10},
     .hit_die = 10, .exp_factor = 225, .base_age = 50, .age_range = 50,
     .male = {.height = {82, 5}, .weight = {190, 20}}, .female = {.height = {78, 6}, .weight = {180, 15}},
     .infravision = 0, .allowed_classes = every_class},
    {.name = "Human", .stat_adjust = {{1, 2, 2, 2, 3, 2}}, .skills = {4, 5, 5, 2, 3, 13, 15, 10},
     .hit_die = 10, .exp_factor = 225, .base_age = 50, .age_range = 50,
     .male = {.height = {82, 5}, .weight = {190, 20}}, .female = {.height = {78, 6}, .weight = {180, 15}},
     .infravision = 0, .allowed_classes = every_class},
    {.name = "Seelie Fae", .stat_adjust = {{-4, 3, 3, 3, -2, 2}}, .skills = {10, 10, 10, 4, 10, 10, -12, 0},
     .hit_die = 7, .exp_factor = 175, .base_age = 50, .age_range = 25,
     .male = {.height = {32, 2}, .weight = {75, 2}}, .female = {.height = {29, 2}, .weight = {65, 2}},
     .infravision = 4, .allowed_classes = faerie_classes},
    {.name = "Gnome", .stat_adjust = {{-1, 2, 0, 2, 1, -2}}, .skills = {10, 12, 12, 3, 6, 13, -8, 12},
     .hit_die = 8, .exp_factor = 135, .base_age = 50, .age_range = 40,
     .male = {.height = {42, 3}, .weight = {90, 6}}, .female = {.height = {39, 3}, .weight = {75, 3}},
     .infravision = 4, .allowed_classes = faerie_classes},
    {.name = "Leprechaun", .stat_adjust = {{-4, 3, 3, 4, -4, 7}}, .skills = {2, 4, 10, 15, 5, 15, -5, -5},
     .hit_die = 7, .exp_factor = 100, .base_age = 14, .age_range = 3,
     .male = {.height = {50, 3}, .weight = {90, 6}}, .female = {.height = {50, 3}, .weight = {75, 3}},
     .infravision = 2, .allowed_classes = faerie_classes},
    {.name = "Kobold", .stat_adjust = {{1, -1, 0, 1, 0, -4}}, .skills = {-2, -3, -2, -1, 1, 8, 10, -8},
     .hit_die = 9, .exp_factor = 125, .base_age = 11, .age_range = 3,
     .male = {.height = {60, 1}, .weight = {130, 5}}, .female = {.height = {55, 1}, .weight = {100, 5}},
     .infravision = 3, .allowed_classes = {warrior, rogue}},
    {.name = "Devilspawn", .stat_adjust = {{2, -2, -1, -1, 2, -4}}, .skills = {-5, -2, -1, -1, -1, 5, 12, 5},
     .hit_die = 11, .exp_factor = 140, .base_age = 14, .age_range = 6,
     .male = {.height = {65, 6}, .weight = {150, 20}}, .female = {.height = {61, 6}, .weight = {120, 15}},
     .infravision = 0, .allowed_classes = every_class},
    {.name = "Imp", .stat_adjust = {{-1, -1, -1, 1, 2, -3}}, .skills = {-3, 2, -1, 1, -1, 10, 5, -5},
     .hit_die = 10, .exp_factor = 110, .base_age = 13, .age_range = 4,
     .male = {.height = {68, 1}, .weight = {150, 5}}, .female = {.height = {64, 1}, .weight = {120, 5}},
     .infravision = 3, .allowed_classes = every_class},
    {.name = "Succubus", .stat_adjust = {{0, 2, 0, 2, 0, 4}}, .skills = {-5, -2, -1, -1, -1, 5, 12, 5},
     .hit_die = 11, .exp_factor = 160, .base_age = 14, .age_range = 6,
     .male = {.height = {65, 6}, .weight = {150, 20}}, .female = {.height = {61, 6}, .weight = {120, 15}},
     .infravision = 0, .allowed_classes = every_class},
    {.name = "Lili", .stat_adjust = {{0, 0, 0, 0, 4, 4}}, .skills = {-5, -2, -1, -1, -1, 5, 12, 5},
     .hit_die = 11, .exp_factor = 160, .base_age = 14, .age_range = 6,
     .male = {.height = {65, 6}, .weight = {150, 20}}, .female = {.height = {61, 6}, .weight = {120, 15}},
     .infravision = 0, .allowed_classes = every_class},
    {.name = "Elder", .stat_adjust = {{1, 3, 2, 3, 1, 5}}, .skills = {4, 20, 20, 4, 3, 14, 10, 25},
     .hit_die = 10, .exp_factor = 200, .base_age = 100, .age_range = 30,
     .male = {.height = {90, 10}, .weight = {190, 20}}, .female = {.height = {82, 10}, .weight = {180, 15}},
     .infravision = 4, .allowed_classes = every_class},
    {.name = "Elder Guardian", .stat_adjust = {{4, -5, -5, 0, 4, -4}}, .skills = {-5, -5, 10, -1, -1, 8, 20, 0},
     .hit_die = 12, .exp_factor = 200, .base_age = 1, .age_range = 100,
     .male = {.height = {66, 1}, .weight = {200, 6}}, .female = {.height = {62, 1}, .weight = {180, 6}},
     .infravision = 4, .allowed_classes = {warrior},
     .eats_food = false, .alternate_kit_ring = true},
    {.name = "Elder Horror", .stat_adjust = {{-3, 4, 4, 0, -2, -5}}, .skills = {10, 25, 15, 2, 5, 12, -10, -5},
     .hit_die = 9, .exp_factor = 140, .base_age = 100, .age_range = 25,
     .male = {.height = {68, 6}, .weight = {142, 15}}, .female = {.height = {63, 6}, .weight = {112, 10}},
     .infravision = 4, .allowed_classes = {mage, priest, warrior_mage, mystic, mindcrafter, high_mage, warlock}},
    {.name = "Vampire", .stat_adjust = {{3, 3, -1, -1, 1, 2}}, .skills = {4, 10, 10, 4, 1, 8, 5, 0},
     .hit_die = 11, .exp_factor = 200, .base_age = 100, .age_range = 30,
     .male = {.height = {72, 6}, .weight = {180, 25}}, .female = {.height = {66, 4}, .weight = {150, 20}},
     .infravision = 5, .allowed_classes = every_class,
     .eats_food = false, .nocturnal = true, .hurt_by_light = true},
    {.name = "Werewolf", .stat_adjust = {{3, 3, -1, -1, 1, 2}}, .skills = {4, 10, 10, 4, 1, 8, 5, 0},
     .hit_die = 11, .exp_factor = 200, .base_age = 100, .age_range = 30,
     .male = {.height = {72, 6}, .weight = {180, 25}}, .female = {.height = {66, 4}, .weight = {150, 20}},
     .infravision = 5, .allowed_classes = every_class},
    {.name = "Skeleton", .stat_adjust = {{0, -2, -2, 0, 1, -4}}, .skills = {-5, -5, 5, -1, -1, 8, 10, 0},
     .hit_die = 10, .exp_factor = 145, .base_age = 100, .age_range = 35,
     .male = {.height = {72, 6}, .weight = {50, 5}}, .female = {.height = {66, 4}, .weight = {50, 5}},
     .infravision = 2,
     .allowed_classes = {warrior, mage, priest, rogue, mystic, mindcrafter, high_mage, druid, warlock},
     .eats_food = false},
    {.name = "Mummy", .stat_adjust = {{2, -6, -6, 1, 4, -5}}, .skills = {-5, -5, 8, -1, -1, 5, 15, 0},
     .hit_die = 13, .exp_factor = 135, .base_age = 100, .age_range = 30,
     .male = {.height = {72, 6}, .weight = {100, 25}}, .female = {.height = {66, 4}, .weight = {100, 20}},
     .infravision = 2, .allowed_classes = {warrior},
     .eats_food = false, .nocturnal = true},
    {.name = "Spectre", .stat_adjust = {{-5, 4, 4, 2, -3, -6}}, .skills = {10, 25, 20, 5, 5, 14, -15, -5},
     .hit_die = 7, .exp_factor = 180, .base_age = 100, .age_range = 30,
     .male = {.height = {72, 6}, .weight = {100, 25}}, .female = {.height = {66, 4}, .weight = {100, 20}},
     .infravision = 5,
     .allowed_classes = {mage, priest, rogue, warrior_mage, mystic, mindcrafter, high_mage, druid, warlock},
     .eats_food = false, .nocturnal = true},
}}};

// These figures come on top of those of race and class, so 0 means no change and the Free row
// changes nothing. Negative entries are penalties. A Gnome born under Morui gets strength -1 + 2 =
// 1, a hit die of 8 + 2 = 10 and an experience factor of 135 + 35 = 170, before the class adds its
// share. Stats and skills are given by position, in the orders noted at the top, so a figure in
// the wrong place still compiles.
constexpr enum_array<sign_id, sign_row, sign_count> signs{{{
    {.name = "Free", .stat_adjust = {{0, 0, 0, 0, 0, 0}}, .skills = {0, 0, 0, 0, 0, 0, 0, 0},
     .hit_die = 0, .exp_factor = 0, .infravision = 0},
    {.name = "Draconian", .stat_adjust = {{2, 1, 1, 1, 2, -3}}, .skills = {-2, 5, 3, 0, 1, 10, 5, 5},
     .hit_die = 0, .exp_factor = 150, .infravision = 2},
    {.name = "Serpens", .stat_adjust = {{0, 0, 0, 0, 0, 0}}, .skills = {0, 0, 0, 10, 0, 10, 0, 0},
     .hit_die = 0, .exp_factor = 0, .infravision = 0},
    {.name = "Plutus", .stat_adjust = {{0, 0, 0, 0, 0, 0}}, .skills = {0, 10, 0, 0, 0, 10, 0, 0},
     .hit_die = 0, .exp_factor = 0, .infravision = 0},
    {.name = "Morui", .stat_adjust = {{2, -1, -1, 1, 2, -2}}, .skills = {10, 5, 5, 0, -1, 10, 5, 5},
     .hit_die = 2, .exp_factor = 35, .infravision = 2},
}}};
// clang-format on

constexpr enum_array<genus_id, genus_row, genus_count> genera{{{
    {"Human", race_id::florentian, race_id::afflicted},
    {"Faerie", race_id::seelie_fae, race_id::kobold},
    {"Spawn", race_id::devilspawn, race_id::lili},
    {"Elder", race_id::elder, race_id::elder_horror},
}}};

}  // namespace

// The table is constant and filled at compile time, so this and the lookups below can be called at
// any point of the run, even while other globals are being set up.
const sex_row& sex_table(sex_id sex) { return sexes[sex]; }

// A new race needs a row at the same place as its enumerator; a row put in too early shifts each
// race after it onto its neighbour's figures. Flags that a row leaves out take the defaults in
// `race_row`: it eats food, and the other three are false. The age is `base_age` plus one roll of
// a die with `age_range` sides, so a Florentian starts at 14 + 1 to 14 + 6, which is 15 to 20.
// Nephilim and Human, like Vampire and Werewolf, hold equal numbers in separate rows, so a change
// to one leaves the other as it was.
const race_row& race_table(race_id race) { return races[race]; }

// A sign's row holds only figures. The power that a sign may give is kept apart, in
// `birth_sign_power_table`, so a new sign with a power needs an entry in both places.
const sign_row& sign_table(sign_id sign) { return signs[sign]; }

// A page runs from `first_race` to `last_race` with both ends included, so Faerie covers Seelie
// Fae, Gnome, Leprechaun and Kobold. A race inserted inside a run joins that page by itself, but
// one added after the end needs a new `last_race`. The four runs cover 12 + 4 + 4 + 3 = 23 of the
// 28 rows. The last five, from Vampire to Spectre, stand after Elder Horror, where the final run
// ends, and so belong to no page.
const genus_row& genus_table(genus_id genus) { return genera[genus]; }

// The result may differ from `race_table(race).name`, so menu text should not be used to find a
// row again: "Horror", for instance, is the name of no row. The views point at string literals or
// at the constant table and never expire.
std::string_view race_menu_name(race_id race) {
    switch (race) {
        // Differs from the row only in spelling; text taken from the row itself reads "Gypsy".
        case race_id::gypsy: return "Gipsy";
        // No row bears this name. By its place at the end of the first run, just before Seelie
        // Fae, the row of this race is the one called "Human", which is also the name of the page.
        // Without this case the menu would show "Human" as a race on the Human page.
        case race_id::afflicted: return "Afflicted";
        // Drops the "Elder" that the name of the page already gives. Elder Guardian, on the same
        // page, has no case here and keeps its full name.
        case race_id::elder_horror: return "Horror";
        // Falls back on the row's own name, so a new race needs a case only if the menu is to call
        // it something else. It also means that the compiler need not warn when a race has no
        // case.
        default: return races[race].name;
    }
}

}  // namespace duskmoor

/*
 * Answers questions about a character class from constant tables: its stats and skills, its magic,
 * and the title it bears with a given first realm. The first two look-ups hand back a reference to
 * a whole row, and the header's player_class_row and player_magic_row call them with the current
 * player's class. The title look-up searches a list of class and realm pairs and falls back on the
 * class name or a dash. Rows of the two class tables are tied to their class by position alone, so
 * both must keep the order of class_id.
 */
#include "player/tables/classes.h"

namespace duskmoor {
namespace {

// Stats stand in the order STR, INT, WIS, DEX, CON, CHA; skills in the order disarm, device, save,
// stealth, search, perception, melee, bows.

// clang-format off
constexpr enum_array<class_id, class_row, class_count> classes{{{
    {.name = "Warrior", .stat_adjust = {{5, -2, -2, 2, 2, -1}}, .skills = {25, 18, 18, 1, 14, 2, 70, 55},
     .skill_gains = {12, 7, 10, 0, 0, 0, 45, 45}, .hit_die = 9, .exp_factor = 0},
    {.name = "Mage", .stat_adjust = {{-5, 3, 0, 1, -2, 1}}, .skills = {30, 36, 30, 2, 16, 20, 34, 20},
     .skill_gains = {7, 13, 9, 0, 0, 0, 15, 15}, .hit_die = 0, .exp_factor = 30},
    {.name = "Priest", .stat_adjust = {{-1, -3, 3, -1, 0, 2}}, .skills = {25, 30, 32, 2, 16, 8, 48, 35},
     .skill_gains = {7, 10, 12, 0, 0, 0, 20, 20}, .hit_die = 2, .exp_factor = 20},
    {.name = "Rogue", .stat_adjust = {{2, 1, -2, 3, 1, -1}}, .skills = {45, 32, 28, 5, 32, 24, 60, 66},
     .skill_gains = {15, 10, 10, 0, 0, 0, 40, 30}, .hit_die = 6, .exp_factor = 25},
    {.name = "Ranger", .stat_adjust = {{2, 2, 0, 1, 1, 1}}, .skills = {30, 32, 28, 3, 24, 16, 56, 72},
     .skill_gains = {8, 10, 10, 0, 0, 0, 30, 45}, .hit_die = 4, .exp_factor = 30},
    {.name = "Paladin", .stat_adjust = {{3, -3, 1, 0, 2, 2}}, .skills = {20, 24, 26, 1, 12, 2, 68, 40},
     .skill_gains = {7, 10, 11, 0, 0, 0, 35, 30}, .hit_die = 6, .exp_factor = 35},
    {.name = "Warrior-Mage", .stat_adjust = {{2, 2, 0, 1, 0, 1}}, .skills = {30, 30, 28, 2, 18, 16, 50, 25},
     .skill_gains = {7, 10, 9, 0, 0, 0, 20, 20}, .hit_die = 4, .exp_factor = 50},
    {.name = "Hell Knight", .stat_adjust = {{2, 1, 0, 1, 2, -2}}, .skills = {20, 25, 25, 1, 14, 12, 65, 40},
     .skill_gains = {7, 11, 10, 0, 0, 0, 34, 29}, .hit_die = 6, .exp_factor = 35},
    {.name = "Mystic", .stat_adjust = {{2, -1, 1, 3, 2, 1}}, .skills = {45, 32, 28, 5, 32, 24, 64, 60},
     .skill_gains = {15, 11, 10, 0, 0, 0, 40, 30}, .hit_die = 6, .exp_factor = 40},
    {.name = "Mindcrafter", .stat_adjust = {{-1, 0, 3, -1, -1, 2}}, .skills = {30, 30, 30, 3, 22, 16, 50, 40},
     .skill_gains = {10, 10, 10, 0, 0, 0, 20, 30}, .hit_die = 2, .exp_factor = 25},
    {.name = "High-Mage", .stat_adjust = {{-5, 4, 0, 0, -2, 1}}, .skills = {30, 36, 30, 2, 16, 20, 34, 20},
     .skill_gains = {7, 13, 9, 0, 0, 0, 15, 15}, .hit_die = 0, .exp_factor = 30},
    {.name = "Druid", .stat_adjust = {{-1, -3, 4, -2, 0, 3}}, .skills = {25, 30, 32, 2, 16, 8, 48, 35},
     .skill_gains = {7, 10, 12, 0, 0, 0, 20, 20}, .hit_die = 2, .exp_factor = 20},
    {.name = "Warlock", .stat_adjust = {{-5, 4, 0, 0, -2, 1}}, .skills = {30, 36, 30, 2, 16, 20, 34, 20},
     .skill_gains = {7, 13, 9, 0, 0, 0, 15, 15}, .hit_die = 0, .exp_factor = 30},
}}};

// Style, casting stat, first level, armour limit, and the grades for no realm, Miracles, Sorcery, Nature,
// Chaos, Death, Tarot, Charms, Somatic and Demonic.
constexpr enum_array<class_id, class_magic_row, class_count> class_magic{{{
    {casting_style::none,    stat_id::strength,     99,   0, {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}},  // Warrior
    {casting_style::spells,  stat_id::intelligence,  1, 300, {{0, 3, 3, 3, 3, 3, 3, 3, 3, 3}}},  // Mage
    {casting_style::prayers, stat_id::wisdom,        1, 350, {{0, 5, 2, 3, 2, 5, 2, 2, 2, 1}}},  // Priest
    {casting_style::spells,  stat_id::intelligence,  5, 350, {{0, 1, 3, 1, 3, 4, 4, 4, 2, 2}}},  // Rogue
    {casting_style::prayers, stat_id::intelligence,  3, 400, {{0, 0, 0, 4, 2, 1, 2, 2, 2, 0}}},  // Ranger
    {casting_style::prayers, stat_id::wisdom,        1, 400, {{0, 4, 0, 0, 0, 0, 0, 0, 0, 0}}},  // Paladin
    {casting_style::spells,  stat_id::intelligence,  1, 350, {{0, 2, 2, 2, 2, 2, 2, 5, 2, 2}}},  // Warrior-Mage
    {casting_style::prayers, stat_id::intelligence,  2, 400, {{0, 0, 0, 0, 0, 0, 0, 0, 0, 4}}},  // Hell Knight
    {casting_style::prayers, stat_id::wisdom,        1, 300, {{0, 0, 0, 0, 0, 0, 0, 0, 5, 0}}},  // Mystic
    {casting_style::prayers, stat_id::wisdom,       99, 300, {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}},  // Mindcrafter
    {casting_style::spells,  stat_id::intelligence,  1, 300, {{0, 4, 4, 4, 4, 4, 4, 4, 4, 4}}},  // High-Mage
    {casting_style::prayers, stat_id::wisdom,        1, 350, {{0, 0, 0, 5, 0, 0, 0, 0, 0, 0}}},  // Druid
    {casting_style::spells,  stat_id::intelligence,  1, 300, {{0, 2, 2, 2, 4, 2, 2, 2, 2, 4}}},  // Warlock
}}};
// clang-format on

struct realm_title {
    // Forms the key together with the realm. A class may fill several rows, one for each realm in
    // which it has a name of its own.
    class_id bearer;
    // Compared with the first realm only; the look-up is never given a second one. It does not
    // consult the grades in class_magic either, so a row here says nothing about whether the realm
    // is open to the class.
    realm_id realm;
    // Need not be unique: "Warlock" stands for the High-Mage in Chaos and in Demonic as well as
    // for the Warlock, so a title can't be turned back into a class.
    std::string_view title;
};

// A Mage is a Mage in every realm.
constexpr realm_title realm_titles[] = {
    {class_id::priest, realm_id::miracles, "Priest"},
    {class_id::priest, realm_id::death, "Pagan"},
    {class_id::rogue, realm_id::sorcery, "Burglar"},
    {class_id::rogue, realm_id::death, "Assassin"},
    {class_id::rogue, realm_id::tarot, "Card Sharp"},
    {class_id::rogue, realm_id::charms, "Thief"},
    {class_id::ranger, realm_id::nature, "Ranger"},
    {class_id::paladin, realm_id::miracles, "Paladin"},
    {class_id::paladin, realm_id::death, "Death Knight"},
    {class_id::warrior_mage, realm_id::charms, "Warrior-Mage"},
    {class_id::hell_knight, realm_id::demonic, "Hell Knight"},
    {class_id::mystic, realm_id::somatic, "Mystic"},
    {class_id::high_mage, realm_id::miracles, "Vivimancer"},
    {class_id::high_mage, realm_id::sorcery, "Sorceror"},
    {class_id::high_mage, realm_id::nature, "Naturist"},
    {class_id::high_mage, realm_id::chaos, "Warlock"},
    {class_id::high_mage, realm_id::death, "Necromancer"},
    {class_id::high_mage, realm_id::tarot, "Seer"},
    {class_id::high_mage, realm_id::charms, "Hedge Wizard"},
    {class_id::high_mage, realm_id::somatic, "Zen Master"},
    {class_id::high_mage, realm_id::demonic, "Warlock"},
    {class_id::druid, realm_id::nature, "Druid"},
    {class_id::warlock, realm_id::demonic, "Warlock"},
};

}  // namespace

// The row lives as long as the program, so the reference may be kept. It holds the bare figures,
// without regard to level: for the Warrior, melee is 70 with a gain of 45 over ten levels.
const class_row& class_table(class_id which) { return classes[which]; }

// Classes without book magic have a row too, so callers need no special case to fetch one.
// has_mana() looks at the style alone: it is false for the Warrior but true for the Mindcrafter,
// whose first spell level is 99 and whose grades are all 0.
const class_magic_row& class_magic_table(class_id which) { return class_magic[which]; }

// The text returned views a string literal and stays valid after the call.
std::string_view class_realm_title(class_id which, realm_id first_realm) {
    // The Mage needs this shortcut because realm_titles has no row for it, and the search would
    // end in "-". Without a realm, a class goes by its plain name, as the Warrior does.
    if (first_realm == realm_id::none || which == class_id::mage) return classes[which].name;
    // The first match wins. As no pair occurs twice, the order of the rows doesn't affect the
    // result.
    for (const realm_title& row : realm_titles) {
        // Both halves must agree: a Priest of Death passes over the Miracles row, which matches by
        // class only, and stops at "Pagan".
        if (row.bearer == which && row.realm == first_realm) return row.title;
    }
    // An ordinary result, not a failure: a Priest has a grade of 3 in Nature but no title for it,
    // and so ends here.
    return "-";
}

}  // namespace duskmoor

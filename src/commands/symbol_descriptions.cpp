/*
 * Turns a map symbol into a short description by scanning a fixed table from the top until a row
 * matches. The table is a compile-time constant, so lookups change no state and can come in any
 * order.
 */
#include "commands/symbol_descriptions.h"

namespace duskmoor {
namespace {

// Pairs one character with its text. The view points at a string literal, which lasts as long as
// the program, so callers may keep what `symbol_description` returns.
struct symbol_row {
    char symbol;
    std::string_view description;
};

// Rows stand in the order of their ASCII codes, which helps a reader but is not needed by the
// scan. Each symbol has one row; a second row for the same symbol would not be reached. The array
// takes its size from the rows, so adding one needs no other change.
constexpr symbol_row symbol_rows[] = {
    {' ', "A dark grid"},
    {'!', "A potion (or oil)"},
    {'"', "An amulet (or necklace)"},
    {'#', "A wall (or secret door)"},
    {'$', "Treasure (gold or gems)"},
    {'%', "A vein (magma or quartz)"},
    {'\'', "An open door"},
    {'(', "Soft armour"},
    {')', "A shield"},
    {'*', "A vein with treasure"},
    {'+', "A closed door"},
    {',', "Food (or mushroom patch)"},
    {'-', "A wand (or rod)"},
    {'.', "Floor"},
    {'/', "A polearm (Axe/Pike/etc)"},
    {'1', "Entrance to General Store"},
    {'2', "Entrance to Armory"},
    {'3', "Entrance to Weaponsmith"},
    {'4', "Entrance to Temple"},
    {'5', "Entrance to Alchemy shop"},
    {'6', "Entrance to Magic store"},
    {'7', "Entrance to Black Market"},
    {'8', "Entrance to your home"},
    {':', "Rubble"},
    {';', "A glyph of warding / explosive rune"},
    {'<', "An up staircase"},
    {'=', "A ring"},
    {'>', "A down staircase"},
    {'?', "A scroll"},
    {'@', "You or an impersonator"},
    {'A', "Fallen Angel"},
    {'B', "Bird"},
    {'C', "Canine"},
    {'D', "Ancient Dragon/Wyrm"},
    {'E', "Elemental"},
    {'F', "Frog"},
    {'G', "Ghost"},
    {'H', "Horror"},
    {'I', "Insect"},
    {'J', "Snake"},
    {'K', "Killer Beetle"},
    {'L', "Lich"},
    {'M', "Multi-Headed Reptile"},
    {'O', "Ogre"},
    {'P', "Giant Humanoid"},
    {'Q', "Quylthulg (Pulsing Flesh Mound)"},
    {'R', "Reptile/Amphibian"},
    {'S', "Spider/Scorpion/Tick"},
    {'T', "Troll"},
    {'U', "Major Demon"},
    {'V', "Vampire"},
    {'W', "Wight/Wraith/etc"},
    {'X', "Xorn/Xaren/etc"},
    {'Y', "Yeti"},
    {'Z', "Zephyr Hound"},
    {'[', "Hard armour"},
    {'\\', "A hafted weapon (mace/whip/etc)"},
    {']', "Misc. armour"},
    {'^', "A trap"},
    {'_', "A staff"},
    {'a', "Ant"},
    {'b', "Bat"},
    {'c', "Centipede"},
    {'d', "Dragon"},
    {'e', "Ectoplasm"},
    {'f', "Feline"},
    {'g', "Golem"},
    {'h', "Hybrid"},
    {'i', "Icky Thing"},
    {'j', "Jelly"},
    {'k', "Kobold"},
    {'l', "Louse"},
    {'m', "Mold"},
    {'n', "Naga"},
    {'o', "Orc"},
    {'p', "Sinner"},
    {'q', "Quadruped"},
    {'r', "Rodent"},
    {'s', "Skeleton"},
    {'t', "Townsperson"},
    {'u', "Minor Demon"},
    {'v', "Vortex"},
    {'w', "Worm/Worm-Mass"},
    {'y', "Yeek"},
    {'z', "Zombie/Mummy"},
    {'{', "A missile (arrow/bolt/shot)"},
    {'|', "An edged weapon (sword/dagger/etc)"},
    {'}', "A launcher (bow/crossbow/sling)"},
    {'~', "A tool (or miscellaneous item)"},
};

}  // namespace

std::string_view symbol_description(char symbol) {
    for (const symbol_row& row : symbol_rows) {
        // For '%' the sixth row matches and ends the loop.
        if (row.symbol == symbol) return row.description;
    }
    // Reached by characters without a row, such as '&', '0', '9', 'N' and 'x'.
    return "Unknown Symbol";
}

}  // namespace duskmoor

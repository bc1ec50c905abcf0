/*
 * Implements the spells and damage formulas that the realm tables share. Orbs, bolts and missiles
 * scale with the player's level, and class decides how often bolts become beams and how strong
 * some orbs are. Wonder works in two steps, first a roll and an aim, then a lookup in a table, so
 * that a caller can answer some rolls itself in between.
 */
#include "magic_commands/realms/common_spells.h"

#include "magic/effects/detection.h"
#include "magic/effects/terrain_creation.h"
#include "magic/projection/nearby.h"
#include "player/targeting.h"
#include "world/map_memory.h"

namespace duskmoor {
namespace {

using enum effect_type;

// Answers rolls above the last row of the table. The roll is at most 100 plus a fifth of the
// level, so 110 needs level 50.
void greatest_wonder() {
    dispel_all_in_view(150);
    slow_in_view();
    sleep_in_view();
    change_hit_points_with_message(300);
}

struct wonder {
    // The bound is inclusive, and a row starts where the one before it ends. Rows must therefore
    // stay in rising order.
    int highest_roll;
    magic_effect effect;
};

constexpr wonder wonders[] = {
    {7, aim_clone_bolt},
    {13, aim_haste_bolt},
    {25, aim_heal_monster_bolt},
    {30, aim_polymorph_bolt},
    {35, missile<magic_missile, 4>},
    {40, at_own_level<aim_confuse_bolt>},
    {45, [](direction way) { aim_ball(poison, way, 20 + player.level / 2, 3); }},
    {50, aim_light_beam},
    {55, spell_bolt<lightning, 3, lesser_bolt>},
    {60, spell_bolt<cold, 5, lesser_bolt>},
    {65, spell_bolt<acid, 6>},
    {70, spell_bolt<fire, 8>},
    {75, [](direction way) { aim_drain_life_bolt(way, 75); }},
    {80, [](direction way) { aim_ball(lightning, way, 30 + player.level / 2, 2); }},
    {85, spell_ball<acid, 40, 2>},
    {90, spell_ball<ice, 70, 3>},
    {95, spell_ball<fire, 80, 3>},
    {100, [](direction way) { aim_drain_life_bolt(way, player.level + 100); }},
    {103, earthquake<12>},
    {105, word_of_destruction},
    {107, genocide},
    {109, with_power<dispel_all_in_view, 120>},
};

}  // namespace

// At level 40 a high mage has 50, a mage 40 and any other class 20.
int beam_chance() {
    if (player.is(class_id::high_mage)) return player.level + 10;
    return player.is(class_id::mage) ? player.level : player.level / 2;
}

int missile_damage(int sides) { return dice{3 + (player.level - 1) / 5, sides}.roll(); }

// Level 25 with a count of 8 rolls 13d8. At level 1 the division gives -1, one die fewer than the
// count.
int bolt_damage(int dice_count) { return dice{dice_count + (player.level - 5) / 4, 8}.roll(); }

void cast_orb(effect_type type, direction way, dice damage, int level_divisor) {
    // At level 30 with a divisor of 4, the dice gain 30 + 7 and the radius is 3.
    aim_ball(type, way, damage.roll() + player.level + player.level / level_divisor,
             player.level < 30 ? 2 : 3);
}

int wizardly_orb_divisor() { return player.is_any(class_id::mage, class_id::high_mage) ? 2 : 4; }

void fist_of_force(direction way) { aim_ball(disintegration, way, bolt_damage(8), 0); }

void horrify(direction way) {
    aim_scare_bolt(way, player.level);
    aim_stun_bolt(way, player.level);
}

void cure_critical_wounds() { heal_and_close_wounds(dice{8, 10}.roll()); }

void haste_self() {
    // Level 30 gives 31 to 80 turns.
    const int turns = player.level + randint(player.level + 20);
    hasten_player(turns, randint(5));
}

void clairvoyance() {
    level_reveal();
    if (!player.has(object_flag::TELEPATHY)) gain_telepathy();
}

void detect_enchantment() { sense_magic_objects(); }

void true_warding() {
    place_glyph_here();
    place_glyphs_around_player();
}

std::optional<wonder_cast> roll_and_aim_wonder() {
    const int roll = randint(100) + player.level / 5;
    const std::optional<direction> way = ask_aim_direction();
    if (!way) return std::nullopt;
    return wonder_cast{.roll = roll, .way = *way};
}

void work_wonder(int roll, direction way) {
    for (const wonder& row : wonders) {
        // The first row whose bound is not below the roll wins: 7 is still the clone bolt, 8
        // already the haste bolt.
        if (roll > row.highest_roll) continue;
        // The direction chosen earlier is handed in, so the effect has no need to ask for another.
        row.effect.cause(way);
        return;
    }
    greatest_wonder();
}

}  // namespace duskmoor

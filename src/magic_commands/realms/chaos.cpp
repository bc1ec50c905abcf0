/*
 * Supplies the spell table of one realm, pairing each name with the effect that casts it. Simple
 * spells are instances of shared templates or short lambdas, while those with rules of their own
 * have functions here. Some effects take a direction and some do not, and the table holds both
 * kinds. Damage, radius and duration are worked out at the moment of casting, mostly from the
 * player's level.
 */
#include <algorithm>

#include "base/messages.h"
#include "magic/effects/branding.h"
#include "magic/effects/conjuring.h"
#include "magic/effects/curses.h"
#include "magic/effects/item_magic.h"
#include "magic/effects/lighting.h"
#include "magic/player_damage.h"
#include "magic/projection/nearby.h"
#include "magic_commands/realms/common_spells.h"
#include "magic_commands/realms/realms.h"
#include "player/polymorph.h"
#include "player/tables/classes.h"
#include "world/geometry.h"
#include "world/view.h"

namespace duskmoor {
namespace {

constexpr int meteor_reach = 5;
constexpr int meteor_tries = 1000;

void touch_of_confusion() {
    // The touch is a flag, not a counter, so a second casting while the hands still glow adds
    // nothing.
    if (player.confusing_touch) return;
    message_show("Your hands start glowing.");
    player.confusing_touch = true;
}

// At level 20 a mage adds 20 + 10 to the 3d5, while classes outside the two mage ones add 20 + 5.
void mana_burst(direction way) { cast_orb(effect_type::magic_missile, way, {3, 5}, wizardly_orb_divisor()); }

effect_result wonder() {
    const std::optional<wonder_cast> cast = roll_and_aim_wonder();
    // No direction was given. Reporting this as cancelled tells the caster apart from a wonder
    // that took place.
    if (!cast) return effect_result::cancelled;
    if (cast->roll > wonder_surge) message_show("You feel a surge of power!");
    work_wonder(cast->roll, cast->way);
    return effect_result::noticed;
}

void sonic_boom() {
    cast_projection({.target = player_position(),
                     .type = effect_type::sound,
                     .damage = player.level + 45,
                     .radius = player.level / 10 + 2,
                     .flags = {projection_flag::objects, projection_flag::monsters}});
}

void invoke_primal_chaos(direction way) {
    // Level 30 gives damage 96 and radius 6, one more grid for every five levels.
    aim_ball(effect_type::chaos, way, player.level + 66, player.level / 5);
}

/// One beam for each key of the keypad, so the target, if there is one, gets a beam of its own.
void chain_lightning() {
    for (const direction way : enum_values<direction, 10>())
        aim_beam(effect_type::lightning, way, dice{5 + player.level / 10, 8}.roll());
}

void disintegrate(direction way) {
    // The radius is 3 until level 40 makes it 4.
    aim_ball(effect_type::disintegration, way, player.level + 80, 3 + player.level / 40);
}

std::optional<position> pick_meteor_grid() {
    // Draws offsets from a square and keeps the first that fits. The limit on tries ends the
    // search where hardly any grid qualifies.
    for (int attempt = 0; attempt < meteor_tries; ++attempt) {
        const int columns = random_between(1 - meteor_reach, meteor_reach);
        const int rows = random_between(1 - meteor_reach, meteor_reach);
        const position at = player_position() + position{rows, columns};
        // The bounds test must come first, since the later ones may only be asked about a grid
        // that exists.
        if (inside_level(at) && grid_distance(player_position(), at) <= meteor_reach && grid_in_view(at))
            return at;
    }
    return std::nullopt;
}

void meteor_swarm() {
    // Between 11 and 20 meteors fall, each on a grid picked afresh, so several may strike the same
    // place.
    for (int meteors = 10 + randint(10); meteors > 0; --meteors) {
        const std::optional<position> impact = pick_meteor_grid();
        // If no grid was found, the rest of the swarm is given up too.
        if (!impact) return;
        cast_projection(
            {.target = *impact,
             .type = effect_type::meteor,
             .damage = player.level * 3 / 2,
             .radius = 2,
             .flags = {projection_flag::at_target, projection_flag::objects, projection_flag::monsters}});
    }
}

void void_volley(effect_type type, int radius) {
    // Every shot of a volley does 175 damage, and only type and radius differ between volleys.
    for (const direction way : keypad_directions) aim_ball(type, way, 175, radius);
}

void void_backfires() {
    message_show_formatted("You %s the %s too close to a wall!", player_magic_row().casting_verb(),
                           player_magic_row().spell_noun());
    message_show("There is a loud explosion!");
    wreck_area_at(player_position(), player.level + 20);
    message_show("The dungeon collapses...");
    // The player takes 101 to 250 damage, on top of the wreckage around him.
    damage_player(100 + randint(150), "a suicidal Call the Void");
}

void call_the_void() {
    // All neighbouring grids must be open. A single closed one turns the whole spell against the
    // caster, and no volley is fired.
    if (!std::ranges::all_of(neighbours(player_position()), grid_is_open)) return void_backfires();
    void_volley(effect_type::shard_ball, 2);
    void_volley(effect_type::mana, 3);
    void_volley(effect_type::radiation, 4);
}

// The templates fix their figures at compile time, which lets the whole table be constexpr. Doom
// Bolt and Beam of Gravity call aim_beam directly and so are always beams, whereas spell_bolt
// leaves that to chance. Flame Strike passes direction::none itself, so it needs no aim. Breathe
// Primal Chaos reads the current hit points when cast, so a wounded player breathes more weakly.
constexpr realm_effects spells{{
    {"Magic Missile", missile<effect_type::magic_missile, 4>},
    {"Trap / Door Destruction", destroy_doors_traps_around_player},
    {"Flash of Light", light_by_level},
    {"Touch of Confusion", touch_of_confusion},
    {"Mana Burst", mana_burst},
    {"Fire Bolt", spell_bolt<effect_type::fire, 8>},
    {"Fist of Force", fist_of_force},
    {"Teleport Self", per_level<teleport_player_by_distance, 5>},

    {"Wonder", wonder},
    {"Chaos Bolt", spell_bolt<effect_type::chaos, 10>},
    {"Sonic Boom", sonic_boom},
    {"Doom Bolt", [](direction way) { aim_beam(effect_type::mana, way, bolt_damage(11)); }},
    {"Fire Ball", spell_ball<effect_type::fire, 55, 2>},
    {"Teleport Other", teleport_other},
    {"Word of Destruction", word_of_destruction},
    {"Invoke Primal Chaos", invoke_primal_chaos},

    {"Polymorph Other", aim_polymorph_bolt},
    {"Chain Lightning", chain_lightning},
    {"Arcane Binding", with_power<recharge_chosen_device, 40>},
    {"Disintegrate", disintegrate},
    {"Alter Reality", request_new_level},
    {"Polymorph Self", change_player_form},
    {"Chaos Branding", [] { give_weapon_brand(weapon_brand::chaos); }},
    {"Summon Demon", conjure_demon},

    {"Beam of Gravity", [](direction way) { aim_beam(effect_type::gravity, way, bolt_damage(9)); }},
    {"Meteor Swarm", meteor_swarm},
    {"Flame Strike", [] { aim_ball(effect_type::fire, direction::none, 2 * player.level + 150, 8); }},
    {"Call Primal Chaos", unleash_chaos_volley},
    {"Shard Ball", shard_ball},
    {"Mana Storm", [](direction way) { aim_ball(effect_type::mana, way, 2 * player.level + 300, 4); }},
    {"Breathe Primal Chaos", [](direction way) { aim_ball(effect_type::chaos, way, player.hp, 2); }},
    {"Call the Void", call_the_void},
}};

}  // namespace

const realm_effects& chaos_effects() { return spells; }

}  // namespace duskmoor

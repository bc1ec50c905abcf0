/*
 * Carries out the powers that corruptions grant. `use_corruption_power` checks the demand once for
 * all of them, then finds the effect in `corruption_effects`, where every entry is a function
 * without arguments. Powers that need a neighbouring grid are written as deeds with a direction
 * and a grid, and `by_touch` wraps them to fit that table. Directions and items are asked for
 * after the check, so backing out does not undo it.
 */
#include "commands/powers/corruption_powers.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "base/inscriptions.h"
#include "base/messages.h"
#include "base/random/chance.h"
#include "base/scoped_value.h"
#include "commands/melee.h"
#include "commands/missiles.h"
#include "commands/powers/power_check.h"
#include "commands/step.h"
#include "magic/effects/boons.h"
#include "magic/effects/detection.h"
#include "magic/effects/item_magic.h"
#include "magic/effects/lighting.h"
#include "magic/effects/monster_effects.h"
#include "magic/effects/recovery.h"
#include "magic/effects/self_knowledge.h"
#include "magic/effects/telekinesis.h"
#include "magic/effects/upheaval.h"
#include "magic/player_damage.h"
#include "magic/projection/aimed.h"
#include "magic/projection/nearby.h"
#include "magic/projection/projection.h"
#include "magic/teleport.h"
#include "monsters/monster_list.h"
#include "monsters/summoning.h"
#include "objects/item_prompt.h"
#include "player/hunger.h"
#include "player/pending_work.h"
#include "player/polymorph.h"
#include "player/targeting.h"
#include "player/timed_effects.h"
#include "world/grid.h"
#include "world/level_change.h"
#include "world/quests.h"

namespace duskmoor {
namespace {

// Powers that are aimed.

std::optional<direction> announce_and_aim(std::string_view deed) {
    // The message comes before the prompt, so it stands even if the player then gives no
    // direction.
    message_show(deed);
    return ask_aim_direction();
}

void spit_acid() {
    // The radius is 1 below level 30 and 2 from there on.
    if (const auto way = announce_and_aim("You spit acid..."))
        aim_ball(effect_type::acid, *way, player.level, 1 + player.level / 30);
}

void breathe_fire() {
    // At level 40 the cone has a width of 1 + 40 / 20 = 3 and does 80 damage.
    if (const auto way = announce_and_aim("You breathe fire..."))
        aim_ball(effect_type::fire, *way, 2 * player.level, cone_of_width(1 + player.level / 20));
}

void mesmerize() {
    if (const auto way = announce_and_aim("Your eyes look mesmerizing..."))
        aim_charm_bolt(*way, player.level);
}

void fetch_object() {
    if (const auto way = announce_and_aim("You concentrate..."))
        pull_object_to_player(*way, 10 * player.level, true);
}

void blast_mind() {
    // Levels 1 to 5 roll 3 dice of 3 sides; level 6 adds a fourth.
    if (const auto way = announce_and_aim("You concentrate..."))
        aim_bolt(effect_type::psi_blast, *way, dice{3 + (player.level - 1) / 5, 3}.roll());
}

void drain_life() {
    const auto way = ask_aim_direction();
    // Healing depends on the bolt reporting success, but its amount is rolled from the level and
    // not taken from the damage done.
    if (way && aim_drain_life_bolt(*way, 2 * player.level))
        change_hit_points_with_message(player.level + randint(player.level));
}

void swap_position() {
    if (const auto way = ask_aim_direction()) swap_places_with_monster(*way);
}

void fire_eye_beams() {
    if (const auto way = ask_aim_direction()) aim_beam(effect_type::light, *way, 2 * player.level);
}

void throw_hard() {
    // The guard must outlive the throw: it raises `throw_multiplier` for both range and damage,
    // and puts the old value back when the function is left, even if the throw is called off.
    // Level 16 gives 3, level 48 gives 5.
    const scoped_value strength(throw_multiplier, 2 + player.level / 16);
    throw_object_command();
}

// Powers that need a touch.

/// Asks for a direction, and performs a deed on the grid that lies next to the player there.
template <void (*Deed)(direction way, position grid)>
void by_touch() {
    // The deed is a template argument, so each deed yields its own function without parameters.
    // The deed is not called if no direction is given, and must itself cope with an empty grid.
    if (const auto way = ask_repeatable_direction()) Deed(*way, step(player_position(), *way));
}

/// Why a grid cannot be eaten; empty when it can.
std::string_view objection_to_eating(position grid) {
    // The order decides which objection is heard. An open grid is turned down first, so the
    // question about a monster concerns only grids that are not open.
    if (grid_is_open(grid)) return "You bite into thin air!";
    if (is_permanent_wall(feature_at(grid))) return "Ouch!  This wall is harder than your teeth!";
    if (monster_at(grid)) return "There's something in the way!";
    if (feature_at(grid) == terrain::tree) return "You don't like the woody taste!";
    return {};
}

void digest(terrain meal) {
    // Doors up to rubble feed least and veins more. What is left counts as granite, so
    // `objection_to_eating` must have turned away everything inedible beforehand.
    if (terrain_between(meal, terrain::closed_door, terrain::rubble)) {
        change_food_counter(player.food + 3000);
    } else if (is_vein(meal)) {
        change_food_counter(player.food + 5000);
    } else {
        message_show("This granite is very filling!");
        change_food_counter(player.food + 10000);
    }
}

void eat_rock(direction way, position grid) {
    if (const std::string_view objection = objection_to_eating(grid); !objection.empty())
        return message_show(objection);
    // The order matters: the meal is judged while the rock still stands, the beam then clears the
    // grid, and only after that can the player move into it.
    digest(feature_at(grid));
    aim_stone_to_mud_beam(way);
    move_player_to(grid);
}

void hit_and_run(direction, position grid) {
    if (!monster_at(grid)) return message_show_flush("You don't see any monster in this direction");
    attack_monster_at(grid);
    // The escape follows whether or not the blow landed. The monster is not touched again, as
    // `attack_monster_at` may have removed it, and the player may already stand elsewhere.
    teleport_player_by_distance(30);
}

void banish_evil(direction, position grid) {
    monster* const creature = monster_at(grid);
    if (!creature) return message_show("You sense no evil there!");
    if (!race_of(*creature).has(race_flag::EVIL)) return message_show("Your invocation is ineffectual!");
    // The creature is gone after this, so the message that follows does not name it.
    remove_monster(*creature);
    message_show("The evil creature vanishes in a puff of sulfurous smoke!");
}

void freeze(direction way, position grid) {
    // With nobody there, no bolt is sent past the empty grid.
    if (!monster_at(grid)) return message_show("You wave your hands in the air.");
    aim_bolt(effect_type::cold, way, 2 * player.level);
}

// Powers that act all around.

void invoke_hellslime() {
    message_show("You invoke some hellslime...");
    // With direction::none the ball is not aimed but bursts around the player. At level 40 it has
    // radius 3 + 40 / 20 = 5 and does 80 damage.
    aim_ball(effect_type::radiation, direction::none, 2 * player.level, 3 + player.level / 20);
}

void shriek() {
    aim_ball(effect_type::sound, direction::none, 4 * player.level, 8);
    // The sound strikes first; the sleepers are roused afterwards.
    rouse_monsters();
}

void grow_mold() {
    // Eight separate attempts, each at the player's own level.
    for (int i = 0; i < 8; ++i)
        summon_allied_kind_near(player_position(), player.level, summon_type::mold, false);
}

void shake_the_ground() {
    // Nothing happens in town or on a level with a quest, and the player is not told why.
    if (!in_town() && !depth_has_quest(current_depth)) shake_cave_at(player_position(), 10);
}

void sterilize() {
    message_show("You suddenly have a headache!");
    damage_player(30 + randint(30), "the strain of forcing abstinence");
    // Adding the whole limit lifts the count to the limit or above, however few breeders there
    // were.
    breeder_count += breeder_limit;
}

void dazzle() {
    stun_in_view(4 * player.level);
    confuse_in_view(4 * player.level);
    scare_in_view(4 * player.level);
}

// Powers that act on the character and what he carries.

void teleport() {
    message_show("You concentrate...");
    teleport_player_by_distance(10 + 4 * player.level);
}

void detect_curses() {
    for (object& item : carried_items()) {
        // The mark replaces any inscription the item had; items without a curse keep theirs.
        if (item.is_cursed()) item.inscription = inscription_intern("cursed");
    }
    request(WINDOW_PACK, WINDOW_GEAR);
}

/// Grants one resistance for every ten levels; each choice of that many is as likely as any other.
void resist_elements() {
    constexpr std::array resistances{timed::resist_acid, timed::resist_elec, timed::resist_fire,
                                     timed::resist_cold, timed::resist_poison};
    // Rolled once, so all the resistances granted now are prolonged by the same number of turns.
    const int duration = 20 + randint(20);
    int wanted = player.level / 10;
    int candidates = std::ssize(resistances);
    for (const timed resistance : resistances) {
        // Each candidate is taken with a chance of those still wanted out of those still left. At
        // level 30 the first has 3 chances in 5; if it is passed over, the next has 3 in 4. Once
        // as many are wanted as are left, every one is taken, so the number never falls short.
        // Below level 10 none is wanted and all are skipped; from level 50 all five are granted.
        if (random_below(candidates--) >= wanted) continue;
        extend_timed(resistance, duration);
        --wanted;
    }
}

/// Empties a device, and returns how many charges' worth it held.
int drain_device(object& device) {
    constexpr int drained_rod_timeout = 500;
    if (!device.is(object_type::rod)) {
        if (device.pval <= 0) message_show("There's no energy there to absorb!");
        device.ident.set(ident_flag::known_empty);
        // The exchange hands back the old charges and leaves 0 in their place. A count below 0
        // yields nothing.
        return std::max(0, std::exchange(device.pval, 0));
    }
    // For a rod `pval` is the time it still needs, not a store of charges, so a value above 0
    // means there is nothing to take.
    if (device.pval > 0) {
        message_show("You can't absorb energy from a discharged rod.");
        return 0;
    }
    // A ready rod counts as two charges and must then recharge for 500.
    device.pval = drained_rod_timeout;
    return 2;
}

void eat_magic() {
    const auto device =
        choose_item("Drain which item? ", "There was nothing to drain. ", any_item_source, item_test_device);
    if (!device) return;
    const int charges = drain_device(**device);
    // Each charge is worth the level of the device's kind: 6 charges of level 10 restore 60 mana,
    // though not beyond the maximum.
    player.mana = std::min(player.mana + charges * (*device)->kind_record().level, player.max_mana);
    request(NOTICE_COMBINE, NOTICE_REORDER, REDRAW_MANA, WINDOW_PACK);
}

// Ties a corruption to its effect, as a plain function pointer.
struct corruption_effect {
    corruption source;
    void (*take_effect)();
};

// A new power needs a row here and an entry in the table of demands. Lambdas wrap functions whose
// own signature does not fit, and `by_touch` does the same for deeds on a neighbouring grid.
constexpr corruption_effect corruption_effects[] = {
    {corruption::spit_acid, spit_acid},
    {corruption::fire_breath, breathe_fire},
    {corruption::hypnotic_gaze, mesmerize},
    {corruption::telekinesis, fetch_object},
    {corruption::teleport_at_will, teleport},
    {corruption::mind_blast, blast_mind},
    {corruption::hellslime, invoke_hellslime},
    {corruption::vampiric_drain, drain_life},
    {corruption::smell_metal, [] { sense_buried_treasure(); }},
    {corruption::smell_monsters, [] { sense_visible_monsters(); }},
    {corruption::blink, [] { teleport_player_by_distance(10); }},
    {corruption::eat_rock, by_touch<eat_rock>},
    {corruption::swap_position, swap_position},
    {corruption::shriek, shriek},
    {corruption::illuminate, [] { light_by_level(); }},
    {corruption::detect_curses, detect_curses},
    {corruption::berserk, go_berserk},
    {corruption::polymorph, change_player_form},
    {corruption::midas_touch, [] { turn_item_to_gold(); }},
    {corruption::grow_mold, grow_mold},
    {corruption::resist_elements, resist_elements},
    {corruption::earthquake, shake_the_ground},
    {corruption::eat_magic, eat_magic},
    {corruption::weigh_magic, show_active_magic},
    {corruption::sterilize, sterilize},
    {corruption::panic_hit, by_touch<hit_and_run>},
    {corruption::dazzle, dazzle},
    {corruption::eye_beams, fire_eye_beams},
    {corruption::recall, [] { toggle_recall(); }},
    {corruption::banish_evil, by_touch<banish_evil>},
    {corruption::cold_touch, by_touch<freeze>},
    {corruption::strong_throw, throw_hard},
};

}  // namespace

void use_corruption_power(corruption source) {
    // The corruption must have an entry in `corruption_power_table`, since the result is
    // dereferenced untested.
    if (!check_power_use(demand_of(*corruption_power_table(source)))) return;
    for (const corruption_effect& row : corruption_effects) {
        // The first matching row ends the search. A corruption without a row would pass the check
        // and then do nothing.
        if (row.source == source) return row.take_effect();
    }
}

}  // namespace duskmoor

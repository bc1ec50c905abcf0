/*
 * Throwing and shooting share one course: the player picks an item and a direction, one piece
 * leaves the stack, `fly` carries it grid by grid, and a body it meets is struck before the
 * missile comes to rest. The missile travels as a value of its own, so the stack may be used up
 * while it flies. What `fly` reports in `flight_end` decides the rest: whether there is a victim,
 * how far the shot had to carry, and whether a potion breaks. Leaving either prompt ends the
 * command before a piece is taken or `action_cost` is set.
 */
#include "commands/missiles.h"

#include <algorithm>
#include <string>

#include "base/messages.h"
#include "base/options.h"
#include "base/terminal/term.h"
#include "commands/combat_rolls.h"
#include "commands/monster_reactions.h"
#include "magic/projection/aimed.h"
#include "magic/projection/potion_shatter.h"
#include "monsters/monster_list.h"
#include "monsters/naming.h"
#include "objects/dropping.h"
#include "objects/glyphs.h"
#include "objects/item_prompt.h"
#include "objects/naming.h"
#include "objects/stacking.h"
#include "player/monster_damage.h"
#include "player/panel.h"
#include "player/pending_work.h"
#include "player/tables/stat_tables.h"
#include "player/targeting.h"
#include "player/weapon_handling.h"
#include "world/game_state.h"
#include "world/geometry.h"
#include "world/grid.h"
#include "world/map_display.h"
#include "world/view.h"

namespace duskmoor {
namespace {

// A cap on the range, not on the grids crossed: `fly` may still enter one grid more, the eleventh.
constexpr int longest_throw = 10;

/// A missile that is sent in a direction is aimed at the grid so many steps away.
constexpr int far_away = 99;

/// Where and how a flight ended.
struct flight_end {
    // The last open grid entered. It is the player's own grid if the very first step is blocked.
    position landing;
    // Grids entered so far. It is later subtracted from the chance to hit.
    int distance = 0;
    // The wall itself is not entered; `landing` stays in front of it.
    bool met_wall = false;
    // When set, a monster stood on `landing` as the flight ended, and the commands rely on that
    // when they look it up.
    bool met_body = false;
};

// Asked only about missiles that met a body. Kinds not named here break one time in ten.
int missile_breakage_percent(const object& missile) {
    using enum object_type;
    if (missile.is_any(bottle, junk, potion, flask, food)) return 100;
    if (missile.is_any(skeleton, arrow, light, scroll)) return 50;
    if (missile.is_any(spike, shot, bolt, wand)) return 25;
    return 10;
}

// The factor serves both damage and range. A heavy crossbow gives 4, or 5 with XTRA_MIGHT, and
// `fire_missile_command` then allows 10 + 5 * 5 = 35 grids. A launcher not named here counts as 1.
int launcher_multiplier(const object& bow) {
    int multiplier = 1;
    if (bow.is_any(launcher::sling, launcher::hunting_bow)) multiplier = 2;
    if (bow.is_any(launcher::war_bow, launcher::light_crossbow)) multiplier = 3;
    if (bow.is(launcher::heavy_crossbow)) multiplier = 4;
    return player.has(object_flag::XTRA_MIGHT) ? multiplier + 1 : multiplier;
}

int throwing_range(const object& missile) {
    // With a table value of 10 and no strong throw the force is 30 * 10 = 300, so a weight of 50
    // flies 6 grids. A `throw_multiplier` of 2 makes it 30 * 12 = 360, and the same weight flies
    // 7.
    const int force = (str_blow_table.of(stat_id::strength) + 20) * (2 * throw_multiplier + 8);
    // Weights below 10 count as 10, which also keeps a weightless item from dividing by zero.
    return std::min(force / std::max(missile.wgt, 10), longest_throw);
}

/// Takes one piece off a stack, and tells what is left of a carried one.
object take_missile(item_ref stack) {
    if (stack.is_on_floor()) return take_from_stack(stack, 1);
    // The piece is copied before `use_up_item`, which may take the last one from the stack.
    const object missile = stack_portion(*stack, 1);
    use_up_item(stack);
    return missile;
}

std::string missile_name(const object& missile) { return build_object_name(missile, article::without); }

void show_missile_at(const object& missile, position grid) {
    // An unseen grid costs the same delay as a seen one, so the flight keeps its pace through the
    // dark.
    if (!panel_contains(grid) || !grid_visible_to_player(grid)) return term_delay(animation_delay());
    map_print_char(object_glyph(missile), grid);
    map_cursor_move(grid);
    term_refresh();
    term_delay(animation_delay());
    grid_redraw(grid);
    term_refresh();
}

/// Flies until a wall, a monster or the target, and at most one grid beyond its range.
flight_end fly(const object& missile, direction way, int range) {
    const position start = player_position();
    // Without a chosen target the missile heads for a point 99 steps off. That lies beyond the
    // longest range, so range, wall or body ends the flight first.
    const position target = aimed_target(way).value_or(start + offset_of(way) * far_away);
    run_pending_work();

    flight_end end{.landing = start};
    // The range is tested before the step. With a range of 10 a missile that has covered 10 grids
    // still enters the eleventh, and then stops.
    while (end.landing != target && end.distance <= range && !end.met_body) {
        const position next = projection_step(end.landing, start, target);
        end.met_wall = !grid_is_open(next);
        // Leaving before `landing` changes keeps the missile out of the wall.
        if (end.met_wall) break;

        end.landing = next;
        ++end.distance;
        show_missile_at(missile, next);
        end.met_body = monster_at(next) != nullptr;
    }
    return end;
}

/// Rolls for a missile that has met a monster, and announces a hit.
bool missile_hits(const object& missile, const monster& victim, int chance) {
    // A miss is silent and ends the matter for the victim, but `met_body` stays set, so the
    // missile may still break.
    if (!attack_hit_roll(chance, race_of(victim).armour, victim.visible)) return false;
    if (victim.visible) {
        message_show_formatted("The %s hits %s.", missile_name(missile), compose_monster_name(victim));
        focus_on_monster(victim);
    } else {
        message_show_formatted("The %s finds a mark.", missile_name(missile));
    }
    return true;
}

int missile_damage(const object& missile, const monster& victim, int force) {
    // Multiplying before dividing keeps fractions of a multiplier: half as much again turns a
    // force of 15 into 22.
    const int slaying = force * weapon_damage_multiplier(missile, victim) / plain_multiplier;
    // Penalties can push the sum below zero; such a hit does 0 damage.
    return std::max(missile_critical_hit(missile.wgt, missile.to_h, slaying), 0);
}

std::string_view death_note_for(const monster_race& race) {
    using enum race_flag;
    const bool lifeless =
        race.has_any({DEMON, UNDEAD, DEVIL, STUPID}) || is_one_of(race.default_char, 'E', 'v', 'g');
    return lifeless ? " is destroyed." : " dies.";
}

void provoke(monster& victim) { anger_monster(victim, compose_monster_name(victim)); }

/// Whether a wound turns a friendly survivor against the player.
enum class offence { none, taken };

void wound_with_missile(monster& victim, int damage, offence reaction) {
    const damage_result result = damage_monster(victim, damage, death_note_for(race_of(victim)));
    // Nothing after this line may run for a dead victim, since it all reads or changes the
    // monster.
    if (result.died) return;
    report_monster_pain(victim, damage);
    if (reaction == offence::taken) provoke(victim);
    if (result.frightened) report_monster_flight(victim);
}

void strike_with_throw(const object& missile, monster& victim, int distance) {
    // Each grid flown takes one point off the chance, and each point of the player's `to_h` adds
    // three. The missile's own `to_h` enters only in the critical roll.
    if (!missile_hits(missile, victim, player.skill_throw + 3 * player.to_h - distance)) return;

    const int damage =
        missile_damage(missile, victim, (missile.damage().roll() + missile.to_d) * throw_multiplier);
    // Shown before the wound is dealt, so the second figure is the hit points the victim had until
    // then.
    if (options.debug_mode) message_show_formatted("You do %d (out of %d) damage.", damage, victim.hp);

    // A potion may be meant kindly; that shows when it breaks.
    wound_with_missile(victim, damage, missile.is(object_type::potion) ? offence::none : offence::taken);
}

void strike_with_shot(const object& missile, const object& bow, monster& victim, int distance) {
    // With a skill of 60, bonuses adding up to 5 and a flight of 8 grids, the chance is 60 + 15 -
    // 8 = 67.
    const int chance = player.skill_bows + 3 * (player.to_h + missile.to_h + bow.to_h) - distance;
    if (!missile_hits(missile, victim, chance)) return;
    // A visible victim is provoked before the wound, so even a hit for 0 damage angers a friend.
    // That is why `wound_with_missile` is told offence::none below.
    if (victim.visible) provoke(victim);

    const int force = (missile.damage().roll() + missile.to_d + bow.to_d) * launcher_multiplier(bow);
    const int damage = missile_damage(missile, victim, force);
    if (options.debug_mode) message_show_formatted("You do %d (hp: %d) damage.", damage, victim.hp);
    wound_with_missile(victim, damage, offence::none);
}

void come_to_rest(const object& missile, const flight_end& end) {
    // Only a body puts the missile at risk; after a wall or a spent range it is set down whole.
    settle_object_near(missile, end.met_body ? missile_breakage_percent(missile) : set_down_gently,
                       end.landing);
}

bool breaks_a_potion(const flight_end& end) {
    // Water counts only after at least one step, so a potion that never left the player's grid is
    // not broken by the water he stands in.
    return end.met_body || end.met_wall || (end.distance > 0 && feature_at(end.landing) == terrain::water);
}

void shatter(const object& missile, position grid) {
    message_show_formatted("The %s shatters!", missile_name(missile));
    const bool harmful = shatter_potion_at(projection_source::no_caster(), grid, missile.subtype<potion>());
    // The monster is looked up afresh, because the throw or the shattering may have removed the
    // one that was hit.
    if (monster* const splashed = monster_at(grid); splashed && harmful) provoke(*splashed);
}

}  // namespace

void throw_object_command() {
    const auto stack = choose_item("Throw which item? ", "You have nothing to throw.", pack_or_floor);
    if (!stack) return;
    const std::optional<direction> way = ask_aim_direction();
    if (!way) return;

    // From here on the piece is gone from the stack and the turn is spent, hit or miss.
    const object missile = take_missile(*stack);
    action_cost = full_turn_cost;
    const flight_end end = fly(missile, *way, throwing_range(missile));
    if (end.met_body) strike_with_throw(missile, *monster_at(end.landing), end.distance);

    // A potion that met a body shatters even if the throw missed, and then nothing is left to
    // drop.
    if (missile.is(object_type::potion) && breaks_a_potion(end)) {
        shatter(missile, end.landing);
    } else {
        come_to_rest(missile, end);
    }
}

void fire_missile_command() {
    constexpr std::string_view no_ammunition = "You have nothing to fire.";
    const object& bow = inventory[slot::bow];
    if (bow.empty()) return message_show("You have nothing to fire with.");
    const object_type ammunition = ammunition_for(bow);
    if (ammunition == object_type::none) return message_show(no_ammunition);

    const auto stack = choose_item("Fire which item? ", no_ammunition, pack_or_floor, ammunition);
    if (!stack) return;
    const std::optional<direction> way = ask_aim_direction();
    if (!way) return;

    const object missile = take_missile(*stack);
    sound_request(sound::shoot);
    // More shots make each one cheaper: with 2, a shot costs half a turn. The division relies on
    // `player.shots` not being 0.
    action_cost = full_turn_cost / player.shots;
    const flight_end end = fly(missile, *way, 10 + 5 * launcher_multiplier(bow));
    if (end.met_body) strike_with_shot(missile, bow, *monster_at(end.landing), end.distance);
    come_to_rest(missile, end);
}

}  // namespace duskmoor

#include "trial/trials.h"

#include <algorithm>
#include <random>

#include "base/input/keys.h"
#include "base/options.h"
#include "base/text/format.h"
#include "headless/walking.h"
#include "monsters/monster_list.h"
#include "objects/inventory.h"
#include "objects/object_list.h"
#include "player/creation/identity.h"
#include "player/player.h"
#include "player/tables/classes.h"
#include "player/tables/experience_table.h"
#include "player/tables/races.h"
#include "player/targeting.h"
#include "trial/careful_player.h"
#include "trial/hands.h"
#include "world/game_state.h"
#include "world/grid.h"
#include "world/quests.h"

namespace duskmoor {
namespace {

// Commands after which a game is called off.
constexpr long survival_commands = 40'000;
constexpr long guardian_commands = 5'000;
constexpr long pace_commands = 400'000;

/// The most piles that the debug kit leaves around the player.
constexpr int max_objects_gathered = 60;

/// Commands without a sight of the guardian, after which his hunter is sent to him again.
constexpr int search_before_leaping = 40;

/// The pace is measured at 25 kills a depth, as the experience was modelled.
constexpr int kills_a_depth = 25;
constexpr play_style pace_style{.patience_per_level = 2500, .is_rescued = true, .takes_stairs = false};
constexpr play_style guardian_style{.takes_stairs = false};

std::string debug(std::string_view keys) { return key::control('A') + std::string(keys); }

/// The option that a player sets in the menu to reach the debug commands.
void allow_debug_commands() { options.debug_mode = true; }

/// A character of the class, of any race and realms, the same for the same seed.
character_plan plan_for(class_id vocation, std::uint32_t seed) {
    std::mt19937 chance(seed);
    const auto below = [&chance](std::size_t bound) { return static_cast<int>(chance() % bound); };

    character_plan plan{.vocation = vocation};
    do plan.race = race_id{below(race_count)};
    while (plan.race == race_id::afflicted);
    const std::vector<realm_id> firsts = first_realm_choices(vocation);
    if (!firsts.empty()) plan.realm1 = firsts[below(firsts.size())];
    const std::vector<realm_id> seconds = second_realm_choices(vocation, plan.realm1);
    if (!seconds.empty()) plan.realm2 = seconds[below(seconds.size())];
    return plan;
}

/// The first race whose character of the class needs the experience that the pace was modelled on.
std::optional<race_id> race_of_modelled_pace(class_id vocation) {
    constexpr int modelled_factor = 130;
    for (int i = 0; i < race_count; ++i) {
        const race_id race{i};
        if (race_table(race).exp_factor + class_table(vocation).exp_factor == modelled_factor) return race;
    }
    return std::nullopt;
}

hands begin_game(const trial_table& table, std::optional<race_id> race = std::nullopt) {
    table.game.start_new_game(table.seed);
    table.screen.dismisses_more = true;
    character_plan plan = plan_for(table.vocation, table.seed);
    if (race) plan.race = *race;
    create_by_keys(table.game, plan);
    return hands(table.game, table.screen);
}

std::string ending_of(const careful_player& me, bool succeeded) {
    if (player_is_dead) return "killed by " + death_cause_text;
    if (me.has_fled()) return "fled";
    if (me.is_stuck()) return "stuck";
    return succeeded ? "alive" : "out of time";
}

game_outcome outcome_of(const careful_player& me, bool succeeded) {
    return {.succeeded = succeeded,
            .ending = ending_of(me, succeeded),
            .depth = current_depth,
            .level = player.level,
            .hit_points = player.hp,
            .max_hit_points = player.max_hp,
            .commands = me.fingers.commands,
            .rescues = me.rescues};
}

bool goes_on(const careful_player& me, long most_commands) {
    return me.fingers.game_goes_on() && me.fingers.commands < most_commands && !me.is_stuck();
}

const monster* guardian_in_level() {
    for (const monster& creature : live_monsters()) {
        if (race_of(creature).is_guardian()) return &creature;
    }
    return nullptr;
}

bool holds_artefact(position at) {
    for (const object& item : objects_at(at)) {
        if (item.is_fixed_artefact()) return true;
    }
    return false;
}

/// Gathers the artefacts that the debug kit leaves around the player.
void pick_up_artefacts(careful_player& me) {
    for (int tries = 0; tries < max_objects_gathered && me.fingers.game_goes_on(); ++tries) {
        me.map.look_around();
        if (holds_artefact(player_position())) {
            me.fingers.command(",", 'a');
            continue;
        }
        const std::optional<route> way = me.map.way_to(holds_artefact);
        if (!way) return;
        me.fingers.command(std::string{';', direction_digit(way->first_step)});
    }
}

/// Every artefact in the pack is put on once, in place of whatever it replaces, unless it is cursed.
void wear_artefacts(hands& fingers) {
    std::vector<artefact_id> tried;
    for (bool wore = true; wore;) {
        wore = false;
        for (const object& item : pack_items()) {
            const std::optional<slot> place = equip_slot_for_object(item);
            if (!item.is_fixed_artefact() || item.is_cursed() || !place || is_pouch_slot(*place)) continue;
            if (std::ranges::find(tried, item.name1) != tried.end()) continue;
            tried.push_back(item.name1);
            fingers.command("w", slot_letter(slot_of(item)));
            wore = true;
            break;
        }
    }
}

/// The experience is given a little at a time, as the debug command takes it.
void gain_levels(hands& fingers, int level) {
    constexpr int largest_count = 9999;
    const int experience = level > 1 ? experience_to_advance(level - 1) : 0;
    while (player.exp < experience && fingers.game_goes_on()) {
        const int amount = std::min(largest_count, experience - player.exp);
        fingers.command("0" + std::to_string(amount) + debug("x"));
    }
}

void equip_debug_kit(careful_player& me, int level) {
    me.fingers.command(debug("A"));
    pick_up_artefacts(me);
    wear_artefacts(me.fingers);
    gain_levels(me.fingers, level);
    me.fingers.command(debug("a"));
}

void leap_to(hands& fingers, const monster& guardian) {
    target_monster = location_target;
    target_position = guardian.at();
    fingers.command(debug("b"));
}

}  // namespace

std::string character_title() {
    return format_text("%s %s", race_menu_name(player.race), class_table(player.player_class).name);
}

game_outcome survive_to_depth(const trial_table& table, int depth) {
    hands fingers = begin_game(table);
    careful_player me(fingers, {});
    while (goes_on(me, survival_commands) && player.max_depth < depth) me.take_turn();
    return outcome_of(me, player.max_depth >= depth);
}

game_outcome fight_guardian(const trial_table& table, int level, int guardian_depth) {
    hands fingers = begin_game(table);
    careful_player me(fingers, guardian_style);
    allow_debug_commands();
    equip_debug_kit(me, level);
    fingers.command(debug(format_text("j%d\r", guardian_depth)));

    int unseen_for = search_before_leaping;
    int lowest_health = 100;
    while (goes_on(me, guardian_commands) && depth_has_quest(guardian_depth) &&
           current_depth == guardian_depth) {
        lowest_health = std::min(lowest_health, player.hp * 100 / std::max(player.max_hp, 1));
        const monster* const guardian = guardian_in_level();
        unseen_for = guardian && guardian->visible ? 0 : unseen_for + 1;
        if (guardian && unseen_for >= search_before_leaping) {
            leap_to(fingers, *guardian);
            unseen_for = 0;
        }
        me.take_turn();
    }
    game_outcome outcome = outcome_of(me, !depth_has_quest(guardian_depth) && !player_is_dead);
    outcome.lowest_health =
        std::min(lowest_health, std::max(player.hp, 0) * 100 / std::max(player.max_hp, 1));
    if (outcome.succeeded) outcome.ending = "slew the guardian";
    if (!outcome.succeeded && !player_is_dead && current_depth != guardian_depth) outcome.ending = "fled";
    return outcome;
}

std::vector<std::optional<int>> keep_pace(const trial_table& table, int depth, game_outcome& outcome) {
    hands fingers = begin_game(table, race_of_modelled_pace(table.vocation));
    careful_player me(fingers, pace_style);
    allow_debug_commands();
    // The kit keeps him alive in the deep, and changes nothing of what a kill is worth.
    equip_debug_kit(me, 1);
    std::vector<std::optional<int>> levels(static_cast<std::size_t>(depth) + 1);

    int skipped = 0;
    int kills_before_depth = 0;
    while (fingers.game_goes_on() && fingers.commands < pace_commands && player.max_depth < depth) {
        if (current_depth > 0 && !levels[current_depth]) {
            levels[current_depth] = player.level;
            kills_before_depth = kills_so_far();
        }
        // The pace is about kills, not about finding the way: the debug command takes the player on
        // once a depth's kills are made, and past a guardian. A level that runs out of monsters, or
        // leads nowhere, gives way to another of the same depth.
        const bool has_killed_enough = kills_so_far() - kills_before_depth >= kills_a_depth;
        if (in_town() && me.has_shopped()) {
            fingers.command(debug("j1\r"));
        } else if (current_depth > 0 && (has_killed_enough || depth_has_quest(current_depth))) {
            fingers.command(debug(format_text("j%d\r", current_depth + 1)));
        } else if (current_depth > 0 && (me.level_is_done() || me.is_stuck())) {
            ++skipped;
            fingers.command(debug(format_text("j%d\r", current_depth)));
        }
        me.take_turn();
    }
    outcome = outcome_of(me, player.max_depth >= depth);
    outcome.skipped_levels = skipped;
    outcome.kills = kills_so_far();
    return levels;
}

}  // namespace duskmoor

/*
 * Builds the robot's scenes out of debug commands: `debug_keys` puts the prefix before a command,
 * `robot::command` gives it, sometimes with a count, and ordinary actions such as `walk_to`,
 * `use_item` and `fight` deal with the result. Random choices are drawn from `bot.mood`. A
 * conjured object is found by comparing the object list before and after the command. Scenes that
 * aim at a grid call `target_place` before the command that uses the target.
 */
#include "soak/cheating.h"

#include <bitset>

#include "base/input/keys.h"
#include "base/text/format.h"
#include "data/artefact.h"
#include "monsters/monster_list.h"
#include "player/corruptions.h"
#include "player/player.h"
#include "player/spells_known.h"
#include "player/tables/spells.h"
#include "player/targeting.h"
#include "soak/play.h"
#include "soak/robot.h"
#include "world/game_state.h"
#include "world/grid.h"
#include "world/quests.h"

namespace duskmoor {
namespace {

/// Runs `conjure`, and takes the player to the object that it made.
std::optional<item_ref> fetch_result_of(robot& bot, const std::function<void()>& conjure) {
    // Objects are told apart by their index in the list: an index in use after `conjure` but not
    // before belongs to something new. Objects that a monster carries are passed over.
    std::bitset<object_list_size> was_there;
    for (const object& item : live_objects()) was_there.set(index_of(item));
    conjure();

    for (const object& item : live_objects()) {
        if (was_there[index_of(item)] || item.carrier != 0) continue;
        const kind_index kind = item.kind;
        const position place = item.at;
        // The walk may pick the object up or stop short of it, so its kind and place are copied
        // first, and it is then looked for by kind, on top of the floor pile and after that in the
        // pack.
        if (place != player_position()) walk_to(bot, [place](position at) { return at == place; });

        const object* const top = objects_at(player_position()).first();
        if (top && top->kind == kind) return item_ref::on_floor(*top);
        for (const object& carried : pack_items()) {
            if (carried.kind == kind) return slot_of(carried);
        }
        // One new object is followed up, even when the command made several.
        break;
    }
    return std::nullopt;
}

std::optional<item_ref> conjure(robot& bot, std::string_view type) {
    return fetch_result_of(bot, [&] { bot.command(debug_keys("c"), {.menu_entry = std::string(type)}); });
}

/// Uses an item, and then again: what was worn is activated, and a wand has more charges.
void try_out(robot& bot, std::optional<item_ref> item) {
    // The kind is noted before any command, since afterwards the reference may stand for something
    // else. An item that has changed its kind is not used through the old reference.
    if (!item) return;
    const kind_index kind = (*item)->kind;
    if (bot.mood.one_in(4)) bot.command(debug_keys("f"), {item});
    if ((*item)->kind == kind) use_item(bot, *item);
    for (const object& carried : carried_items()) {
        // Returning at once ends the walk over the carried items, which this use may change.
        if (carried.kind == kind) return use_item(bot, slot_of(carried));
    }
}

bool is_landmark(position at) {
    const terrain what = feature_at(at);
    return is_stairs(what) || is_shop_entrance(what) || is_pattern(what) || is_any_trap(what) ||
           is_closed_door(what) || cell_at(at).first_object != 0;
}

// `side` is the debug key to press, and the count given with it is drawn from 1 up to
// `ghost_race_slot`.
void summon(robot& bot, std::string_view side) {
    bot.command(bot.mood.between(1, ghost_race_slot), debug_keys(side));
}

}  // namespace

std::string debug_keys(std::string_view keys) { return key::control('A') + std::string(keys); }

// Sets the target directly: `target_monster` holds the mark for a place instead of a monster, and
// the place itself goes into `target_position`.
void target_place(position at) {
    // Steering the cursor there would take a hundred keys.
    target_monster = location_target;
    target_position = at;
}

void summon_race(robot& bot, race_index race) { bot.command(race, debug_keys("n")); }

// One time in three a single command with a large random count does the work. Otherwise the keys
// after `e` answer its prompts, each answer ended by a return, and `x` is repeated.
void grow_mighty(robot& bot) {
    if (player.level == player_level_limit) return;
    if (bot.mood.one_in(3)) return bot.command(bot.mood.between(1, 9999), debug_keys("x"));
    bot.command(debug_keys("e118\r118\r118\r118\r118\r118\r500000\r\r"));
    // The bound of 30 ends the loop even if the level stops rising before the limit.
    for (int i = 0; i < 30 && player.level < player_level_limit; ++i) bot.command(debug_keys("x"));
}

void recover(robot& bot) {
    constexpr int crowd = 120;
    bot.command(debug_keys("a"));
    // With 121 monsters or more the level is usually thinned out, but one time in eight the crowd
    // is left, so that crowded levels are played too.
    if (live_monster_count > crowd && !bot.mood.one_in(8)) bot.command(debug_keys("Z"));
}

void jump_to_a_level(robot& bot) {
    const int depth = bot.mood.one_in(5) ? town_depth : bot.mood.between(1, bottom_depth);
    // A depth of 12 gives the keys `j12` and a return, after the debug prefix.
    bot.command(debug_keys(format_text("j%d\r", depth)));
}

void leap_to_a_landmark(robot& bot) {
    const std::optional<position> landmark = find_grid(bot, is_landmark);
    if (!landmark) return;
    target_place(*landmark);
    bot.command(debug_keys("b"));
    // Walks whatever distance the command has left; a shop is then entered only if the player
    // really stands on its entrance.
    walk_to(bot, [&](position at) { return at == *landmark; });
    if (is_shop_entrance(feature_at(player_position()))) bot.command("_");
}

void conjure_and_use_item(robot& bot) {
    // Repeated names weigh the choice: Potion fills 3 of the 20 places, Wand 2 and Food 1.
    constexpr std::string_view types[] = {"Potion", "Potion", "Potion", "Scroll", "Scroll", "Scroll", "Wand",
                                          "Wand",   "Staff",  "Staff",  "Rod",    "Rod",    "Food",   "Chest",
                                          "Ring",   "Dragon", "Bow",    "",       "",       ""};
    try_out(bot, conjure(bot, bot.mood.pick(types)));
}

void conjure_and_use_artefact(robot& bot) {
    try_out(bot, fetch_result_of(bot, [&] {
                if (bot.mood.one_in(3)) return bot.command(debug_keys("v"));
                // The count chooses the artefact by its number, from 1 to `artefact_count`.
                bot.command(bot.mood.between(1, artefact_count), debug_keys("C"));
            }));
}

void practise_magic(robot& bot) {
    if (player.realm1 != realm_id::none && bot.mood.one_in(2)) {
        // The first realm is taken when there is no second; otherwise either is equally likely.
        const realm_id realm =
            player.realm2 == realm_id::none || bot.mood.one_in(2) ? player.realm1 : player.realm2;
        if (conjure(bot, realm_name(realm)) && !objects_at(player_position()).empty()) bot.command("g");
        // Learned and forgotten spells are united before counting, so a spell in both sets counts
        // once. When every slot is taken, the command is still given one time in ten.
        if ((spells_learned | spells_forgotten).count() < spell_slot_count || bot.mood.one_in(10))
            bot.command(debug_keys("1"));
    }
    if (player.mana < player.max_mana / 2) bot.command(debug_keys("a"));
    for (int i = 0; i < 4; ++i) cast_spell(bot);
}

void summon_and_fight(robot& bot) {
    summon(bot, "n");
    if (bot.mood.one_in(3)) summon(bot, "N");
    if (bot.mood.one_in(3)) bot.command(debug_keys("p"));
    bot.mood.one_in(2) ? fight(bot) : use_something(bot);
}

// Runs one time in four. The same filling serves all eight rounds, each asking for 60 at once and
// then giving `t`.
void overfill_the_level(robot& bot) {
    if (!bot.mood.one_in(4)) return;
    const char filling = bot.mood.key_of("sgH");
    for (int heaps = 0; heaps < 8; ++heaps) {
        bot.command(60, debug_keys({&filling, 1}));
        bot.command(debug_keys("t"));
    }
}

void hunt_a_guardian(robot& bot) {
    if (victory_flag) return bot.command("Qy");
    const quest task = bot.mood.pick(quest_table);
    if (task.level == 0) return;
    if (current_depth != task.level) bot.command(debug_keys(format_text("j%d\r", task.level)));

    // The guardian is looked up again in each round, because it may have moved or died during the
    // fight. The first round uses `b`, the later ones `z5`.
    for (int rounds = 0; rounds < 3; ++rounds) {
        for (const monster& creature : live_monsters()) {
            if (creature.race != task.race) continue;
            target_place(creature.at());
            bot.command(debug_keys(rounds == 0 ? "b" : "z5"));
            // Leaves the monster list straight after the command, which may have changed it.
            break;
        }
        fight(bot);
    }
}

void tempt_fate(robot& bot) {
    constexpr int reward_codes = 40;
    if (bot.mood.one_in(4)) return bot.command(bot.mood.between(1, reward_codes), debug_keys("r"));
    // The count is a position along the summed weights, from 1 to their total, so it reaches the
    // whole range that the corruptions share.
    const int weight_position = bot.mood.between(1, corruption_weight_total());
    bot.command(weight_position, debug_keys(bot.mood.one_in(3) ? "-" : "M"));
    use_power(bot);
}

void try_any_debug_command(robot& bot) {
    // The spoilers take long to write, and the prison and the heaps of supplies get in the way.
    const char rare = bot.mood.key_of("\"0AS");
    // `o` and `z` stand twice and so come up twice as often as the other keys. A key from the rare
    // set replaces this one time in 20.
    const char common = bot.mood.key_of("-12?CHMNZ_abcdefghiklmnooprstvwxzz");
    const std::string keys = debug_keys(std::string{bot.mood.one_in(20) ? rare : common});
    if (bot.mood.one_in(8)) return bot.command(bot.mood.between(1, 300), keys);
    bot.command(keys);
}

}  // namespace duskmoor

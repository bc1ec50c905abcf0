/*
 * Turns random choices into whole commands for the robot: each action looks at the level or the
 * pack, picks a target by `bot.mood`, and sends the keys through `bot.command`. Actions that need
 * a place share `find_route`, either by way of `walk_to`, which follows the route to its end, or
 * by taking steps from it themselves. Actions that need an item draw it with `any_of` and pass it
 * along as the intention, from which the later questions of the command are answered. Nothing is
 * held here between calls, so the state of the game is read afresh every time.
 */
#include "soak/play.h"

#include <algorithm>
#include <vector>

#include "base/input/keys.h"
#include "base/option_table.h"
#include "base/text/format.h"
#include "headless/walking.h"
#include "magic_commands/spell_list.h"
#include "monsters/monster_list.h"
#include "player/player.h"
#include "soak/robot.h"
#include "world/geometry.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

constexpr int longest_walk = 30;

std::string toward(char command, direction way) { return {command, direction_digit(way)}; }

bool is_passable(position at) { return grid_is_open(at) || is_closed_door(feature_at(at)); }

/// The steps to the nearest goal within a walk, which need not be passable itself.
std::vector<direction> find_route(const std::function<bool(position)>& is_goal) {
    const rectangle reach =
        rectangle::around(player_position(), longest_walk / 2).clipped_to(level_interior());
    return shortest_route(reach, is_passable, is_goal);
}

// Without `suits` every item qualifies. An empty result is not an error: several callers pass it
// straight on as the intention, and the item prompt is then answered by chance.
std::optional<item_ref> any_of(robot& bot, items_in_slots items, bool (*suits)(const object&) = nullptr) {
    std::vector<item_ref> choices;
    for (const object& item : items) {
        if (!suits || suits(item)) choices.emplace_back(slot_of(item));
    }
    if (choices.empty()) return std::nullopt;
    return bot.mood.pick(choices);
}

char command_for(const object& item, bool is_worn) {
    switch (item.tval) {
        case object_type::potion: return 'q';
        case object_type::scroll: return 'r';
        case object_type::wand: return 'a';
        case object_type::staff: return 'u';
        case object_type::rod: return 'z';
        case object_type::food: return 'E';
        case object_type::flask: return 'F';
        case object_type::spike: return 'j';
        default: break;
    }
    // The tests run from the narrow to the general. Ammunition gives 'f' even when `is_worn` is
    // set, and an item that is neither worn nor fit for a slot falls through to 'v'.
    if (is_book(item.tval)) return 'b';
    if (is_ammunition(item.tval)) return 'f';
    if (is_worn) return 'A';
    return equip_slot_for_object(item) ? 'w' : 'v';
}

bool invites_work(position at) {
    const terrain what = feature_at(at);
    return is_closed_door(what) || is_open_doorway(what) || is_any_trap(what) || holds_treasure(what) ||
           is_pattern(what) || is_vegetation(what) || is_one_of(what, terrain::rubble, terrain::secret_door);
}

}  // namespace

std::optional<position> find_grid(robot& bot, bool (*suits)(position)) {
    std::vector<position> choices;
    for (const position at : grids_in(level_interior())) {
        if (suits(at)) choices.push_back(at);
    }
    if (choices.empty()) return std::nullopt;
    return bot.mood.pick(choices);
}

// The route is worked out once, before the first step. A step that does not land on the expected
// grid, say because a door or a monster stood in the way, ends the walk with false, since the
// remaining directions would start from the wrong place. An empty route goes straight to the final
// test, so the result is still true if the player already stands on a goal.
bool walk_to(robot& bot, const std::function<bool(position)>& is_goal) {
    for (const direction way : find_route(is_goal)) {
        const position next = step(player_position(), way);
        bot.command(toward(';', way));
        if (player_position() != next) return false;
    }
    return is_goal(player_position());
}

void use_item(robot& bot, item_ref item) {
    if (item->is(object_type::chest)) {
        // A carried chest is dropped first, because the search, disarming and opening that follow
        // are not told which item is meant.
        if (item.is_carried()) bot.command("d", {item});
        bot.command("s");
        if (bot.mood.one_in(2)) bot.command("D5");
        return bot.command("o5");
    }
    // An item in the pouch counts as equipped but not as worn, so it does not get 'A' from
    // `command_for`.
    const bool is_worn = item.is_equipped() && !item.is_in_pouch();
    bot.command(std::string{command_for(*item, is_worn)}, {item});
}

void fight(robot& bot) {
    // Monsters move between commands, so the route is sought again each round and just its first
    // step is used. The goal need not be passable, so next to a monster that step leads into its
    // grid.
    for (int rounds = bot.mood.between(1, 8); rounds > 0; --rounds) {
        const std::vector<direction> route =
            find_route([](position at) { return monster_at(at) != nullptr; });
        if (route.empty()) return;
        bot.command(toward(';', route.front()));
    }
}

void roam(robot& bot) {
    const char gait = bot.mood.key_of(";;;-.");
    bot.command(toward(gait, bot.mood.pick(compass_directions)));
}

void pass_time(robot& bot) {
    // Repeated entries weigh the choice: "s" comes up in two of nine picks, "R3\r" in one.
    constexpr std::string_view pastimes[] = {",", ",", "g", "s", "s", "S", "n", "n", "R3\r"};
    bot.command(bot.mood.one_in(40) ? "R&\r" : bot.mood.pick(pastimes));
}

void gather(robot& bot) {
    if (!walk_to(bot, [](position at) { return !objects_at(at).empty(); })) return;
    const object* const top = objects_at(player_position()).first();
    if (top && bot.mood.one_in(2)) return use_item(bot, item_ref::on_floor(*top));
    bot.command("g");
}

void work_on_terrain(robot& bot) {
    std::vector<direction> route = find_route(invites_work);
    // With nothing to work on, the route becomes a single random direction. The loop below then
    // takes no step, and the tools are tried on whatever lies that way.
    if (route.empty()) route.push_back(bot.mood.pick(compass_directions));
    // The last direction is kept back, because it points at the grid to be worked on: a route of
    // three is walked for two steps, and the tool is aimed along the third.
    for (std::size_t i = 0; i + 1 < route.size(); ++i) bot.command(toward(';', route[i]));
    for (int tries = 0; tries < 3; ++tries) {
        const char tool = bot.mood.key_of("ocjBDT+;;-s");
        bot.command(bot.mood.between(1, 4), toward(tool, route.back()));
    }
}

void take_stairs(robot& bot) {
    if (walk_to(bot, [](position at) { return is_stairs(feature_at(at)); }))
        bot.command(feature_at(player_position()) == terrain::up_stairs ? "<" : ">");
}

void go_shopping(robot& bot) {
    if (in_town() &&
        walk_to(bot, [&](position at) { return is_shop_entrance(feature_at(at)) && bot.mood.one_in(2); }))
        bot.command("_");
}

void use_something(robot& bot) {
    if (const std::optional<item_ref> item = any_of(bot, carried_items())) use_item(bot, *item);
}

void handle_something(robot& bot) {
    const char command = bot.mood.key_of("wwtdkKI{}vvfFpAbie");
    bot.command({&command, 1}, {any_of(bot, carried_items())});
}

void lighten_pack(robot& bot) {
    constexpr int room_wanted = 4;
    // With a `pack_size` of 23, a pack of 19 is left alone and one of 20 is lightened. The count
    // is not looked at again within the loop, so four commands follow in either case of success or
    // failure.
    if (pack_count + room_wanted <= pack_size) return;
    for (int i = 0; i < room_wanted; ++i) {
        const char command = bot.mood.key_of("kkd");
        // Readable books are kept out of the choice because `cast_spell` needs one to draw from.
        bot.command({&command, 1},
                    {any_of(bot, pack_items(), [](const object& item) { return !is_readable_book(item); })});
    }
}

void cast_spell(robot& bot) {
    const std::optional<item_ref> book = any_of(bot, pack_items(), is_readable_book);
    if (book || player.is(class_id::mindcrafter)) bot.command("m", {book});
}

void use_power(robot& bot) { bot.command("U"); }

void open_a_screen(robot& bot) {
    const char command = bot.mood.key_of("?l*LM/C~:V=\"@%&()!\t\x06\x0F\x10\x12\x13\x14");
    bot.command({&command, 1});
}

void flip_an_option(robot& bot) {
    const option_entry option = bot.mood.pick(option_table());
    if (option.page == option_page::startup) return;
    // The letter is the opposite of the present state: an option that is on gets 'X', one that is
    // off gets 'Y'. The leading quote is the command key, and the rest is typed at its prompt.
    bot.command(format_text("\"%c:%s\r", option.value() ? 'X' : 'Y', option.name));
}

void hammer_keys(robot& bot) {
    for (int keys = bot.mood.between(1, 24); keys > 0; --keys) bot.press(arbitrary_key(bot.mood));
    // The random keys may stop in the middle of a question, so it has to be answered before the
    // next action gives a command.
    bot.finish_command();
}

}  // namespace duskmoor

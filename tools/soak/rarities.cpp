/*
 * Sets up rare situations by writing to the game's state directly, and then plays most of them
 * through `bot.command` like any other action. Objects made here reach the player through
 * `put_in_pack`, and a scene that cannot be completed is mostly abandoned without its commands.
 * The last two functions press no keys: they change settings and files that later play will meet.
 */
#include "soak/rarities.h"

#include "base/option_table.h"
#include "base/text_stream.h"
#include "magic/random_artefact.h"
#include "monsters/ghost.h"
#include "objects/creation.h"
#include "objects/recipes.h"
#include "objects/squelch.h"
#include "player/calendar.h"
#include "player/pending_work.h"
#include "soak/play.h"
#include "soak/robot.h"
#include "world/game_state.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

// No value means that the object is empty or that the pack has no room. Callers either give up
// then or pass the empty value on as an intention.
std::optional<item_ref> put_in_pack(const object& item) {
    if (item.empty() || !pack_has_room_for(item)) return std::nullopt;
    return add_to_pack(item);
}

}  // namespace

void walk_a_pattern(robot& bot) {
    using enum terrain;
    const terrain path[] = {
        pattern_start,     pattern_section_1,
        pattern_section_2, pattern_section_3,
        pattern_section_4, bot.mood.pick(std::array{pattern_end, pattern_teleport, pattern_corrupted})};
    position at = player_position();
    for (const terrain section : path) {
        at = step(at, direction::east);
        // The grids are checked one at a time while they are laid, so a blocked path leaves the
        // sections already placed and ends before any step is taken.
        if (in_town() || !fully_inside_level(at) || !grid_is_alterable(at)) return;
        grid_set_feature(at, section);
    }
    if (bot.mood.one_in(3)) player.timed[timed::cut] = 100;
    request(terrain_changed);
    // The six sections lie in a line to the east. Eight steps leave some to spare, as about one in
    // eight goes back.
    for (int steps = 0; steps < 8; ++steps) bot.command(bot.mood.one_in(8) ? ";4" : ";6");
}

void try_a_random_artefact(robot& bot) {
    constexpr int highest_activation = 127;

    // Kind 0 is left out; `mix_by_a_recipe` treats that index as no kind at all.
    object item = init_object_from_kind(bot.mood.between(1, object_kind_count - 1));
    if (!is_weapon(item.tval) && !is_armour(item.tval)) return;
    // The debug messages tell which list the name comes from, and may ask for a key.
    bool made = false;
    bot.make_happen([&] {
        create_artefact(item);
        made = true;
    });
    if (!made) return;
    // These come before `put_in_pack`, so that the item is complete when the commands below wear
    // and activate it.
    item.extra_flags.set(object_flag::ACTIVATE);
    item.power_choice = bot.mood.between(1, highest_activation);
    item.ident.set(ident_flag::identified);

    const std::optional<item_ref> carried = put_in_pack(item);
    if (!carried) return;
    bot.command("w", {carried});
    for (int tries = 0; tries < 2; ++tries) bot.command("A", {equip_slot_for_object(item)});
}

void mix_by_a_recipe(robot& bot) {
    const potion_recipe recipe = bot.mood.pick(potion_recipes);
    for (const int ingredient : {recipe.first, recipe.second}) {
        const kind_index kind = first_kind_of(object_type::potion, ingredient);
        if (kind == 0 || !put_in_pack(init_object_from_kind(kind))) return;
    }

    // The letters are gathered after both potions are in the pack, because adding the second may
    // shift the first. With the ingredients in slots c and f the keys are "pcf".
    std::string keys = "p";
    for (const object& item : pack_items()) {
        if (item.is(object_type::potion) && is_one_of(item.sval, recipe.first, recipe.second))
            keys += slot_letter(slot_of(item));
    }
    bot.command(keys);
}

void fumble_spells(robot& bot) {
    constexpr int last_volume = 3;

    // The worst mishaps come with the last spells of Chaos.
    const kind_index book = first_kind_of(object_type::chaos_book, last_volume);
    const bool courts_chaos = player.has(realm_id::chaos);
    for (int tries = 0; tries < (courts_chaos ? 12 : 3); ++tries) {
        // Whoever lacks the mana is almost sure to fail.
        player.mana = 0;
        courts_chaos ? bot.command("m", {put_in_pack(init_object_from_kind(book))}) : cast_spell(bot);
    }
}

void reach_a_feast_day(robot& bot) {
    constexpr int quarter_day = turns_per_day / 4;
    constexpr int turns_ahead = 50;

    // This moves the clock to a later quarter-day boundary. If a quarter were 2500 turns, turn
    // 6200 with a draw of 1 would become 6200 + 2500 - 1200 = 7500.
    game_turn += quarter_day * bot.mood.between(1, 4) - game_turn % quarter_day;
    const int feast = bot.mood.pick(std::array{0, 110, 152, 303, player.birthday % days_per_year});
    // The start day is tried from 1 upwards until the date fits the feast. This has to happen
    // while the clock stands on the boundary; stepping back 50 turns afterwards lets the rest run
    // across it.
    for (int day = 1; day <= days_per_year && day_of_year() != feast; ++day) player.start_day = day;
    game_turn -= turns_ahead;
    bot.command("R9\r");
}

void change_hidden_settings(robot& bot) {
    bot.mood.pick(cheat_option_table()).value() = bot.mood.one_in(3);
    bot.mood.pick(autosave_option_table()).value() = bot.mood.one_in(3);
    // Gives 0, 250, 500 or 750.
    options.autosave_period = 250 * bot.mood.below(4);

    const squelch_category category{bot.mood.below(squelch_category_count)};
    // The level is drawn from those offered for this very category, as the choice may differ
    // between categories.
    squelch_levels[category] = bot.mood.pick(squelch_levels_offered(category));
}

void scatter_bones(robot& bot) {
    for (int depth = 1; depth <= bottom_depth; ++depth) {
        const int health = bot.mood.between(1, 1200);
        // `below` excludes its bound, so the race is a valid index from 0 to `race_count - 1`.
        const int race = bot.mood.below(race_count);
        stream_put_formatted(stream_open(bone_file_path(depth), stream_mode::write), "Forebear\n%d\n%d\n0\n",
                             health, race);
    }
}

}  // namespace duskmoor

/*
 * Plays one run of the game with a robot at the keys, from a new character or from the savefile
 * that the previous run left. Two notes in the lib tree link the runs: one names the savefile, the
 * other describes the state it must bring back. `play_sitting` prepares the screen, `begin` gets a
 * character into play, and `play_on` follows weighted pursuits without end. Control therefore
 * comes back by exception: `sitting_over` leaves the savefile note for the next run, and a fault
 * passes on to the caller.
 */
#include "soak/sitting.h"

#include <list>

#include "base/input/keys.h"
#include "base/input/macros.h"
#include "base/inscriptions.h"
#include "base/option_table.h"
#include "base/paths.h"
#include "base/savefile_path.h"
#include "headless/creation_keys.h"
#include "headless/temporary_lib.h"
#include "monsters/monster_list.h"
#include "objects/object_list.h"
#include "player/creation/identity.h"
#include "player/pending_work.h"
#include "soak/cheating.h"
#include "soak/consistency.h"
#include "soak/forced_effects.h"
#include "soak/play.h"
#include "soak/rarities.h"
#include "soak/robot.h"
#include "soak/saved_state.h"
#include "world/game_state.h"
#include "world/map_display.h"

namespace duskmoor {
namespace {

// What one sitting leaves in the lib tree for the next.
constexpr std::string_view savefile_note = "user/soak-savefile";
// Written only when the save key has ended a sitting with the player alive.
constexpr std::string_view state_note = "user/soak-state";

/// One game in so many is played without the debug commands.
constexpr int games_per_honest_game = 5;

// The average between two saves, since the chance is drawn afresh after each pursuit.
constexpr int pursuits_per_sitting = 400;

struct pursuit {
    int weight;
    void (*follow)(robot&);
    bool cheats = false;
};

// Weights count against their sum, which is worked out at each choice, so a row can be added
// without touching the rest. `fight` has 12 chances in 105 in an honest game, and 12 in 199 when
// the cheating rows count too.
constexpr pursuit pursuits[] = {
    {12, fight},
    {12, roam},
    {8, pass_time},
    {4, gather},
    {4, work_on_terrain},
    {1, take_stairs},
    {5, go_shopping},
    {10, use_something},
    {12, handle_something},
    {6, lighten_pack},
    {8, cast_spell},
    {4, use_power},
    {8, open_a_screen},
    {1, flip_an_option},
    {10, hammer_keys},
    {2, grow_mighty, true},
    {8, recover, true},
    {1, jump_to_a_level, true},
    {4, leap_to_a_landmark, true},
    {24, conjure_and_use_item, true},
    {6, conjure_and_use_artefact, true},
    {10, practise_magic, true},
    {8, summon_and_fight, true},
    {1, overfill_the_level, true},
    {1, hunt_a_guardian, true},
    {1, walk_a_pattern, true},
    {8, try_a_random_artefact, true},
    {1, mix_by_a_recipe, true},
    {2, fumble_spells, true},
    {1, reach_a_feast_day, true},
    {1, change_hidden_settings, true},
    {5, tempt_fate, true},
    {6, try_any_debug_command, true},
    {1, unleash_wild_magic, true},
    {1, court_the_rarest_wonders, true},
    {1, provoke_a_dark_mind, true},
    {1, burn_with_rare_fire, true},
};

const pursuit& choose_pursuit(whim& mood, bool may_cheat) {
    const auto weight_of = [may_cheat](const pursuit& each) {
        return may_cheat || !each.cheats ? each.weight : 0;
    };
    int total = 0;
    for (const pursuit& each : pursuits) total += weight_of(each);

    const pursuit* chosen = pursuits;
    // A lot of 30 passes `fight` (12, leaves 18) and `roam` (12, leaves 6), and stops at
    // `pass_time`, as 6 is below 8. The lot is below the total, so the walk ends within the table,
    // and a row of weight 0 is always passed over.
    for (int lot = mood.below(total); lot >= weight_of(*chosen); ++chosen) lot -= weight_of(*chosen);
    return *chosen;
}

character_plan any_character(whim& mood) {
    character_plan plan;
    // Drawing again, instead of moving on to the next race, favours no other race.
    do plan.race = race_id{mood.below(race_count)};
    while (plan.race == race_id::afflicted);
    plan.sign = sign_id{mood.below(sign_count)};
    plan.vocation = class_id{mood.below(class_count)};

    const auto any_realm = [&](const std::vector<realm_id>& choices) {
        return choices.empty() ? realm_id::none : mood.pick(choices);
    };
    plan.realm1 = any_realm(first_realm_choices(plan.vocation));
    // The second choice depends on the first realm, so the two must be drawn in this order.
    plan.realm2 = any_realm(second_realm_choices(plan.vocation, plan.realm1));
    return plan;
}

void stir_options(whim& mood) {
    for (const option_entry& option : option_table()) {
        if (mood.one_in(4)) option.value() = !option.value();
    }
    fold_options();
}

/// Now and then a few sub-windows, of any size and content.
void open_subwindows(std::list<memory_terminal>& windows, whim& mood) {
    if (!mood.one_in(4)) return;
    // Counting down to 1 leaves entry 0 of `window_masks` alone.
    for (int count = mood.between(1, 3); count > 0; --count) {
        const int width = mood.between(1, 100);
        windows.emplace_back(count, term_size{width, mood.between(1, 40)});
        window_masks[count] = {window_flag{mood.between(0, to_int(WINDOW_SNAPSHOT))}};
    }
}

void create_any_character(robot& bot) {
    // One time in eight no plan is typed, and creation is left to `finish_command`.
    if (!bot.mood.one_in(8)) {
        const character_plan plan = any_character(bot.mood);
        bot.type(identity_keys(plan));
        // `stir_options` may have flipped either option, so the keys must follow what is set now.
        if (options.spend_points && !options.use_autoroller) bot.type(point_buy_keys(plan.vocation));
    }
    bot.finish_command();
}

/// Opens the last sitting's savefile if it left one, and compares what comes back with what was saved.
void begin(const soak_table& table, robot& bot) {
    const std::string savefile = table.lib.read(savefile_note);
    const std::string saved_state = table.lib.read(state_note);
    // Removed as soon as it is read. If this sitting then ends without a new description, the next
    // one cannot compare a newer savefile with an old state.
    table.lib.remove(state_note);

    // Gives each sitting of a game its own seed that can still be repeated: game seed 3 in sitting
    // 2 yields 3 * `keys_per_game` + 2.
    const std::uint32_t seed = table.record.seed * keys_per_game + table.record.sittings;
    if (path_exists(savefile)) {
        table.game.open_savefile(savefile, seed);
    } else {
        stir_options(bot.mood);
        table.game.start_new_game(seed);
    }
    // With no character to go on with, the keys must go through creation, and there is no state to
    // compare.
    if (!savefile_holds_character) return create_any_character(bot);

    while (!table.game.awaits_command()) bot.press(key::escape);
    check_consistency();
    // `save_and_leave` writes an empty description when a load may rightly change something, and
    // that skips the comparison.
    if (!saved_state.empty()) check_saved_state(saved_state);
}

/// Whether a load has no reason to change anything.
bool should_load_unchanged(const robot& bot) {
    for (const object& item : carried_items()) {
        // An empty inscription comes back as none, and the item may then join another stack.
        if (item.inscription != 0 && inscription_text(item.inscription).empty()) return false;
        // An artefact that a curse has ruined comes back with the weight of its kind.
        if (!item.is_fixed_artefact() && item.wgt != item.kind_record().wgt) return false;
    }
    // A list that is nearly full is thinned out before a loaded character has a turn.
    return object_count < object_list_size * 7 / 8 && live_monster_count < monster_list_size * 7 / 8 &&
           !bot.has_forced_figures;
}

void save_and_leave(const soak_table& table, robot& bot) {
    // Loading tidies the pack.
    request(NOTICE_COMBINE, NOTICE_REORDER);
    // Lets the game act on the requests before the state is described. Otherwise the description
    // would show the untidied pack and differ from what a load brings back.
    bot.command(" ");
    const std::string state = should_load_unchanged(bot) ? describe_saved_state() : "";
    try {
        bot.command(std::string{key::control('X')});
    } catch (const sitting_over&) {
        // A macro may have made anything of the key.
        if (!macro_begins_with(key::control('X')) && !player_is_dead) table.lib.write(state_note, state);
        // Passed on so that `play_sitting` can note the savefile. If the key ends nothing, no
        // state is written and play simply goes on.
        throw;
    }
}

[[noreturn]] void play_on(const soak_table& table, robot& bot) {
    // Hangs on the game's seed alone, so all sittings of a game agree: seed 10 is honest, 11 to 14
    // may cheat.
    const bool may_cheat = table.record.seed % games_per_honest_game != 0;
    while (true) {
        // Set again before each pursuit, because the one before may have changed the options.
        if (may_cheat) options.debug_mode = true;
        choose_pursuit(bot.mood, may_cheat).follow(bot);
        if (bot.mood.one_in(pursuits_per_sitting)) save_and_leave(table, bot);
    }
}

}  // namespace

void play_sitting(const soak_table& table) {
    robot bot(table.game, table.screen, table.record);
    bot.traces = table.traces;
    // Declared outside the `try`, so the windows outlast all play. A list does not move its
    // elements as it grows, so their addresses hold.
    std::list<memory_terminal> subwindows;
    open_subwindows(subwindows, bot.mood);
    if (bot.mood.one_in(6)) graphics_mode_in_use = bot.mood.between(1, 2);
    if (bot.mood.one_in(6)) scatter_bones(bot);

    try {
        begin(table, bot);
        play_on(table, bot);
    } catch (const sitting_over&) {
        // Tested first, so that a game which gave up is reported and leaves no savefile note.
        if (table.game.quit_text()) throw fault("the game gave up: %s", *table.game.quit_text());
        table.lib.write(savefile_note, savefile_path);
    }
}

}  // namespace duskmoor

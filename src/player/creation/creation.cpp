/*
 * Leads the player through character creation and sets up the world for the new game. Each attempt
 * wipes the character, then runs three stages: choosing an identity, rolling until accepted, and
 * naming. A stage that returns false sends everything back to the wipe. Quests, starting kit and
 * stores are set up only after all three succeed, so an abandoned attempt leaves none of them
 * behind.
 */
#include "player/creation/creation.h"

#include "base/exits.h"
#include "base/input/keys.h"
#include "base/input/read_key.h"
#include "base/message_log.h"
#include "base/messages.h"
#include "base/option_table.h"
#include "base/options.h"
#include "base/random/chance.h"
#include "base/savefile_path.h"
#include "base/screens/text_browser.h"
#include "base/terminal/text_output.h"
#include "data/artefact.h"
#include "data/monster_race.h"
#include "objects/inventory.h"
#include "objects/recipes.h"
#include "objects/stores/turnover.h"
#include "player/creation/autoroller.h"
#include "player/creation/birth_menu.h"
#include "player/creation/birth_rolls.h"
#include "player/creation/birth_sheet.h"
#include "player/creation/identity.h"
#include "player/creation/point_buy.h"
#include "player/creation/starting_kit.h"
#include "player/hunger.h"
#include "player/patron.h"
#include "player/spells_known.h"
#include "world/cheat_marks.h"
#include "world/game_state.h"
#include "world/quests.h"
#include "world/upward_calls.h"

namespace duskmoor {
namespace {

/// Enough to act in the very first game turn.
constexpr int starting_energy = 1050;

enum class verdict { accept, reroll, start_over };

void wipe_world_knowledge() {
    for (artefact& relic : artefact_table) relic.created = {};
    for (object_kind& kind : object_kind_table) kind.aware = kind.tried = false;
    for (potion_recipe& recipe : potion_recipes) recipe.first_known = recipe.second_known = false;

    // Starts at 1, leaving entry 0 of the table alone.
    for (race_index index = 1; index < monster_race_count; ++index) {
        monster_race& race = monster_race_table[index];
        race.alive = 0;
        race.max_alive = new_game_alive_limit(race);
        race.lore_kills = 0;
    }
}

// Expects the stats to be rolled or bought already. The history must precede the gold, which
// depends on the social class.
void roll_birth_values() {
    roll_birth_hit_points();
    roll_body();
    build_history();
    roll_birth_gold();
    player.patron = random_below(patron_count);
    player.energy = starting_energy;
}

/// Shows the rolled character until the player has made up their mind.
verdict review_roll(bool has_previous_roll) {
    bool shows_flags = false;
    while (true) {
        // Redrawn on every pass, which also recalculates the character after a swap.
        show_birth_sheet(shows_flags ? birth_sheet_page::flags : birth_sheet_page::main);
        put_text_at(format_text("['r' to reroll%s, 'h' for %s, or ESC to accept]",
                                has_previous_roll ? ", 'p' for prev" : "", shows_flags ? "Misc." : "History"),
                    birth_prompt_row, birth_prompt_column);

        const char typed = read_key();
        if (typed == quit_key) quit_program();
        if (typed == start_over_key) return verdict::start_over;
        if (typed == key::escape) return verdict::accept;
        if (typed == ' ' || typed == 'r') return verdict::reroll;

        // Without an earlier roll, 'p' falls through to the bell, as there would be only an empty
        // roll to swap in.
        if (typed == 'p' && has_previous_roll) {
            // Pressing 'p' again brings the newer roll back.
            swap_previous_roll();
        } else if (to_lower(typed) == 'h') {
            shows_flags = !shows_flags;
        } else if (typed == '?') {
            show_help_file();
        } else {
            bell_request();
        }
    }
}

/// False to start over.
bool roll_until_accepted() {
    // Lives outside the loop, so the minima are asked for once and the counts continue over
    // rerolls.
    autoroller roller;
    if (options.use_autoroller) roller.ask_minima();

    // The flag turns true after the first pass, because a further pass is reached only by way of
    // `save_previous_roll`.
    for (bool has_previous_roll = false;; has_previous_roll = true) {
        // The autoroller wins if the point buying option is on as well.
        if (options.use_autoroller) {
            roller.run();
        } else if (options.spend_points) {
            buy_stats_with_points();
        } else {
            roll_birth_stats();
        }
        roll_birth_values();

        const verdict decision = review_roll(has_previous_roll);
        if (decision != verdict::reroll) return decision == verdict::accept;
        // Must happen before the next pass overwrites the character. After a swap, it is the roll
        // on the screen that is kept, and the other is lost.
        save_previous_roll();
    }
}

/// False to start over.
bool name_and_confirm() {
    constexpr int confirmation_column = 10;

    // The name is typed into its field, which only the main page has.
    show_birth_sheet(birth_sheet_page::main);
    prompt_character_name();
    show_line("['Q' to suicide, 'S' to start over, or ESC to continue]", birth_prompt_row,
              confirmation_column);

    const char typed = read_key();
    if (typed == quit_key) quit_program();
    // Any key but the two named letters goes on, not just ESC.
    return typed != start_over_key;
}

void open_stores() {
    for (const store_kind kind : all_store_kinds) {
        // Emptied before it is filled, so that no stock from an earlier game remains.
        reset_store(kind);
        fill_store(kind);
    }
}

}  // namespace

void wipe_character() {
    // Comes first, because the lines below set the fields whose starting value differs from the
    // default.
    player = {};
    // Patrons are drawn from 0 upward, so a zeroed field would already name one.
    player.patron = no_patron;
    player.food = food_full - 1;
    character_history = {};
    clear_inventory();
    wipe_spells_known();
    wipe_world_knowledge();

    // Options live outside `player`, so resetting it does not switch these off.
    for (const option_entry& option : cheat_option_table()) option.value() = false;
    cheat_marks = 0;
    victory_flag = false;
    emergency_save_flag = false;
}

void create_character() {
    // Naming a character settles its savefile, which must not outlast a start over.
    const std::string given_savefile_path = savefile_path;
    // The stages are joined by `&&`, so the first one that fails skips the rest. The next pass
    // restores the path and wipes whatever the attempt had set.
    do {
        savefile_path = given_savefile_path;
        wipe_character();
    } while (!(choose_identity() && roll_until_accepted() && name_and_confirm()));

    // The log runs on from the last character of the same savefile.
    for (const std::string_view divider : {" ", "  ", "====================", "  ", " "})
        message_log_add(divider);

    quest_count = max_quests;
    quest_init_fixed();
    give_starting_kit();
    open_stores();
}

}  // namespace duskmoor

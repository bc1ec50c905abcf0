/*
 * Applies random bodily changes to the character, from reshaped wounds to a new race, by writing
 * to `player` and calling the damage, stat and corruption code. One call of `change_player_form`
 * makes one or two changes, each rolled separately, and a change of race ends it early.
 */
#include "player/polymorph.h"

#include <utility>

#include "base/messages.h"
#include "base/program_state.h"
#include "base/random/chance.h"
#include "magic/effects/boons.h"
#include "magic/player_damage.h"
#include "magic/stat_changes.h"
#include "player/corruptions.h"
#include "player/creation/birth_rolls.h"
#include "player/experience.h"
#include "player/tables/classes.h"
#include "player/tables/races.h"
#include "player/timed_effects.h"
#include "world/grid.h"
#include "world/map_display.h"
#include "world/upward_calls.h"

namespace duskmoor {
namespace {

race_id another_human_race() {
    constexpr race_id humans[] = {race_id::florentian, race_id::gypsy, race_id::nordic, race_id::atlantian};
    // Starting from the present race forces at least one draw. A human draws until the result
    // differs; for other races the first draw will do.
    race_id race = player.race;
    while (race == player.race) race = random_element(humans);
    return race;
}

void change_race() {
    player.race = another_human_race();
    const race_row& race = player_race_row();
    message_show_formatted("You turn into a %s!", race.name);
    load_pref_file(format_text("%s.prf", race.name));
    load_pref_file(format_text("%s-%s.prf", tiles_in_use() ? "graf" : "font", system_name));

    // The factor must be renewed before `settle_experience_level`, which settles the level under
    // the new race's experience needs.
    player.exp_factor = race.exp_factor + player_class_row().exp_factor;
    roll_height_and_weight();

    settle_experience_level();
    request(REDRAW_SIDEBAR, UPDATE_BONUSES);
    // The new level also becomes the highest one, so it does not count as drained.
    player.max_level = player.level;
    run_pending_work();
    grid_redraw(player_position());
}

void wither_all_stats() {
    for (const stat_id stat : all_stats) {
        const int amount = random_between(7, 12);
        lower_stat(stat, amount, one_in(3) ? stat_loss::permanent : stat_loss::restorable);
    }
}

void become_abomination(bool withered_already) {
    message_show("You polymorph into an abomination!");
    if (!withered_already) wither_all_stats();
    if (one_in(6)) {
        message_show("You find living difficult in your present form!");
        // At level 20 this rolls between 1 and 20 dice of 20 sides, so the damage lies between 1
        // and 400.
        damage_player(dice{randint(player.level), player.level}.roll(), "a lethal corruption");
    }
    swap_two_stats();
}

}  // namespace

void reshape_wounds() {
    // One roll serves either outcome: at level 10 it is 10 to 50, used as damage and cut, or as
    // healing with half of it taken off the cut.
    const int amount = dice{player.level, 5}.roll();
    if (one_in(5)) {
        message_show("A new wound was created!");
        damage_player(amount, "a polymorphed wound");
        change_cut_counter(amount);
    } else if (player.is(timed::cut) || player.hp < player.max_hp) {
        message_show("Your wounds are polymorphed into less serious ones.");
        heal_and_lessen_cut(amount, amount / 2);
    }
}

void change_player_form() {
    const int changes = randint(2);
    message_show("You feel a change coming over you...");

    bool withered = false;
    for (int change = 0; change < changes; ++change) {
        // Of the twelve results, 2 reshape wounds, 2 add a corruption, 3 change the race, 1 makes
        // an abomination and 4 swap two stats.
        const int roll = randint(12);
        if (roll <= 2) {
            reshape_wounds();
        } else if (roll <= 4) {
            add_random_corruption();
        } else if (roll <= 7) {
            return change_race();
        } else if (roll == 8) {
            // `std::exchange` passes the old value and sets the flag, so if both changes roll an
            // 8, the stats wither only the first time.
            become_abomination(std::exchange(withered, true));
        } else {
            swap_two_stats();
        }
    }
}

}  // namespace duskmoor

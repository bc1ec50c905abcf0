/*
 * Gives a dead character up to two ways back to life, both of which go through revive_in_town.
 * That function heals the player, clears player_is_dead, sets the town as the next depth and sets
 * leaving_level, so the current level ends and play resumes in town.
 */
#include "game/revival.h"

#include <algorithm>

#include "base/messages.h"
#include "base/options.h"
#include "base/prompts.h"
#include "commands/item_commands.h"
#include "player/hunger.h"
#include "player/timed_effects.h"
#include "player/vitality.h"
#include "world/cheat_marks.h"
#include "world/game_state.h"
#include "world/grid.h"
#include "world/level.h"

namespace duskmoor {
namespace {

void revive_in_town() {
    fill_hit_points_and_mana();
    end_timed(timed::blind, timed::confused, timed::poisoned, timed::terrified, timed::paralyzed,
              timed::hallucinating, timed::stunned, timed::cut);
    change_food_counter(food_satisfied);

    if (player.recall_countdown != 0) {
        message_show_flush("A tension leaves the air around you...");
        player.recall_countdown = 0;
    }

    player_is_dead = false;
    leaving_level = true;
    current_depth = town_depth;
    arrival_mode = arrival::random_spot;
}

/// From the first cheated death on, the character's age counts them.
void cheat_death() {
    // The first cheat finds social_class set, zeroes both fields and leaves age at 1; the second
    // finds it already 0 and makes age 2.
    if (player.social_class != 0) player.age = player.social_class = 0;
    ++player.age;
    cheat_marks |= cheated_death_mark;

    message_show_flush("You invoke debug mode and cheat death.");
    revive_in_town();
    death_cause_text = "Cheating death";
}

void return_by_ritual() {
    constexpr int most_gold_kept = 100;

    message_show_flush("Your ritual saves you from death.");
    revive_in_town();
    // Cleared so that one ritual saves the character once.
    player.ritual_done = false;
    // A purse of 5000 shrinks to 100, while one of 60 is left as it is.
    player.gold = std::min(player.gold, most_gold_kept);
    destroy_all_carried_items();
}

}  // namespace

void try_to_escape_death() {
    if ((options.debug_mode || options.debug_live) && !ask_yes_no("Die? ")) cheat_death();
    if (player.ritual_done) return_by_ritual();
}

}  // namespace duskmoor

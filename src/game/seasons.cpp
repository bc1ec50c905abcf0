/*
 * Brings about the events that depend on game_turn: birthdays, holidays, sunrise and sunset in
 * town, and the turnover of stores. The two public functions compare the turn with exact moments
 * and keep no record of what has been done. They must therefore be called on those very turns, and
 * once on each, or an event is missed or repeated.
 */
#include "game/seasons.h"

#include "base/messages.h"
#include "base/options.h"
#include "base/random/chance.h"
#include "monsters/summon_type.h"
#include "monsters/summoning.h"
#include "objects/creation.h"
#include "objects/stores/turnover.h"
#include "player/calendar.h"
#include "player/pending_work.h"
#include "player/player.h"
#include "world/game_state.h"
#include "world/grid.h"
#include "world/map_memory.h"

namespace duskmoor {
namespace {

// The count of turns within a day starts at sunrise, so noon lies a quarter of the way through and
// midnight three quarters.
constexpr int noon = turns_per_day / 4;
constexpr int midnight = turns_per_day * 3 / 4;
constexpr int turns_between_restocking = 10000;

void give_presents(object_quality quality) {
    create_good_objects_near(player_position(), random_between(2, 3), quality);
}

void send_revellers(summon_type kind) { summon_kind_near(player_position(), current_depth, kind); }

struct holiday {
    int day;
    std::string_view greeting;
    void (*celebrate)();
};

// Days are on the scale of day_of_year(). The lambdas capture nothing, which lets them convert to
// the plain function pointer in the struct.
constexpr holiday holidays[] = {
    {0, "Happy New Year!", [] { give_presents(object_quality::good); }},
    {110, "Happy Wendel Day!", [] { give_presents(object_quality::good); }},
    {152, "When Dis celebrates, the devils come out to play...", [] { send_revellers(summon_type::devil); }},
    {303, "All Hallows Eve and the ghouls come out to play...", [] { send_revellers(summon_type::undead); }},
};

void keep_birthday() {
    // The remainder brings the stored birthday onto the same scale as day_of_year().
    if (day_of_year() != player.birthday % days_per_year) return;
    message_show("Happy Birthday!");
    give_presents(object_quality::great);
    ++player.age;
}

void keep_holiday() {
    // The loop does not stop at a match, so two entries for the same day would both be celebrated.
    for (const holiday& feast : holidays) {
        if (feast.day != day_of_year()) continue;
        message_show(feast.greeting);
        feast.celebrate();
    }
}

/// The buildings stay lit and remembered through the night.
void light_or_darken(grid_cell& cell) {
    if (is_daytime()) {
        cell.set(grid_flag::glowing);
        if (options.view_perma_grids) cell.set(grid_flag::remembered);
    } else if (is_one_of(cell.feature, terrain::nothing, terrain::floor, terrain::hidden_trap)) {
        cell.clear(grid_flag::glowing, grid_flag::remembered);
    }
}

void turn_day_and_night() {
    message_show(is_daytime() ? "The sun has risen." : "The sun has fallen.");
    for (const position at : grids_in(level_bounds())) {
        light_or_darken(cell_at(at));
        // Follows the change of light, because darkening may just have cleared the remembered flag
        // of a grid the player can see.
        remember_seen_grid(at);
    }
    request(UPDATE_MONSTERS, REDRAW_MAP, WINDOW_OVERHEAD);
}

void restock_stores() {
    if (options.debug_xtra) message_show("Updating Shops...");
    turn_over_all_stores();

    // At most one store changes hands in each restocking.
    if (one_in(owner_change_rarity)) {
        if (options.debug_xtra) message_show("Shuffling a Shopkeeper...");
        replace_store_owner(random_element(all_store_kinds));
    }
    if (options.debug_xtra) message_show("Done.");
}

}  // namespace

void keep_feast_days() {
    if (game_turn % turns_per_day == noon) keep_birthday();
    if (game_turn % turns_per_day == midnight) keep_holiday();
}

void change_town_with_time() {
    if (in_town() && game_turn % turns_per_half_day == 0) turn_day_and_night();
    // A restocking turn that passes while the player is in town is skipped, not made up for; the
    // next chance is 10000 turns later.
    if (!in_town() && game_turn % turns_between_restocking == 0) restock_stores();
}

}  // namespace duskmoor

#include "world/generation/generator.h"

#include <optional>
#include <string_view>

#include "base/messages.h"
#include "base/options.h"
#include "base/scoped_value.h"
#include "monsters/monster_list.h"
#include "objects/object_list.h"
#include "player/panel.h"
#include "world/game_state.h"
#include "world/generation/dungeon.h"
#include "world/generation/followers.h"
#include "world/generation/town.h"
#include "world/grid.h"
#include "world/level.h"
#include "world/view.h"

namespace duskmoor {
namespace {

/// After so many retries even a dull level will do.
constexpr int max_boring_retries = 100;

/// The ratings to be exceeded for the feelings from 2 on.
constexpr int feeling_thresholds[] = {100, 80, 60, 40, 30, 20, 10, 0};

/// From each of these depths on, one more feeling counts as boring.
constexpr int choosier_depths[] = {5, 10, 20, 40};

void start_blank_level() {
    // Until the panel has found the player, nothing that is built gets drawn.
    panel_row_min = panel_row_max = panel_col_min = panel_col_max = 0;
    drop_player_light();
    drop_player_view();
    clear_all_grids();
    monster_level = object_level = current_depth;
    level_is_special = false;
    level_rating = 0;
    level_theme = {};
}

int feeling_for_level() {
    if (in_town()) return no_feeling;
    if (level_is_special && !options.preserve_mode) return special_feeling;
    int feeling = dullest_feeling;
    for (int threshold : feeling_thresholds) feeling -= level_rating > threshold;
    return feeling;
}

bool level_is_boring() {
    int first_boring = dullest_feeling;
    for (int depth : choosier_depths) first_boring -= current_depth >= depth;
    return level_feeling >= first_boring;
}

bool watching_generation() {
    return options.debug_room || options.debug_hear || options.debug_peek || options.debug_xtra;
}

/// Builds the level, and tells what is wrong with it, if anything.
std::optional<std::string_view> build_level() {
    start_blank_level();
    std::optional<std::string_view> fault;
    if (in_town()) {
        make_town_level();
    } else {
        fault = make_dungeon_level();
    }
    level_feeling = feeling_for_level();

    if (monster_list_end >= monster_list_size) return "too many monsters";
    if (object_list_top >= object_list_size) return "too many objects";
    return fault;
}

/// Whether the grid still holds the town, the only level with shops.
bool grid_holds_town() {
    for (position at : grids_in(level_bounds())) {
        if (is_shop_entrance(feature_at(at))) return true;
    }
    return false;
}

/// The player can only stay in place when the town follows on the town.
arrival possible_arrival() {
    return arrival_mode == arrival::in_place && !grid_holds_town() ? arrival::random_spot : arrival_mode;
}

}  // namespace

bool try_to_generate_level(bool may_be_boring) {
    const position old_position = player_position();
    level_exists = false;

    std::optional<std::string_view> fault = build_level();
    const bool boring = options.auto_scum && !may_be_boring && level_is_boring();
    if (!fault && !boring) {
        put_followers_near_player();
        level_arrival_turn = game_turn;
        level_exists = true;
        return true;
    }

    if (boring && watching_generation()) fault = "boring level";
    if (fault) message_show_formatted("Generation restarted (%s)", *fault);
    clear_object_list();
    remove_non_allied_monsters();
    set_player_position(old_position);
    return false;
}

void generate_level() {
    const scoped_value this_arrival(arrival_mode, possible_arrival());
    int retries = 0;
    while (!try_to_generate_level(retries >= max_boring_retries)) ++retries;
}

}  // namespace duskmoor

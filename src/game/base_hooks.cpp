/*
 * Fills game_hooks with functions through which the base library asks about the running game. They
 * read the game's state at the moment of each call, so nothing has to be installed again when the
 * player moves or changes.
 */
#include "game/base_hooks.h"

#include "base/game_hooks.h"
#include "files/saving.h"
#include "objects/inventory.h"
#include "player/panel.h"
#include "player/pending_work.h"
#include "player/player.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

std::vector<inscription_handle> worn_inscriptions() {
    std::vector<inscription_handle> handles;
    for (const object& item : worn_items()) {
        // A handle of 0 means no inscription; two items with the same handle yield it twice.
        if (item.inscription != 0) handles.push_back(item.inscription);
    }
    return handles;
}

player_on_screen locate_player() {
    // With the panel starting at row 22, a player in row 25 is 3 rows below its top.
    return {.rows_below_panel_top = player_position().y - panel_row_min,
            .cell = screen_cell_of(player_position())};
}

formula_variables read_formula_variables() {
    return {.player_level = player.level,
            .has_strong_orb = player.is_any(class_id::priest, class_id::high_mage),
            .depth = current_depth,
            .hit_points = player.hp,
            .max_hit_points = player.max_hp,
            .mana = player.mana,
            .max_mana = player.max_mana};
}

}  // namespace

void install_game_hooks() {
    // Replaces the whole structure: a hook not named here falls back to its default.
    game_hooks = {.message_shown = [] { request(WINDOW_MESSAGES); },
                  .worn_inscriptions = worn_inscriptions,
                  .locate_player = locate_player,
                  .read_formula_variables = read_formula_variables,
                  .character_name = [] { return character_name; },
                  .end_for_signal = emergency_save};
}

}  // namespace duskmoor

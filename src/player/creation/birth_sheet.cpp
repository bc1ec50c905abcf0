/*
 * Updates bonuses, hit points and mana before filling the last two, because their maxima must be
 * current, then draws the chosen page above the prompt.
 */
#include "player/creation/birth_sheet.h"

#include "base/terminal/text_output.h"
#include "player/pending_work.h"
#include "player/player.h"
#include "world/upward_calls.h"

namespace duskmoor {

void show_birth_sheet(birth_sheet_page page) {
    request(UPDATE_BONUSES, UPDATE_HIT_POINTS, UPDATE_MANA);
    perform_pending_updates();
    player.hp = player.max_hp;
    player.mana = player.max_mana;

    show_character_sheet(to_int(page));
    clear_rows_below(birth_prompt_row);
}

}  // namespace duskmoor

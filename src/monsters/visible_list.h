#pragma once

namespace duskmoor {

/// Fills the current terminal, a sub-window, with the races that the player perceives now.
void draw_visible_monster_list();

}  // namespace duskmoor

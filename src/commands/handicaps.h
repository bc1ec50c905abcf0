#pragma once

// How the player's condition gets in the way of careful work.

namespace duskmoor {

/// Whether the player is confused, stunned or hallucinating, and so blunders into things.
bool player_is_unsteady();

/// A skill of eye and hand as darkness and a clouded mind leave it: each cuts it to a tenth.
int hampered_skill(int skill);

/// Whether the player picks a lock of this difficulty. Tells how it went.
bool pick_lock(int difficulty);

enum class disarm_outcome { disarmed, failed, set_off };

/// One attempt at a trap of this difficulty.
disarm_outcome attempt_disarming(int difficulty);

}  // namespace duskmoor

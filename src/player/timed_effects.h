#pragma once

// Temporary conditions. Test one with `player.is(timed::blind)`, read it as `player.timed[timed::cut]`.
// Each routine here tells whether the player noticed: the effect began or ended, or a cut or stun
// changed its grade. When so, it has said so and has run the pending work.

#include <string_view>

#include "player/pending_work.h"
#include "player/player.h"

namespace duskmoor {

inline constexpr int timed_effect_limit = 10000;

struct timed_effect {
    std::string_view name;  ///< Completes "You are ...".
    std::string_view start_message;
    std::string_view end_message;
    work_set work;  ///< What its start and its end call for.
};

const timed_effect& timed_effect_table(timed effect);

/// Sets a counter, held to 0..10000.
bool change_timed_counter(timed effect, int value);

/// Adds to a counter, starting the effect if need be.
inline bool extend_timed(timed effect, int turns) {
    return change_timed_counter(effect, player.timed[effect] + turns);
}

/// Takes from a counter, ending the effect when nothing is left.
inline bool shorten_timed(timed effect, int turns) { return extend_timed(effect, -turns); }

/// Ends effects, in the order given: `end_timed(timed::blind, timed::confused)`.
template <typename... More>
bool end_timed(timed effect, More... more) {
    bool noticed = change_timed_counter(effect, 0);
    ((noticed |= change_timed_counter(more, 0)), ...);
    return noticed;
}

enum class cut_grade { none, graze, light, bad, nasty, severe, deep_gash, mortal_wound };
enum class stun_grade { none, stun, heavy_stun, knocked_out };

cut_grade cut_grade_of(int counter);
stun_grade stun_grade_of(int counter);

/// Sets the cut counter. A worse wound may leave a scar; the bloodless are never cut.
bool change_cut_counter(int value);

/// Sets the stun counter. A worse stun may harm the mind.
bool change_stun_counter(int value);

/// Follows up a change of condition that the player has been told of: interrupts the player if
/// `disturb_state` is on, and has `work` done at once.
void notice_new_condition(const work_set& work);

}  // namespace duskmoor

#pragma once

// What a row of a table of spells, devices or activations does.

#include <variant>

#include "base/position.h"

namespace duskmoor {

/// What an effect tells the command that caused it.
enum class effect_result {
    cancelled,  ///< The player left its prompt, and nothing happened.
    unnoticed,
    noticed,
};

constexpr effect_result noticed_if(bool noticed) {
    return noticed ? effect_result::noticed : effect_result::unnoticed;
}

/// For a routine whose answer is whether the player went through with its prompt.
constexpr effect_result cancelled_unless(bool done) {
    return done ? effect_result::noticed : effect_result::cancelled;
}

/// An effect, made from a function or a lambda without captures. One that takes a direction is aimed.
/// It returns an `effect_result`, or whether it was noticed, or nothing if it always is:
///
///     constexpr magic_effect effects[] = {sense_traps, aim_sleep_bolt, ball<effect_type::fire, 72, 2>,
///                                         [] { teleport_player_by_distance(5 * player.level); }};
class magic_effect {
public:
    template <typename Routine>
    requires requires(Routine routine) { +routine; }
    constexpr magic_effect(Routine routine) : routine_(+routine) {}

    bool is_aimed() const;

    /// Causes the effect, first asking for a direction if it is aimed.
    effect_result cause() const;

    /// Causes the effect in a direction that has been asked for already; one that is not aimed ignores it.
    effect_result cause(direction way) const;

private:
    std::variant<void (*)(), bool (*)(), effect_result (*)(), void (*)(direction), bool (*)(direction),
                 effect_result (*)(direction)>
        routine_;
};

}  // namespace duskmoor

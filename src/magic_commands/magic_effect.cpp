/*
 * Runs a stored effect whichever of six function shapes it has. cause() asks for a direction only
 * if the routine takes one, then cause(way) calls the routine through std::visit, and result_of
 * turns its answer into an effect_result.
 */
#include "magic_commands/magic_effect.h"

#include <type_traits>

#include "player/targeting.h"

namespace duskmoor {
namespace {

template <typename Result, typename... Aim>
effect_result result_of(Result (*routine)(Aim...), Aim... aim) {
    if constexpr (std::is_void_v<Result>) {
        routine(aim...);
        return effect_result::noticed;
    } else if constexpr (std::is_same_v<Result, bool>) {
        return noticed_if(routine(aim...));
    } else {
        return routine(aim...);
    }
}

template <typename Routine>
constexpr bool takes_direction = std::is_invocable_v<Routine, direction>;

}  // namespace

bool magic_effect::is_aimed() const {
    return std::visit([](auto routine) { return takes_direction<decltype(routine)>; }, routine_);
}

effect_result magic_effect::cause() const {
    const std::optional<direction> way = is_aimed() ? ask_aim_direction() : direction::none;
    // An empty way means that no direction was given, so the routine is never called. An effect
    // that is not aimed gets direction::none and skips the prompt.
    return way ? cause(*way) : effect_result::cancelled;
}

effect_result magic_effect::cause(direction way) const {
    const auto call = [way](auto routine) {
        if constexpr (takes_direction<decltype(routine)>) {
            return result_of(routine, way);
        } else {
            return result_of(routine);
        }
    };
    return std::visit(call, routine_);
}

}  // namespace duskmoor

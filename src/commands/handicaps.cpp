/*
 * Settles lock picking and trap disarming from the player's disarming skill, cut down by darkness,
 * confusion and hallucination. Both roll through overcomes, and a failed disarming rolls once more
 * to see whether the trap goes off.
 */
#include "commands/handicaps.h"

#include <algorithm>

#include "base/failure_message.h"
#include "base/messages.h"
#include "base/random/chance.h"
#include "player/player.h"
#include "world/view.h"

namespace duskmoor {
namespace {

constexpr int least_chance = 2;

/// With no more skill than this, every failure sets the trap off.
constexpr int clumsy_skill = 5;

bool overcomes(int difficulty) {
    // Skill 60 cut to 6 against difficulty 12 gives -6, which is raised to a 2% chance.
    return percent_chance(std::max(hampered_skill(player.skill_disarm) - difficulty, least_chance));
}

}  // namespace

bool player_is_unsteady() { return player.is_any(timed::confused, timed::stunned, timed::hallucinating); }

int hampered_skill(int skill) {
    // The two cuts multiply and round down: 80 becomes 8 in the dark and 0 if the player is
    // confused too.
    if (player_unlit()) skill /= 10;
    if (player.is_any(timed::confused, timed::hallucinating)) skill /= 10;
    return skill;
}

bool pick_lock(int difficulty) {
    if (overcomes(difficulty)) {
        message_show("You have picked the lock.");
        return true;
    }
    message_show_failure("You failed to pick the lock.");
    return false;
}

disarm_outcome attempt_disarming(int difficulty) {
    if (overcomes(difficulty)) return disarm_outcome::disarmed;

    const int skill = hampered_skill(player.skill_disarm);
    // The first test also keeps randint from a bound of zero. With skill 20, a draw above 5 fails
    // harmlessly and a lower one springs the trap.
    return skill > clumsy_skill && randint(skill) > clumsy_skill ? disarm_outcome::failed
                                                                 : disarm_outcome::set_off;
}

}  // namespace duskmoor

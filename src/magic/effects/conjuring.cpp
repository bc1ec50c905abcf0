/*
 * Calls monsters to the player's side, either as allies or as enemies. The plain summons report
 * whether anything came and leave most messages to the caller. The three conjurations fill in a
 * `conjuration` and hand it to `conjure`, which rolls for hostility and shows the messages.
 */
#include "magic/effects/conjuring.h"

#include "base/messages.h"
#include "base/random/chance.h"
#include "monsters/summoning.h"
#include "player/player.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

// Both outcomes are described in advance. `brings_band` counts only for servants, and the omen is
// shown whichever side the arrivals take.
struct conjuration {
    summon_type enemy;
    summon_type servant;
    bool brings_band;
    std::string_view omen;
    std::string_view defiance;
    std::string_view submission;
};

void conjure(const conjuration& rite) {
    // Conjured creatures come at one and a half times the player's level, rounded down: level 25
    // asks for 37. The other summons use the plain level.
    const int level = player.level * 3 / 2;
    const bool hostile = one_in(3);
    const bool came = hostile
                          ? summon_kind_near(player_position(), level, rite.enemy)
                          : summon_allied_kind_near(player_position(), level, rite.servant, rite.brings_band);
    // Without an arrival nothing is shown, not even the omen.
    if (!came) return;
    message_show(rite.omen);
    message_show(hostile ? rite.defiance : rite.submission);
}

}  // namespace

bool summon_servant(summon_type kind) {
    return summon_allied_kind_near(player_position(), player.level, kind, false);
}

bool summon_servant_band(summon_type kind) {
    return summon_allied_kind_near(player_position(), player.level, kind, true);
}

bool summon_ally_or_angry(summon_type kind, int threshold, int range, std::string_view angry_message) {
    // The chance of anger is `threshold` out of `range`: 3 and 10 give 3 in 10. A `threshold` of 0
    // is never angry, and one equal to `range` always is.
    if (randint(range) > threshold) return summon_servant(kind);
    if (!summon_kind_near(player_position(), player.level, kind)) return false;
    message_show(angry_message);
    return true;
}

void conjure_elemental() {
    conjure({.enemy = summon_type::elemental,
             .servant = summon_type::elemental,
             .brings_band = player.level == player_level_limit,
             .omen = "An elemental materializes...",
             .defiance = "You fail to control it!",
             .submission = "It seems obedient to you."});
}

void conjure_demon() {
    conjure({.enemy = summon_type::demon,
             .servant = summon_type::demon,
             .brings_band = player.level == player_level_limit,
             .omen = "The area fills with a stench of sulphur and brimstone.",
             .defiance = "'NON SERVIAM! Wretch! I shall feast on thy mortal soul!'",
             .submission = "'What is thy bidding... Master?'"});
}

void conjure_undead() {
    const bool wakes_the_mighty = player.level >= 48;
    // From level 25 a band is rolled for at 1 in 3, before hostility is known. As 2 in 3
    // conjurations are friendly, 2 in 9 ask for an allied band. From level 48 the enemy and
    // servant kinds differ.
    conjure({.enemy = wakes_the_mighty ? summon_type::high_undead : summon_type::undead,
             .servant = wakes_the_mighty ? summon_type::high_undead_no_uniques : summon_type::undead,
             .brings_band = player.level >= 25 && one_in(3),
             .omen = "Cold winds begin to blow around you, carrying with them the stench of decay...",
             .defiance = "'The dead arise... to punish you for disturbing them!'",
             .submission = "Ancient, long-dead forms arise from the ground to serve you!"});
}

}  // namespace duskmoor

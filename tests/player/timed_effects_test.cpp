/*
 * Starts, lengthens, shortens and ends timed effects and changes the food counter, then checks the
 * return values, the messages and what the effects do to the player. Counters are held within a
 * range, and a return of true means that the change was noticed. Cuts, stuns and food are also
 * graded, so crossing from one grade to another matters as well as beginning and ending.
 */
#include "player/timed_effects.h"

#include "base/options.h"
#include "player/hunger.h"
#include "support/character_fixture.h"
#include "world/activity.h"

namespace duskmoor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

TEST_F(Character, EffectIsNoticedOnlyWhenItBeginsOrEnds) {
    options.disturb_state = true;
    // A pending rest shows whether the new effect disturbs the player, which sets the count to
    // zero.
    rest_counter = 9;
    EXPECT_TRUE(extend_timed(timed::hastened, 5));
    EXPECT_EQ(player.speed, 120);
    EXPECT_EQ(rest_counter, 0);

    EXPECT_FALSE(extend_timed(timed::hastened, 20000));
    // 5 + 20000 is cut to the limit of 10000, so taking away 10001 reaches zero and ends the
    // effect.
    EXPECT_EQ(player.timed[timed::hastened], 10000);
    EXPECT_TRUE(shorten_timed(timed::hastened, 10001));
    // Both effects are already over, so there is nothing to notice and no message is added.
    EXPECT_FALSE(end_timed(timed::hastened, timed::blind));
    EXPECT_EQ(player.speed, 110);
    EXPECT_THAT(messages(), ElementsAre("You feel time slowing down!", "You regain normal speed"));
}

TEST_F(Character, UnknownEffectIsRefused) {
    // The first value past the last effect must be turned away before it is used as an index.
    EXPECT_FALSE(change_timed_counter(static_cast<timed>(timed_effect_count), 5));
    EXPECT_EQ(last_message(), "Trying to access an unknown timed effect");
}

TEST_F(Character, HealingCutChangesGradeInSilence) {
    player.corruptions = corruption::sturdy_body;
    player.level = 50;  // Charisma is sustained, so there is no scar.
    // The bonuses must be worked out afresh before the wound for the body's protection to count.
    recalculate();

    EXPECT_TRUE(change_timed_counter(timed::cut, 1001));
    EXPECT_TRUE(change_timed_counter(timed::cut, 25));
    EXPECT_THAT(screen_row(21), StartsWith("Light cut"));
    // 25 and 11 lie in the same grade, so this change is not noticed. The fall from 1001 to 25
    // was, but it gave no message.
    EXPECT_FALSE(change_timed_counter(timed::cut, 11));
    EXPECT_TRUE(end_timed(timed::cut));
    EXPECT_THAT(messages(),
                ElementsAre("You have been given a mortal wound.", "You are no longer bleeding."));
}

TEST_F(Character, TheWorstWoundsAlwaysDoLastingHarm) {
    change_timed_counter(timed::cut, 1001);
    change_timed_counter(timed::stunned, 1001);
    EXPECT_THAT(messages(),
                testing::IsSupersetOf({"You have been horribly scarred.", "You have been knocked out.",
                                       "A vicious blow hits your head."}));
    // The stun takes 20 from the usual damage bonus of 3.
    EXPECT_EQ(player.to_d, 3 - 20);
}

TEST_F(Character, TheBloodlessAreNotCut) {
    for (race_id race : {race_id::skeleton, race_id::spectre, race_id::mummy, race_id::elder_guardian}) {
        become(race, class_id::warrior, 12);
        EXPECT_FALSE(extend_timed(timed::cut, 50));
        EXPECT_FALSE(player.is(timed::cut));
    }
    // The character is still the last race of the loop, the elder guardian, which cannot be
    // stunned either.
    EXPECT_FALSE(extend_timed(timed::stunned, 50));
    EXPECT_THAT(messages(), IsEmpty());

    // A mummy is spared only from level 12, so at level 11 the same cut takes hold.
    become(race_id::mummy, class_id::warrior, 11);
    EXPECT_TRUE(extend_timed(timed::cut, 50));
    EXPECT_THAT(messages(), Contains("You have been given a bad cut."));
}

TEST_F(Character, FoodIsAnnouncedByLevelAndDirection) {
    // Six changes give five messages, since 1999 and 1500 share a level. Going up from -5, which
    // is raised to zero, the wording turns to "still". 30000 is cut to 20000.
    for (int food : {1999, 1500, -5, 500, 1000, 30000}) change_food_counter(food);
    EXPECT_THAT(messages(),
                ElementsAre("You are getting hungry.", "You are getting faint from hunger!",
                            "You are still weak.", "You are still hungry.", "You have gorged yourself!"));
    EXPECT_EQ(player.food, 20000);
    // Being gorged slows the normal speed of 110 by 10.
    EXPECT_EQ(player.speed, 100);
    EXPECT_THAT(screen_row(23), StartsWith("Gorged"));
}

}  // namespace
}  // namespace duskmoor

/*
 * Forces patron rewards by their code and reads the outcome from the message log, the floor under
 * the player and the player's own state. A call without a code leaves the choice to the patron,
 * while one with a code goes straight to that reward. The character here serves Abaddon, whose
 * name appears in the expected texts.
 */
#include "player/patron.h"

#include <gmock/gmock.h>

#include "objects/creation.h"
#include "objects/object_list.h"
#include "player/tables/patrons.h"
#include "support/dungeon_fixture.h"
#include "world/game_state.h"

namespace duskmoor {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class Patron : public Dungeon {
protected:
    Patron() {
        use_shipped_data();
        player.exp_factor = 100;
        // Any key that is asked for is answered with Escape, so a prompt cannot hold up a test.
        terminal.next_key = [] { return '\x1b'; };
    }

    static void force(patron_reward reward) { grant_patron_reward(to_int(reward)); }
};

TEST_F(Patron, ActsOfItsOwnAccordOnceUntilTheWorldMovesOn) {
    grant_patron_reward();
    const auto first = messages();
    EXPECT_THAT(first, Contains(HasSubstr("Abaddon")));
    // The second call in the same turn must add nothing, so the whole log is compared and not just
    // its last line.
    grant_patron_reward();
    EXPECT_EQ(messages(), first);

    // Forced rewards are not held back by the once-only rule, and thirty equal messages fold into
    // one line with a count.
    for (int i = 0; i < 30; ++i) force(patron_reward::indifference);
    EXPECT_EQ(last_message(), "Abaddon ignores you. <30x>");
    grant_patron_reward(30);
    EXPECT_THAT(last_message(), StartsWith("'Uh... uh... the answer's "));
}

TEST_F(Patron, EveryRewardOfEveryPatronExists) {
    // Patrons share rewards, and the set keeps one of each, so the count is of distinct rewards.
    flag_set<patron_reward, 2> rewards;
    for (int patron = 0; patron < patron_count; ++patron) {
        for (const patron_reward reward : patron_table(patron).rewards) rewards.set(reward);
    }
    EXPECT_EQ(rewards.count(), 31);

    // A new form has the code that stands for the patron's own choice.
    rewards.clear(patron_reward::new_form);
    for (const patron_reward reward : rewards) {
        // Some rewards wound, so hit points are refilled to keep the harm of one from adding to
        // the next.
        player.hp = player.max_hp;
        force(reward);
        EXPECT_THAT(last_message(), Not(StartsWith("'Uh..."))) << to_int(reward);
    }
}

TEST_F(Patron, ABeginnersBladeIsAChaoticDagger) {
    force(patron_reward::chaos_blade);
    const object* blade = objects_at(player_position()).first();
    ASSERT_TRUE(blade);
    EXPECT_TRUE(blade->is(sword::dagger) && blade->is(ego_id::chaotic));
    EXPECT_EQ(blade->to_h, 4);
    EXPECT_EQ(blade->to_d, 4);
    EXPECT_TRUE(blade->extra_flags.any());
}

TEST_F(Patron, PunishmentsRuinAndKill) {
    // The reference is held across the reward, so the checks below also show that the weapon is
    // ruined in place and not replaced by another object.
    const object& dagger = equip(make_object(sword::dagger), slot::weapon);
    force(patron_reward::cursed_weapon);
    EXPECT_TRUE(dagger.is(ego_id::ruined_weapon) && dagger.is_cursed());
    EXPECT_EQ(dagger.damage(), dice{});
    EXPECT_LE(dagger.to_d, -2);

    force(patron_reward::ruined_stats);
    for (const stat_id stat : all_stats) EXPECT_LT(player.stat_max[stat], 12);

    // With 3 hit points left the blow is sure to kill, and the cause of death must name the
    // patron.
    player.hp = 3;
    force(patron_reward::disintegration);
    EXPECT_TRUE(player_is_dead);
    EXPECT_EQ(death_cause_text, "the Wrath of Abaddon");
}

}  // namespace
}  // namespace duskmoor

/*
 * Wounds and kills monsters through damage_monster and checks what follows: messages, fear,
 * experience, loot, quests, curses and rewards. The fixture places victims near the player, and
 * slay deals a blow large enough to kill at once. Results show in global state, such as the object
 * list, the quest table, the message log and each race's lore. Several tests therefore reset or
 * replace part of that state between kills.
 */
#include "player/monster_damage.h"

#include "base/message_log.h"
#include "base/scoped_value.h"
#include "objects/creation.h"
#include "objects/object_list.h"
#include "support/dungeon_fixture.h"
#include "world/game_state.h"
#include "world/quests.h"

namespace duskmoor {
namespace {

class MonsterDamage : public Dungeon {
protected:
    MonsterDamage() {
        player.exp_factor = 100000;  // Keeps new levels out of the way.
        // The tests that put loot on the floor or into a monster's hands make objects of this
        // kind.
        define_kind(sword::misrule, "Sword", "A:1/1");
    }

    position beside_player() const { return player_position() + position{0, 2}; }

    // The note, when given, replaces the usual ending of the death message, as the shrivelling
    // zombie shows.
    void slay(char letter, std::string_view note = {}) {
        ASSERT_TRUE(damage_monster(place_monster(letter, beside_player()), 1000, note).died);
    }
};

TEST_F(MonsterDamage, MonsterLivesAtZeroAndDiesBelow) {
    monster& victim = place_monster('a', beside_player());
    victim.sleep = 50;
    // The victim has 100 hit points, so this leaves it at exactly 0, alive but awake. One more
    // point brings it below zero.
    EXPECT_FALSE(damage_monster(victim, 100).died);
    EXPECT_EQ(victim.sleep, 0);
    EXPECT_TRUE(damage_monster(victim, 1).died);
    EXPECT_EQ(last_message(), "You have slain the beast.");
    EXPECT_EQ(live_monster_count, 0);

    define_race('z', "zombie", "F:UNDEAD");
    slay('z');
    EXPECT_EQ(last_message(), "You have destroyed the zombie.");
    slay('z', " shrivels away!");
    EXPECT_EQ(last_message(), "The zombie shrivels away!");

    const monster_race& unseen = define_race('G', "shade", "F:INVISIBLE | COLD_BLOOD");
    slay('G');
    EXPECT_EQ(last_message(), "You have killed it.");
    // A kill the player can't see is reported as "it" and isn't counted in the lore.
    EXPECT_EQ(unseen.lore_kills, 0);
}

TEST_F(MonsterDamage, KillsTeachLessAndLess) {
    monster_race& race = define_race('a', "ant", "W:10:1:0:30");
    player.max_level = 10;
    // The first kill pays three times the base of 30, the next two pay double, and from the
    // twentieth on only half is left.
    for (const auto& [earlier_kills, gain] :
         {std::pair{0, 90}, {1, 60}, {2, 60}, {3, 30}, {18, 30}, {19, 15}}) {
        race.lore_kills = earlier_kills;
        player.exp = player.max_exp = 0;
        slay('a');
        EXPECT_EQ(player.exp, gain) << earlier_kills;
    }
    // The first kill is worth 3000 / 33, which is 90 with 30 left over. The later ones divide
    // evenly, so this fraction is still waiting after the loop.
    EXPECT_EQ(player.exp_frac, 30 * 65536 / 33);

    race.lore_kills = player.exp = 0;
    slay('a');
    // The fresh first kill adds another 30 / 33 to the fraction kept from before. Together they
    // pass one whole point, which makes 91 instead of 90.
    EXPECT_EQ(player.exp, 91);
}

TEST_F(MonsterDamage, UniqueStaysDeadUnlessRebornAndThenPaysOnce) {
    const monster_race& mortal = define_race('U', "Minos", "F:UNIQUE");
    slay('U');
    EXPECT_EQ(mortal.max_alive, 0);

    const monster_race& reborn = define_race('R', "Vanni", "W:10:1:0:3\nF:UNIQUE | REBORN");
    slay('R');
    const int exp = player.exp;
    slay('R');
    // The reborn unique may appear again, and its second death counts in the lore but pays no
    // experience.
    EXPECT_EQ(reborn.max_alive, 1);
    EXPECT_EQ(reborn.lore_kills, 2);
    EXPECT_EQ(player.exp, exp);
}

TEST_F(MonsterDamage, BadWoundsFrightenAndPainEndsFear) {
    monster& victim = place_monster('a', beside_player());
    const auto frights_in_1000 = [&](int hp, int damage) {
        int frights = 0;
        // Hit points and fear are set back for each trial, since a hurt or frightened victim would
        // change the odds of the next one.
        for (int trial = 0; trial < 1000; ++trial) {
            victim.hp = hp;
            victim.fear = 0;
            frights += damage_monster(victim, damage).frightened;
        }
        return frights;
    };
    // With 60 of 100 left after a hit of 40, the wound is neither deep nor large enough to
    // frighten.
    EXPECT_EQ(frights_in_1000(100, 40), 0);
    // Only 5% of the hit points are left, which frightens about half the time. In the next case
    // the hit equals what remains, 50 against 50, and the chance is about 80%.
    EXPECT_NEAR(frights_in_1000(6, 1), 500, 50);
    EXPECT_NEAR(frights_in_1000(100, 50), 800, 50);

    victim.hp = 100;
    victim.fear = 1;
    damage_monster(victim, 1);
    EXPECT_EQ(victim.fear, 0);

    // The same victim now ignores even a hit that leaves it with 5 of 100.
    race_of(victim).flags.set(race_flag::NO_FEAR);
    EXPECT_EQ(frights_in_1000(100, 95), 0);
}

TEST_F(MonsterDamage, CloneDropsOnlyWhatItCarries) {
    const monster_race& race = define_race('a', "ant", "F:DROP_2D2 | ONLY_ITEM");
    monster& clone = place_monster('a', beside_player());
    // The mark suppresses the random drop of 2 to 4 items, so only the carried sword reaches the
    // floor and the lore learns nothing about drops.
    clone.learned_defences.set(learned_defence::clone_mark);
    add_object_to_monster(make_object(sword::misrule), index_of(clone));
    damage_monster(clone, 1000);
    EXPECT_EQ(object_count, 1);
    EXPECT_EQ(objects_at(beside_player()).size(), 1);
    EXPECT_EQ(race.lore_drop_item, 0);

    slay('a');
    EXPECT_THAT(race.lore_drop_item, testing::AnyOf(2, 3, 4));
    EXPECT_EQ(race.lore_drop_gold, 0);
}

TEST_F(MonsterDamage, NamedMonstersLeaveTheirOwnLoot) {
    use_shipped_data();
    define_race('c', "Creeping silver coins", "G:$:w\nF:DROP_4D2 | ONLY_GOLD");
    slay('c');
    ASSERT_GT(object_count, 0);
    for (const object& coins : live_objects()) EXPECT_EQ(coins.kind, 485);
    // The forced type is global and must be put back after the drop, or later gold would be of the
    // same kind.
    EXPECT_EQ(forced_coin_type, coin_type::by_depth);

    // Empties the list so that the loot below takes positions 1 to 3 in order of creation.
    clear_object_list();
    define_race('V', "Vorthane, the Blade");
    define_race('L', "Lucifer", "F:DROP_CHOSEN");
    slay('V');
    slay('L');
    ASSERT_EQ(object_count, 3);
    EXPECT_TRUE(object_list[1].is_random_artefact() && object_list[1].is_cursed());
    EXPECT_TRUE(object_list[2].is(artefact_id::lucifers_sceptre));
    EXPECT_TRUE(object_list[3].is(artefact_id::lucifers_crown));
}

TEST_F(MonsterDamage, QuestsEndInAStairwayAndTheLastInVictory) {
    const monster_race& first = define_race('a', "warden", "F:GUARDIAN");
    const monster_race& last = define_race('b', "king", "F:ALWAYS_GUARD");
    quest_count = 2;
    // The first quest asks for two kills, so the first death leaves no stairway. The second quest
    // is the last, and ending it brings victory instead of a way down.
    quest_table = {{quest{30, index_of(first), 0, 2}, quest{31, index_of(last), 0, 1}}};
    const auto stairways = [] {
        int count = 0;
        for (position grid : grids_in(level_interior())) count += feature_at(grid) == terrain::down_stairs;
        return count;
    };

    current_depth = 30;
    slay('a');
    EXPECT_EQ(stairways(), 0);
    slay('a');
    EXPECT_EQ(stairways(), 1);
    EXPECT_EQ(first.lore_drop_item, 2);
    EXPECT_FALSE(depth_has_quest(30));
    EXPECT_FALSE(victory_flag);

    current_depth = 31;
    // Draws the level anew, which removes the stairway of the first quest before the count below.
    draw_hall(22, 66);
    slay('b');
    EXPECT_TRUE(victory_flag);
    EXPECT_EQ(stairways(), 0);
}

TEST_F(MonsterDamage, MagicalStairwaySparesTheGuardiansLoot) {
    monster_race& guardian = define_race('a', "warden");
    const auto floor_items = [] {
        int count = 0;
        for (const object& item : live_objects()) count += item.number;
        return count;
    };
    // Something already lies under the guardian, and in the corridor beside it as well.
    const std::vector<std::string> levels[] = {
        {"#######", "#.....#", "#.@a..#", "#.....#", "#######"},
        {"##########", "#||||||||#", "#a12....@#", "#||||||||#", "##########"},
    };
    for (const auto& level : levels) {
        draw_level(level);
        // Set for each level, so that the second doesn't depend on what the first kill left of the
        // flags.
        guardian.flags.set(race_flag::GUARDIAN);
        // The second entry keeps the first from being the last quest, which would end in victory
        // without a stairway. Both values return to their old state at the end of each pass.
        const scoped_value quests(quest_table,
                                  {{quest{1, index_of(guardian), 0, 1}, quest{2, index_of(guardian), 0, 1}}});
        const scoped_value quests_in_play(quest_count, 2);
        int items_before = 0;
        for (char symbol : {'a', '1', '2'}) {
            // The first level has only the grid under the guardian, while the corridor also has
            // the spots 1 and 2.
            if (level[2].find(symbol) == std::string::npos) continue;
            put_on_floor(make_object(sword::misrule), spot(symbol));
            ++items_before;
        }

        ASSERT_TRUE(damage_monster(monster_at('a'), 1000).died);
        // The guardian adds 2 items to those already there, 1 + 2 or 3 + 2. A smaller count would
        // mean that the stairway destroyed some.
        EXPECT_EQ(floor_items(), items_before + 2) << level[2];
        int stairways = 0;
        for (position grid : grids_in(level_interior())) {
            if (feature_at(grid) != terrain::down_stairs) continue;
            ++stairways;
            EXPECT_TRUE(objects_at(grid).empty());
        }
        EXPECT_EQ(stairways, 1) << level[2];
    }
}

TEST_F(MonsterDamage, LuciferAvengesHisAngelsOnlyInTheDepths) {
    const monster_race& angel = define_race('A', "angel", "F:FALLEN_ANGEL");
    const auto curses_at = [&](int depth) {
        current_depth = depth;
        int curses = 0;
        for (int kill = 0; kill < 40; ++kill) {
            remove_non_allied_monsters();
            // Marks where this kill begins in the log. The scan below runs from the newest message
            // back to the mark, so curses from earlier kills aren't counted twice.
            message_log_add("Next.");
            slay('A');
            for (int age = 0; message_log_text(age) != "Next."; ++age)
                curses += message_log_text(age) == "Lucifer puts a terrible curse on you!";
        }
        return curses;
    };
    EXPECT_EQ(curses_at(27), 0);
    EXPECT_GT(curses_at(28), 0);
    // Two runs of 40 kills, one at each depth.
    EXPECT_EQ(angel.lore_kills, 80);
}

TEST_F(MonsterDamage, PatronActsOnlyWhenTheVictimIsGone) {
    use_shipped_data();
    const monster_race& race = define_race('a', "ant", "W:1:0:0:5");
    // Undoes the huge factor of the fixture, because this test needs the kill to raise the level
    // and so call for a reward.
    player.exp_factor = 100;
    player.corruptions.set(corruption::infernal_patron);
    terminal.next_key = [] { return '\x1b'; };

    // The patron's speech overflows the message line, and so stops for a look at the level.
    terminal.dismisses_more = false;
    bool patron_met_the_victim = false;
    // Runs whenever the terminal waits for a key. The flag keeps any moment at which the reward
    // was already given while the victim still counted as alive, so a later correct state can't
    // hide it.
    terminal.on_wait = [&] { patron_met_the_victim |= patron_reward_given && race.alive > 0; };
    slay('a');

    EXPECT_TRUE(patron_reward_given);
    EXPECT_FALSE(patron_met_the_victim);
    EXPECT_EQ(race.lore_kills, 1);
}

}  // namespace
}  // namespace duskmoor

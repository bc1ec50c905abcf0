/*
 * Checks how monsters spend their turns: who gets to act, when sleep and ailments end, where a
 * monster steps, and what it does to doors, terrain, items and other monsters on the way. Two
 * tests run a full pass over the level with `run_monster_turns`, where energy decides. Most others
 * call `act` or `act_until`, which give one chosen monster its turn directly while the rest stand
 * still. Levels are drawn as text whose letters place the monsters, so a race has to be defined
 * before the level is drawn.
 */
#include "monsters/turn/monster_turn.h"

#include "base/options.h"
#include "base/text/format.h"
#include "monsters/turn/directions.h"
#include "player/pending_work.h"
#include "support/objects_fixture.h"
#include "world/game_state.h"
#include "world/sound_flow.h"
#include "world/tracking.h"

namespace duskmoor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class MonsterTurn : public Objects {
protected:
    // Goes around the energy check. The monster is looked up by its letter on each turn, so it is
    // found wherever it has moved.
    void act(char letter, int turns = 1) {
        for (int turn = 0; turn < turns; ++turn) take_monster_turn(monster_at(letter));
    }

    /// Gives a monster turns until something has come about; false if it never does.
    template <typename Condition>
    bool act_until(char letter, Condition done) {
        // The condition is tested before each turn, so the monster does not move on once it holds.
        // A test that expects false uses up all 500 turns.
        for (int turn = 0; turn < 500 && !done(); ++turn) act(letter);
        return done();
    }

    /// A passage in which `a`, of a race with these lines, finds `obstacle` in its way to the player.
    monster_race& face(terrain obstacle, std::string_view lines) {
        monster_race& race = define_race('a', "ape", lines);
        draw_level({"|||||||",  //
                    "|a1..@|",  //
                    "|||||||"});
        // Drawn as a marked spot and changed afterwards, so that the same picture serves for any
        // kind of terrain.
        cell_at(spot('1')).feature = obstacle;
        return race;
    }

    // True only while the ape stands on the spot itself. This works with `act_until`, which looks
    // after each single turn.
    bool has_passed() { return monster_at('a').at() == spot('1'); }
};

TEST_F(MonsterTurn, EnergyDecidesWhoActs) {
    // Notices the player only within 2 squares, and stands farther away than that.
    define_race('b', "blind beast", "I:110:1:100d1:2:0:0");
    draw_level({"###########",  //
                "#a......@.#",  //
                "#.........#",  //
                "#a.......c#",  //
                "###########",  //
                "#b........#",  //
                "###########"});
    monster_at('a', 0).energy = 989;
    monster_at('a', 1).energy = monster_at('b').energy = monster_at('c').energy = 990;
    monster_at('c').move_flags.set(move_flag::skip_pass);
    monster_at('c').allegiance = monster_allegiance::tamed;
    run_monster_turns();

    // A turn takes 1000. With 10 gained in the pass, 989 falls one short, while 990 makes 1000 and
    // has 100 left to pay: 900.
    EXPECT_EQ(monster_at('a', 0).energy, 999);
    EXPECT_EQ(monster_at('a', 0).x, 1);
    EXPECT_EQ(monster_at('a', 1).energy, 900);
    EXPECT_EQ(monster_at('a', 1).x, 2);
    EXPECT_EQ(monster_at('b').energy, 900) << "it pays although it senses nobody";
    EXPECT_EQ(monster_at('b').x, 1);
    // The skipped monster neither gains nor pays, and the flag is used up. As a tamed monster it
    // is still counted below.
    EXPECT_EQ(monster_at('c').energy, 990);
    EXPECT_FALSE(monster_at('c').move_flags.has(move_flag::skip_pass));
    EXPECT_EQ(pet_count, 1);
    EXPECT_EQ(acting_monster_index, 0);
}

TEST_F(MonsterTurn, PassEndsWithThePlayersDeath) {
    const monster_race& killer = define_race('k', "killer", "W:90:1:0:1 \n B:GAZE:HURT:200d1");
    draw_level({"######", "#a.@k#", "######"});
    monster_at('a').energy = monster_at('k').energy = 990;
    // The recall window shows the killer, whose lore changes with the death. The window flags are
    // cleared first, so that the flag found at the end must come from this pass.
    recall_race = index_of(killer);
    player.window_flags = {};
    type("n");  // No screen dump.
    run_monster_turns();

    ASSERT_TRUE(player_is_dead);
    EXPECT_EQ(killer.lore_deaths, 1);
    // Not even the 10 for the pass has been added, because the pass broke off before it came to
    // this monster.
    EXPECT_EQ(monster_at('a').energy, 990);
    EXPECT_TRUE(player.window_flags.has(WINDOW_MONSTER_RECALL));
}

TEST_F(MonsterTurn, NoiseWearsSleepDown) {
    draw_level({"#######", "#a...@#", "#######"});
    monster& sleeper = monster_at('a');
    sleeper.sleep = 50;
    player.skill_stealth = 30;
    act('a', 20);
    // Twenty turns next to a very quiet player do not wear its sleep down at all.
    EXPECT_EQ(sleeper.sleep, 50);

    player.skill_stealth = 0;
    act('a');
    // Each turn now takes 25, so the second one brings the 50 to nothing.
    EXPECT_EQ(sleeper.sleep, 25);
    act('a');
    EXPECT_THAT(messages(), ElementsAre("The beast wakes up."));
    // Waking does not cost the turn: it has already taken a step. The turn it slept through and
    // the one in which it woke are counted apart.
    EXPECT_EQ(sleeper.x, 2);
    EXPECT_EQ(race_of(sleeper).lore_ignore, 1);
    EXPECT_EQ(race_of(sleeper).lore_wake, 1);
}

TEST_F(MonsterTurn, AfflictionsEndAndATamedUniqueTurnsOnce) {
    define_race('U', "Ulm", "F:UNIQUE | MALE | ANNOYED");
    draw_level({"########", "#U....@#", "########"});
    monster& unique = monster_at('U');
    unique.stun = unique.confusion = unique.fear = 1;
    unique.allegiance = monster_allegiance::tamed;
    act('U', 2);
    // A single point lost before the third turn. The full list of messages below shows that the
    // change of side is told only once in all three turns.
    --unique.hp;
    act('U');
    EXPECT_THAT(messages(), ElementsAre("Ulm is no longer stunned.", "Ulm is no longer confused.",
                                        "Ulm suddenly becomes hostile!", "Ulm recovers his courage.",
                                        "Ulm mutters a hex."));
    EXPECT_TRUE(monster_is_hostile(unique));
}

TEST_F(MonsterTurn, BreedersNeedRoom) {
    const monster_race& race = define_race('w', "worm", "F:MULTIPLY | NEVER_MOVE");
    draw_level({"########", "#.....@#", "#.w....#", "#......#", "########"});
    // Asks for a fifth monster, which must not appear in 500 turns although the room has free
    // squares left.
    EXPECT_FALSE(act_until('w', [] { return live_monster_count > 4; }));
    EXPECT_EQ(live_monster_count, 4);
    EXPECT_TRUE(race.lore_flags.has(race_flag::MULTIPLY));
}

TEST_F(MonsterTurn, StepsAreRankedByHeading) {
    // Headings run from the monster to the player, rows first; the digits are keypad directions.
    // {-3, 2} is three up and two right: 9 comes first, then 8 before 6 because up is the longer
    // way, then 7 and 3.
    const std::pair<position, std::string> cases[] = {
        {{-3, 2}, "98673"}, {{-2, 2}, "96837"}, {{-3, -2}, "78491"}, {{3, 2}, "32619"},  {{2, -3}, "14273"},
        {{1, 3}, "63928"},  {{0, 3}, "69382"},  {{1, -3}, "41728"},  {{-3, 1}, "89764"}, {{3, 0}, "21346"},
    };
    for (const auto& [heading, expected] : cases) {
        std::string keys;
        const direction_list steps =
            choose_monster_directions(place_monster('a', player_position() - heading)).value();
        for (const direction way : steps) keys += static_cast<char>('0' + to_int(way));
        EXPECT_EQ(keys, expected);
    }
}

TEST_F(MonsterTurn, SoundLeadsAroundWalls) {
    draw_level({"#######",  //
                "#a..#@#",  //
                "#.###.#",  //
                "#.....#",  //
                "#######"});
    const auto arrived = [&] { return monster_at('a').distance == 1; };
    // Without the sound it presses towards the player and stays stuck behind the wall.
    EXPECT_FALSE(act_until('a', arrived));
    options.flow_by_sound = true;
    // The map of sound has to be worked out after the option is switched on, or there would be
    // nothing to follow.
    recompute_sound_flow();
    EXPECT_TRUE(act_until('a', arrived));
}

TEST_F(MonsterTurn, FrightenedMonsterTakesCoverOrTurnsToFight) {
    draw_level({"#########",  //
                "#@..a...#",  //
                "#####.###",  //
                "#####.###",  //
                "#########"});
    monster_at('a').fear = 50;
    act('a');
    // One step takes it into the side passage, out of the player's line along the corridor.
    EXPECT_EQ(monster_at('a').at(), (position{2, 5}));

    // Here there is no side passage to slip into, so fear gives way to fighting.
    draw_level({"#####", "#@.a#", "#####"});
    monster_at('a').fear = 50;
    act('a');
    EXPECT_EQ(last_message(), "The beast turns to fight!");
    EXPECT_EQ(monster_at('a').fear, 0);
}

TEST_F(MonsterTurn, OutmatchedMonsterKeepsItsDistance) {
    monster& beast = place_monster('a', player_position() + position{0, 6});
    player.level = 26;  // A match for its morale.
    EXPECT_FALSE(monster_should_flee(beast));
    // At full strength it was an even match. One point less tips the balance.
    beast.hp = 99;
    EXPECT_TRUE(monster_should_flee(beast));
    // Flight is only for monsters at a distance: at 5 squares it no longer tries, at 6 it did.
    beast.distance = 5;
    EXPECT_FALSE(monster_should_flee(beast));
}

TEST_F(MonsterTurn, PackHidesFromAHealthyPlayerAndSurroundsAHurtOne) {
    define_race('C', "wolf", "F:FRIENDS | ANIMAL");
    draw_level({"#########",  //
                "#@..C...#",  //
                "#####.###",  //
                "#########"});
    // Darkens the side square, so that the wolf has a hidden place to wait in.
    cell_at({2, 5}).clear(grid_flag::glowing);
    act('C');
    EXPECT_EQ(monster_at('C').at(), (position{2, 5}));

    // A hurt player draws the wolf out. Three steps bring it next to him, so six turns are ample.
    player.hp = 75;
    act('C', 6);
    EXPECT_EQ(monster_at('C').at(), (position{1, 2}));
}

TEST_F(MonsterTurn, DoorsAreOpenedUnlockedAndBashed) {
    const monster_race& race = face(locked_door(1), "F:OPEN_DOOR");
    ASSERT_TRUE(act_until('a', [&] { return feature_at(spot('1')) == terrain::closed_door; }));
    act('a');
    EXPECT_EQ(feature_at(spot('1')), terrain::open_door);
    // Opening the door took the whole turn; the step through it would come later.
    EXPECT_FALSE(has_passed());
    EXPECT_TRUE(race.lore_flags.has(race_flag::OPEN_DOOR));
    EXPECT_TRUE(player.update_flags.has(UPDATE_VIEW));

    face(jammed_door(3), "F:OPEN_DOOR | BASH_DOOR");
    // One point decides: with 49 the ape never forces this door in 500 turns, with 50 it does in
    // the end.
    monster_at('a').hp = 49;
    EXPECT_FALSE(act_until('a', [&] { return has_passed(); }));
    monster_at('a').hp = 50;
    EXPECT_TRUE(act_until('a', [&] { return has_passed(); }));
    EXPECT_TRUE(is_open_doorway(feature_at(spot('1'))));
    EXPECT_EQ(last_message(), "You hear a door burst open!");
}

TEST_F(MonsterTurn, TerrainStopsThoseWithoutTheKnack) {
    using enum terrain;
    // Each row gives the obstacle, the race's lines, whether the ape gets onto the spot, and what
    // is left there. PASS_WALL goes through granite and leaves it standing, KILL_WALL turns it
    // into floor, and neither gets through a permanent wall. NEVER_BLOW steps onto a glyph without
    // breaking it.
    const std::tuple<terrain, std::string, bool, terrain> cases[] = {
        {granite, "", false, granite},
        {granite, "F:PASS_WALL", true, granite},
        {granite, "F:KILL_WALL", true, floor},
        {permanent_wall, "F:PASS_WALL | KILL_WALL", false, permanent_wall},
        {water, "F:PASS_WALL", false, water},
        {water, "F:FLIGHT", true, water},
        {bush, "", true, bush},
        {pattern_start, "", false, pattern_start},
        {glyph_of_warding, "", false, glyph_of_warding},
        {glyph_of_warding, "W:100:1:0:1", true, floor},
        {glyph_of_warding, "F:NEVER_BLOW", true, glyph_of_warding},
        {explosive_rune, "W:100:1:0:1", true, floor},
    };
    for (const auto& [obstacle, lines, passes, left] : cases) {
        SCOPED_TRACE(format_text("%d %s", to_int(obstacle), lines));
        face(obstacle, lines);
        EXPECT_EQ(act_until('a', [&] { return has_passed(); }), passes);
        EXPECT_EQ(feature_at(spot('1')), left);
    }
}

TEST_F(MonsterTurn, MonsterKilledByARuneDoesNotStrike) {
    // With 1d1 it has a single point, so the explosion is sure to kill it.
    define_race('a', "ape", "I:110:1:1d1:20:0:0 \n W:100:1:0:0 \n B:HIT:HURT:9d1");
    draw_level({"####", "#a@#", "####"});
    // The rune lies under the player, so the ape sets it off by attacking and must be dead before
    // its blow would fall.
    grid_set_feature(player_position(), terrain::explosive_rune);
    cell_at(player_position()).set(grid_flag::remembered);
    act('a');
    EXPECT_THAT(messages(), Contains("The rune explodes!"));
    EXPECT_FALSE(is_alive('a'));
    EXPECT_EQ(player.hp, 100);
    EXPECT_EQ(monster_list[1], monster{});
}

TEST_F(MonsterTurn, StrongMonstersPushFriendsAndSwallowEnemies) {
    const monster_race& race = define_race('T', "troll", "W:1:1:0:50 \n F:MOVE_BODY | KILL_BODY");
    draw_level({"#######", "#Tab.@#", "#######"});
    monster_at('a').sleep = 50;
    monster_at('b').allegiance = monster_allegiance::ally;
    // In the first turn the troll changes places with the beast beside it, which wakes it. In the
    // second it crushes the player's ally and takes that square.
    act('T', 2);
    EXPECT_EQ(level_picture()[1], "#a.T.@#");
    // `spot` gives the place where the letter was drawn, so this is where the troll began, not
    // where it is now.
    EXPECT_EQ(monster_at('a').at(), spot('T'));
    EXPECT_EQ(monster_at('a').sleep, 0);
    EXPECT_TRUE(race.lore_flags.has_all({race_flag::MOVE_BODY, race_flag::KILL_BODY}));
}

TEST_F(MonsterTurn, ScavengersLeaveWhatWouldSlayThem) {
    face(terrain::floor, "F:TAKE_ITEM | EVIL");
    object bane = some(sword::dagger);
    bane.extra_flags.set(object_flag::SLAY_EVIL);
    put_on_floor(bane, spot('1'));
    // Put down last, the meal is reached first, as the order of the messages shows.
    put_on_floor(some(food::meal), spot('1'));
    act('a');
    EXPECT_THAT(messages(), ElementsAre("The ape picks up a Meal.",
                                        "The ape tries to pick up a Dagger (1d4), but fails."));
    EXPECT_EQ(objects_at(spot('1')).size(), 1);
    EXPECT_EQ(objects_carried_by(index_of(monster_at('a'))).size(), 1);

    // This ape is not evil, so the dagger is no threat to it and can be crushed.
    face(terrain::floor, "F:KILL_ITEM");
    put_on_floor(bane, spot('1'));
    act('a');
    EXPECT_EQ(last_message(), "The ape crushes a Dagger (1d4).");
    EXPECT_THAT(names_at(spot('1')), IsEmpty());
}

TEST_F(MonsterTurn, AllyComesToHeelAndHuntsWhatIsAwake) {
    define_race('C', "dog", "W:30:1:0:1 \n B:BITE:HURT:60d1");
    draw_level({"###########",  //
                "#C........#",  //
                "#.......@.#",  //
                "#......a..#",  //
                "###########"});
    monster_at('C').allegiance = monster_allegiance::ally;
    monster_at('a').sleep = 500;
    // The dog starts 7 squares off. It ignores the sleeper and comes 3 squares closer to its
    // master.
    act('C', 3);
    EXPECT_EQ(monster_at('C').distance, 4);
    monster_at('a').sleep = 0;
    act('C', 6);
    // Two bites of 60 are enough for the beast's 100. The beast itself gets no turns here, so the
    // player cannot have been hurt by it.
    EXPECT_FALSE(is_alive('a'));
    EXPECT_THAT(messages(), Contains("Your dog bites the beast."));
    EXPECT_EQ(player.hp, 100);
}

}  // namespace
}  // namespace duskmoor

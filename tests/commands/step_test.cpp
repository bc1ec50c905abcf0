/*
 * Moves the player by single steps, and also searches, picks up and rests, checking messages,
 * energy and the state of the grids. stand_before() draws a tiny level with the chosen terrain to
 * the east; walk() or jump() then steps onto it, the two differing in how known traps are treated.
 * Each redraw replaces the level but leaves the player's abilities, options and timed effects
 * alone, so tests reset these where a later case needs it. Tables of cases cover obstacles,
 * Pattern steps, traps and rest lengths.
 */
#include "commands/step.h"

#include <limits>

#include "base/input/command_request.h"
#include "base/options.h"
#include "commands/movement.h"
#include "player/player.h"
#include "support/command_fixture.h"
#include "world/activity.h"
#include "world/game_state.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class Step : public Command {
protected:
    /// The player with one grid of a terrain to the east.
    void stand_before(terrain what) {
        draw_level({"#####",  //
                    "#@1.#",  //
                    "#####"});
        // Set after drawing, because the map itself has plain floor to the east.
        grid_set_feature(ahead, what);
    }

    int jump(std::string_view keys) {
        return perform([] { walk_command(true); }, keys);
    }

    // Positions are given as row and column, so the grid to the east differs in the second number.
    static constexpr position start{1, 1};
    static constexpr position ahead{1, 2};
};

TEST_F(Step, ObstaclesAreSeenOrFeltAndOnlyKnownWallsCostNothing) {
    const struct {
        terrain obstacle;
        std::string_view seen;
        int cost;
        std::string_view felt;
    } cases[] = {
        {terrain::secret_door, "There is a wall blocking your way.", 0, "You feel a wall blocking your way."},
        {terrain::rubble, "There is rubble blocking your way.", 0, "You feel some rubble blocking your way."},
        {terrain::tree, "There is a tree blocking your way.", 100, "You feel a tree blocking your way."},
        {terrain::water, "You cannot swim.", 100, "Your way seems to be blocked by water."},
        {terrain::stuck_door, "The door appears to be stuck.", 100,
         "You feel a closed door blocking your way."},
    };
    for (const auto& [obstacle, seen, cost, felt] : cases) {
        stand_before(obstacle);
        // Darkness hides the obstacle, so the first bump is by touch and takes a full turn. That
        // bump makes it known, and the second gives the message for a seen one at its own cost.
        darken_level();
        EXPECT_EQ(walk("6"), 100);
        EXPECT_EQ(said, felt);
        EXPECT_EQ(walk("6"), cost);
        EXPECT_EQ(said, seen);
        EXPECT_EQ(player_position(), start);
    }
    // The first bump north would cost a turn in any case. The second meets a known wall, which is
    // free for a clear head but not for a stunned one.
    player.timed[timed::stunned] = 5;
    EXPECT_EQ(walk("8"), 100);
    EXPECT_EQ(walk("8"), 100);
    EXPECT_EQ(walk("\033"), 0);
}

TEST_F(Step, BushesWingsAndSpectresChangeWhatIsPassable) {
    const auto can_enter = [this](terrain what) {
        stand_before(what);
        walk("6");
        return player_position() == ahead;
    };
    EXPECT_TRUE(can_enter(terrain::bush));
    // The step opens the door and ends there; entering would take another.
    EXPECT_FALSE(can_enter(terrain::closed_door));
    EXPECT_EQ(feature_at(ahead), terrain::open_door);
    // This ability lasts through the rest of the test, since redrawing does not clear it.
    player.abilities.set(object_flag::FEATHER);
    EXPECT_TRUE(can_enter(terrain::water));
    player.race = race_id::spectre;
    EXPECT_TRUE(can_enter(terrain::granite));
    // Spectres pass through ordinary rock but not through the walls of a vault.
    EXPECT_FALSE(can_enter(terrain::vault_wall));
}

TEST_F(Step, UnseenMonsterIsAWallInAWallButAFoeInABush) {
    define_race('g', "ghost", "F:INVISIBLE");
    stand_before(terrain::granite);
    place_monster('g', ahead);
    walk("6");
    // The message must be that of a bare wall, or it would betray the ghost inside.
    EXPECT_EQ(said, "There is a wall blocking your way.");

    // The feature alone is changed, so the same ghost now stands in the bush. The player cannot
    // see it and strikes at "it".
    cell_at(ahead).feature = terrain::bush;
    walk("6");
    EXPECT_THAT(said, testing::MatchesRegex("You (hit|miss) it.*"));
    EXPECT_EQ(player_position(), start);
}

TEST_F(Step, AllyChangesPlacesOnlyWhenThePlayerMoves) {
    const auto push = [this](terrain under_ally, std::string_view keys) {
        stand_before(under_ally);
        monster& ally = place_monster('a', ahead);
        ally.allegiance = monster_allegiance::ally;
        walk(keys);
        EXPECT_NE(ally.at(), player_position());
        // The grid and the monster each record where it stands, and an exchange of places must
        // update both.
        EXPECT_EQ(monster_at(ally.at()), &ally);
        return ally.at() == start;
    };
    EXPECT_TRUE(push(terrain::floor, "6"));
    EXPECT_EQ(said, "You push past your beast.");
    // The player cannot enter water, so the ally must not be moved either.
    EXPECT_FALSE(push(terrain::water, "6"));
    // Stepping onto the start of the Pattern needs consent, and a refusal leaves both where they
    // were.
    EXPECT_FALSE(push(terrain::pattern_start, "6n"));
    EXPECT_TRUE(push(terrain::pattern_start, "6y"));

    // A middling skill, so that twenty attempts are expected to show both outcomes.
    player.skill_disarm = 30;
    int failures = 0;
    for (int attempt = 0; attempt < 20; ++attempt) {
        const bool passed = push(terrain::pit, "6");
        // The ally gives way only if the player gets past the pit; a failed attempt leaves both in
        // place.
        EXPECT_EQ(passed, said != "You failed to disarm the pit.");
        failures += !passed;
    }
    EXPECT_GT(failures, 0);
}

TEST_F(Step, PatternMustBeWalkedFromItsStartAndInOrder) {
    using enum terrain;
    constexpr std::string_view from_start = "You must start walking the Pattern from the startpoint.";
    constexpr std::string_view in_order = "You must walk the Pattern in correct order.";
    constexpr std::string_view stay_on = "You may not step off from the Pattern.";
    const struct {
        terrain from, to;
        std::string_view refusal;
    } cases[] = {
        {floor, pattern_section_1, from_start},
        {floor, pattern_end, from_start},
        {floor, pattern_teleport},
        {pattern_teleport, floor},
        {pattern_start, pattern_section_3},
        {pattern_start, floor, in_order},
        {pattern_section_1, pattern_start},
        {pattern_section_1, pattern_section_3, in_order},
        {pattern_section_2, pattern_section_2},
        {pattern_section_2, pattern_section_1, in_order},
        {pattern_section_4, pattern_section_1},
        {pattern_section_1, floor, stay_on},
        {pattern_section_2, pattern_end},
        {pattern_end, floor, stay_on},
    };
    for (const auto& [from, to, refusal] : cases) {
        stand_before(to);
        // Drawing would turn this grid back into floor, so it is set last.
        cell_at(start).feature = from;
        // A refused step is free and leaves the player in place; an allowed one costs a turn and
        // says nothing.
        EXPECT_EQ(walk("6"), refusal.empty() ? 100 : 0);
        EXPECT_EQ(said, refusal);
        EXPECT_EQ(player_position(), refusal.empty() ? ahead : start);
    }
}

TEST_F(Step, WalkingDisarmsAndJumpingSpringsUnlessTheOptionIsOff) {
    // High enough for disarming to succeed, so the way of stepping alone decides what happens.
    player.skill_disarm = 200;
    for (const bool easy : {true, false}) {
        options.easy_disarm = easy;
        stand_before(terrain::pit);
        // With the option on, walking disarms and jumping springs the trap; with it off the two
        // change roles.
        easy ? walk("6") : jump("6");
        EXPECT_THAT(said, StartsWith("You have disarmed the pit."));
        EXPECT_EQ(feature_at(player_position()), terrain::floor);
        EXPECT_EQ(player_position(), ahead);

        stand_before(terrain::pit);
        easy ? jump("6") : walk("6");
        EXPECT_EQ(said, "You fell into a pit!");
    }
}

TEST_F(Step, TrapsAfflictThoseWithoutTheRightDefence) {
    const struct {
        terrain trap;
        timed effect;
        int least, most;
        object_flag defence;
    } cases[] = {
        {terrain::blinding_gas, timed::blind, 25, 74, object_flag::RES_BLIND},
        {terrain::confusing_gas, timed::confused, 10, 29, object_flag::RES_CONF},
        {terrain::poison_gas, timed::poisoned, 10, 29, object_flag::RES_POIS},
        {terrain::paralysing_gas, timed::paralyzed, 5, 14, object_flag::FREE_ACT},
    };
    for (const auto& [trap, effect, least, most, defence] : cases) {
        stand_before(trap);
        // The protected step comes first, while the player is still free of the effect. The level
        // is then redrawn, since some traps vanish once sprung.
        player.abilities.set(defence);
        jump("6");
        EXPECT_FALSE(player.is(effect));

        stand_before(trap);
        player.abilities.clear(defence);
        jump("6");
        EXPECT_GE(player.timed[effect], least);
        // Compares the old duration and clears it in one go, or blindness or paralysis would spoil
        // the cases that follow.
        EXPECT_LE(std::exchange(player.timed[effect], 0), most);
    }

    stand_before(terrain::dexterity_dart);
    jump("6");
    EXPECT_THAT(said, StartsWith("A small dart hits you!"));
    EXPECT_EQ(player.stat_cur[stat_id::dexterity], 11);

    stand_before(terrain::summon_rune);
    jump("6");
    // The rune is used up by being sprung.
    EXPECT_EQ(feature_at(ahead), terrain::floor);
}

TEST_F(Step, PoisonedSpikesDoFourTimesTheFall) {
    int before = 0;
    do {
        stand_before(terrain::poison_pit);
        // Restored for each fall, so that the loss measured is that of the last one.
        before = player.hp = player.max_hp;
        // Not every fall meets the spikes; a cut is the sign that one did.
        jump("6");
    } while (!player.is(timed::cut));
    EXPECT_TRUE(player.is(timed::poisoned));
    // The least spiked fall costs 2 x 4 = 8, and any other loss is a multiple of 4 as well.
    EXPECT_GE(before - player.hp, 8);
    EXPECT_EQ((before - player.hp) % 4, 0);
}

TEST_F(Step, TrapDoorDropsAllButFliers) {
    stand_before(terrain::trap_door);
    // The flier goes first, because falling through the door marks the level as being left.
    player.abilities.set(object_flag::FEATHER);
    jump("6");
    EXPECT_EQ(said, "You fly over a trap door.");
    EXPECT_FALSE(leaving_level);

    stand_before(terrain::trap_door);
    player.abilities = {};
    jump("6");
    EXPECT_TRUE(leaving_level);
    EXPECT_EQ(current_depth, 2);
    EXPECT_LT(player.hp, 100);
}

TEST_F(Step, HiddenTrapSpringsAndAShopQueuesItsCommand) {
    stand_before(shop_entrance(2));
    walk("6");
    // The shop is not entered during the step itself; its command waits in the queue.
    EXPECT_EQ(cmd_queued, '_');

    stand_before(terrain::hidden_trap);
    walk("6");
    // The trap is revealed by the step and sprung at once.
    EXPECT_THAT(said, StartsWith("You found a trap! "));
}

TEST_F(Step, SearchFindsTrapsDoorsAndChestTrapsButHardlyInTheDark) {
    draw_level({"#####",  //
                "#^@=#",  //
                "#1..#",  //
                "#####"});
    object& box = put_on_floor(some(chest), spot('1'));
    box.pval = 2;
    player.skill_search = 9;
    // With so little skill, fifty blind searches must leave the door beside the player unfound.
    player.timed[timed::blind] = 5;
    for (int turn = 0; turn < 50; ++turn) perform(search_once_command);
    EXPECT_EQ(feature_at(spot('=')), terrain::secret_door);

    player.timed[timed::blind] = 0;
    // Skill 100 finds everything in reach in one search: the floor trap, the door and the trap on
    // the chest.
    player.skill_search = 100;
    repeat_counter = 9;
    EXPECT_EQ(perform(search_once_command), 100);
    EXPECT_TRUE(is_known_trap(feature_at(spot('^'))));
    EXPECT_TRUE(is_closed_door(feature_at(spot('='))));
    EXPECT_TRUE(box.is_known());
    EXPECT_EQ(player.exp, 1);
    // A find breaks off the repetition, so the player can react to it.
    EXPECT_EQ(repeat_counter, 0);
}

TEST_F(Step, FullPurseStaysFullWhenGoldIsCollected) {
    define_kind({object_type::gold, 1}, "copper", "I:100:1:25");
    stand_before(terrain::floor);
    put_on_floor(some({object_type::gold, 1}), ahead);
    // There is room for 10 more and the pile holds 25, so a plain sum would overflow. The purse
    // must stop at its maximum.
    player.gold = std::numeric_limits<int>::max() - 10;
    jump("6");
    EXPECT_EQ(player.gold, std::numeric_limits<int>::max());
}

TEST_F(Step, GoldIsAlwaysCollectedAndTheRestByOptionRoomAndWorth) {
    define_kind({object_type::gold, 1}, "copper", "I:100:1:25");
    define_kind({object_type::junk, 1}, "& Rag~", "W:1:0:1:0");
    stand_before(terrain::floor);
    put_on_floor(some(food::meal), ahead);
    put_on_floor(some({object_type::junk, 1}), ahead);
    put_on_floor(some({object_type::gold, 1}), ahead);

    jump("6");
    // The gold put down last is taken first, although the step leaves everything else lying. The
    // rest is named from the top of the pile down.
    EXPECT_EQ(said, "You collect 25 gold pieces worth of copper. You see a Rag. You see a Meal.");
    EXPECT_EQ(player.gold, 25);

    const auto pick_up = [] { stay_in_place_command(true); };
    options.carry_query_flag = true;
    // The single 'n' declines the meal. The worthless rag is destroyed without a question.
    EXPECT_EQ(perform(pick_up, "n"), 100);
    EXPECT_EQ(said, "You stomp on a Rag.");
    perform(pick_up, "y");
    EXPECT_EQ(said, "You have a Meal (a).");
    EXPECT_THAT(names_at(ahead), IsEmpty());

    fill_pack();
    put_on_floor(some(chest), ahead);
    // The chest must stay on the floor when the pack is full, not be lost.
    perform(pick_up);
    EXPECT_EQ(said, "You have no room for a Chest.");
    EXPECT_THAT(names_at(ahead), ElementsAre("a Chest"));
}

TEST_F(Step, PlutusSensesThenIdentifiesWhatLiesUnderfoot) {
    player.sign = sign_id::plutus;
    for (const auto& [level, learned] :
         {std::pair{14, ident_flag::sensed}, std::pair{15, ident_flag::identified},
          std::pair{30, ident_flag::fully_known}}) {
        stand_before(terrain::floor);
        const object& dagger = put_on_floor(some(sword::dagger), ahead);
        player.level = level;
        jump("6");
        EXPECT_TRUE(dagger.has(learned)) << level;
        // Sensing alone must not make the dagger known.
        EXPECT_EQ(dagger.is_known(), level >= 15);
    }
}

TEST_F(Step, RestTakesACountAGoalOrNothing) {
    const std::pair<std::string_view, int> cases[] = {
        {"\r", rest_until_restored},
        {"*\r", rest_until_healed},
        {"25\r", 25},
        {"0\r", 0},
        {"-1\r", 0},
        {"x\r", 0},
        {"\033", 0},
    };
    for (const auto& [keys, length] : cases) {
        rest_counter = 0;
        player.searching = false;
        // Searching is switched on first, because starting to rest must end it and a cancelled
        // rest must leave it on.
        EXPECT_EQ(perform(toggle_search_mode_command), 0);
        EXPECT_EQ(perform(rest_command, keys), length == 0 ? 0 : 100) << keys;
        EXPECT_EQ(rest_counter, length);
        EXPECT_EQ(player.searching, length == 0);
    }
    cmd_count = 7;
    // The count given beforehand is used as the length, so no keys are supplied for a prompt.
    perform(rest_command);
    EXPECT_EQ(rest_counter, 7);
}

}  // namespace
}  // namespace duskmoor

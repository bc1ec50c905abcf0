/*
 * Runs the door, digging, chest and stair commands on the real game state and checks the time
 * spent, the last message and what is left on the map. The digging, door and chest tests put one
 * terrain or chest directly east of the player, while the stair test changes the grid underfoot.
 * Time separates the outcomes: 0 for a refused or cancelled command, 100 for a full turn, less for
 * an attack. Skills, counters and options are shared globals that carry over between the steps of
 * a test, so the order of steps matters.
 */
#include "commands/dungeon_commands.h"

#include "base/input/command_request.h"
#include "base/options.h"
#include "commands/stairs.h"
#include "data/allocation.h"
#include "objects/object_list.h"
#include "player/player.h"
#include "support/command_fixture.h"
#include "world/activity.h"
#include "world/game_state.h"
#include "world/grid.h"
#include "world/level.h"

namespace duskmoor {
namespace {

using testing::HasSubstr;

class Work : public Command {
protected:
    // Opening a chest generates objects, so the game data and then the allocation tables are in
    // place before a test starts.
    Work() {
        use_shipped_data();
        build_allocation_tables();
    }

    /// The player in a hall, with one grid of a terrain to the east.
    void stand_before(terrain what) {
        // Redrawing discards what lay on the old map. The chest test relies on this: it counts a
        // single object after its second chest, although the first left five behind.
        draw_hall(11, 11);
        grid_set_feature(ahead, what);
    }

    // Returns the chest lying on the floor itself, so a test can watch pval change. A positive
    // pval stands for a chest still locked or trapped, a negative one for a disarmed chest and 0
    // for an emptied one.
    object& chest_ahead(int sval, int pval) {
        stand_before(terrain::floor);
        object& box = put_on_floor(some(chest), ahead);
        box.sval = sval;
        box.pval = pval;
        return box;
    }

    /// Gives a command a count, and tells whether it means to go on after its first turn.
    bool goes_on(void (*command)(), std::string_view keys = "") {
        // The first turn uses up one of the 99, so 98 left means the command will repeat. Even a
        // false result has cost a full turn, since the helper insists on 100.
        cmd_count = 99;
        EXPECT_EQ(perform(command, keys), 100);
        return repeat_counter == 98;
    }

    static constexpr position ahead{5, 6};
};

// The secret door and the hidden trap are refused as if nothing were there, so the message does
// not give them away.
TEST_F(Work, RefusalsAndCancelledCommandsTakeNoTime) {
    const struct {
        void (*command)();
        terrain target;
        std::string_view refusal;
    } cases[] = {
        {open_command, terrain::secret_door, "You see nothing there to open."},
        {close_door_command, terrain::closed_door, "You see nothing there to close."},
        {disarm_command, terrain::hidden_trap, "You see nothing there to disarm."},
        {bash_command, terrain::open_door, "You see nothing there to bash."},
        {tunnel_command, terrain::closed_door, "You cannot tunnel through doors."},
        {tunnel_command, terrain::water, "You cannot tunnel through air."},
        {jam_door_command, terrain::floor, "You see nothing there to spike."},
        {jam_door_command, terrain::closed_door, "You have no spikes!"},
    };
    for (const auto& [command, target, refusal] : cases) {
        stand_before(target);
        // A count is set beforehand so that the later check for 0 proves a refusal calls off the
        // repetition.
        cmd_count = 99;
        EXPECT_EQ(perform(command, "6"), 0);
        EXPECT_EQ(said, refusal);
        EXPECT_EQ(repeat_counter, 0);
        // Escape at the direction prompt must be as free as a refusal, and neither may alter the
        // grid.
        EXPECT_EQ(perform(command, "\033"), 0);
        EXPECT_EQ(feature_at(ahead), target);
    }
}

TEST_F(Work, MonsterInTheWayTakesABlowInstead) {
    // A full turn is 100, so with four blows a single one costs 100 / 4 = 25.
    player.blows = 4;
    stand_before(terrain::open_door);
    place_monster('a', ahead);
    EXPECT_EQ(perform(close_door_command), 25);
    EXPECT_THAT(said, testing::StartsWith("There is a monster in the way! You "));
    EXPECT_EQ(perform(alter_grid_command, "6"), 25);

    // Fear raises the price from 25 to 50, and the door still cannot be closed on the monster.
    player.timed[timed::terrified] = 5;
    EXPECT_EQ(perform(close_door_command), 50);
    EXPECT_EQ(feature_at(ahead), terrain::open_door);
}

TEST_F(Work, OnlyDoorNeedsNoDirectionAndALockTakesRepeatedTries) {
    stand_before(locked_door(7));
    player.skill_disarm = 0;
    EXPECT_TRUE(goes_on(open_command));
    EXPECT_EQ(said, "You failed to pick the lock.");
    // The same lock that held at skill 0 opens at 128, which ends the repetition and earns a point
    // of experience.
    player.skill_disarm = 128;
    EXPECT_FALSE(goes_on(open_command));
    EXPECT_EQ(feature_at(ahead), terrain::open_door);
    EXPECT_EQ(player.exp, 1);

    // With open doors on both sides the command can no longer pick one by itself, so the direction
    // is typed and only the eastern door may close.
    grid_set_feature({5, 4}, terrain::open_door);
    EXPECT_FALSE(goes_on(close_door_command, "6"));
    EXPECT_EQ(feature_at(ahead), terrain::closed_door);
    EXPECT_EQ(feature_at({5, 4}), terrain::open_door);
}

// A spike takes a plain closed door to strength 1. Doors already locked or jammed at 7 come out at
// 7, the limit.
TEST_F(Work, SpikesJamADoorUpToTheLimitAndBashingBreaksThrough) {
    put_in_pack(some(spike::plain, 4));
    for (const auto& [door, jam] :
         {std::pair{terrain::closed_door, 1}, std::pair{locked_door(7), 7}, std::pair{jammed_door(7), 7}}) {
        stand_before(door);
        EXPECT_EQ(perform(jam_door_command, "6"), 100);
        EXPECT_EQ(feature_at(ahead), jammed_door(jam));
    }
    // The spike is spent even when the door cannot get any tighter: three doors from four spikes
    // leave one.
    EXPECT_EQ(inventory[pack_slot(0)].number, 1);

    // Dexterity decides how a failed bash ends. At index 37 the player stays upright and tries
    // again, at 0 the player is left paralyzed and the repetition stops.
    player.stat_index[stat_id::dexterity] = 37;
    EXPECT_TRUE(goes_on(bash_command, "6"));
    EXPECT_EQ(said, "You smash into the door! The door holds firm.");
    player.stat_index[stat_id::dexterity] = 0;
    EXPECT_FALSE(goes_on(bash_command, "6"));
    EXPECT_TRUE(player.is(timed::paralyzed));

    player.stat_index[stat_id::strength] = 37;
    EXPECT_FALSE(goes_on(alter_grid_command, "6"));
    EXPECT_TRUE(is_open_doorway(feature_at(ahead)));
    EXPECT_EQ(player_position(), ahead);
}

// From hopeless to certain the gap doubles with each material, from 100 for a tree (40 to 140) to
// 1600 for granite (40 to 1640).
TEST_F(Work, DiggingNeedsASkillToMatchTheMaterial) {
    const struct {
        terrain material;
        int hopeless, certain;
    } cases[] = {
        {terrain::tree, 40, 140},   {terrain::rubble, 0, 200},    {terrain::magma, 10, 410},
        {terrain::quartz, 20, 820}, {terrain::granite, 40, 1640},
    };
    for (const auto& [material, hopeless, certain] : cases) {
        stand_before(material);
        player.skill_dig = hopeless;
        // One failure could be bad luck, so ten in a row are asked for at the hopeless skill.
        for (int turn = 0; turn < 10; ++turn) EXPECT_TRUE(goes_on(tunnel_command, "6"));
        player.skill_dig = certain;
        EXPECT_FALSE(goes_on(tunnel_command, "6"));
        EXPECT_EQ(feature_at(ahead), terrain::floor);
    }
    // Reached through the general alter command, these grids cost a full turn without repeating,
    // whereas tunnelling into water directly is refused for free.
    for (const terrain lasting : {terrain::vault_wall, terrain::water, terrain::up_stairs}) {
        stand_before(lasting);
        EXPECT_FALSE(goes_on(alter_grid_command, "6"));
        EXPECT_EQ(feature_at(ahead), lasting);
    }

    // The skill of 1640 left over from granite is far above the 820 that quartz needs, so a single
    // turn is enough.
    stand_before(terrain::quartz_hidden_treasure);
    perform(tunnel_command, "6");
    EXPECT_EQ(said, "You have found something!");
    ASSERT_EQ(objects_at(ahead).size(), 1);
    EXPECT_TRUE(objects_at(ahead).first()->is(object_type::gold));
}

TEST_F(Work, ChestPaysOutOnceAndNotAtAllWhenItExplodes) {
    // The negative pval marks the chest as disarmed, so opening goes straight to the contents:
    // four objects besides the chest itself.
    const object& large = chest_ahead(6, -20);
    EXPECT_EQ(perform(open_command), 100);
    EXPECT_EQ(object_count, 1 + 4);
    for (const object& item : live_objects()) EXPECT_FALSE(item.is(object_type::gold));
    EXPECT_EQ(large.pval, 0);
    // The generation level is a global, so whatever opening does to it must be undone before the
    // command returns.
    EXPECT_EQ(object_level, 1);
    perform(open_command, "6");
    EXPECT_EQ(object_count, 1 + 4);

    constexpr int explosive = 21;
    chest_ahead(3, explosive);
    // High skill gets past the lock in one try, so the trap is reached and only the chest remains
    // on the floor.
    player.skill_disarm = 200;
    perform(open_command);
    EXPECT_THAT(said, HasSubstr("Everything inside the chest is destroyed!"));
    EXPECT_EQ(object_count, 1);
    EXPECT_LE(player.hp, 95);
}

// An unidentified chest keeps its trap secret, but looking for it still takes the whole turn.
TEST_F(Work, ChestTrapMustBeKnownToBeDisarmed) {
    constexpr int poison_gas = 4;
    object& box = chest_ahead(1, poison_gas);
    EXPECT_EQ(perform(disarm_command, "6"), 100);
    EXPECT_EQ(said, "I don't see any traps.");

    box.ident.set(ident_flag::identified);
    player.skill_disarm = 0;
    // Once the trap is known, the chest is found without a direction. The failed attempt releases
    // the gas but leaves the trap in place, so it can be disarmed next.
    perform(disarm_command);
    EXPECT_TRUE(player.is(timed::poisoned));

    player.skill_disarm = 200;
    perform(disarm_command);
    // Disarming flips the sign and keeps the size, so 4 becomes -4.
    EXPECT_EQ(box.pval, -poison_gas);
    EXPECT_EQ(player.exp, poison_gas);
    perform(disarm_command, "6");
    EXPECT_THAT(said, HasSubstr("There are no traps on"));
}

TEST_F(Command, StairsTakeNoTimeAndAskForAWayBack) {
    const auto take = [this](terrain stairs, void (*command)(), std::string_view keys = "") {
        cell_at(player_position()).feature = stairs;
        // The flags are cleared on each call so that the result and the way back belong to this
        // step alone.
        leaving_level = make_up_stairs = make_down_stairs = false;
        EXPECT_EQ(perform(command, keys), 0);
        return leaving_level;
    };
    current_depth = 5;
    EXPECT_FALSE(take(terrain::down_stairs, go_up_stairs_command));
    EXPECT_FALSE(take(terrain::up_stairs, go_down_stairs_command));
    EXPECT_TRUE(take(terrain::down_stairs, go_down_stairs_command));
    EXPECT_TRUE(make_up_stairs);
    // A trap door leads down from 6 to 7 like stairs, but asks for no stairs back up.
    EXPECT_TRUE(take(terrain::trap_door, go_down_stairs_command));
    EXPECT_FALSE(make_up_stairs);
    EXPECT_EQ(current_depth, 7);

    options.confirm_stairs = true;
    EXPECT_FALSE(take(terrain::down_stairs, go_down_stairs_command, "n"));
    EXPECT_FALSE(take(terrain::up_stairs, go_up_stairs_command, "n"));
    EXPECT_TRUE(take(terrain::up_stairs, go_up_stairs_command, "y"));
    EXPECT_TRUE(make_down_stairs);
    EXPECT_EQ(current_depth, 6);

    // The greeting comes with the first descent only. Confirmation is still switched on, yet no
    // answer is typed, because leaving the town is not asked about.
    for (const std::string_view greeting : {"You enter the sewers of Volterra.", ""}) {
        current_depth = town_depth;
        EXPECT_TRUE(take(terrain::down_stairs, go_down_stairs_command));
        EXPECT_EQ(said, greeting);
    }
}

}  // namespace
}  // namespace duskmoor

/*
 * Checks that the monster list stays consistent when monsters are removed, moved to other slots or
 * refused. Other data points into the list by slot number: the map, carried objects, the target,
 * the tracked health bar and handles. Removal has to clear those links and packing has to carry
 * them to the new slot. Race and breeder counts must follow as well.
 */
#include "monsters/monster_list.h"

#include "monsters/creation.h"
#include "objects/creation.h"
#include "objects/object_list.h"
#include "player/targeting.h"
#include "support/dungeon_fixture.h"
#include "world/tracking.h"

namespace duskmoor {
namespace {

class MonsterList : public Dungeon {
protected:
    /// Monsters of race 'a' in the slots 1 to 11, each in the column of its slot's number.
    MonsterList() { draw_level({"#############", "#aaaaaaaaaaa#", "#@..........#", "#############"}); }

    // Returns the object as it lies in the object list, so a case can watch its carrier number
    // change.
    static object& give_spike(monster_index carrier) {
        define_kind(spike::plain, "Spike");
        return *add_object_to_monster(make_object(spike::plain), carrier);
    }
};

TEST_F(MonsterList, RemovalLeavesNoTrace) {
    give_spike(4);
    give_spike(4);
    target_monster = health_tracked_monster = 4;
    // Fetched before the removal, because the slot is blank afterwards and no longer tells its
    // race.
    const monster_race& race = race_of(monster_list[4]);

    remove_monster_at_grid({1, 4});

    EXPECT_EQ(monster_list[4], monster{});
    EXPECT_EQ(monster_at(position{1, 4}), nullptr);
    EXPECT_EQ(object_count, 0);
    EXPECT_EQ(target_monster, 0);
    EXPECT_EQ(health_tracked_monster, 0);
    EXPECT_EQ(race.alive, 10);
    EXPECT_EQ(live_monster_count, 10);
}

TEST_F(MonsterList, PackingTakesEveryLinkAlong) {
    const object& carried = give_spike(10);
    target_monster = health_tracked_monster = 10;
    const monster_handle held(monster_list[10]);
    for (monster_index slot : {3, 7, 11}) remove_monster(monster_list[slot]);

    // Asks for no deaths, just for the holes to be closed. Going down from the top, the last
    // monster fills each hole: slot 10 moves to 7, then slot 9 to 3. Eight monsters remain, so the
    // end is 9.
    compress_monster_list(0);

    EXPECT_EQ(monster_list_end, 9);
    EXPECT_EQ(monster_list[3].x, 9);
    EXPECT_EQ(monster_at(position{1, 10}), &monster_list[7]);
    EXPECT_EQ(held.get(), &monster_list[7]);
    EXPECT_EQ(carried.carrier, 7);
    EXPECT_EQ(target_monster, 7);
    EXPECT_EQ(health_tracked_monster, 7);
    EXPECT_THAT(messages(), testing::IsEmpty());
}

TEST_F(MonsterList, HandleIsNotFooledByTheNextUserOfItsSlot) {
    const monster_handle held(monster_list[11]);
    remove_monster(*held);
    // Gives up the empty slot at the end, so the next monster gets number 11 again. The old handle
    // must still count as empty, so the slot number alone cannot be what it compares.
    compress_monster_list(0);

    EXPECT_EQ(index_of(place_monster('a', {1, 11})), 11);
    EXPECT_FALSE(held);
    EXPECT_FALSE(monster_handle{});
}

TEST_F(MonsterList, FullListRefusesThenReusesHolesAndIsCompactedAroundTheGuardian) {
    draw_hall(22, 66);
    define_race('G', "warden", "F:GUARDIAN");
    place_monster('G', {20, 64});
    const race_index race = index_of(define_race('a', "ant"));
    for (position grid : grids_in({1, 1, 8, 64})) create_monster_at(grid, race);
    // The warden and 512 grids ask for more than the 511 monsters that fit; slot 0 holds none.
    EXPECT_EQ(live_monster_count, 511);
    EXPECT_THAT(last_message(), testing::StartsWith("Too many monsters!"));

    remove_monster(monster_list[200]);
    EXPECT_TRUE(create_monster_at({15, 1}, race));
    EXPECT_EQ(last_created_monster, 200);

    // Asked for 500 deaths among 511 monsters, it may leave at most 11, without holes, and the
    // guardian must be one of them.
    compress_monster_list(500);
    EXPECT_LE(live_monster_count, 11);
    EXPECT_EQ(monster_list_end, live_monster_count + 1);
    EXPECT_TRUE(is_alive('G'));
}

TEST_F(MonsterList, OnlyCompanionsLeaveTheLevelAndBreedersAreCountedAfresh) {
    race_of(monster_list[1]).flags.set(race_flag::MULTIPLY);
    // Starts far too high on purpose. Taking one off for each monster that leaves would end at 2 +
    // breeder_limit, so a result of 2 means a new count.
    breeder_count = 11 + breeder_limit;
    monster_list[4].allegiance = monster_allegiance::ally;
    monster_list[9].allegiance = monster_allegiance::tamed;
    monster_list[11].allegiance = monster_allegiance::neutral;

    remove_non_allied_monsters();

    EXPECT_EQ(monster_list_end, 3);
    // The order turns round because the last monster is used to fill each hole on the way down to
    // slot 1.
    EXPECT_EQ(monster_list[1].x, 9);
    EXPECT_EQ(monster_list[2].x, 4);
    for (monster_index slot = 3; slot <= 11; ++slot) EXPECT_EQ(monster_list[slot], monster{});
    EXPECT_EQ(race_of(monster_list[1]).alive, 2);
    EXPECT_EQ(breeder_count, 2);
}

}  // namespace
}  // namespace duskmoor

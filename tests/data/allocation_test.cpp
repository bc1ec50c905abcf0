/*
 * Checks the allocation tables that small definitions produce, then the exit when the town has
 * nothing to draw on. The tables are globals, so expectations follow the call that filled them.
 */
#include "data/allocation.h"

#include <gmock/gmock.h>

#include "headless/definitions.h"

namespace duskmoor {
namespace {

using testing::ElementsAre;

alloc_entry entry(int index, int level, int probability) {
    return {index, level, probability, probability, probability};
}

TEST(Allocation, EntriesAreOrderedByLevelThenIndexThenPair) {
    // The chance is 100 divided by rarity, rounded down: rarity 3 gives 33, and 101 leaves an
    // entry of 0.
    define_kinds("N:0:none\nA:0\nN:1:a\nA:5/2:0:5/3\nN:2:never\nN:3:b\nA:5/101:127");
    EXPECT_THAT(object_alloc_table, ElementsAre(entry(1, 0, 100), entry(1, 5, 50), entry(1, 5, 33),
                                                entry(3, 5, 0), entry(3, 127, 100)));

    // Rarity 0 keeps race 2 out, and slot 699 stays out even at rarity 1.
    define_races("N:1:deep\nW:9:4:0:1\nN:2:never\nW:0:0:0:1\nN:3:town\nW:0:1:0:1\nN:699:ghost\nW:1:1:0:1");
    EXPECT_THAT(monster_alloc_table, ElementsAre(entry(3, 0, 100), entry(1, 9, 25)));
}

TEST(Allocation, TownNeedsObjectsAndMonsters) {
    define_kinds("N:1:a\nA:1");
    EXPECT_EXIT(require_town_entries(), testing::ExitedWithCode(1), "No town objects!");
    define_kinds("N:1:a\nA:0");
    EXPECT_EXIT(require_town_entries(), testing::ExitedWithCode(1), "No town monsters!");
}

}  // namespace

}  // namespace duskmoor

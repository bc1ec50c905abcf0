/*
 * Checks the fixed list of objects and the piles on the floor or on monsters that thread through
 * it. The tests fill the list, release entries and reclaim slots, then compare the count of live
 * objects, the top of the list and the contents of the piles. Reclaiming moves objects between
 * slots, so an index or reference taken before it may no longer fit.
 */
#include "objects/object_list.h"

#include "base/options.h"
#include "data/artefact.h"
#include "objects/item_ref.h"
#include "support/objects_fixture.h"

namespace duskmoor {
namespace {

using testing::ElementsAre;

// Gives the stack sizes from the front of the pile; the tests use a size as a label to recognise
// an object.
std::vector<int> counts_in(object_pile pile) {
    std::vector<int> counts;
    for (const object& item : pile) counts.push_back(item.number);
    return counts;
}

TEST_F(Objects, FullListRefusesUntilASlotIsReleased) {
    fill_object_list({1, 1});
    EXPECT_EQ(add_object_to_grid(some(food::meal), {2, 2}), nullptr);
    EXPECT_EQ(last_message(), "Too many objects!");
    EXPECT_TRUE(objects_at({2, 2}).empty());

    release_object_entry(object_list[200]);
    release_object_entry(object_list[7]);
    EXPECT_EQ(index_of(put_on_floor(some(food::meal), {2, 2})), 7);
    // The list holds 255 objects: two were released and one was added.
    EXPECT_EQ(object_count, 254);
    EXPECT_EQ(objects_at({1, 1}).size(), 253);
}

TEST_F(Objects, ClosingHolesKeepsEveryPileInOrder) {
    const monster_index thief = index_of(place_monster('t', {3, 3}));
    for (int number = 1; number <= 12; ++number) {
        const object item = some(food::meal, number);
        // Numbers 3, 6, 9 and 12 go to the thief, the rest to two grids. The list starts empty, so
        // an object's number is also its slot.
        number % 3 == 0 ? add_object_to_monster(item, thief) : add_object_to_grid(item, {1, number % 3});
    }
    for (object_index index : {1, 2, 5, 6, 11}) release_object_entry(object_list[index]);

    // A request for 0 slots discards nothing and only closes the holes.
    reclaim_object_slots(0);
    EXPECT_EQ(object_list_top, 8);
    EXPECT_EQ(object_count, 7);
    // The newest object lies in front. Number 1 was released, which leaves 10, 7 and 4.
    EXPECT_THAT(counts_in(objects_at({1, 1})), ElementsAre(10, 7, 4));
    EXPECT_THAT(counts_in(objects_at({1, 2})), ElementsAre(8));
    EXPECT_THAT(counts_in(objects_carried_by(thief)), ElementsAre(12, 9, 3));
}

TEST_F(Objects, CompactionTakesFarObjectsAndSparesArtefacts) {
    const position far{1, 1};
    object& relic = put_on_floor(some(sword::dagger), far);
    // The relic lies as far away as the fillers, so only its being an artefact can spare it.
    relic.name1 = artefact_id::brutus;
    for (int i = 0; i < 10; ++i) put_on_floor(some(food::meal), player_position());
    fill_object_list(far);

    reclaim_object_slots(64);
    EXPECT_LE(object_count, 255 - 64);
    EXPECT_EQ(object_list_top, object_count + 1);
    EXPECT_EQ(objects_at(player_position()).size(), 10);
    EXPECT_EQ(objects_at(far).size(), object_count - 10);
    EXPECT_TRUE(object_list[1].is(artefact_id::brutus));

    // More than the list can hold, so everything goes, the artefact included.
    reclaim_object_slots(1000);
    EXPECT_EQ(object_list_top, 1);
}

TEST_F(Objects, ArtefactLeftBehindReturnsOnlyInPreserveMode) {
    for (const bool preserve : {true, false}) {
        options.preserve_mode = preserve;
        artefact_table[artefact_id::brutus].created = 1;
        put_on_floor(some(sword::dagger), {1, 1}).name1 = artefact_id::brutus;
        clear_object_list();
        // A count of 0 lets the artefact be made again; without preserve mode it stays marked as
        // made.
        EXPECT_EQ(artefact_table[artefact_id::brutus].created, preserve ? 0 : 1);
        EXPECT_TRUE(objects_at({1, 1}).empty());
    }
}

TEST_F(Objects, WandTakenFromTheFloorTakesItsShareOfCharges) {
    const item_ref stack = item_ref::on_floor(put_on_floor(wands(3, 10), {1, 1}));
    // One wand of three takes a third of the 10 charges, rounded down to 3. The last two take the
    // remaining 7, and the emptied slot is freed.
    EXPECT_EQ(take_from_stack(stack, 1).pval, 3);
    EXPECT_EQ(stack->pval, 7);
    EXPECT_EQ(take_from_stack(stack, 2).pval, 7);
    EXPECT_EQ(object_count, 0);
}

}  // namespace

}  // namespace duskmoor

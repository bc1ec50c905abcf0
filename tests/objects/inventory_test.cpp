#include "objects/inventory.h"

#include <map>

#include "base/options.h"
#include "objects/item_ref.h"
#include "objects/knowledge.h"
#include "support/objects_fixture.h"

namespace duskmoor {
namespace {

using testing::ElementsAre;

std::vector<int> types_in_pack() {
    std::vector<int> types;
    for (const object& item : pack_items()) types.push_back(to_int(item.tval));
    return types;
}

TEST_F(Objects, PackPutsOwnBooksFirstThenTypesDownward) {
    player.realm1 = realm_id::sorcery;
    player.realm2 = realm_id::miracles;
    for (object_type book :
         {object_type::miracles_book, object_type::sorcery_book, object_type::death_book}) {
        define_kind({book, 0}, "'Primer'");
        put_in_pack(some({book, 0}));
    }
    for (kind_key key : {kind_key(sword::dagger), kind_key(food::meal), kind_key(potion::water)})
        put_in_pack(some(key));
    EXPECT_THAT(types_in_pack(), ElementsAre(91, 90, 94, 80, 75, 23));
}

TEST_F(Objects, PackIsJoinedAndSortedAsThingsAreLearned) {
    options.plain_descriptions = true;
    put_in_pack(some(potion::water));
    object& tea = put_in_pack(some(potion::marsh_tea));
    put_in_pack(known(sword::dagger));
    object& dagger = put_in_pack(some(sword::dagger));
    mark_kind_aware(tea);
    mark_object_identified(dagger, auto_destroy::skip);

    merge_pack_stacks();
    sort_pack();
    sort_pack();
    EXPECT_THAT(pack_names(), ElementsAre("a Potion of Tea", "a Clear Potion", "2 Daggers (1d4) (+0,+0)"));
    EXPECT_THAT(messages(),
                ElementsAre("You combine some items in your pack.", "You reorder some items in your pack."));
    EXPECT_EQ(pack_count, 3);
}

TEST_F(Objects, FullPackJoinsThenOverflowsThenRefuses) {
    put_in_pack(some(food::meal));
    fill_pack();
    EXPECT_TRUE(pack_has_room_for(some(food::meal)));
    EXPECT_FALSE(pack_has_room_for(some(potion::water)));
    EXPECT_EQ(add_to_pack(some(potion::water)), slot::overflow);

    const int weight = carried_weight;
    EXPECT_EQ(add_to_pack(some(scroll::light)), std::nullopt);
    EXPECT_EQ(carried_weight, weight);
    EXPECT_EQ(add_to_pack(some(food::meal)), pack_slot(0));
}

TEST_F(Objects, WeaponTakenOffIntoAnOverflowingPackFallsToTheFloor) {
    equip(some(sword::dagger), slot::weapon);
    fill_pack(pack_size + 1);
    drop_pack_item(slot::weapon, 1);

    EXPECT_THAT(names_at(player_position()), ElementsAre("a Dagger (1d4)"));
    EXPECT_EQ(equipment_count, 0);
    EXPECT_EQ(pack_count, 24);
    EXPECT_EQ(carried_weight, 24 * 250);
}

TEST_F(Objects, DroppingFromThePouchGoesThroughThePack) {
    options.plain_descriptions = true;
    equip(wands(3, 10), slot::first_in_pouch);
    drop_pack_item(slot::first_in_pouch, 1);

    EXPECT_THAT(messages(), ElementsAre("You were wearing a Wand of Magic Missile (3 charges) (a).",
                                        "You drop a Wand of Magic Missile (3 charges) (a).",
                                        "You have no more Wands of Magic Missile (3 charges)."));
    EXPECT_EQ(inventory[slot::first_in_pouch].pval, 7);
    EXPECT_EQ(pack_count, 0);
}

/// How many there are of each kind, anywhere; the entry for kind 0 counts the charges of wands.
std::map<kind_index, int> census() {
    std::map<kind_index, int> totals;
    const auto count = [&](const object& item) {
        totals[item.kind] += item.number;
        if (item.is(object_type::wand)) totals[0] += item.pval;
    };
    for (const object& item : carried_items()) count(item);
    for (const object& item : live_objects()) count(item);
    return totals;
}

void pick_up_something() {
    object& item = object_list[random_below(object_list_top)];
    if (item.empty() || !pack_has_room_for(item)) return;
    add_to_pack(take_from_stack(item_ref::on_floor(item), randint(item.number)));
}

void wear_something(slot from) {
    const std::optional<slot> place = equip_slot_for_object(inventory[from]);
    if (place && inventory[*place].empty()) put_in_equipment_slot(take_from_stack(from, randint(2)), *place);
}

void do_something_with_an_item() {
    const slot place = random_element(inventory_slots);
    switch (random_below(6)) {
        case 0: return drop_pack_item(place, randint(5));
        case 1: return wear_something(random_element(pack_slots));
        case 2: return static_cast<void>(take_off_item(random_element(equipment_slots), randint(2)));
        case 3: return one_in(2) ? merge_pack_stacks() : sort_pack();
        default: return one_in(20) ? reclaim_object_slots(0) : pick_up_something();
    }
}

TEST_F(Objects, NothingAppearsOrVanishesHoweverThingsAreMovedAbout) {
    options.testing_stack = true;
    for (int i = 0; i < 12; ++i) {
        for (const object& item : {wands(3, 10 + i), some(chest), some(sword::dagger), known(ring::ox),
                                   some(potion::water, 20), some(arrow::plain, 30)}) {
            put_on_floor(item, player_position());
        }
    }
    const std::map<kind_index, int> before = census();

    for (int step = 0; step < 4000; ++step) {
        do_something_with_an_item();
        ASSERT_EQ(census(), before) << "step " << step;

        int weight = 0;
        int stacks = 0;
        for (const object& item : carried_items()) {
            weight += item.stack_weight();
            ++stacks;
            ASSERT_TRUE(is_equipment_slot(slot_of(item)) || to_int(slot_of(item)) < pack_count);
        }
        ASSERT_EQ(carried_weight, weight);
        ASSERT_EQ(pack_count + equipment_count, stacks);
    }
}

}  // namespace

}  // namespace duskmoor

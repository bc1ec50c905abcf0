/*
 * Tests the pack, the worn equipment and the pouch: their order, joining, overflow, weight and
 * counts. Small cases settle single rules first. Then a long random run moves things between
 * floor, pack, equipment and three stores, comparing a census of goods, the player's gold, the
 * carried weight and the stack counts after each step. The helpers of that run avoid the trades
 * that lose goods by design, so a changed total points to a real loss or gain.
 */
#include "objects/inventory.h"

#include <map>

#include "base/game_hooks.h"
#include "base/options.h"
#include "base/scoped_value.h"
#include "base/text/strings.h"
#include "objects/item_ref.h"
#include "objects/knowledge.h"
#include "objects/stores/stock.h"
#include "objects/stores/trading.h"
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
        // The books go in with the second realm's first, so the expected order can't come from the
        // order of arrival.
        define_kind({book, 0}, "'Primer'");
        put_in_pack(some({book, 0}));
    }
    for (kind_key key : {kind_key(sword::dagger), kind_key(food::meal), kind_key(potion::water)})
        put_in_pack(some(key));
    // By type number alone 94 would lead. The book of the first realm, 91, and that of the second,
    // 90, go ahead of it, and the rest run downward.
    EXPECT_THAT(types_in_pack(), ElementsAre(91, 90, 94, 80, 75, 23));
}

TEST_F(Objects, PackIsJoinedAndSortedAsThingsAreLearned) {
    options.plain_descriptions = true;
    put_in_pack(some(potion::water));
    // This reference stays good because the daggers put in later have a lower type and are placed
    // behind the potions.
    object& tea = put_in_pack(some(potion::marsh_tea));
    put_in_pack(known(sword::dagger));
    object& dagger = put_in_pack(some(sword::dagger));
    // Learning about an item leaves the pack as it lies. Only the calls below join the daggers,
    // now alike, and move the known potion ahead of the unknown one.
    mark_kind_aware(tea);
    mark_object_identified(dagger, auto_destroy::skip);

    merge_pack_stacks();
    sort_pack();
    // The second sort finds nothing to move and must give no message, so just one about reordering
    // is expected.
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
    // Room means an ordinary slot or a stack to join. The overflow slot doesn't count, which is
    // why adding the same potion still succeeds on the next line.
    EXPECT_FALSE(pack_has_room_for(some(potion::water)));
    EXPECT_EQ(add_to_pack(some(potion::water)), slot::overflow);

    const int weight = carried_weight;
    EXPECT_EQ(add_to_pack(some(scroll::light)), std::nullopt);
    EXPECT_EQ(carried_weight, weight);
    // Even with the overflow slot taken, a meal can join the stack in the first slot.
    EXPECT_EQ(add_to_pack(some(food::meal)), pack_slot(0));
}

TEST_F(Objects, WeaponTakenOffIntoAnOverflowingPackFallsToTheFloor) {
    equip(some(sword::dagger), slot::weapon);
    // One stack more than the pack size also fills the overflow slot, so the weapon can't pass
    // through the pack.
    fill_pack(pack_size + 1);
    drop_pack_item(slot::weapon, 1);

    EXPECT_THAT(names_at(player_position()), ElementsAre("a Dagger (1d4)"));
    EXPECT_EQ(equipment_count, 0);
    EXPECT_EQ(pack_count, 24);
    // The 24 filler stacks weigh 250 each, and the fallen dagger no longer counts.
    EXPECT_EQ(carried_weight, 24 * 250);
}

TEST_F(Objects, DroppingFromThePouchGoesThroughThePack) {
    options.plain_descriptions = true;
    equip(wands(3, 10), slot::first_in_pouch);
    drop_pack_item(slot::first_in_pouch, 1);

    EXPECT_THAT(messages(), ElementsAre("You were wearing a Wand of Magic Missile (3 charges) (a).",
                                        "You drop a Wand of Magic Missile (3 charges) (a).",
                                        "You have no more Wands of Magic Missile (3 charges)."));
    // One of three wands takes a third of the 10 charges, rounded down to 3, and the other two
    // keep 7.
    EXPECT_EQ(inventory[slot::first_in_pouch].pval, 7);
    EXPECT_EQ(pack_count, 0);
}

// The census looks into these stores only, so the random run must trade with no others.
constexpr store_kind traders[] = {store_kind::home, store_kind::pawnbroker, store_kind::black_market};

/// How many there are of each kind, anywhere; the entry for kind 0 counts the charges of wands.
std::map<kind_index, int> census() {
    std::map<kind_index, int> totals;
    const auto count = [&](const object& item) {
        totals[item.kind] += item.number;
        // The pval of a wand stack is the sum of its charges, so it is added once per stack and
        // not once per wand.
        if (item.is(object_type::wand)) totals[0] += item.pval;
    };
    for (const object& item : carried_items()) count(item);
    for (const object& item : live_objects()) count(item);
    for (const store_kind kind : traders) {
        for (int slot = 0; slot < store_list[kind].stock_count; ++slot) {
            count(stock_portion(kind, slot, stack_limit));
        }
    }
    return totals;
}

void pick_up_something() {
    object& item = object_list[random_below(object_list_top)];
    // A random index can hit an unused entry. Room is checked for the whole stack, although only
    // part of it may be taken.
    if (item.empty() || !pack_has_room_for(item)) return;
    add_to_pack(take_from_stack(item_ref::on_floor(item), randint(item.number)));
}

void wear_something(slot from) {
    const std::optional<slot> place = equip_slot_for_object(inventory[from]);
    // Only an empty place is filled, since writing over a worn item would make it vanish from the
    // census.
    if (place && inventory[*place].empty()) put_in_equipment_slot(take_from_stack(from, randint(2)), *place);
}

void do_something_with_an_item() {
    // The place may be empty and the amounts may exceed what is there; the calls below must cope
    // with both without changing the totals.
    const slot place = random_element(inventory_slots);
    switch (random_below(6)) {
        case 0: return drop_pack_item(place, randint(5));
        case 1: return wear_something(random_element(pack_slots));
        case 2: return static_cast<void>(take_off_item(random_element(equipment_slots), randint(2)));
        case 3: return one_in(2) ? merge_pack_stacks() : sort_pack();
        // Two of the six values land here, so a step picks something up in 19 of 60 cases and
        // reclaims object slots in 1 of 60.
        default: return one_in(20) ? reclaim_object_slots(0) : pick_up_something();
    }
}

/// The keys that choose some of a stack and accept the price.
std::string keys_for_deal(char letter, const object& stack, int quantity) {
    // The quantity is asked for only when there is more than one. Three from a stack at 'b' gives
    // "b3\r\r", and a single item there "b\r".
    return letter + (stack.number > 1 ? std::to_string(quantity) + '\r' : "") + '\r';
}

void buy_something(memory_terminal& terminal, store_view view) {
    if (view.shop().stock_count < 2) return;  // An emptied shop would restock.
    const int slot = random_below(view.shop().stock_count);
    const object& stack = view.shop().stock[slot];
    // The page must be turned before the letter is worked out, because letters count from the
    // first slot shown: slot 14 on a page starting at 12 is the third letter.
    view.turn_to(slot);
    terminal.type(keys_for_deal(list_letter(slot - view.page_start), stack, randint(stack.number)));
    buy_from_store(view);
}

void sell_something(memory_terminal& terminal, store_view view) {
    if (pack_count == 0) return;
    const slot place = pack_slot(random_below(pack_count));
    const object& stack = inventory[place];
    const int quantity = randint(stack.number);
    if (!keeps_things_as_left(view.kind)) {
        // A shop does lose the odd charges of a stack of wands, and what it holds beyond a full stack.
        if (stack.is(object_type::wand) && quantity == stack.number && stack.pval % quantity != 0) return;
        for (const object& ware : view.shop().wares()) {
            if (ware.kind == stack.kind && ware.number + quantity > stack_limit) return;
        }
    }
    terminal.type(keys_for_deal(slot_letter(place), stack, quantity));
    sell_to_store(view);
}

/// The gold that a message says the player has gained or paid.
int gold_told_of(std::string_view message) {
    const int sign = message.starts_with("You bought")                                    ? -1
                     : message.starts_with("You sold") || message.starts_with("You pawn") ? 1
                                                                                          : 0;
    // The price follows the last " for ", five characters long, so the same word within an item's
    // name does no harm.
    return sign == 0 ? 0 : sign * leading_number(message.substr(message.rfind(" for ") + 5));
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
    int gold = player.gold = 20000;
    int deals = 0;
    // The hook refers to local variables, so the scoped value must take it out again when the test
    // ends.
    const scoped_value counting(game_hooks.message_shown, [&] {
        gold += gold_told_of(last_message());
        deals += gold_told_of(last_message()) != 0;
    });
    terminal.on_wait = nullptr;

    for (int step = 0; step < 4000; ++step) {
        if (one_in(3) && inventory[slot::overflow].empty()) {
            const store_view view{random_element(traders)};
            one_in(2) ? buy_something(terminal, view) : sell_something(terminal, view);
            // A refused deal can leave keys unread, and the next prompt would take them as its own
            // answer.
            terminal.forget_keys();
        } else {
            do_something_with_an_item();
        }
        ASSERT_EQ(census(), before) << "step " << step;
        // This gold is added up from the messages alone, so what the player is told must match
        // what is paid.
        ASSERT_EQ(player.gold, gold);

        int weight = 0;
        int stacks = 0;
        for (const object& item : carried_items()) {
            weight += item.stack_weight();
            ++stacks;
            // Pack items must fill the slots from the first one up without a gap; a stack beyond
            // pack_count would be lost to code that loops up to it.
            ASSERT_TRUE(is_equipment_slot(slot_of(item)) || to_int(slot_of(item)) < pack_count);
        }
        ASSERT_EQ(carried_weight, weight);
        ASSERT_EQ(pack_count + equipment_count, stacks);
    }
    // Without enough completed deals the run would prove little about the stores, as refused
    // trades change nothing.
    EXPECT_GT(deals, 200);
}

}  // namespace

}  // namespace duskmoor

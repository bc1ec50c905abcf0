/*
 * Stocks the stores many times over and checks what ends up on their shelves. The tests share the
 * global store_list and depend on an order: sale tables are built first, then each store is reset,
 * then filled. expect_sound_stock holds the rules for one freshly filled store, and the other
 * tests cover a shortage of wares and a change of owner.
 */
#include "objects/stores/turnover.h"

#include <algorithm>

#include "base/text/format.h"
#include "objects/stores/owners.h"
#include "objects/stores/sale_tables.h"
#include "objects/stores/stock.h"
#include "objects/value.h"
#include "support/objects_fixture.h"
#include "world/level.h"

namespace duskmoor {
namespace {

using enum store_kind;

void expect_sound_stock(store_kind kind) {
    const store& shop = store_list[kind];
    if (is_one_of(kind, home, hall_of_records, pawnbroker, guild)) {
        EXPECT_EQ(shop.stock_count, 0);
        return;
    }
    EXPECT_GE(shop.stock_count, kind == inn ? 4 : 6);
    EXPECT_LE(shop.stock_count, kind == inn ? 4 : 18);
    EXPECT_TRUE(std::ranges::is_sorted(shop.wares(), std::greater{}, &object::tval));
    for (const object& ware : shop.wares()) {
        EXPECT_TRUE(ware.number >= 1 && ware.number <= stack_limit && ware.is_known() &&
                    object_apparent_value(ware) > 0 && !ware.is_fixed_artefact() &&
                    !ware.is(object_type::chest))
            << build_object_name(ware);
        // A black market ware that is an ego item or has a bonus above zero may share its kind
        // with an ordinary store. A plain one may not, so it is compared with whatever those six
        // stores hold at this moment.
        if (kind != black_market || ware.is_ego() || std::max({ware.to_a, ware.to_h, ware.to_d}) > 0)
            continue;
        for (const store_kind rival : {general, armoury, weaponsmith, temple, alchemist, magic_shop}) {
            EXPECT_EQ(std::ranges::count(store_list[rival].wares(), ware.kind, &object::kind), 0);
        }
    }
}

TEST_F(Dungeon, ShippedDataStocksEveryStoreWhateverTheSeed) {
    use_shipped_data();
    build_store_sale_tables();
    for (const store_kind kind :
         {general, armoury, weaponsmith, temple, alchemist, magic_shop, library, inn}) {
        EXPECT_EQ(store_list[kind].sale_table.size(), 48U)
            << "a ware of store " << to_int(kind) << " has no kind";
    }
    // HasFailure ends the run at the first bad seed, which the trace below names.
    for (int seed = 1; seed <= 50 && !HasFailure(); ++seed) {
        reseed(seed);
        for (const store_kind kind : all_store_kinds) {
            SCOPED_TRACE(format_text("seed %d, store %d", seed, to_int(kind)));
            reset_store(kind);
            fill_store(kind);
            expect_sound_stock(kind);
        }
    }
    EXPECT_EQ(level_rating, 0);
    EXPECT_TRUE(std::ranges::none_of(object_kind_table, &object_kind::aware)) << "stocking teaches nothing";
}

TEST_F(Objects, StoreWithTooFewWaresStillFinishesRestocking) {
    // With a single kind on sale, the new wares merge into one pile that stops at stack_limit. The
    // inn can't reach its usual 4 wares, so the turnover has to give up rather than loop. The
    // armoury is given no table here and stays empty.
    store_list[inn].sale_table = {some(food::meal).kind};
    turn_over_store_stock(inn);
    turn_over_store_stock(armoury);
    ASSERT_EQ(store_list[inn].stock_count, 1);
    EXPECT_EQ(store_list[inn].stock[0].number, stack_limit);
    EXPECT_EQ(store_list[armoury].stock_count, 0);
}

TEST_F(Objects, NewOwnerPutsEverythingOnSale) {
    object meals = known(food::meal, 5);
    meals.ident.set(ident_flag::fixed_price);
    add_to_stock(general, meals);
    // The changed discount keeps the second batch from merging with the first, so there are two
    // wares to reprice.
    meals.discount = 25;
    add_to_stock(general, meals);
    store& shop = store_list[general];
    ASSERT_EQ(shop.stock_count, 2);
    shop.closed_until = 500;
    const std::string_view old_owner = owner_of(general).name;

    replace_store_owner(general);
    EXPECT_NE(owner_of(general).name, old_owner);
    EXPECT_EQ(shop.closed_until, 0);
    for (const object& ware : shop.wares()) {
        EXPECT_THAT(build_object_name(ware), testing::HasSubstr("on sale"));
        EXPECT_TRUE(ware.discount == 50 && !ware.has(ident_flag::fixed_price));
    }
}

}  // namespace

}  // namespace duskmoor

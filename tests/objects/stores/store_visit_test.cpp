/*
 * Plays whole visits to stores through typed keys and checks the gold, stock, messages and screens
 * that result. A test prepares the shelf, the pack and the options, then visit places the entrance
 * under the player, feeds the keys and demands that the visit use them up. Most prices follow from
 * the worth of a cloak, the greed of the first owner and a tenth added or taken off when haggling
 * is automatic. Stock, insults and agreed prices last from one visit to the next within a test.
 */
#include "objects/stores/store_visit.h"

#include "base/options.h"
#include "base/terminal/saved_screen.h"
#include "base/text/format.h"
#include "objects/glyphs.h"
#include "objects/stores/prices.h"
#include "objects/stores/sale_tables.h"
#include "objects/stores/stock.h"
#include "player/bonuses.h"
#include "support/objects_fixture.h"
#include "world/game_state.h"
#include "world/level.h"

namespace duskmoor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using enum store_kind;

/// Every store has its first owner, and the player 1000 gold. Race (90) and charisma (108) together take
/// two points off an owner's greed, so the general store, with greeds of 170 and 108, sells for between
/// 168 and 106 percent and buys for between 32 and 94.
class Stores : public Objects {
protected:
    Stores() {
        player.gold = 1000;
        player.stat_max[stat_id::charisma] = player.stat_cur[stat_id::charisma] = 13;  // A warrior's 12.
        // Called after the change of charisma, so that whatever is derived from the stats follows
        // it.
        recompute_bonuses();
        type_attr_table.fill(colour::white);
    }

    /// Known cloaks, of which one is worth `value`.
    static object cloaks(int number, int value = 100) {
        // The kind is defined again on every call, so a new value also applies to cloaks made
        // earlier.
        define_kind(cloak::travelling, "& Cloak~", format_text("W:1:0:10:%d", value));
        return known(cloak::travelling, number);
    }

    // Chests are used because two of them never stack: each call adds a stack. With goods that
    // join, the count would stand still and the loop would not end. Stacks already on the shelf
    // count towards the total.
    static void fill_stock(store_kind kind, int stacks = stock_capacity) {
        while (store_list[kind].stock_count < stacks) add_to_stock(kind, some(chest));
    }

    /// Enters a store; the keys must last exactly until the visit is over.
    void visit(store_kind kind, std::string_view keys) {
        // Clears the entrances of earlier visits, so that only the wanted store lies under the
        // player.
        for (store& shop : store_list) shop.entrance = {};
        store_list[kind].entrance = player_position();
        cell_at(player_position()).feature = shop_entrance(to_int(kind));
        // Screens and prompts start afresh, so screens_seen[0] is the first one of this visit.
        // Messages are not cleared and add up over several visits.
        screens_seen.clear();
        prompts_seen.clear();
        type(keys);
        enter_store();
        // Keys left over mean that the visit ended sooner than the script expected.
        EXPECT_EQ(terminal.keys_left(), "") << keys;
        EXPECT_FALSE(screen_busy);
    }
};

TEST_F(Stores, PricesFollowGreedRaceAndStore) {
    const auto prices = [](store_kind kind, deal side, int value) {
        const price_range range = store_prices(kind, cloaks(1, value), side);
        return std::vector{range.opening, range.limit};
    };
    EXPECT_THAT(prices(general, deal::purchase, 100), ElementsAre(168, 106));
    EXPECT_THAT(prices(general, deal::sale, 100), ElementsAre(32, 94));
    EXPECT_THAT(prices(black_market, deal::purchase, 100), ElementsAre(496, 296));
    EXPECT_THAT(prices(black_market, deal::sale, 100), ElementsAre(1, 26));
    EXPECT_THAT(prices(pawnbroker, deal::sale, 100), ElementsAre(33, 33));
    // Worthless goods stay at 0 and are not raised to a minimum price.
    EXPECT_THAT(prices(general, deal::purchase, 0), ElementsAre(0, 0));
    player.race = race_id::vampire;  // Whom townsfolk regard with 130.
    // The regard rises from 90 to 130, and both ends of the range rise by the same 40 points.
    EXPECT_THAT(prices(general, deal::purchase, 100), ElementsAre(208, 146));
}

TEST_F(Stores, PurchaseAndSaleCostATenthWithoutHaggling) {
    add_to_stock(general, cloaks(5));
    // Buys two of item a, sells one back and leaves; the second Enter of each deal accepts the
    // price.
    visit(general, "pa2\r\rsa1\r\r\033");

    EXPECT_THAT(screens_seen[0], HasSubstr("Bindo the Chandler (Human)              General Store (250)\n"));
    EXPECT_THAT(screens_seen[0], testing::ContainsRegex("\na\\) & 5 Cloaks [^\n]* 1\\.0 +116\n"));
    // Buying costs the limit of 106 and a tenth, 116 each and 232 for two. Selling brings 94 less
    // a tenth, 85. So 1000 - 232 + 85 leaves 853, and the shelf goes from 5 to 3 and back to 4.
    EXPECT_THAT(messages(), IsSupersetOf({"You bought 2 Cloaks [0,+0] for 232 gold.",
                                          "You sold a Cloak [0,+0] for 85 gold."}));
    EXPECT_EQ(player.gold, 853);
    EXPECT_THAT(screens_seen.back(), HasSubstr("Gold Remaining:      853\n"));
    EXPECT_EQ(store_list[general].stock[0].number, 4);
    EXPECT_EQ(carried_weight, 10);
}

TEST_F(Stores, HagglingDownToTheLimitFixesThePrice) {
    options.auto_haggle = false;
    add_to_stock(general, cloaks(5, 10));

    // From 17, an offer of 7 brings the owner to 14; then each coin more brings him down by one, to 11.
    visit(general, "pa\r+5\r7\r+1\r\r\r\r\033");
    EXPECT_THAT(messages(), Contains("Invalid response."));
    EXPECT_THAT(screens_seen,
                Contains(HasSubstr("Asking :  14" + std::string(27, ' ') + "Your last offer: 7\n")));
    EXPECT_THAT(prompts_seen, Contains("What do you offer?  [+1]"));
    EXPECT_EQ(player.gold, 989);
    EXPECT_EQ(store_list[general].good_buys, 1);
    // The price is now marked as fixed on the shelf.
    EXPECT_THAT(screens_seen.back(), HasSubstr(" 11 F\n"));

    visit(general, "pa3\r\033");
    EXPECT_THAT(messages(), Contains("That costs 11 gold per item."));
    // No haggling this time: three cloaks at 11 take 33 from 989.
    EXPECT_EQ(player.gold, 956);
}

TEST_F(Stores, HagglingRaisesABidAndThePurseCapsIt) {
    options.auto_haggle = false;
    put_in_pack(cloaks(1, 20));
    visit(general, "sa15\r12\r\033");  // The owner bids 6, then 11, then meets the player.
    // The player asks 15, then 12, and is paid the 12.
    EXPECT_EQ(player.gold, 1012);
    EXPECT_EQ(store_list[general].bad_buys, 1);

    put_in_pack(cloaks(2, 5000));
    visit(general, "sa2\r\r\033");
    EXPECT_THAT(messages(), Contains("You instantly agree upon the price."));
    // The owner has a purse of 250, far below what the cloaks are worth, so he pays just that for
    // each: 1012 and 500 make 1512.
    EXPECT_EQ(player.gold, 1512);
}

TEST_F(Stores, NonsenseOffersCostNothingButTheOwnersPatience) {
    options.auto_haggle = false;
    add_to_stock(black_market, cloaks(1));
    // A number of 32 nines is too large for any 64-bit integer. The signed offers drop one digit,
    // which keeps them at 32 characters.
    const std::string huge(32, '9');
    visit(black_market,
          "pa" + huge + "\r\r100\r+" + huge.substr(1) + "\r-" + huge.substr(1) + "\rabc\r\033\033");
    EXPECT_EQ(store_list[black_market].insults, 2);

    // The two insults of the first visit still count, so four offers of 0 bring the total to six.
    visit(black_market, "pa0\r0\r0\r0\r");  // The sixth insult is one too many.
    EXPECT_THAT(store_list[black_market].closed_until,
                testing::AllOf(testing::Gt(25001), testing::Le(50001)));
    // A closed store turns the player away before it reads a key.
    visit(black_market, "");
    EXPECT_EQ(last_message(), "The door is locked.");
    EXPECT_EQ(player.gold, 1000);
    EXPECT_EQ(pack_count, 0);
}

TEST_F(Stores, OwnerWalksAwayAfterThreeFinalOffers) {
    add_to_stock(general, cloaks(1));
    // With automatic haggling the owner names 106 plus a tenth at once and does not come down, so
    // all four offers fall short of 116.
    visit(general, "pa50\r80\r100\r110\r\033");
    EXPECT_THAT(messages(), Contains(HasSubstr("116 is final.")));
    EXPECT_EQ(store_list[general].insults, 1);
    EXPECT_EQ(pack_count, 0);
}

TEST_F(Stores, RefusalsLoseNothing) {
    add_to_stock(general, cloaks(20));
    fill_stock(general);
    put_in_pack(known(food::meal));
    equip(cloaks(1), slot::cloak).ident.set(ident_flag::cursed);
    // Nine cloaks at 116 cost 1044, more than the purse holds. The meal finds the shelf full, the
    // worn cloak is cursed, and the last two keys are no commands here.
    visit(general, "pa9\r\rsas/hrZ\033");
    // Three cloaks at 116 cost 348, which the purse could pay, so it is the sign that forbids the
    // purchase.
    player.sign = sign_id::plutus;
    visit(general, "pa3\r\r\033");
    visit(library, "ps \033");
    // The home has not been bought, so its door is locked and no key is read.
    visit(home, "");
    fill_pack();
    visit(general, "pa\033");

    // Gathers the messages of all the visits above; their order is not checked.
    EXPECT_THAT(messages(),
                IsSupersetOf({"You do not have enough gold.", "I have no room in my store to keep it.",
                              "Hmmm, it seems to be cursed.", "That command does not work in this store.",
                              "That command does not work in stores.",
                              "You cannot part from that much treasure!", "I am currently out of stock.",
                              "You have nothing that I want.", "Entire inventory is shown.",
                              "The door is locked.", "You cannot carry that many different items."}));
    EXPECT_EQ(player.gold, 1000);
    EXPECT_EQ(store_list[general].stock[0].number, 20);
    EXPECT_TRUE(inventory[pack_slot(0)].is(food::meal));

    options.ironman_shop = true;
    visit(general, "");
    EXPECT_EQ(last_message(), "Only wimps hide indoors!");
}

TEST_F(Stores, WorthlessGoodsNeverReachTheShelf) {
    object cursed = cloaks(1);
    // Assigning instead of setting drops the other flags, so the cloak is no longer identified and
    // its curse is not known.
    cursed.ident = ident_flag::cursed;
    put_in_pack(cursed);
    // Thirteen stacks need a second page, which the leading space of the next visit turns to.
    fill_stock(general, 13);
    visit(general, " sa\r\033");
    EXPECT_EQ(player.gold, 1085);
    EXPECT_THAT(screens_seen.back(), HasSubstr("(Page 2)"));

    cursed.ident.set(ident_flag::identified);
    put_in_pack(cursed);
    // With the curse known there is no price to agree on, so no Enter is needed and nothing is
    // paid.
    visit(general, "sa\033");
    EXPECT_THAT(messages(), Contains(testing::StartsWith("You junked the Cloak")));
    EXPECT_EQ(player.gold, 1085);
    // Covers both sales: neither the cloak that was paid for nor the junked one was put on the
    // shelf.
    EXPECT_EQ(store_list[general].stock_count, 13);

    const kind_key grimoire{object_type::demonic_book, 0};
    define_kind(grimoire, "[Pacts]");
    put_in_pack(known(grimoire));
    visit(temple, "sa\r\033");
    EXPECT_THAT(last_message(), testing::MatchesRegex("Fra Anselmo destroys .* with glee!"));
    // Adding the two counts shows in one check that the book is neither on the shelf nor back in
    // the pack.
    EXPECT_EQ(store_list[temple].stock_count + pack_count, 0);
}

TEST_F(Stores, OwnerJudgesASaleByWhatTheGoodsAreReallyWorth) {
    // A cloak worth 100 that was bought at half price seems worth 50, and fetches 47 less a tenth.
    object bargain = cloaks(1);
    bargain.discount = 50;
    put_in_pack(bargain);
    visit(general, "sa\r\033");
    // A tenth of 47 is rounded down to 4, which leaves 43.
    EXPECT_EQ(player.gold, 1043);
    // The remark is drawn from several, so any of the four will do.
    EXPECT_THAT(messages(), Contains(testing::AnyOf("Cool!", "You've made my day!", "The shopkeeper giggles.",
                                                    "The shopkeeper laughs loudly.")));
}

TEST_F(Stores, ShopsPriceAndShelveWandsOneByOne) {
    // One wand of 5 charges is worth 250. The owner, a devilspawn with a greed of 110, pays 92 percent.
    put_in_pack(wands(4, 20));
    visit(magic_shop, "sa3\r\r\033");
    // 92 percent of 250 is 230, and a tenth of that, 23, comes off for each of the three wands.
    EXPECT_EQ(player.gold, 1000 + 3 * (230 - 23));
    // The shelf records the charges of a single wand, not the 15 of the three.
    EXPECT_EQ(store_list[magic_shop].stock[0].pval, 5);

    visit(magic_shop, "pa2\r\r\033");
    // The wand that was kept has 5 charges, and the two bought back bring 5 each.
    EXPECT_EQ(inventory[pack_slot(0)].pval, 15);
    EXPECT_EQ(store_list[magic_shop].stock[0].pval, 5);
}

TEST_F(Stores, PawnbrokerTakesOnlyWhatHeCanKeepAndReturnsWhatIsWorthless) {
    add_to_stock(pawnbroker, some(sword::dagger));
    fill_stock(pawnbroker);
    put_in_pack(some(sword::dagger));  // Alike, but unknown daggers do not stack.
    visit(pawnbroker, "sa\033");
    EXPECT_EQ(last_message(), "I have no room in my store to keep it.");

    // Sets the cost for the whole kind through a passing object, so the dagger already on the
    // shelf becomes worthless too.
    some(sword::dagger).kind_record().cost = 0;
    visit(pawnbroker, "pa\r\033");
    EXPECT_THAT(messages(), Contains("You bought back a Dagger (1d4) for 0 gold."));
}

TEST_F(Stores, HomeSharesChargesAndCatchesWhatOverflows) {
    store_list[home].bought = true;
    put_in_pack(wands(3, 10));
    // Stores all three wands and takes one back: a third of 10 charges, rounded down, is 3, and 7
    // stay at home.
    visit(home, "da3\rga1\r\033");
    EXPECT_EQ(inventory[pack_slot(0)].pval, 3);
    EXPECT_EQ(store_list[home].stock[0].pval, 7);

    // One stack more than the pack can hold; a shop turns such a player out.
    fill_pack(pack_size + 1);
    visit(general, "\r");
    EXPECT_EQ(last_message(), "Your pack is so full that you flee the store...");
    visit(home, "\r\033");
    EXPECT_EQ(pack_count, pack_size);
    // The wands, and the stack that the pack could not hold.
    EXPECT_EQ(store_list[home].stock_count, 2);

    // With no room at home either, the overflow has nowhere to go, and the player has to flee here
    // as well.
    fill_stock(home);
    fill_pack(pack_size + 1);
    visit(home, "db");
    EXPECT_THAT(messages(),
                IsSupersetOf({"Your home is full.", "Your pack is so full that you flee your home..."}));
}

TEST_F(Stores, BuyingTheLastStackBringsOutNewStock) {
    add_to_stock(general, cloaks(1));
    build_store_sale_tables();
    visit(general, "pa\r\033");
    // Selling the only stack empties the shelf, and the store refills it to at least six stacks
    // before the visit is over.
    EXPECT_GE(store_list[general].stock_count, 6);
}

TEST_F(Stores, GuildLiesAboveTheLibraryAndWaresCanBeExamined) {
    add_to_stock(guild, known(light_source::torch));
    store_list[guild].closed_until = 500;
    // Goes up from the library to the guild, examines item a there and dismisses the description
    // with the space.
    visit(library, "<xa \033");
    EXPECT_THAT(screens_seen, Contains(HasSubstr("It provides light (radius 1) when fueled.")));
    EXPECT_THAT(screens_seen.back(), testing::ContainsRegex("Ser Chiaro .* Mage Guild \\(15000\\)"));
}

TEST_F(Stores, EachServiceIsPaidForAndDone) {
    const auto price_of = [&](store_kind kind, std::string_view answers) {
        // Refills the purse before the visit, so that the difference afterwards is the price of
        // this one service.
        player.gold = 50000;
        visit(kind, format_text("r%s\033", answers));
        return 50000 - player.gold;
    };
    // The services work on the objects in place, so these references show their effects as the
    // test goes on.
    const object& dagger = put_in_pack(some(sword::dagger));
    const object& robe = equip(some(soft_armour::robe), slot::body);

    // The slash switches the choice from the pack to the equipment, where the robe is worn. The
    // prices contain the usual tenth: 440 is 400 and 40.
    EXPECT_EQ(price_of(armoury, "\r/g"), 440);
    EXPECT_GT(robe.to_a, 0);
    EXPECT_EQ(price_of(weaponsmith, "\ra"), 880);
    EXPECT_TRUE(dagger.to_h > 0 && dagger.to_d > 0);
    EXPECT_EQ(price_of(alchemist, "\ra"), 2200);
    EXPECT_TRUE(dagger.has(ident_flag::fully_known));
    EXPECT_EQ(price_of(pawnbroker, "\r"), 550);
    EXPECT_TRUE(robe.is_known());

    // Lowers one stat and leaves experience below its maximum, so that the temple has both to
    // restore.
    player.stat_cur[stat_id::wisdom] = 5;
    player.max_exp = 5;
    EXPECT_EQ(price_of(temple, "\r"), 825);
    EXPECT_TRUE(player.stat_cur[stat_id::wisdom] == 12 && player.exp == 5);

    EXPECT_EQ(price_of(magic_shop, "\r"), 110);
    EXPECT_TRUE(player.ritual_done);
    // The ritual has been done, so asking again costs nothing and offers no price to confirm.
    EXPECT_EQ(price_of(magic_shop, ""), 0);
    EXPECT_EQ(price_of(hall_of_records, "\r"), 33000);
    EXPECT_FALSE(home_not_owned());
    EXPECT_EQ(price_of(hall_of_records, ""), 0);
    EXPECT_EQ(last_message(), "You already have the deeds!");
}

TEST_F(Stores, ServiceNeedsMoreGoldThanItsPriceHoweverHighThatIs) {
    // Exactly the price of the ritual, which is not enough: the player must have more than it.
    player.gold = 110;
    visit(magic_shop, "r\r\033");
    EXPECT_EQ(last_message(), "You do not have the gold!");

    options.auto_haggle = false;
    player.max_exp = experience_limit;
    visit(magic_shop, "r1000000000\r\033\033");
    // The price grows with experience and here comes close to 2147483647, the largest signed
    // 32-bit number.
    EXPECT_THAT(screens_seen, Contains(HasSubstr("Asking :  1999999980")));
    EXPECT_EQ(store_list[magic_shop].insults, 0);
    EXPECT_FALSE(player.ritual_done);
}

TEST_F(Stores, SleepLastsUntilDawnOrForAVampireUntilDusk) {
    game_turn = 70000;
    player.hp = 1;
    player.timed[timed::poisoned] = 5;
    visit(inn, "r\033");
    EXPECT_THAT(messages(), Contains("You need a healer, not a room!"));

    player.timed[timed::poisoned] = 0;
    player.timed[timed::blessed] = 50;
    // The Enter pays for the room: 10 and a tenth, which makes 11.
    visit(inn, "r\r");
    EXPECT_EQ(game_turn, 100000);
    EXPECT_EQ(player.gold, 989);
    EXPECT_TRUE(player.hp == player.max_hp && !player.is(timed::blessed));
    // Exchanging puts the flag back to false, so that it does not carry over into the next visit.
    EXPECT_TRUE(std::exchange(leaving_level, false) && arrival_mode == arrival::in_place);

    game_turn = 70000;
    player.race = race_id::vampire;
    store_list[home].bought = true;
    visit(home, "r");
    // Half a day of 100000 turns later than the dawn above; at home no key is needed to confirm a
    // price.
    EXPECT_EQ(game_turn, 150000);
}

}  // namespace

}  // namespace duskmoor

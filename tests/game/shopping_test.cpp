/*
 * Walks a character into shops and types commands there, checking the screen, the clock and what
 * the visit changed. The tests share enter(), which puts the player on a shop's entrance before
 * pressing the key that goes in, so the character has to be started first.
 */
#include "objects/stores/stock.h"
#include "player/spells_known.h"
#include "support/game_fixture.h"

namespace duskmoor {
namespace {

class Shopping : public Game {
protected:
    void enter(store_kind kind) {
        set_player_position(store_list[kind].entrance);
        settle();
        press("_");
    }
};

TEST_F(Shopping, VisitTakesNoTimeAndAllowsEverydayCommands) {
    start_as_warrior();
    player.gold = 500;
    const int turn = game_turn;
    // Worked out before buying, since the purchase may change the stock: the load now plus one
    // piece of the first ware.
    const int weight = carried_weight + store_list[store_kind::general].stock[0].wgt;
    enter(store_kind::general);
    press("pa1\r\r");
    EXPECT_TRUE(was_told("You bought "));
    EXPECT_EQ(carried_weight, weight);

    // The equipment is reached from within the inventory, and one escape leads from there back to
    // the shop.
    press("i");
    answer("Inventory: carrying", "e");
    answer("Equipment: carrying", "\033");
    EXPECT_TRUE(shows("General Store") && !shows("Wielding"));
    play("\033");
    EXPECT_TRUE(shows("Cur HP") && shows("####") && !shows("General Store"));
    EXPECT_EQ(game_turn, turn);
}

TEST_F(Shopping, NestedMenusGiveBackTheStockPage) {
    start_as_warrior();
    enter(store_kind::general);
    const std::string stock_page = screen_text();
    for (const std::string_view keys : {"=S1\033\033\033", "~4\033\033", "Chhh\033\033"}) {
        // Each string ends with the escapes that close its menus, so the next one starts from the
        // stock page again.
        press(keys);
        EXPECT_EQ(screen_text(), stock_page) << keys.front();
    }
}

TEST_F(Shopping, LibraryShowsItsBooksAndTeachesSpells) {
    start_as(race_id::florentian, class_id::mage, realm_id::sorcery);
    add_to_stock(store_kind::guild, make_object({object_type::sorcery_book, 0}));
    enter(store_kind::library);
    press(std::string("r") + letter_of({object_type::sorcery_book, 0}) + 'a');
    EXPECT_TRUE(spell_is_learned(realm_id::sorcery, 0));

    // enter() was called for the library alone; these keys bring up the guild, which was given the
    // book beforehand.
    press("<xa");
    answer(spell_info(realm_id::sorcery, 7).name, "a\033");
    EXPECT_TRUE(shows("Mage Guild") && !shows("Browsing"));
}

TEST_F(Shopping, NightAtTheInnEndsAtItsDoor) {
    start_as_warrior();
    player.gold = 500;
    enter(store_kind::inn);
    play("r\r");
    // Whole-number division: 1 means that the clock stands somewhere in the second day.
    EXPECT_EQ(game_turn / turns_per_day, 1);
    EXPECT_EQ(player_position(), store_list[store_kind::inn].entrance);
}

}  // namespace

}  // namespace duskmoor

/*
 * Moves goods between what the player carries and the stock of the store in view, for gold in a
 * shop and for nothing at home. Both ways work on a copy of the wanted part of a stack. The price
 * is agreed and the deal closed first, and only then do the goods go to one side and leave the
 * other, so a deal that falls through moves nothing. Slots and places are plain positions, so they
 * have to be used before the step that may shift the stacks.
 */
#include "objects/stores/trading.h"

#include "base/messages.h"
#include "base/prompts.h"
#include "objects/item_prompt.h"
#include "objects/knowledge.h"
#include "objects/naming.h"
#include "objects/stacking.h"
#include "objects/stores/haggling.h"
#include "objects/stores/owners.h"
#include "objects/stores/remarks.h"
#include "objects/stores/stock.h"
#include "objects/stores/turnover.h"
#include "objects/value.h"
#include "player/pending_work.h"

namespace duskmoor {
namespace {

// A single item is taken without a question. The callers treat 0 as a change of mind.
int ask_quantity(const object& stack) { return stack.number > 1 ? prompt_quantity({}, stack.number) : 1; }

// Buying.

/// Part of a stack as it would reach the pack: a shop takes its tags off.
object goods_for_player(const store_view& view, int slot, int quantity) {
    // This is a copy, so the store's own stack keeps its tags. The checks for room use it as well
    // as the purchase, so the pack is tested with just what it would receive.
    object goods = stock_portion(view.kind, slot, quantity);
    if (!view.is(store_kind::home)) {
        goods.ident.clear(ident_flag::fixed_price);
        goods.inscription = 0;
    }
    return goods;
}

// These are prices for one item; the callers multiply the limit by the quantity.
price_range unit_prices(const store_view& view, int slot) {
    return store_prices(view.kind, stock_portion(view.kind, slot, 1), deal::purchase);
}

/// How many of a stack the player wants and can carry; 0 for none.
int ask_quantity_to_take(const store_view& view, int slot) {
    // One item is tried first, so that the player is not asked for a number when not even one
    // would fit. The number chosen is tried again below, since one may fit where several do not.
    if (!pack_has_room_for(goods_for_player(view, slot, 1))) {
        message_show("You cannot carry that many different items.");
        return 0;
    }
    const object& stack = view.shop().stock[slot];
    // The price for each is told only if a question about the quantity follows and no haggling
    // will name a price.
    if (stack.number > 1 && stack.has(ident_flag::fixed_price) && !view.is(store_kind::home)) {
        message_show_formatted("That costs %d gold per item.", unit_prices(view, slot).limit);
    }
    const int quantity = ask_quantity(stack);
    if (quantity > 0 && !pack_has_room_for(goods_for_player(view, slot, quantity))) {
        message_show("You cannot carry that many items.");
        return 0;
    }
    return quantity;
}

/// A price that the player has once beaten down to the limit stays fixed there.
std::optional<coins> agree_on_purchase(const store_view& view, int slot, int quantity) {
    // This must be a reference into the stock, because the flag set below has to stay on the
    // store's stack for later purchases.
    object& stack = view.shop().stock[slot];
    const price_range unit = unit_prices(view, slot);
    if (stack.has(ident_flag::fixed_price)) return unit.limit * quantity;

    message_show_formatted("Buying %s (%c).", stock_name(view.kind, stock_portion(view.kind, slot, quantity)),
                           list_letter(slot));
    const std::optional<coins> price = haggle_to_buy(view.kind, unit, quantity);
    // With a limit of 40 and 3 items, a price of 120 fixes the stack and 121 does not. When no
    // price was agreed the comparison is false, so a broken-off haggle leaves the flag alone.
    if (price == unit.limit * quantity) stack.ident.set(ident_flag::fixed_price);
    return price;
}

/// True when the goods have become the player's.
bool pay_for(const store_view& view, int slot, object& goods) {
    // Nothing has moved yet when this fails. If the limit was agreed but the gold falls short, the
    // stack is still marked with its fixed price.
    const std::optional<coins> price = agree_on_purchase(view, slot, goods.number);
    if (!price) return false;
    if (*price > player.gold) {
        message_show("You do not have enough gold.");
        return false;
    }
    close_deal(view.kind, deal::purchase, *price);
    // Goods bought back from the pawnbroker teach the player nothing. Elsewhere the kind becomes
    // known before the name is built, so the message already uses that knowledge.
    if (view.is(store_kind::pawnbroker)) {
        message_show_formatted("You bought back %s for %d gold.", build_object_name(goods), *price);
    } else {
        mark_kind_aware(goods);
        message_show_formatted("You bought %s for %d gold.", build_object_name(goods), *price);
    }
    return true;
}

// Runs when the last stack has been bought. The new owner must come before the new stock, since
// replace_store_owner marks down all wares that it finds: now it finds none, while the other way
// round the whole delivery would be on sale.
void refill_empty_shop(store_kind kind) {
    if (one_in(owner_change_rarity)) {
        message_show("The shopkeeper retires.");
        replace_store_owner(kind);
    } else {
        message_show("The shopkeeper brings out some new stock.");
    }
    fill_store(kind);
}

// Selling.

/// What a stack seems to be worth: so many times one item with its share of the charges.
coins apparent_worth(const object& stack) {
    return coins{object_apparent_value(stack_portion(stack, 1))} * stack.number;
}

/// What a stack is really worth, whatever the player knows of it.
coins true_worth(const object& stack) {
    return coins{object_true_value(stack_portion(stack, 1))} * stack.number;
}

/// What seems worthless is taken for nothing, and the player is told all about it.
std::optional<coins> agree_on_sale(store_kind kind, object& goods, slot place) {
    // The 0 returned here is a deal at no price, which sell carries through; an empty result means
    // that there was no deal at all.
    if (apparent_worth(goods) <= 0) {
        message_show_formatted("Junking %s (%c).", build_object_name(goods), slot_letter(place));
        mark_object_fully_known(goods);
        return 0;
    }
    message_show_formatted("Selling %s (%c).", build_object_name(goods), slot_letter(place));
    return haggle_to_sell(kind, stack_portion(goods, 1), goods.number);
}

void identify_by_sale(object& item) {
    mark_kind_aware(item);
    mark_object_identified(item, auto_destroy::skip);
}

void report_sale(store_kind kind, const object& goods, coins price) {
    if (price == 0) {
        message_show_formatted("You junked the %s.", build_object_name(goods, article::without));
    } else if (kind == store_kind::pawnbroker) {
        message_show_formatted("You pawn %s for %d gold.", build_object_name(goods), price);
    } else {
        message_show_formatted("You sold %s for %d gold.", build_object_name(goods), price);
    }
}

// Turns the page to where the goods have landed, so that the player sees them. If they find no
// slot the page stays.
void put_on_view(store_view& view, const object& goods) {
    if (const std::optional<int> slot = add_to_stock(view.kind, goods)) view.turn_to(*slot);
}

void sell(store_view& view, slot place, object goods) {
    // Has to be reckoned before the sale, because the sale identifies the goods and may so change
    // what they seem to be worth. The remark afterwards compares this guess with the true worth
    // and the price.
    const coins guessed = apparent_worth(goods);
    const std::optional<coins> price = agree_on_sale(view.kind, goods, place);
    if (!price) return;

    close_deal(view.kind, deal::sale, *price);
    const bool is_pawned = view.is(store_kind::pawnbroker);
    if (!is_pawned) {
        // Both the stack in the pack and the copy for the shelf are identified, as some of the
        // stack may stay behind. This has to come before use_up_item, while the place still holds
        // the stack. Pawned goods are left as the player knows them.
        identify_by_sale(inventory[place]);
        identify_by_sale(goods);
        request(NOTICE_COMBINE, NOTICE_REORDER);
    }
    report_sale(view.kind, goods, *price);
    appraisal_comment(true_worth(goods), guessed, *price);
    // The goods are used up before the pending work, because the combining and reordering
    // requested above could put another stack in this place.
    use_up_item(place, goods.number);
    run_pending_work();

    // Junk leaves the pack but does not go into the stock.
    if (*price == 0) return;
    // The temple pays for these books like for other goods, but they never reach its shelves.
    if (view.is(store_kind::temple) && goods.is_any(object_type::death_book, object_type::demonic_book)) {
        message_show_formatted("%s destroys %s with glee!", owner_of(view.kind).name,
                               build_object_name(goods));
    } else {
        put_on_view(view, goods);
    }
}

}  // namespace

void buy_from_store(store_view& view) {
    const bool at_home = view.is(store_kind::home);
    const std::optional<int> slot = ask_stock_letter(
        view, at_home ? "Which item do you want to take? " : "Which item are you interested in? ");
    if (!slot) return;
    const int quantity = ask_quantity_to_take(view, *slot);
    if (quantity == 0) return;

    object goods = goods_for_player(view, *slot, quantity);
    if (!at_home && !pay_for(view, *slot, goods)) return;
    if (const auto place = add_to_pack(goods)) {
        // Names the whole stack now in the pack, which may be more than was bought. It comes
        // before the pending work, after which the place may hold something else.
        message_show_formatted("You have %s (%c).", build_object_name(inventory[*place]),
                               slot_letter(*place));
    }
    run_pending_work();

    remove_from_stock(view.kind, *slot, quantity);
    // If 13 stacks shrink to 12 while the page starts at slot 12, that page is gone and the first
    // is shown.
    if (view.page_start >= view.shop().stock_count) view.page_start = 0;
    if (view.shop().stock_count == 0 && !keeps_things_as_left(view.kind)) refill_empty_shop(view.kind);
}

void sell_to_store(store_view& view) {
    const bool at_home = view.is(store_kind::home);
    const std::optional<item_ref> chosen =
        choose_item(at_home ? "Drop which item? " : "Sell which item? ", "You have nothing that I want.",
                    equipment_or_pack, goods_bought_by(view.kind));
    if (!chosen) return;
    const object& stack = **chosen;
    // Cursed equipment is refused before any quantity or price is asked; a cursed thing in the
    // pack can still be sold.
    if (chosen->is_equipped() && stack.is_cursed()) return message_show("Hmmm, it seems to be cursed.");
    const int quantity = ask_quantity(stack);
    if (quantity == 0) return;

    object goods = stack_portion(stack, quantity);
    if (!at_home) goods.inscription = 0;
    // Room is checked before the price, so nobody haggles over goods that could not be taken in.
    // The inscription is already gone by then, as the goods are tested in the state in which they
    // would be stocked.
    if (!stock_has_room(view.kind, goods)) {
        message_show(at_home ? "Your home is full." : "I have no room in my store to keep it.");
    } else if (at_home) {
        leave_at_home(view, chosen->place(), quantity);
    } else {
        sell(view, chosen->place(), goods);
    }
}

// The copy is made first, since using up the item and the pending work may leave the place empty
// or with another stack. The overflow of a full pack comes through here as well as things dropped
// by choice.
void leave_at_home(store_view& home, slot place, int quantity) {
    const object goods = stack_portion(inventory[place], quantity);
    message_show_formatted("You drop %s (%c).", build_object_name(goods), slot_letter(place));
    use_up_item(place, quantity);
    run_pending_work();
    put_on_view(home, goods);
}

}  // namespace duskmoor

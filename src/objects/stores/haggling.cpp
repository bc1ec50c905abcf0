#include "objects/stores/haggling.h"

#include <algorithm>
#include <string>

#include "base/messages.h"
#include "base/options.h"
#include "base/prompts.h"
#include "base/terminal/text_output.h"
#include "objects/stores/owners.h"
#include "objects/stores/remarks.h"
#include "objects/stores/store_screen.h"
#include "objects/value.h"
#include "world/game_state.h"

namespace duskmoor {
namespace {

constexpr int haggle_row = 1;
constexpr int last_offer_column = 39;
constexpr int longest_offer = 32;

/// An owner who is pushed past his limit once more than this walks away.
constexpr int most_final_offers = 3;

/// A store stays shut for between once and twice this many game turns.
constexpr int closing_turns = 25000;

/// What differs between buying and selling.
struct haggle_side {
    int toward_owner;  ///< The sign of a step by which the player's offer improves.
    std::string_view price_label;
    std::string_view question;
    std::string_view last_offer_label;
};

constexpr enum_array<deal, haggle_side, 2> haggle_sides{{{
    {+1, "Asking", "What do you offer? ", "Your last offer:"},
    {-1, "Offer", "What price do you ask? ", "Your last bid"},
}}};

/// Where a haggle begins; the sums are for the whole quantity.
struct haggle_terms {
    deal side;
    coins price;       ///< The owner's.
    coins limit;       ///< The furthest he will go.
    coins last_offer;  ///< The player may not go back on this.
    bool is_final;     ///< Return alone accepts the price.
};

/// The player and an owner taking turns to name a price.
class haggle : private haggle_terms {
public:
    haggle(store_kind kind, const haggle_terms& terms)
        : haggle_terms(terms), shop_(store_list[kind]), owner_(owner_of(kind)), words_(haggle_sides[side]) {}

    std::optional<coins> run();

private:
    /// How much better for the owner one sum is than another.
    coins gain(coins from, coins to) const { return (to - from) * words_.toward_owner; }

    std::string offer_prompt() const;
    std::optional<coins> offer_meant_by(std::string_view answer);
    std::optional<coins> read_offer();
    void give_way(coins offer);
    void insist();
    void make_counter_offer(coins offer);
    bool add_insult();
    void insult_low_offer();

    store& shop_;
    store_owner owner_;
    const haggle_side& words_;
    int final_offers_ = 0;
    bool increments_allowed_ = false;
    coins increment_ = 0;  ///< The last one typed, which Return alone repeats.
    bool broken_off_ = false;
};

std::optional<coins> haggle::run() {
    while (!broken_off_) {
        put_text_at(format_text("%s :  %d", is_final ? "Final Offer" : words_.price_label, price), haggle_row,
                    0);
        const std::optional<coins> offer = read_offer();
        if (!offer) break;
        if (gain(price, *offer) > 0) {
            say_again_comment();
            continue;
        }

        if (*offer != price) give_way(*offer);
        if (gain(limit, price) < 0) insist();
        if (broken_off_) break;
        if (gain(price, *offer) >= 0) {
            record_haggle_outcome(shop_, *offer, limit);
            return offer;
        }
        make_counter_offer(*offer);
    }
    return std::nullopt;
}

std::string haggle::offer_prompt() const {
    if (is_final) return format_text("%s [accept] ", words_.question);
    if (increment_ != 0) return format_text("%s [%+d] ", words_.question, increment_);
    return format_text("%s ", words_.question);
}

std::optional<coins> haggle::offer_meant_by(std::string_view answer) {
    while (answer.starts_with(' ')) answer.remove_prefix(1);
    if (answer.empty()) {
        if (is_final) return price;
        if (increment_ == 0) return std::nullopt;
    } else if (is_one_of(answer.front(), '+', '-')) {
        if (!increments_allowed_) return std::nullopt;
        increment_ = leading_number(answer);
    } else {
        increment_ = 0;
        return leading_number(answer);
    }
    return last_offer + increment_;
}

/// Asks until the player makes an offer no worse than his last.
std::optional<coins> haggle::read_offer() {
    while (!broken_off_) {
        const std::optional<std::string> answer = prompt_text(offer_prompt(), "", longest_offer);
        if (!answer) break;
        const std::optional<coins> offer = offer_meant_by(*answer);
        if (!offer) {
            message_show("Invalid response.");
        } else if (gain(last_offer, *offer) < 0) {
            insult_low_offer();
        } else {
            return offer;
        }
    }
    return std::nullopt;
}

/// The owner closes about as much of the gap as the player did, and less of it after a large step.
void haggle::give_way(coins offer) {
    coins percent = gain(last_offer, offer) * 100 / gain(last_offer, price);
    if (percent < owner_.haggle_percent) insult_low_offer();

    const coins large_step = 3 * owner_.haggle_percent;
    if (percent > large_step) percent = std::max(percent * 3 / 4, large_step);
    const coins step = gain(offer, price) * (percent + random_near(0, 2)) / 100 + 1;
    price -= std::max<coins>(step, 0) * words_.toward_owner;
}

void haggle::insist() {
    price = limit;
    is_final = true;
    if (++final_offers_ <= most_final_offers) return;
    add_insult();
    broken_off_ = true;
}

void haggle::make_counter_offer(coins offer) {
    last_offer = offer;
    increments_allowed_ = true;
    show_line("", haggle_row, 0);
    put_text_at(format_text("%s %d", words_.last_offer_label, offer), haggle_row, last_offer_column);
    counter_offer_message(side, price, final_offers_ > 0);
}

/// True when it was one too many, and the store has closed.
bool haggle::add_insult() {
    if (++shop_.insults <= owner_.insult_limit) return false;
    closing_comment();
    shop_.insults = shop_.good_buys = shop_.bad_buys = 0;
    shop_.closed_until = game_turn + closing_turns + randint(closing_turns);
    broken_off_ = true;
    return true;
}

void haggle::insult_low_offer() {
    if (!add_insult()) insulted_comment();
}

/// The price of one item if it is agreed without haggling.
std::optional<coins> settle_at_once(const store& shop, deal side, coins limit) {
    if (price_needs_no_haggle(shop, limit)) {
        message_show_flush("You eventually agree upon the price.");
        return limit;
    }
    if (!options.auto_haggle) return std::nullopt;
    message_show_flush("You quickly agree upon the price.");
    return limit + auto_haggle_cost(limit) * haggle_sides[side].toward_owner;
}

haggle_terms opening_terms(deal side, price_range unit, std::optional<coins> settled, int quantity) {
    return {.side = side,
            .price = settled.value_or(unit.opening) * quantity,
            .limit = settled.value_or(unit.limit) * quantity,
            .last_offer = 0,
            .is_final = settled.has_value()};
}

void forgive_insult(store& shop) { shop.insults = std::max(shop.insults - 1, 0); }

}  // namespace

std::optional<coins> haggle_to_buy(store_kind kind, price_range unit, int quantity) {
    const std::optional<coins> settled = settle_at_once(store_list[kind], deal::purchase, unit.limit);
    haggle_terms terms = opening_terms(deal::purchase, unit, settled, quantity);
    terms.last_offer = std::min<coins>(terms.price, 1);

    const std::optional<coins> price = haggle(kind, terms).run();
    if (price && player.is(sign_id::plutus) && *price > player.gold / 4) {
        message_show("You cannot part from that much treasure!");
        return std::nullopt;
    }
    return price;
}

std::optional<coins> haggle_to_sell(store_kind kind, const object& one, int quantity) {
    const store_owner owner = owner_of(kind);
    const price_range unit = store_prices(kind, one, deal::sale);

    std::optional<coins> settled;
    if (unit.limit >= owner.purse) {
        message_show_flush("You instantly agree upon the price.");
        settled = owner.purse;
    } else {
        settled = settle_at_once(store_list[kind], deal::sale, unit.limit);
    }
    haggle_terms terms = opening_terms(deal::sale, unit, settled, quantity);
    terms.last_offer = coins{object_apparent_value(one)} * quantity * owner.asking_greed / 100;
    return haggle(kind, terms).run();
}

void close_deal(store_kind kind, deal side, coins price) {
    accept_comment();
    sound_request(side == deal::purchase ? sound::purchase : sound::sale);
    forgive_insult(store_list[kind]);

    add_gold(side == deal::purchase ? -price : price);
    show_gold_remaining();
}

}  // namespace duskmoor

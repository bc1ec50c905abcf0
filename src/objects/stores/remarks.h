#pragma once

// What shopkeepers say.

#include "objects/stores/prices.h"

namespace duskmoor {

/// The owner agrees to a deal.
void accept_comment();

/// He cannot believe an offer that is better than his own price.
void say_again_comment();

/// He is insulted, but goes on.
void insulted_comment();

/// He has had enough, and shows the player the door.
void closing_comment();

/// He names his next price; `is_final` once he has been pushed to his limit.
void counter_offer_message(deal side, coins price, bool is_final);

/// He finds out that what he took for `guessed` and paid `price` for is worth `value`.
void appraisal_comment(coins value, coins guessed, coins price);

}  // namespace duskmoor

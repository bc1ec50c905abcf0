/*
 * Picks a random phrase from fixed lists and shows it as a message. Plain remarks go straight
 * through say_one_of, reactions to an appraisal add a sound through react, and price offers choose
 * their list with counter_offers and have the price filled into the phrase. No state is kept, so
 * nothing here stops a phrase from coming up twice in a row.
 */
#include "objects/stores/remarks.h"

#include <span>
#include <string>
#include <string_view>

#include "base/messages.h"

namespace duskmoor {
namespace {

constexpr std::string_view accepting[] = {
    "Okay.", "Fine.", "Accepted!", "Agreed!", "Done!", "Taken!",
};

constexpr std::string_view disbelieving[] = {
    "I must have heard you wrong.",
    "I'm sorry, I missed that.",
    "I'm sorry, what was that?",
    "Sorry, what was that again?",
};

constexpr std::string_view insulted[] = {
    "Try again.",
    "Ridiculous!",
    "You will have to do better than that!",
    "Do you wish to do business or not?",
    "You've got to be kidding!",
    "You'd better be kidding!",
    "You try my patience.",
    "Hmmm, nice weather we're having.",
};

constexpr std::string_view fed_up[] = {
    "Enough!  You have abused me once too often!",
    "Arghhh!  I have had enough abuse for one day!",
    "That does it!  You shall waste my time no more!",
    "This is getting nowhere!",
};

constexpr std::string_view dismissing[] = {
    "Leave my store!",
    "Get out of my sight!",
    "Begone, you scoundrel!",
    "Out, out, out!",
};

// Every phrase here, in bidding and in insisting holds exactly one %s, because
// counter_offer_message supplies a single string, the price. A new phrase must do the same.
constexpr std::string_view asking[] = {
    "I can take no less than %s gold pieces.",
    "I will accept no less than %s gold pieces.",
    "Ha!  No less than %s gold pieces.",
    "You knave!  No less than %s gold pieces.",
    "That's a pittance!  I want %s gold pieces.",
    "That's an insult!  I want %s gold pieces.",
    "As if!  How about %s gold pieces?",
    "My arse!  How about %s gold pieces?",
    "May the fleas of 1000 orcs molest you!  Try %s gold pieces.",
    "May your most favourite parts go moldy!  Try %s gold pieces.",
    "May Cerberus find you tasty!  Perhaps %s gold pieces?",
    "Your mother was an Ogre!  Perhaps %s gold pieces?",
};

constexpr std::string_view bidding[] = {
    "Perhaps %s gold pieces?",
    "How about %s gold pieces?",
    "I will pay no more than %s gold pieces.",
    "I can afford no more than %s gold pieces.",
    "Be reasonable.  How about %s gold pieces?",
    "I'll buy it as scrap for %s gold pieces.",
    "That is too much!  How about %s gold pieces?",
    "That looks war surplus!  Say %s gold pieces?",
    "Never!  %s is more like it.",
    "That's an insult!  %s is more like it.",
    "%s gold pieces and be thankful for it!",
    "%s gold pieces and not a copper more!",
};

constexpr std::string_view insisting[] = {
    "You try my patience.  %s is final.",
    "My patience grows thin.  %s is final.",
};

// Shares a phrase with annoyed; when that one is drawn, only the sound tells the two reactions
// apart.
constexpr std::string_view cheated[] = {
    "Arrgghh!",
    "You bastard!",
    "You hear someone sobbing...",
    "The shopkeeper howls in agony!",
};

constexpr std::string_view annoyed[] = {
    "Damn!",
    "You bastard!",
    "The shopkeeper curses at you.",
    "The shopkeeper glares at you.",
};

constexpr std::string_view pleased[] = {
    "Cool!",
    "You've made my day!",
    "The shopkeeper giggles.",
    "The shopkeeper laughs loudly.",
};

constexpr std::string_view delighted[] = {
    "Yipee!",
    "I think I'll retire!",
    "The shopkeeper jumps for joy.",
    "The shopkeeper smiles gleefully.",
};

using remark_list = std::span<const std::string_view>;

void say_one_of(remark_list remarks) { message_show(random_element(remarks)); }

void react(remark_list remarks, sound noise) {
    say_one_of(remarks);
    sound_request(noise);
}

// Finality is looked at first, so insisting serves purchases and sales alike. The span outlives
// the call because it points at arrays of static lifetime.
remark_list counter_offers(deal side, bool is_final) {
    if (is_final) return insisting;
    if (side == deal::purchase) return asking;
    return bidding;
}

}  // namespace

void accept_comment() { say_one_of(accepting); }

void say_again_comment() { say_one_of(disbelieving); }

void insulted_comment() { say_one_of(insulted); }

void closing_comment() {
    // The two draws are independent, so any complaint can come before any dismissal.
    say_one_of(fed_up);
    say_one_of(dismissing);
}

void counter_offer_message(deal side, coins price, bool is_final) {
    message_show_formatted(table_format{random_element(counter_offers(side, is_final))},
                           std::to_string(price));
}

// Sets the true value against both the guess and the price. With guessed 100 and price 60, a value
// of 50 annoys him, 80 passes in silence because he still gained on the price, 300 pleases him and
// 400 delights him.
void appraisal_comment(coins value, coins guessed, coins price) {
    // Must come before the next test, which a worthless item can also meet. The guess plays no
    // part, so an item guessed at 0 and bought for 5 still lands here.
    if (value <= 0 && value < price) {
        react(cheated, sound::owner_cheated);
    } else if (value < price && value < guessed) {
        react(annoyed, sound::owner_annoyed);
    } else if (value > price && value > guessed) {
        // Exactly four times the guess already delights him. With a guess of 0, any value that
        // gets this far does so too.
        value < 4 * guessed ? react(pleased, sound::owner_pleased) : react(delighted, sound::owner_delighted);
    }
}

}  // namespace duskmoor

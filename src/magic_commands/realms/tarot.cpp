/*
 * Supplies the effects of a realm built on cards, many of which summon creatures that may come as
 * friends or as enemies. The summoning functions gather whether anything came and give that to
 * await_answer, which speaks up when nothing did. One spell draws at random from the separate
 * deck, and that deck shares await_answer and lovers_power with the code here. tarot_effects lends
 * out the table.
 */
#include <algorithm>

#include "base/messages.h"
#include "base/prompts.h"
#include "magic/effects/branding.h"
#include "magic/effects/conjuring.h"
#include "magic/effects/detection.h"
#include "magic/effects/item_magic.h"
#include "magic/effects/telekinesis.h"
#include "magic/projection/nearby.h"
#include "magic_commands/realms/common_spells.h"
#include "magic_commands/realms/realms.h"
#include "magic_commands/realms/tarot_deck.h"
#include "monsters/summoning.h"
#include "player/corruptions.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

/// Where Tarot Ascension looks in the running weights of the corruptions.
constexpr int first_ascension = 8;
constexpr int second_ascension = 16;

// Lowers the recall depth for good: the new value replaces max_depth, which is also the upper
// bound, so a second cast cannot raise it again.
effect_result restack() {
    const std::optional<std::string> answer =
        prompt_text(format_text("Reset to which level (1-%d): ", player.max_depth),
                    format_text("%d", std::max(current_depth, 1)), 10);
    // Leaving the prompt changes nothing and is reported as cancelled, not as a cast that did
    // something.
    if (!answer) return effect_result::cancelled;

    // With a maximum of 30, the answer 45 becomes 30, 0 becomes 1 and 12 stays. The minimum is
    // applied last, so a max_depth of 0 remains 0.
    player.max_depth = std::min(std::max(leading_number(*answer), 1), player.max_depth);
    message_show_formatted("Recall depth set to level %d (%d').", player.max_depth,
                           player.max_depth * feet_per_level);
    return effect_result::noticed;
}

// Exactly one message follows: the servant's question if it came, or the one from await_answer if
// not.
void king_of_swords() {
    const bool came =
        summon_allied_kind_near(player_position(), player.level * 3 / 2, summon_type::demon, false);
    if (came) message_show("'Your wish, master?'");
    await_answer(came);
}

// Has the same capped strength as the Lovers card of the deck, but works on one kind, persons.
void the_lover(direction way) { aim_charm_kind_bolt(way, lovers_power(), summon_type::person); }

// The message must come before the player is moved to another level.
void the_hermit() {
    message_show("You withdraw yourself.");
    teleport_to_adjacent_level();
}

// One of four kinds is picked for each cast. The 1, 2 make the creature angry one time in two,
// against three in ten for the great cards.
void ink_blot() {
    constexpr summon_type shapes[] = {summon_type::mold, summon_type::bat, summon_type::vortex,
                                      summon_type::creeping_coins};
    message_show("You concentrate on a joker card...");
    await_answer(summon_ally_or_angry(random_element(shapes), 1, 2, "The summoned creature gets angry!"));
}

void fortitude() {
    extend_timed(timed::blessed, player.level);
    extend_timed(timed::heroic, player.level);
}

// The second place is tried only if the first brought no corruption, so one cast adds one at most,
// and the message is shown only when one was gained.
void tarot_ascension() {
    if (add_random_corruption(first_ascension) || add_random_corruption(second_ascension))
        message_show("You have turned into a Planar Being.");
}

/// The great summoning cards, whose creature comes angry three times in ten.
void call_great_card(summon_type kind, std::string_view angry_message) {
    await_answer(summon_ally_or_angry(kind, 3, 10, angry_message));
}

void the_devil() {
    message_show("You concentrate on an image of The Devil...");
    call_great_card(summon_type::devil, "The summoned Black Reaver gets angry!");
}

void ten_of_pentacles() {
    message_show("You concentrate on the image of a demon...");
    call_great_card(summon_type::demon, "The summoned demon gets angry!");
}

// Three cards in ten bring a hostile creature of any kind; the rest bring a servant and leave
// uniques out. The result says that something came, friendly or not, which is all that
// celtic_cross needs.
bool call_one_of_the_cross() {
    if (!percent_chance(30)) return summon_servant(summon_type::any_no_uniques);
    const bool came = summon_kind_near(player_position(), player.level, summon_type::any);
    if (came) message_show("A summoned creature gets angry!");
    return came;
}

void celtic_cross() {
    message_show("You concentrate on several images at once...");
    bool came = false;
    // Draws 3 cards plus one per ten levels: 5 at level 29, 8 at level 50. The |= always makes the
    // call on its right, whereas || would stop summoning after the first success.
    for (int cards = player.level / 10 + 3; cards > 0; --cards) came |= call_one_of_the_cross();
    // Asked once after the loop, so the complaint appears only if every card failed.
    await_answer(came);
}

// Three passes of equal strength, 90 each at level 30, one for each kind.
void justice() {
    dispel_demons_in_view(3 * player.level);
    dispel_devils_in_view(3 * player.level);
    dispel_fallen_in_view(3 * player.level);
}

// Hopes & Fears is the way into the deck and returns the result of the card drawn. The lambdas
// around summons are there to pass the outcome to await_answer or to bind the angry message.
constexpr realm_effects spells{{
    {"Shift", teleport<10>},
    {"The Challenge", missile<effect_type::psi_blast, 3>},
    {"Hopes & Fears", draw_tarot_card},
    {"Restack", restack},
    {"Fool's Journey", per_level<teleport_player_by_distance, 4>},
    {"Sleight of Hand", dimension_door},
    {"The High Priestess", gain_telepathy},
    {"The Chariot", teleport_other},

    {"The Wheel of Fortune", [](direction way) { pull_object_to_player(way, 15 * player.level, true); }},
    {"Temperance", resist<timed::resist_cold, timed::resist_fire, timed::resist_elec>},
    {"King of Swords", king_of_swords},
    {"The Lover", the_lover},
    {"Elements of The Minchiate", [] { await_answer(summon_servant(summon_type::elemental)); }},
    {"The Hermit", the_hermit},
    {"Search for the Self", word_of_recall},
    {"Shuffle", per_level<teleport_away_in_view, 4>},

    {"Ink Blot", ink_blot},
    {"The Star", with_power<heal_and_close_wounds, 150>},
    {"Fortitude", fortitude},
    {"The Emperor", per_level<charm_in_view, 2>},
    {"Branding of the Minchiate", [] { give_weapon_brand(weapon_brand::elemental_violence); }},
    {"Tarot Ascension", tarot_ascension},
    {"Death", per_level<dispel_living_in_view, 3>},
    {"The Devil", the_devil},

    {"Read The Lay", sense_everything},
    {"The Magician", fully_know_chosen_item},
    {"Patter", confound_and_blink},
    {"The Tower", ball_at_target<effect_type::crumbling_storm, 200, 7>},
    {"Lay of The Celtic Cross", celtic_cross},
    {"Ten of Pentacles", ten_of_pentacles},
    {"The Traitor", [] { call_great_card(summon_type::fallen_angel, "The Fallen Angel gets angry!"); }},
    {"Justice", justice},
}};

}  // namespace

const realm_effects& tarot_effects() { return spells; }

}  // namespace duskmoor

/*
 * Makes random artefacts, either for the dungeon or from a weapon the player picks.
 * `create_artefact` sets the theme, adds powers, raises the pluses, rates the result, curses it or
 * perhaps gives it an activation, and names it last. The theme lives in the global
 * `artefact_bias`, which is set before the first power is drawn. `forge_artefact_from_weapon`
 * handles the choice, the refusals and the spare items of a stack before it calls
 * `create_artefact`.
 */
#include "magic/random_artefact.h"

#include "base/inscriptions.h"
#include "base/messages.h"
#include "base/options.h"
#include "base/prompts.h"
#include "base/random/random_line.h"
#include "magic/artefacts/powers.h"
#include "magic/effects/item_magic.h"
#include "objects/attributes_screen.h"
#include "objects/item_prompt.h"
#include "objects/knowledge.h"
#include "objects/naming.h"
#include "objects/value.h"
#include "player/pending_work.h"

namespace duskmoor {
namespace {

using enum artefact_theme;
using enum object_flag;

constexpr std::string_view fallback_name = "of the Nameless";
constexpr int longest_chosen_name = 80;

/// The theme of what a class forges, and how often in a hundred it is a warrior's instead.
struct class_theme {
    artefact_theme theme;
    int warrior_percent = 0;
};

class_theme theme_of_player_class() {
    switch (player.player_class) {
        case class_id::warrior: return {warrior_bias};
        case class_id::mage:
        case class_id::high_mage:
        case class_id::warlock: return {mage_bias};
        case class_id::priest:
        case class_id::mystic:
        case class_id::druid: return {priest_bias};
        case class_id::rogue: return {rogue_bias, 25};
        case class_id::ranger: return {ranger_bias, 30};
        case class_id::paladin: return {priest_bias, 40};
        case class_id::warrior_mage: return {mage_bias, 40};
        case class_id::hell_knight: return {chaos_bias, 40};
        case class_id::mindcrafter: return {percent_chance(60) ? priest_bias : none};
    }
    return {none};
}

artefact_theme first_theme(artefact_maker maker) {
    // Dungeon artefacts start without a theme, and so do three in four forged ones. For a rogue
    // that gives `warrior_bias` once in 16 (1/4 of 25 percent), `rogue_bias` three times in 16,
    // and otherwise `none`.
    if (maker != artefact_maker::player || !one_in(4)) return none;
    const class_theme leaning = theme_of_player_class();
    return percent_chance(leaning.warrior_percent) ? warrior_bias : leaning.theme;
}

int roll_power_count(bool cursed) {
    // The count grows while any of three rolls succeeds. The first gets rarer as the count rises;
    // the other two alone keep a chance of about 23 percent for one more at any size.
    int powers = random_between(2, 6);
    while (one_in(powers) || one_in(7) || one_in(10)) ++powers;
    // Halving rounds down, so 5 becomes 2, but the least count of 2 still leaves one power.
    if (cursed) return powers / 2;
    return one_in(12) ? powers * 2 : powers;
}

void roll_pval(object& item) {
    if (item.extra_flags.has(BLOWS)) {
        item.pval = random_between(2, 3);
        return;
    }
    // Starting from 0, the step to 1 always repeats because `one_in(1)` succeeds, so the result is
    // at least 2. From 5 on `randint(5)` can no longer exceed the value, and only the second roll
    // keeps it growing.
    do {
        ++item.pval;
    } while (randint(5) > item.pval || one_in(item.pval));
    // Eleven in twelve of the higher results are cut back to 4.
    if (item.pval > 4 && !one_in(12)) item.pval = 4;
}

void add_powers(object& item, int count) {
    bool needs_pval = false;
    for (int power = 0; power < count; ++power) {
        // Armour cannot roll 6 or 7 and so gets no slays from this draw. Two in five of its powers
        // are stat bonuses, against two in seven for a weapon.
        const int roll = randint(is_armour(item.tval) ? 5 : 7);
        if (roll <= 2) {
            add_artefact_stat_bonus(item);
            needs_pval = true;
        } else if (roll <= 4) {
            add_artefact_resistance(item);
        } else if (roll == 5) {
            add_artefact_ability(item);
        } else {
            add_artefact_slay(item);
        }
    }
    // One `pval` serves all the stat bonuses, so it is rolled once, and only after the loop,
    // because `roll_pval` looks at the finished flags.
    if (needs_pval) roll_pval(item);
}

void raise_pluses(object& item) {
    // A plus of 5 gains 1 to 15 and ends between 6 and 20; the lower the start, the wider the
    // roll.
    const auto raise = [](int& plus) { plus += randint(20 - plus); };
    if (is_armour(item.tval)) return raise(item.to_a);
    raise(item.to_h);
    raise(item.to_d);
}

void curse_new_artefact(object& item) {
    for (int* const bonus : {&item.pval, &item.to_a, &item.to_h, &item.to_d}) {
        // A bonus of 5 becomes a penalty of 6 to 9. Zero is left alone, so a curse brings no
        // penalty where there was no bonus.
        if (*bonus != 0) *bonus = -(*bonus + randint(4));
    }
    object_flags& flags = item.extra_flags;
    flags.set({CURSED, HEAVY_CURSE});
    if (one_in(4)) flags.set(PERMA_CURSE);
    if (one_in(3)) flags.set(TY_CURSE);
    if (one_in(2)) flags.set(AGGRAVATE);
    if (one_in(3)) flags.set(DRAIN_EXP);
    // The two flags exclude each other: half get `TELEPORT`, a sixth `NO_TELE` and a third
    // neither.
    if (one_in(2)) {
        flags.set(TELEPORT);
    } else if (one_in(3)) {
        flags.set(NO_TELE);
    }
    if (!player.is(class_id::warrior) && one_in(3)) flags.set(NO_MAGIC);
    item.ident.set(ident_flag::cursed);
}

std::string pick_artefact_name(const object& item, bool cursed, int rating) {
    const bool armour = is_armour(item.tval);
    const int band_width = armour ? 10000 : 15000;
    std::string_view band = "high";
    // Later tests overrule earlier ones. Armour rated 12000 is below 20000 but not below 10000, so
    // it draws from `a_med.txt`; a curse overrides any rating.
    if (rating < 2 * band_width) band = "med";
    if (rating < band_width) band = "low";
    if (cursed) band = "cursed";
    return pick_random_text_line(format_text("%s%s.txt", armour ? "a_" : "w_", band)).value_or("");
}

/// Only its name makes an object a random artefact, so it must get one whatever happens.
void give_name(object& item, std::string_view name) {
    item.artefact_name = name.empty() ? 0 : inscription_intern(name);
    // Reached both for an empty name and when interning the wanted one gave 0.
    if (item.artefact_name == 0) item.artefact_name = inscription_intern(fallback_name);
}

void let_player_name(object& item) {
    // The powers are shown first so that the player knows what he is naming. Cancelling the prompt
    // does not undo the artefact; it gets a stock name.
    show_object_attributes_screen(item);
    item.ident.set(ident_flag::store_bought);
    const auto answer = prompt_text("What do you want to call the artefact? ", "", longest_chosen_name);
    give_name(item, answer ? format_text("called '%s'", *answer) : "(a DIY Artifact)");
    mark_object_fully_known(item);
}

void trace_theme() {
    if (artefact_bias == none) return message_show("No bias in artefact.");
    message_show_formatted("Biased artefact: %d.", to_int(artefact_bias));
}

void refuse_to_forge(const object& item, std::string_view name) {
    const std::string_view what = item.is_artefact() ? "artefact" : "ego item";
    if (item.number > 1) {
        message_show_formatted("The %s are already %ss!", name, what);
    } else {
        message_show_formatted("The %s is already an %s!", name, what);
    }
    report_failed_enchantment();
}

}  // namespace

void reserve_fallback_artefact_name() { inscription_intern(fallback_name); }

void create_artefact(object& item, artefact_maker maker) {
    // Overwrites whatever theme the previous artefact left behind, and must come before
    // `add_powers`, whose draws depend on it.
    artefact_bias = first_theme(maker);
    const bool cursed = maker == artefact_maker::dungeon && one_in(13);
    add_powers(item, roll_power_count(cursed));
    raise_pluses(item);
    item.extra_flags.set(ignore_elements_flags);

    // Rated before a curse can turn `pval` negative. A cursed artefact's name ignores the rating.
    const int rating = price_of_flags(item, item.pval);
    if (options.debug_peek) message_show_formatted("%ld", rating);
    if (cursed) {
        curse_new_artefact(item);
    } else if (one_in(is_armour(item.tval) ? 6 : 3)) {
        pick_artefact_activation(item);
    }

    if (maker == artefact_maker::player) {
        let_player_name(item);
    } else {
        give_name(item, pick_artefact_name(item, cursed, rating));
    }
    if (options.debug_xtra) trace_theme();
    request(WINDOW_PACK, WINDOW_GEAR);
}

bool forge_artefact_from_weapon() {
    const std::optional<item_ref> chosen = choose_item("Enchant which item? ", "You have nothing to enchant.",
                                                       any_item_source, item_test_weapon);
    if (!chosen) return false;
    object& weapon = **chosen;
    // Taken while the stack is whole, because the messages about the spare items use it too.
    const std::string name = short_object_name(weapon);
    const int spare = weapon.number - 1;
    message_show_formatted("%s %s radiate%s a blinding light!", chosen->is_carried() ? "Your" : "The", name,
                           spare > 0 ? "" : "s");

    if (weapon.is_artefact() || weapon.is_ego()) {
        refuse_to_forge(weapon, name);
        // Still true although nothing was made: only a cancelled choice gives false.
        return true;
    }
    if (spare > 0) {
        message_show("Not enough enough energy to enchant more than one object!");
        message_show_formatted("%d of your %s %s destroyed!", spare, name, spare > 1 ? "were" : "was");
        // A stack of 3 loses 2. The powers go onto the object as a whole, so just one item may be
        // left when `create_artefact` runs.
        adjust_item_quantity(*chosen, -spare);
    }
    create_artefact(weapon, artefact_maker::player);
    request(UPDATE_BONUSES);
    return true;
}

}  // namespace duskmoor

/*
 * Turns what the player knows of a race into English on the current terminal. A `recollection`
 * first cuts the race's flags and spells down to the known ones, and the `tell_` functions then
 * write their parts from it in the order set by `tell_all`. They write straight to the cursor, and
 * some leave a sentence open for the next call to finish, so order and joining words matter.
 * Numbers such as armour, dice and alertness come from the race itself, each behind its own test
 * of how much has been learnt.
 */
#include "monsters/recall.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "base/messages.h"
#include "base/options.h"
#include "base/terminal/term.h"
#include "base/terminal/text_output.h"
#include "base/text/format.h"
#include "data/monster_race.h"
#include "monsters/learning.h"
#include "monsters/naming.h"
#include "monsters/recall_phrases.h"
#include "player/player.h"
#include "world/game_state.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

using enum race_flag;

// Counted as known from the start. The constructor masks the race's own flags with these, so a
// flag the race lacks doesn't appear.
constexpr race_flags obvious_on_sight{UNIQUE, MALE,    FEMALE,   FRIEND, FRIENDS,
                                      ESCORT, ESCORTS, GUARDIAN, ANNOYED};
// Learnt from the first kill, even if an ancestor made it.
constexpr race_flags obvious_from_a_corpse{ORC,  TROLL, GIANT,  DRAGON,       DEMON,       DEVIL, UNDEAD,
                                           EVIL, GOOD,  ANIMAL, FALLEN_ANGEL, FORCE_MAXHP, REBORN};

/// A race as the player knows it.
struct recollection {
    explicit recollection(const monster_race& recalled)
        : race(recalled),
          flags(race.flags & (race.lore_flags | obvious_on_sight)),
          spells(race.spells & race.lore_spells),
          he(pronouns_of(race).subject) {
        // Asks the race and not its lore, so such a guard is told as a guardian before anything is
        // learnt.
        if (race.has(ALWAYS_GUARD)) flags.set(GUARDIAN);
        if (ever_killed()) flags |= race.flags & obvious_from_a_corpse;
    }

    // False for a trait the race lacks and for one not yet learnt alike, so a false answer is no
    // ground for denying a trait in the text.
    bool knows(race_flag flag) const { return flags.has(flag); }
    bool ever_killed() const { return race.lore_total_kills > 0; }

    // Must stay the first member, since the initialisers of the others read through it. The record
    // has to outlive the recollection.
    const monster_race& race;
    race_flags flags;
    monster_spells spells;
    std::string_view he;  ///< Or "she" or "it".
};

// Takes the race by value, so the lore in the table stays as it is. Counters go to their limits,
// and drops to the most that the race's flags allow.
monster_race with_full_lore(monster_race race) {
    race.lore_total_kills = long_lore_limit;
    race.lore_wake = race.lore_ignore = short_lore_limit;
    race.lore_cast_innate = race.lore_cast_spell = short_lore_limit;
    race.lore_blows.fill(short_lore_limit);
    race.lore_drop_item = race.has(ONLY_GOLD) ? 0 : most_drops(race);
    race.lore_drop_gold = race.has(ONLY_ITEM) ? 0 : most_drops(race);
    race.lore_flags = race.flags;
    race.lore_spells = race.spells;
    return race;
}

// `%^s` is used where the pronoun opens a sentence and needs a capital.
template <typename... Args>
void say(format_for<Args...> format, const Args&... args) {
    wrap_text(format_text(format, args...));
}

void say_sentence(const recollection& lore, std::string_view predicate) {
    wrap_text(race_sentence(lore.race, predicate));
}

void say_list(const recollection& lore, std::string_view lead, const phrase_list& items,
              std::string_view last_joiner) {
    wrap_text(list_sentence(lore.race, lead, items, last_joiner));
}

void tell_feud_with_unique(const recollection& lore) {
    const int deaths = lore.race.lore_deaths;
    // A unique with `max_alive` 0 counts as dead; `resurrect_quest_guardian` undoes this by
    // setting it to 1.
    const bool slain = lore.race.max_alive == 0;
    if (deaths == 0) {
        if (slain) say("You have slain this foe%s.  ", lore.knows(REBORN) ? " at least once" : "");
        return;
    }
    say("%^s has slain %d of your ancestors", lore.he, deaths);
    if (slain) {
        say(", but you have avenged %s!  ", deaths == 1 ? "him" : "them");
    } else {
        say(", who %s unavenged.  ", deaths == 1 ? "remains" : "remain");
    }
}

void tell_feud_with_race(const recollection& lore) {
    const monster_race& race = lore.race;
    say("%d of your ancestors %s been killed by this creature, ", race.lore_deaths,
        race.lore_deaths == 1 ? "has" : "have");
    // The player's own kills are told first; the total, which takes in the ancestors', is told
    // only when there are none.
    if (race.lore_kills > 0) {
        say("and you have exterminated at least %d of the creatures.  ", race.lore_kills);
    } else if (lore.ever_killed()) {
        say("and your ancestors have exterminated at least %d of the creatures.  ", race.lore_total_kills);
    } else {
        say("and %s is not ever known to have been defeated.  ", lore.he);
    }
}

void tell_history(const recollection& lore) {
    const monster_race& race = lore.race;
    if (lore.knows(UNIQUE)) {
        tell_feud_with_unique(lore);
    } else if (race.lore_deaths > 0) {
        tell_feud_with_race(lore);
    } else if (race.lore_kills > 0) {
        say("You have killed at least %d of these creatures.  ", race.lore_kills);
    } else if (lore.ever_killed()) {
        say("Your ancestors have killed at least %d of these creatures.  ", race.lore_total_kills);
    } else {
        say("No battles to the death are recalled.  ");
    }
    // The description goes in as an argument, not as the format, so a percent sign in it is
    // printed as it stands.
    say("%s  ", race.text());
}

/// Begins the sentence that `tell_movement` ends.
void tell_home(const recollection& lore) {
    // Each branch ends so that "moves" can follow, as in "It lives in the town, and moves" or
    // plain "It moves". A depth is held back until the first kill, but living in the town is told
    // at once.
    const int level = lore.race.level;
    if (level == town_depth) {
        wrap_text_colored(colour::yellow, format_text("%^s lives in the town", lore.he));
        say(", and ");
    } else if (!lore.ever_killed()) {
        say("%^s ", lore.he);
    } else if (options.depth_in_feet) {
        say("%^s is normally found at depths of %d feet, and ", lore.he, level * feet_per_level);
    } else {
        say("%^s is normally found on dungeon level %d, and ", lore.he, level);
    }
}

// The outer bounds are exclusive: 130 is still "very quickly", and 90 still "very slowly".
std::string_view pace_phrase(int speed) {
    if (speed > 130) return "incredibly quickly";
    if (speed > 120) return "very quickly";
    if (speed > normal_speed) return "quickly";
    if (speed < 90) return "incredibly slowly";
    if (speed < 100) return "very slowly";
    return speed < normal_speed ? "slowly" : "at normal speed";
}

void tell_movement(const recollection& lore) {
    say("moves");
    if (lore.knows(RAND_25) || lore.knows(RAND_50)) {
        // The two flags add up: RAND_25 alone is "a bit", RAND_50 alone "somewhat", and both
        // together "extremely".
        const char* how = !lore.knows(RAND_50) ? "a bit" : lore.knows(RAND_25) ? "extremely" : "somewhat";
        // The joining word depends on the pace that follows: "somewhat erratically, and quickly",
        // but "somewhat erratically at normal speed".
        say(" %s erratically%s", how, lore.race.speed == normal_speed ? "" : ", and");
    }
    say(" %s", pace_phrase(lore.race.speed));
    if (lore.knows(NEVER_MOVE)) say(", but does not deign to chase intruders");
    say(".  ");
}

/// "a 3rd", "an 11th".
std::string ordinal_with_article(int level) {
    constexpr std::string_view endings[] = {"th", "st", "nd", "rd"};
    const int last_digit = level % 10;
    // Numbers from 10 to 19 take "th" whatever their last digit, so 12 gives "a 12th" but 22 "a
    // 22nd". The article is "an" where the spoken number starts with a vowel, as in "an 18th".
    return format_text("%s %d%s", is_one_of(level, 8, 11, 18) ? "an" : "a", level,
                       endings[level / 10 == 1 || last_digit > 3 ? 0 : last_digit]);
}

void tell_worth(const recollection& lore) {
    if (!lore.ever_killed()) return;
    const monster_race& race = lore.race;
    say("%s this%s", lore.knows(UNIQUE) ? "Killing" : "A kill of", nature_phrase(lore.flags));
    if (lore.knows(REBORN) && race.lore_kills > 0) say(" again");

    // Keeps the divisions below from dividing by 0.
    const int level = std::max(player.level, 1);
    // Widened before multiplying, so that the product is not limited to the range of an int.
    const std::int64_t value = std::int64_t{race.level} * race.experience;
    const std::int64_t points = value / level;
    // Takes thousandths of the remainder and rounds them to hundredths. A value of 100 at level 7
    // gives 14 points with 2 left over; 2 * 1000 / 7 is 285, which rounds to 29, so the text says
    // 14.29.
    const std::int64_t hundredths = (value % level * 1000 / level + 5) / 10;
    say(" is worth %d.%02d point%s for %s level character.  ", points, hundredths,
        points == 1 && hundredths == 0 ? "" : "s", ordinal_with_article(level));
}

void tell_auras_and_company(const recollection& lore) {
    phrase_list auras;
    if (lore.knows(AURA_FIRE)) auras.push_back("flames");
    if (lore.knows(AURA_ELEC)) auras.push_back("electricity");
    say_list(lore, "is surrounded by", auras, " and ");
    if (lore.knows(REFLECTING)) say_sentence(lore, "reflects bolt spells");

    // Escorts take precedence, so a race known for both is not said to come in groups.
    if (lore.knows(ESCORT) || lore.knows(ESCORTS)) {
        say_sentence(lore, "usually appears with escorts");
    } else if (lore.knows(FRIEND) || lore.knows(FRIENDS)) {
        say_sentence(lore, "usually appears in groups");
    }
}

void tell_casting_frequency(const monster_race& race) {
    const int casts_seen = race.lore_cast_innate + race.lore_cast_spell;
    const int percent = (race.freq_innate + race.freq_spell) / 2;
    // Besides having nothing to tell, a `percent` of 0 would divide by 0 below.
    if (percent == 0 || casts_seen == 0) return;
    if (casts_seen > 100) {
        say("; 1 time in %d", 100 / percent);
    } else {
        // Up to 100 casts seen, the rate is blurred by rounding up to a multiple of 10. A true 13
        // percent becomes 20 and reads "about 1 time in 5"; after more casts it reads "1 time in
        // 7".
        const int rounded_up = (percent + 9) / 10 * 10;
        say("; about 1 time in %d", 100 / rounded_up);
    }
}

void tell_magic(const recollection& lore) {
    say_list(lore, "may", innate_attack_phrases(lore.spells), " or ");

    const phrase_list breaths = breath_phrases(lore.spells);
    const phrase_list spells = spell_phrases(lore.spells);
    // Must come before the pronoun is written, or a race without known magic would leave a
    // sentence with no verb.
    if (breaths.empty() && spells.empty()) return;

    say("%^s", lore.he);
    if (!breaths.empty()) say(" may breathe %s", join_phrases(breaths, " or "));
    if (!spells.empty()) {
        say("%s magical, casting spells%s which %s", breaths.empty() ? " is" : ", and is also",
            lore.knows(SMART) ? " intelligently" : "", join_phrases(spells, " or "));
    }
    // Comes before the full stop, because its text continues the sentence after a semicolon.
    tell_casting_frequency(lore.race);
    say(".  ");
}

/// The deeper a race, the fewer kills it takes to learn its measure.
bool toughness_is_known(const monster_race& race) {
    // Divides in whole numbers, and the kills must exceed the result. At level 40 an ordinary race
    // needs more than 304 / 44 = 6 kills, and a unique more than 304 / 88 = 3.
    return race.lore_total_kills > 304 / (race.level + 4) ||
           (race.is_unique() && race.lore_total_kills > 304 / (race.level * 5 / 4 + 38));
}

void tell_toughness(const recollection& lore) {
    const monster_race& race = lore.race;
    if (!toughness_is_known(race)) return;
    say("%^s has an armour rating of %d", lore.he, race.armour);
    // Such a race is told with the highest total its dice allow, so 10 dice of 8 sides read as 80;
    // others show the dice.
    if (lore.knows(FORCE_MAXHP)) {
        say(" and a life rating of %d.  ", race.hit_dice * race.hit_sides);
    } else {
        say(" and a life rating of %dd%d.  ", race.hit_dice, race.hit_sides);
    }
}

bool alertness_is_known(const monster_race& race) {
    // The wake count is squared, so a `sleep` of 30 is known from a count of 6, as 36 is above 30
    // and 25 is not. With `sleep` and wake count both 0 the first test fails, and ten kills will
    // do instead.
    return race.sleep < race.lore_wake * race.lore_wake || race.lore_ignore == short_lore_limit ||
           (race.sleep == 0 && race.lore_total_kills >= 10);
}

void tell_alertness(const recollection& lore) {
    if (alertness_is_known(lore.race)) wrap_text(alertness_sentence(lore.race));
}

void tell_drops(const recollection& lore) {
    const monster_race& race = lore.race;
    // Items and gold have separate counts, and the larger one stands for the whole drop, not their
    // sum.
    const int most = std::max(race.lore_drop_item, race.lore_drop_gold);
    if (most == 0) return;

    const char* plural = most == 1 ? "" : "s";
    std::string loot = lore.knows(DROP_GREAT) ? "exceptional " : lore.knows(DROP_GOOD) ? "good " : "";
    if (race.lore_drop_item > 0)
        loot += format_text("object%s%s", plural, race.lore_drop_gold > 0 ? " or " : "");
    if (race.lore_drop_gold > 0) loot += format_text("treasure%s", plural);

    std::string amount = format_text("up to %d", most);
    if (most == 2) amount = "one or two";
    // The article follows the first word of the loot: "an object", but "a good object". The loot
    // can't be empty here, as one of the two counts is above 0.
    if (most == 1) amount = is_vowel(loot.front()) ? "an" : "a";
    say("%^s may carry %s %s.  ", lore.he, amount, loot);
}

/// Heavy blows must be felt more often before their dice are known.
bool blow_damage_is_known(const monster_race& race, int number) {
    const monster_blow& blow = race.blows[number];
    const int most_damage = blow.damage_dice * blow.damage_sides;
    // Each blow felt weighs more the deeper the race, and twice as much for a unique. A blow of
    // 2d8 has to pass 16 * 80 = 1280; at level 20 each counts 24, so 54 blows are needed, or 27
    // from a unique. A blow without dice does not become known.
    const int acquaintance = race.lore_blows[number] * (race.level + 4) * (race.is_unique() ? 2 : 1);
    return most_damage > 0 && acquaintance > most_damage * 80;
}

std::string blow_phrase(const monster_race& race, int number) {
    const monster_blow& blow = race.blows[number];
    std::string text(blow_method_phrase(blow.method));
    const std::string_view effect = blow_effect_phrase(blow.effect);
    // Without an effect phrase the damage is left out as well, since it is worded as part of the
    // effect.
    if (effect.empty()) return text;

    text += format_text(" to %s", effect);
    if (blow_damage_is_known(race, number)) {
        text += format_text(" with damage %dd%d", blow.damage_dice, blow.damage_sides);
    }
    return text;
}

void tell_blows(const recollection& lore) {
    const monster_race& race = lore.race;
    std::vector<std::string> blows;
    for (int number = 0; number < blows_per_race; ++number) {
        // Slots without a method are skipped, and so are blows the player has not yet felt.
        if (race.blows[number].method != blow_method::none && race.lore_blows[number] > 0) {
            blows.push_back(blow_phrase(race, number));
        }
    }

    if (!blows.empty()) {
        // Passes at least one blow, as the wording of `blows_sentence` requires.
        wrap_text(blows_sentence(race, blows));
    } else if (lore.knows(NEVER_BLOW)) {
        say_sentence(lore, "has no physical attacks");
    } else {
        say("Nothing is known about %s attack.  ", pronouns_of(race).possessive);
    }
}

void tell_destiny(const recollection& lore) {
    if (lore.knows(GUARDIAN)) say("You feel an intense desire to kill this monster...  ");
    if (lore.knows(ANNOYED))
        wrap_text_colored(colour::red, format_text("%^s considers you an annoyance.", lore.he));
    if (lore.knows(STORM)) say("%^s is blown about to and fro by a violent storm.", lore.he);
    if (lore.knows(REBORN)) say("%^s recovers from fatal wounds.", lore.he);
}

void tell_all(const recollection& lore) {
    if (options.show_details) tell_history(lore);
    tell_home(lore);
    tell_movement(lore);
    tell_worth(lore);
    tell_auras_and_company(lore);
    tell_magic(lore);
    tell_toughness(lore);
    // Passes the known flags and not the race's own, or the text would give away traits not yet
    // learnt.
    wrap_text(trait_sentences(lore.race, lore.flags));
    tell_alertness(lore);
    tell_drops(lore);
    tell_blows(lore);
    tell_destiny(lore);
    say("\n");
}

void write_quoted_symbol(glyph look) {
    term_write_text(colour::white, "('");
    term_write_char(displayed_colour(look.attr), look.symbol);
    term_write_text(colour::white, "')");
}

void write_recall_page(race_index race) {
    // Row 0 is left for the header, which is written after the text.
    term_blank_cells(0, 1);
    write_race_recall_text(race);
    write_recall_header(race);
}

}  // namespace

void write_race_recall_text(race_index race) {
    const monster_race& record = monster_race_table[race];
    // Both arms of the choice yield a temporary copy of the race. The recollection only refers to
    // it, so it has to be used up within this one statement; kept in a variable, it would refer to
    // a race that is gone.
    tell_all(recollection(options.debug_know ? with_full_lore(record) : record));
}

void write_recall_header(race_index race) {
    const monster_race& record = monster_race_table[race];
    term_blank_cells(0, 0);
    // Uniques go by their bare name, the others with "The".
    term_write_text(colour::white, format_text("%s%s ", record.is_unique() ? "" : "The ", record.name()));
    write_quoted_symbol(record.default_glyph());
    term_write_text(colour::white, "/");
    write_quoted_symbol(record.shown_glyph());
    term_write_text(colour::white, ":");
}

void draw_race_recall_subwindow(race_index race) {
    clear_rows_below(0);
    write_recall_page(race);
}

// Unlike the sub-window version, this does not clear the rows below first, so what the text
// doesn't cover stays on the screen.
void show_race_recall(race_index race) {
    message_flush();
    write_recall_page(race);
}

}  // namespace duskmoor

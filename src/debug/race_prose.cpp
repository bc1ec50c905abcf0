/*
 * Builds the full description of a monster race as one string. Each helper turns one aspect of the
 * race into finished sentences and returns an empty string when there is nothing to tell, so the
 * last function can simply join them in reading order. The helpers only read the race and share no
 * state. The wording common to other descriptions comes from the recall phrases, asked for in
 * their spoiler form where they offer one.
 */
#include "debug/race_prose.h"

#include "base/text/format.h"
#include "data/monster_race.h"
#include "monsters/naming.h"
#include "monsters/recall_phrases.h"

namespace duskmoor {
namespace {

using enum race_flag;

std::string nature_and_movement(const monster_race& race) {
    // The two flags combine: RAND_25 alone gives "a bit erratically", RAND_50 alone "somewhat
    // erratically" and both together "extremely erratically". RAND_50 is tested second because it
    // has to override the first choice.
    std::string_view manner = "normally";
    if (race.has(RAND_25)) manner = "a bit erratically";
    if (race.has(RAND_50)) manner = race.has(RAND_25) ? "extremely erratically" : "somewhat erratically";
    return format_text("This%s moves %s%s.  ", nature_phrase(race.flags), manner,
                       race.has(NEVER_MOVE) ? ", but does not deign to chase intruders" : "");
}

std::string auras_and_company(const monster_race& race) {
    std::string text;
    if (race.has(FORCE_SLEEP)) text += race_sentence(race, "is always created sluggish");
    if (race.has(AURA_FIRE)) text += race_sentence(race, "is surrounded in flames");
    if (race.has(AURA_ELEC)) text += race_sentence(race, "is surrounded in electricity");
    if (race.has(REFLECTING)) text += race_sentence(race, "reflects bolt spells");
    // One sentence covers both flags, and the plural wins when a race has the two of them.
    if (race.has_any({ESCORT, ESCORTS})) {
        text += race_sentence(
            race, race.has(ESCORTS) ? "usually appears with escorts" : "usually appears with an escort");
    }
    if (race.has_any({FRIEND, FRIENDS})) text += race_sentence(race, "usually appears in groups");
    return text;
}

std::string breaths_and_spells(const monster_race& race) {
    const phrase_list breaths = breath_phrases(race.spells);
    const phrase_list spells = spell_phrases(race.spells, wording::spoiler);
    // Leaving here keeps the frequency from being printed for a race that has neither breaths nor
    // spells to use it on.
    if (breaths.empty() && spells.empty()) return "";

    std::string text;
    if (!breaths.empty()) {
        text = format_text("may breathe %s%s", join_phrases(breaths, " or "),
                           race.has(POWERFUL) ? " powerfully" : "");
    }
    if (!spells.empty()) {
        // The opening depends on whether a breath clause came first: "is magical" starts the
        // sentence, while ", and is also magical" continues it.
        text += format_text("%s magical, casting spells%s which %s", breaths.empty() ? "is" : ", and is also",
                            race.has(SMART) ? " intelligently" : "", join_phrases(spells, " or "));
    }
    // This is 100 divided by the mean of the two frequencies. With 10 and 10 the sum is 20 and the
    // text says 1 time in 10. The division drops any remainder, and the test keeps a sum of zero
    // out of it.
    if (const int frequencies = race.freq_innate + race.freq_spell; frequencies > 0) {
        text += format_text("; 1 time in %d", 200 / frequencies);
    }
    return race_sentence(race, text);
}

/// What the race drops, with the article if that is only one thing.
std::string loot_phrase(const monster_race& race, int most) {
    const bool single = most == 1;
    // A count of 1 gives "a", 2 gives "one or two" and 5 gives "up to 5". The noun is plural in
    // all cases but the first.
    const std::string amount = single ? "a" : most == 2 ? "one or two" : format_text("up to %u", most);
    // Added straight after "a", this makes "an exceptional object". For larger counts it is empty,
    // as the amount is then no article.
    const char* const before_vowel = single ? "n" : "";
    const char* const plural = single ? "" : "s";

    // The first flag that matches decides the wording, so a race with both DROP_GREAT and
    // DROP_GOOD is said to carry exceptional objects.
    if (race.has(DROP_GREAT)) return format_text("%s%s exceptional object%s", amount, before_vowel, plural);
    if (race.has(DROP_GOOD)) return format_text("%s good object%s", amount, plural);
    if (race.has(DROP_USEFUL)) return format_text("%s useful object%s", amount, plural);
    if (race.has(ONLY_ITEM)) return format_text("%s object%s", amount, plural);
    if (race.has(ONLY_GOLD)) return format_text("%s treasure%s", amount, plural);
    return format_text("%s%s object%s or treasure%s", amount, before_vowel, plural, plural);
}

std::string drops(const monster_race& race) {
    // The spoilers count the likely drop twice.
    const int most = most_drops(race) + race.has(DROP_90);
    if (most == 0) return "";
    return race_sentence(race, format_text("will carry %s%s", loot_phrase(race, most),
                                           race.has(DROP_CHOSEN) ? ", in addition to chosen objects" : ""));
}

std::string blow_phrase(const monster_blow& blow) {
    const std::string_view method = blow_method_phrase(blow.method, wording::spoiler);
    // A blow without an effect is told by its method alone, and its dice are not mentioned.
    if (blow.effect == blow_effect::none) return std::string(method);

    const std::string text = format_text("%s to %s", method, blow_effect_phrase(blow.effect));
    if (blow.damage_dice == 0 || blow.damage_sides == 0) return text;
    // Dice with one side have a fixed sum, so 30d1 is written as plain damage 30.
    if (blow.damage_sides == 1) return format_text("%s with damage %d", text, blow.damage_dice);
    return format_text("%s with damage %dd%d", text, blow.damage_dice, blow.damage_sides);
}

std::string blows(const monster_race& race) {
    std::vector<std::string> phrases;
    for (const monster_blow& blow : race.blows) {
        if (blow.method != blow_method::none) phrases.push_back(blow_phrase(blow));
    }
    // Listed blows take precedence over NEVER_BLOW. A race with neither adds nothing to the text.
    if (!phrases.empty()) return blows_sentence(race, phrases);
    return race.has(NEVER_BLOW) ? race_sentence(race, "has no physical attacks") : "";
}

std::string destiny(const monster_race& race) {
    // These sentences are built around the pronoun directly and bring their own full stops, unlike
    // those that go through race_sentence.
    const std::string_view he = pronouns_of(race).subject;
    std::string text;
    if (race.has(ANNOYED)) text += format_text("%^s is quickly annoyed.", he);
    if (race.has(STORM)) text += format_text("%^s is blown about to and fro by a violent storm.", he);
    if (race.has(REBORN)) text += format_text("%^s recovers from fatal wounds.", he);
    return text;
}

}  // namespace

std::string describe_race_in_full(const monster_race& race) {
    // The order of the terms is the order of reading. A new aspect can be inserted anywhere,
    // provided its helper returns whole sentences or an empty string.
    return race.text() + "  " + nature_and_movement(race) + auras_and_company(race) +
           list_sentence(race, "may", innate_attack_phrases(race.spells, wording::spoiler), " or ") +
           breaths_and_spells(race) + trait_sentences(race, race.flags, wording::spoiler) +
           alertness_sentence(race) + drops(race) + blows(race) + destiny(race);
}

}  // namespace duskmoor

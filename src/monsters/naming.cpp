/*
 * Words monsters for messages. A request for a name first settles whether the monster counts as
 * seen, then takes either a pronoun or the race's name with an article, with the mode flags
 * steering both paths. Reports of pain reuse that name and add a phrase chosen by the race's
 * symbol and by how much of its hit points the blow left.
 */
#include "monsters/naming.h"

#include <algorithm>
#include <array>

#include "base/messages.h"
#include "base/random/chance.h"
#include "base/text/strings.h"
#include "monsters/monster.h"
#include "player/player.h"

namespace duskmoor {
namespace {

constexpr pronoun_set neuter_pronouns{"it", "it", "its", "itself", "something"};
constexpr pronoun_set male_pronouns{"he", "him", "his", "himself", "someone"};
constexpr pronoun_set female_pronouns{"she", "her", "her", "herself", "someone"};

constexpr int hallucination_draws = 10000;

bool is_reflexive(name_modes mode) {
    return mode.has(name_mode::objective) && mode.has(name_mode::possessive);
}

// The order of the tests matters: `objective` with `possessive` gives "himself" even if
// `indefinite_pronoun` is set too. The indefinite words have no object form of their own and only
// gain "'s".
std::string choose_pronoun(const pronoun_set& words, name_modes mode) {
    const bool possessive = mode.has(name_mode::possessive);
    if (is_reflexive(mode)) return std::string(words.reflexive);
    if (mode.has(name_mode::indefinite_pronoun))
        return std::string(words.indefinite) + (possessive ? "'s" : "");
    if (possessive) return std::string(words.possessive);
    return std::string(mode.has(name_mode::objective) ? words.object : words.subject);
}

/// Some ordinary race that a hallucinating player takes `actual` for.
const monster_race& hallucinated_race(const monster_race& actual) {
    for (int draw = 0; draw < hallucination_draws; ++draw) {
        const monster_race& race = monster_race_table[randint(ghost_race_slot - 1)];
        // Each call draws anew, so two messages about one monster can name different races. The
        // limit on draws ends the search even if no race qualifies.
        if (race.is_defined() && !race.is_unique()) return race;
    }
    return actual;
}

std::string name_with_article(const monster& creature, name_modes mode) {
    const monster_race& race = race_of(creature);
    const bool hallucinating = player.is(timed::hallucinating);
    // A unique's name takes no article. Under hallucination it goes on below like any other, since
    // a bare name would give it away.
    if (race.is_unique() && !hallucinating) return race.name();

    const std::string& name = (hallucinating ? hallucinated_race(race) : race).name();
    // This form wins over "your", so a companion is "an imp" here too. The article follows the
    // name that is shown, which may be a hallucinated one.
    if (mode.has(name_mode::indefinite_article)) return (is_vowel(name[0]) ? "an " : "a ") + name;
    return (monster_sides_with_player(creature) ? "your " : "the ") + name;
}

/// A monster shows the first degree of pain whose bound its share of hit points left exceeds.
constexpr std::array pain_bounds{95, 75, 50, 35, 20, 10};

/// How the races drawn with some symbols show each degree of pain.
struct pain_voice {
    // Each character is one symbol, and case counts: `Q` is in the first list below, `q` in the
    // third.
    std::string_view symbols;
    // Holds one cry more than there are bounds, because the degree runs from 0, with no bound
    // reached, to 6, with all reached.
    std::array<std::string_view, pain_bounds.size() + 1> cries;
};

constexpr pain_voice special_voices[] = {
    {"jmvQ",
     {"barely notices", "flinches", "squelches", "quivers in pain", "writhes about", "writhes in agony",
      "jerks limply"}},
    {"CZ",
     {"shrugs off the attack", "snarls with pain", "yelps in pain", "howls in pain", "howls in agony",
      "writhes in agony", "yelps feebly"}},
    {"FIKMRSXabclqrst",
     {"ignores the attack", "grunts with pain", "squeals in pain", "shrieks in pain", "shrieks in agony",
      "writhes in agony", "cries out feebly"}},
};

constexpr pain_voice ordinary_voice{
    "",
    {"shrugs off the attack", "grunts with pain", "cries out in pain", "screams in pain", "screams in agony",
     "writhes in agony", "cries out feebly"}};

const pain_voice& voice_of(const monster_race& race) {
    for (const pain_voice& voice : special_voices) {
        if (voice.symbols.find(race.default_char) != std::string_view::npos) return voice;
    }
    return ordinary_voice;
}

std::size_t degree_of_pain(int hp_left, int damage) {
    if (damage < 0) return 0;  // It was healed.
    // The share is of the hit points before this blow, not of `max_hp`. With 30 left after 20
    // damage it is 100 * 30 / 50 = 60, which is within the bounds 95 and 75 and gives degree 2. At
    // 0 hit points or below it counts as 0 percent, hence degree 6.
    const int percent_left = hp_left > 0 ? 100 * hp_left / (hp_left + damage) : 0;
    return std::ranges::count_if(pain_bounds, [percent_left](int bound) { return percent_left <= bound; });
}

}  // namespace

const pronoun_set& pronouns_of(const monster_race& race) {
    // FEMALE is tested first and decides for a race that has both flags.
    if (race.has(race_flag::FEMALE)) return female_pronouns;
    return race.has(race_flag::MALE) ? male_pronouns : neuter_pronouns;
}

std::string compose_monster_name(const monster& creature, name_modes mode) {
    const pronoun_set& gendered = pronouns_of(race_of(creature));
    // `as_seen` wins if both overrides are given; with neither, `visible` decides.
    const bool seen = mode.has(name_mode::as_seen) || (creature.visible && !mode.has(name_mode::as_unseen));

    if (!seen)
        return choose_pronoun(mode.has(name_mode::gender_when_unseen) ? gendered : neuter_pronouns, mode);
    // A reflexive must become a pronoun even for a seen monster; the line below would turn it into
    // "the imp's".
    if (mode.has(name_mode::pronoun_when_seen) || is_reflexive(mode)) return choose_pronoun(gendered, mode);
    return name_with_article(creature, mode) + (mode.has(name_mode::possessive) ? "'s" : "");
}

void report_monster_pain(const monster& creature, int damage) {
    const std::string_view cry =
        damage == 0 ? "is unharmed" : voice_of(race_of(creature)).cries[degree_of_pain(creature.hp, damage)];
    message_show_formatted("%^s %s.", compose_monster_name(creature), cry);
}

}  // namespace duskmoor

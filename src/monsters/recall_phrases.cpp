/*
 * Holds the wording of monster descriptions and builds sentences from it, returning text and
 * writing nothing to the screen. Tables pair flags, spells and blows with phrases; the phrases
 * that apply are picked out, joined into a list and closed into a sentence that opens with the
 * race's pronoun. Callers pass in the flags and spells to describe, so the text tells no more than
 * these hold. The same tables serve the recall and the spoilers, which differ in the wording of
 * some rows and leads. Each phrase has to fit the lead it follows, so a lead and its table must
 * change together.
 */
#include "monsters/recall_phrases.h"

#include <span>
#include <utility>

#include "base/text/format.h"
#include "data/monster_race.h"
#include "monsters/naming.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

using enum monster_spell;
using enum race_flag;

template <typename Flag>
struct phrase_row {
    Flag flag;
    std::string_view phrase;
    // Uses the recall wording unless a row gives its own. `phrase` must be declared before it,
    // because members are initialised in that order.
    std::string_view in_spoilers = phrase;  ///< Empty when the spoilers leave it out.
};

// These follow "may", so each starts with a plain verb. The order of the rows is the order in
// which the text lists them.
constexpr phrase_row<monster_spell> innate_attacks[] = {
    {SHRIEK, "shriek for help"},
    {XXX2X4, "do something"},
    {XXX3X4, "do something"},
    {BA_SHARD, "produce shard balls"},
    {ARROW_1, "fire an arrow", "fire arrows"},
    {ARROW_2, "fire arrows"},
    {ARROW_3, "fire a missile", "fire missiles"},
    {ARROW_4, "fire missiles"},
};

// Nouns, since they follow "may breathe". They have no second wording, and `breath_phrases` offers
// no choice of one.
constexpr phrase_row<monster_spell> breaths[] = {
    {BR_ACID, "acid"},      {BR_ELEC, "lightning"},      {BR_FIRE, "fire"},    {BR_COLD, "frost"},
    {BR_POIS, "poison"},    {BR_NETH, "nether"},         {BR_LITE, "light"},   {BR_DARK, "darkness"},
    {BR_CONF, "confusion"}, {BR_SOUN, "sound"},          {BR_CHAO, "chaos"},   {BR_DISE, "disenchantment"},
    {BR_NEXU, "nexus"},     {BR_TIME, "time"},           {BR_INER, "inertia"}, {BR_GRAV, "gravity"},
    {BR_SHAR, "shards"},    {BR_PLAS, "plasma"},         {BR_WALL, "force"},   {BR_MANA, "mana"},
    {BR_SLIM, "hellslime"}, {BR_DISI, "disintegration"},
};

// These follow "casting spells which", so the verbs are plural. Rows that share a phrase, such as
// "do something", are listed once for each spell present.
constexpr phrase_row<monster_spell> spells_proper[] = {
    {BA_ACID, "produce acid balls"},
    {BA_ELEC, "produce lightning balls"},
    {BA_FIRE, "produce fire balls"},
    {BA_COLD, "produce frost balls"},
    {BA_POIS, "produce poison balls"},
    {BA_NETH, "produce nether balls"},
    {BA_WATE, "produce water balls"},
    {BA_SLIM, "produce balls of hellslime"},
    {BA_MANA, "invoke mana storms", "produce mana storms"},
    {BA_DARK, "invoke darkness storms", "produce darkness storms"},
    {BA_CHAO, "invoke raw chaos"},
    {CAIN, "invoke the mark of Cain"},
    {DRAIN_MANA, "drain mana"},
    {MIND_BLAST, "cause mind blasting"},
    {BRAIN_SMASH, "cause brain smashing"},
    {CAUSE_1, "cause light wounds and cursing"},
    {CAUSE_2, "cause serious wounds and cursing"},
    {CAUSE_3, "cause critical wounds and cursing"},
    {CAUSE_4, "cause mortal wounds"},
    {BO_ACID, "produce acid bolts"},
    {BO_ELEC, "produce lightning bolts"},
    {BO_FIRE, "produce fire bolts"},
    {BO_COLD, "produce frost bolts"},
    {BO_POIS, "produce poison bolts"},
    {BO_NETH, "produce nether bolts"},
    {BO_WATE, "produce water bolts"},
    {BO_MANA, "produce mana bolts"},
    {BO_PLAS, "produce plasma bolts"},
    {BO_ICEE, "produce ice bolts"},
    {MISSILE, "produce magic missiles"},
    {SCARE, "terrify"},
    {BLIND, "blind"},
    {CONF, "confuse"},
    {SLOW, "slow"},
    {HOLD, "paralyze"},
    {HASTE, "haste-self"},
    {HEAL, "heal-self"},
    {XXX2X6, "do something"},
    {BLINK, "blink-self"},
    {TPORT, "teleport-self"},
    {XXX3X6, "do something"},
    {XXX4X6, "do something"},
    {TELE_TO, "teleport to"},
    {TELE_AWAY, "teleport away"},
    {TELE_LEVEL, "teleport level"},
    {XXX5, "do something"},
    {DARKNESS, "create darkness"},
    {TRAPS, "create traps"},
    {FORGET, "cause amnesia"},
    {XXX6X6, "do something"},
    {S_MONSTER, "summon a monster"},
    {S_MONSTERS, "summon monsters"},
    {S_KIN, "summon aid"},
    {S_ANT, "summon ants"},
    {S_SPIDER, "summon spiders"},
    {S_HOUND, "summon hounds"},
    {S_HYDRA, "summon hydras"},
    {S_DEVIL, "summon a devil"},
    {S_DEMON, "summon a demon"},
    {S_UNDEAD, "summon an undead"},
    {S_DRAGON, "summon a dragon"},
    {S_HI_UNDEAD, "summon Greater Undead", "summon greater undead"},
    {S_HI_DRAGON, "summon Ancient Dragons", "summon ancient dragons"},
    {S_REAVER, "summon Black Reavers"},
    {S_FALLEN, "summon fallen angels"},
    {S_UNIQUE, "summon Unique Monsters", "summon unique monsters"},
};

// These follow "can".
constexpr phrase_row<race_flag> abilities[] = {
    {OPEN_DOOR, "open doors"},
    {BASH_DOOR, "bash down doors"},
    {PASS_WALL, "pass through walls"},
    {KILL_WALL, "bore through walls"},
    {MOVE_BODY, "push past weaker monsters"},
    {KILL_BODY, "destroy weaker monsters"},
    {TAKE_ITEM, "pick up objects"},
    {KILL_ITEM, "destroy objects"},
    {AQUATIC, "swim"},
    {FLIGHT, "fly"},
};

// Whole predicates with their own verbs, because each becomes a sentence and not an item in a
// list.
constexpr phrase_row<race_flag> traits[] = {
    {INVISIBLE, "is invisible"},
    {COLD_BLOOD, "is cold blooded"},
    {EMPTY_MIND, "is not detected by telepathy"},
    {WEIRD_MIND, "is rarely detected by telepathy"},
    {MULTIPLY, "breeds explosively"},
    {REGENERATE, "regenerates quickly"},
};

// The empty last entry keeps HURT_DARK out of the spoilers, while the recall still names it.
constexpr phrase_row<race_flag> weaknesses[] = {
    {HURT_ROCK, "rock remover"}, {HURT_LITE, "bright light"}, {HURT_FIRE, "fire"},
    {HURT_COLD, "cold"},         {HURT_DARK, "darkness", ""},
};

// Told apart from the resistances below, so a race with both IM_FIRE and RES_FIRE gets fire in two
// sentences.
constexpr phrase_row<race_flag> immunities[] = {
    {IM_ACID, "acid"},   {IM_ELEC, "lightning"}, {IM_FIRE, "fire"},     {IM_COLD, "cold"},
    {IM_POIS, "poison"}, {IM_LITE, "light"},     {IM_DARK, "darkness"},
};

constexpr phrase_row<race_flag> resistances[] = {
    {RES_FIRE, "fire"},          {RES_COLD, "cold"},   {RES_ELEC, "electricity"},
    {RES_ACID, "acid"},          {RES_POIS, "poison"}, {RES_LITE, "light"},
    {RES_DARK, "darkness"},      {RES_NETH, "nether"}, {RES_WATE, "water"},
    {RES_PLAS, "plasma"},        {RES_NEXU, "nexus"},  {RES_DISE, "disenchantment"},
    {RES_TELE, "teleportation"},
};

constexpr phrase_row<race_flag> healing_elements[] = {
    {HEAL_FIRE, "fire"},  {HEAL_COLD, "cold"},     {HEAL_ELEC, "electricity"},
    {HEAL_LITE, "light"}, {HEAL_DARK, "darkness"}, {HEAL_NETH, "nether"},
};

// Participles that follow "cannot be", joined with "or" and not "and".
constexpr phrase_row<race_flag> steadfastness[] = {
    {NO_STUN, "stunned"},
    {NO_FEAR, "frightened"},
    {NO_CONF, "confused"},
    {NO_SLEEP, "slept"},
};

// These follow "can" in the sentence on blows. A method without a row gets the substitute given in
// `blow_method_phrase`.
constexpr phrase_row<blow_method> blow_methods[] = {
    {blow_method::HIT, "hit"},
    {blow_method::TOUCH, "touch"},
    {blow_method::PUNCH, "punch"},
    {blow_method::KICK, "kick"},
    {blow_method::CLAW, "claw"},
    {blow_method::BITE, "bite"},
    {blow_method::STING, "sting"},
    {blow_method::BUTT, "butt"},
    {blow_method::CRUSH, "crush"},
    {blow_method::ENGULF, "engulf"},
    {blow_method::CHARGE, "charge"},
    {blow_method::CRAWL, "crawl on you"},
    {blow_method::DROOL, "drool on you"},
    {blow_method::SPIT, "spit"},
    {blow_method::GAZE, "gaze"},
    {blow_method::WAIL, "wail"},
    {blow_method::SPORE, "release spores"},
    {blow_method::WORSHIP, "hero worship"},
    {blow_method::BEG, "beg"},
    {blow_method::INSULT, "insult"},
    {blow_method::MOAN, "moan"},
    {blow_method::SHOW, "sing"},
};

// These follow "to", as in "bite to poison". An effect without a row yields an empty phrase, which
// tells `blow_phrase` to stop after the method.
constexpr phrase_row<blow_effect> blow_effects[] = {
    {blow_effect::HURT, "attack"},
    {blow_effect::POISON, "poison"},
    {blow_effect::UN_BONUS, "disenchant"},
    {blow_effect::UN_POWER, "drain charges"},
    {blow_effect::EAT_GOLD, "steal gold"},
    {blow_effect::EAT_ITEM, "steal items"},
    {blow_effect::EAT_FOOD, "eat your food"},
    {blow_effect::EAT_LITE, "absorb light"},
    {blow_effect::ACID, "shoot acid"},
    {blow_effect::ELEC, "electrocute"},
    {blow_effect::FIRE, "burn"},
    {blow_effect::COLD, "freeze"},
    {blow_effect::BLIND, "blind"},
    {blow_effect::CONFUSE, "confuse"},
    {blow_effect::TERRIFY, "terrify"},
    {blow_effect::PARALYZE, "paralyze"},
    {blow_effect::LOSE_STR, "reduce strength"},
    {blow_effect::LOSE_INT, "reduce intelligence"},
    {blow_effect::LOSE_WIS, "reduce wisdom"},
    {blow_effect::LOSE_DEX, "reduce dexterity"},
    {blow_effect::LOSE_CON, "reduce constitution"},
    {blow_effect::LOSE_CHA, "reduce charisma"},
    {blow_effect::LOSE_ALL, "reduce all stats"},
    {blow_effect::SHATTER, "shatter"},
    {blow_effect::EXP_10, "lower experience (by 10d6+)"},
    {blow_effect::EXP_20, "lower experience (by 20d6+)"},
    {blow_effect::EXP_40, "lower experience (by 40d6+)"},
    {blow_effect::EXP_80, "lower experience (by 80d6+)"},
};

/// A phrase for the values from `least` up; the rows of a scale descend.
struct scale_row {
    int least;
    std::string_view phrase;
};

// Read with the race's `sleep`, where a higher value means a less watchful race. A value of 30
// misses the row for 46 and stops at 26, "takes quite a while to see".
constexpr scale_row alertness_scale[] = {
    {201, "prefers to ignore"},         {96, "pays very little attention to"},
    {76, "pays little attention to"},   {46, "tends to overlook"},
    {26, "takes quite a while to see"}, {11, "takes a while to see"},
    {6, "is fairly observant of"},      {4, "is observant of"},
    {2, "is very observant of"},        {1, "is vigilant for"},
    {0, "is ever vigilant for"},
};

// Values between rows belong to the next lower one: 5 reads "very quickly", 7 and 8 "extremely
// quickly", and 1 "slowly".
constexpr scale_row attack_rate_scale[] = {
    {9, "with incredible speed"}, {6, "extremely quickly"},
    {4, "very quickly"},          {3, "quickly"},
    {2, "at a moderate speed"},   {0, "slowly"},
};

// Keeps the order of the table, whatever order the flags have. The result holds views of the
// table's text, which stay valid because the tables last as long as the program.
template <typename Table, typename Flags>
phrase_list phrases_that_apply(const Table& table, const Flags& flags, wording words = wording::recall) {
    phrase_list phrases;
    for (const auto& row : table) {
        const std::string_view phrase = words == wording::spoiler ? row.in_spoilers : row.phrase;
        // An empty phrase is dropped here, or the joined list would show a gap between two commas.
        if (flags.has(row.flag) && !phrase.empty()) phrases.push_back(phrase);
    }
    return phrases;
}

// For keys that hold a single value, such as a blow's method, where `phrases_that_apply` tests a
// set of flags. The result is a view, so `otherwise` must refer to text that outlives the call;
// the callers here pass literals.
template <typename Table, typename Key>
std::string_view phrase_for(const Table& table, Key key, std::string_view otherwise) {
    for (const auto& row : table) {
        if (row.flag == key) return row.phrase;
    }
    return otherwise;
}

std::string_view phrase_on_scale(std::span<const scale_row> scale, int value) {
    for (const scale_row& row : scale) {
        if (value >= row.least) return row.phrase;
    }
    // Reached only by a value below the last row's `least`, which is 0 in both scales; a negative
    // value gets the lowest phrase.
    return scale.back().phrase;
}

}  // namespace

phrase_list innate_attack_phrases(const monster_spells& spells, wording words) {
    return phrases_that_apply(innate_attacks, spells, words);
}

phrase_list breath_phrases(const monster_spells& spells) { return phrases_that_apply(breaths, spells); }

phrase_list spell_phrases(const monster_spells& spells, wording words) {
    return phrases_that_apply(spells_proper, spells, words);
}

std::string_view blow_method_phrase(blow_method method, wording words) {
    return phrase_for(blow_methods, method, words == wording::spoiler ? "???" : "do something weird");
}

std::string_view blow_effect_phrase(blow_effect effect) { return phrase_for(blow_effects, effect, ""); }

// All adjectives that apply are strung together, but only the first noun that fits is used, so the
// order of `nouns` is a ranking. EVIL, UNDEAD and DRAGON give " evil undead dragon", and EVIL
// alone " evil creature". The leading space lets the caller attach the text straight to the word
// before it.
std::string nature_phrase(const race_flags& flags) {
    using row = std::pair<race_flag, std::string_view>;
    constexpr row adjectives[] = {
        {ANIMAL, " natural"}, {EVIL, " evil"}, {GOOD, " good"}, {UNDEAD, " undead"}, {DEVIL, " infernal"}};
    constexpr row nouns[] = {{DRAGON, " dragon"}, {DEMON, " demon"}, {GIANT, " giant"},
                             {TROLL, " troll"},   {ORC, " orc"},     {FALLEN_ANGEL, " fallen angel"}};
    std::string text;
    for (const auto& [flag, adjective] : adjectives) {
        if (flags.has(flag)) text += adjective;
    }
    for (const auto& [flag, noun] : nouns) {
        if (flags.has(flag)) return text.append(noun);
    }
    return text + " creature";
}

int most_drops(const monster_race& race) {
    // Each dice flag counts at its highest roll, so 4d2 is 8, and the two chance flags add one
    // each. The flags add up: DROP_4D2 with DROP_90 makes 9.
    return 8 * race.has(DROP_4D2) + 6 * race.has(DROP_3D2) + 4 * race.has(DROP_2D2) + 2 * race.has(DROP_1D2) +
           race.has(DROP_90) + race.has(DROP_60);
}

std::string join_phrases(const phrase_list& phrases, std::string_view last_joiner) {
    std::string text;
    for (std::size_t i = 0; i < phrases.size(); ++i) {
        // The last joiner replaces the comma and brings its own spaces. With " or ", three phrases
        // read "a, b or c" and two read "a or b"; a single phrase stands alone.
        if (i > 0) text += i + 1 == phrases.size() ? last_joiner : ", ";
        text += phrases[i];
    }
    return text;
}

std::string race_sentence(const monster_race& race, std::string_view predicate) {
    // The two spaces at the end part this sentence from the next, so sentences can be appended as
    // they are.
    return format_text("%^s %s.  ", pronouns_of(race).subject, predicate);
}

std::string list_sentence(const monster_race& race, std::string_view lead, const phrase_list& phrases,
                          std::string_view last_joiner) {
    // No phrases means no sentence, which lets callers append or print the result without checking
    // first.
    if (phrases.empty()) return "";
    return race_sentence(race, format_text("%s %s", lead, join_phrases(phrases, last_joiner)));
}

std::string trait_sentences(const monster_race& race, const race_flags& flags, wording words) {
    // Takes the table as `auto` because the tables are arrays of different lengths, and thus of
    // different types.
    const auto list = [&](std::string_view lead, const auto& table, std::string_view last_joiner = " and ") {
        return list_sentence(race, lead, phrases_that_apply(table, flags, words), last_joiner);
    };
    std::string text = list("can", abilities);
    // One sentence for each trait. The wording is not passed on, as no row of `traits` has a
    // second one.
    for (std::string_view trait : phrases_that_apply(traits, flags)) text += race_sentence(race, trait);
    text += list("is hurt by", weaknesses);
    // Spoilers say "resists" here too, so there the immunities and the resistances share a lead
    // but remain separate sentences.
    text += list(words == wording::spoiler ? "resists" : "is immune to", immunities);
    text += list("resists", resistances);
    text += list("is healed by", healing_elements);
    return text + list("cannot be", steadfastness, " or ");
}

std::string alertness_sentence(const monster_race& race) {
    // `vision` counts grids, and the text gives feet. The scale's phrase takes "intruders" as its
    // object, so each row has to end ready for one.
    return race_sentence(race, format_text("%s intruders, which %s may notice from %d feet",
                                           phrase_on_scale(alertness_scale, race.sleep),
                                           pronouns_of(race).subject, race.vision * feet_per_grid));
}

// Expects at least one blow, since an empty list would still be worded as "all of which".
std::string blows_sentence(const monster_race& race, const std::vector<std::string>& blows) {
    // Fits the clause to the number of blows: "can bite, which it does quickly", "can bite, and
    // claw - both of which it does quickly", and "all of which" from three on.
    const char* link = blows.size() == 1 ? "," : blows.size() == 2 ? " - both of" : " - all of";
    return race_sentence(
        race,
        format_text("can %s%s which %s does %s", join_phrases({blows.begin(), blows.end()}, ", and "), link,
                    pronouns_of(race).subject, phrase_on_scale(attack_rate_scale, race.attack_rate)));
}

}  // namespace duskmoor

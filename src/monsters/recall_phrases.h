#pragma once

// The words in which the recall and the spoilers tell what a race can do.

#include <string>
#include <string_view>
#include <vector>

#include "data/monster_blow.h"
#include "data/race_flags.h"

namespace duskmoor {

struct monster_race;

/// The spoilers put a few things differently.
enum class wording { recall, spoiler };

using phrase_list = std::vector<std::string_view>;

// Each gives the phrases of its subject that apply, in the order in which they are told.
phrase_list innate_attack_phrases(const monster_spells& spells, wording words = wording::recall);
phrase_list breath_phrases(const monster_spells& spells);
phrase_list spell_phrases(const monster_spells& spells, wording words = wording::recall);

/// The verb of a blow: "hit", "crawl on you".
std::string_view blow_method_phrase(blow_method method, wording words = wording::recall);

/// What a blow is meant to do: "poison", "steal gold"; empty for none.
std::string_view blow_effect_phrase(blow_effect effect);

/// " evil undead creature", " natural dragon".
std::string nature_phrase(const race_flags& flags);

/// The most things that one monster of a race can leave behind.
int most_drops(const monster_race& race);

/// "a, b or c", with `last_joiner` before the last.
std::string join_phrases(const phrase_list& phrases, std::string_view last_joiner);

// Each sentence begins with the race's pronoun and ends in two blanks.

/// "It is invisible.  "
std::string race_sentence(const monster_race& race, std::string_view predicate);

/// "It resists fire and cold.  "; empty without phrases.
std::string list_sentence(const monster_race& race, std::string_view lead, const phrase_list& phrases,
                          std::string_view last_joiner);

/// What `flags` tell of a race's abilities, body and defences.
std::string trait_sentences(const monster_race& race, const race_flags& flags,
                            wording words = wording::recall);

/// How it regards intruders, and from how far.
std::string alertness_sentence(const monster_race& race);

/// Its blows, of which there must be at least one, and how fast it deals them.
std::string blows_sentence(const monster_race& race, const std::vector<std::string>& blows);

}  // namespace duskmoor

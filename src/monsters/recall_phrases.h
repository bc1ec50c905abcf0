#pragma once

// The words in which the recall tells what a race can do.

#include <string_view>
#include <vector>

#include "data/monster_blow.h"
#include "data/race_flags.h"

namespace duskmoor {

using phrase_list = std::vector<std::string_view>;

// Each gives the phrases of its subject that apply, in the order in which they are told.
phrase_list innate_attack_phrases(const monster_spells& spells);
phrase_list breath_phrases(const monster_spells& spells);
phrase_list spell_phrases(const monster_spells& spells);
phrase_list ability_phrases(const race_flags& flags);
phrase_list trait_phrases(const race_flags& flags);
phrase_list weakness_phrases(const race_flags& flags);
phrase_list immunity_phrases(const race_flags& flags);
phrase_list resistance_phrases(const race_flags& flags);
phrase_list healing_phrases(const race_flags& flags);
phrase_list steadfastness_phrases(const race_flags& flags);

/// The verb of a blow: "hit", "crawl on you".
std::string_view blow_method_phrase(blow_method method);

/// What a blow is meant to do: "poison", "steal gold"; empty for none.
std::string_view blow_effect_phrase(blow_effect effect);

/// How a race of this `sleep` regards intruders: "tends to overlook".
std::string_view alertness_phrase(int sleep);

/// How fast a race of this `attack_rate` strikes: "very quickly".
std::string_view attack_rate_phrase(int attack_rate);

}  // namespace duskmoor

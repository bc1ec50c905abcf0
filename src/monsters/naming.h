#pragma once

#include <string>
#include <string_view>

#include "base/flag_set.h"

namespace duskmoor {

struct monster;
struct monster_race;

/// How `compose_monster_name` words a monster. With none: "the imp", "your imp", or "it" if unseen.
enum class name_mode {
    objective = 0,           ///< "him"; together with `possessive`, "himself".
    possessive = 1,          ///< "the imp's", "his".
    indefinite_pronoun = 2,  ///< An unseen monster is "something" or "someone".
    indefinite_article = 3,  ///< "an imp".
    gender_when_unseen = 4,  ///< An unseen monster is "he" or "she" rather than "it".
    pronoun_when_seen = 5,   ///< A seen monster is "he", "she" or "it" too.
    as_unseen = 6,
    as_seen = 7,
};

using name_modes = flag_set<name_mode>;

/// "his", "her" or "its".
inline constexpr name_modes name_as_possessive_pronoun{name_mode::possessive, name_mode::pronoun_when_seen};

/// "an imp", seen or not: the form for a cause of death.
inline constexpr name_modes name_as_killer{name_mode::indefinite_article, name_mode::as_seen};

/// The words that stand for a creature of one gender.
struct pronoun_set {
    std::string_view subject;
    std::string_view object;
    std::string_view possessive;
    std::string_view reflexive;
    std::string_view indefinite;
};

/// "she", "he" or "it", with their other forms.
const pronoun_set& pronouns_of(const monster_race& race);

/// The name or pronoun that stands for a monster in a message.
std::string compose_monster_name(const monster& creature, name_modes mode = {});

/// Tells how badly a monster is hurt by `damage`, which it has already taken.
void report_monster_pain(const monster& creature, int damage);

}  // namespace duskmoor

#pragma once

#include <string_view>

#include "objects/stores/store.h"
#include "player/player.h"

namespace duskmoor {

/// How an owner does business.
struct owner_terms {
    int purse;           ///< The most he pays for one item.
    int asking_greed;    ///< His first price, in percent of the value.
    int final_greed;     ///< His last.
    int haggle_percent;  ///< An offer that closes less of the gap insults him.
    int insult_limit;    ///< One insult more, and he shuts the door.
};

struct store_owner : owner_terms {
    std::string_view name;
    race_id race;
};

/// Who keeps a store now. The librarian keeps the guild too; the home and the hall have nameless keepers.
store_owner owner_of(store_kind kind);

}  // namespace duskmoor

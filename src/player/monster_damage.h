#pragma once

#include <string_view>

namespace duskmoor {

struct monster;

/// The name of the sword that the living blade leaves behind, which thirsts even for its wielder's friends.
inline constexpr std::string_view black_blade_name = "'Vorthane'";

/// What a blow did to a monster.
struct damage_result {
    bool died = false;        ///< The monster has been removed from the list.
    bool frightened = false;  ///< This blow made it afraid. A later one may end its fear again.
};

/// The player hurts a monster: wakes it, may frighten it, and on its death pays experience and drops its
/// loot. `death_note` (" dies.") follows the monster's name in place of "You have slain ...".
damage_result damage_monster(monster& victim, int damage, std::string_view death_note = {});

/// Drops what a dying monster carries and what its race leaves, and counts it towards its quest.
void drop_monster_loot(monster& victim);

}  // namespace duskmoor

#pragma once

#include <string_view>

namespace duskmoor {

/// The one way in which the player loses hit points; a fatal blow sets `player_is_dead`.
void damage_player(int damage, std::string_view killer);

/// Rolls the player's saving throw, and tells him when he has made it.
bool player_saves();

/// Element damage, with the player's resistances and the harm done to what he carries.
void acid_hits_player(int damage, std::string_view killer);
void cold_hits_player(int damage, std::string_view killer);
void fire_hits_player(int damage, std::string_view killer);
void lightning_hits_player(int damage, std::string_view killer);

}  // namespace duskmoor

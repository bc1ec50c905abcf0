/*
 * Small helpers for what follows from a monster's attack: sentences about it, changes of side for
 * a player born under a matching sign, and the tally of players killed. Each acts at once on the
 * monster or race passed in.
 */
#include "monsters/turn/combat.h"

#include "base/messages.h"
#include "monsters/learning.h"
#include "monsters/naming.h"
#include "player/player.h"
#include "world/game_state.h"

namespace duskmoor {
namespace {

void honour_birthright(monster& creature, monster_allegiance side) {
    // Announced first, so the name is composed while the monster still has its old allegiance.
    announce(creature, "%^s recognizes your birthright.");
    set_monster_allegiance(creature, side);
}

}  // namespace

void announce(const monster& creature, std::string_view format) {
    message_show_formatted(table_format{format}, compose_monster_name(creature));
}

void announce_if_visible(const monster& creature, std::string_view format) {
    if (creature.visible) announce(creature, format);
}

bool dragon_honours_birthright(monster& creature) {
    if (!player.is(sign_id::draconian) || !is_one_of(race_of(creature).default_char, 'D', 'd')) return false;
    honour_birthright(creature, monster_allegiance::ally);
    return true;
}

void serpent_honours_birthright(monster& creature) {
    if (player.is(sign_id::serpens) && race_of(creature).default_char == 'J') {
        honour_birthright(creature, monster_allegiance::tamed);
    }
}

void credit_player_death(monster_race& race) {
    // Reads the shared death flag, so the attack's damage must already have been dealt.
    if (player_is_dead) raise_lore_count(race.lore_deaths, long_lore_limit);
}

}  // namespace duskmoor

/*
 * Strikes one monster with the natural weapons that the player's corruptions supply, in table
 * order. Each blow rolls to hit; one that lands angers the victim, deals damage directly or as a
 * projection, and may provoke the victim's aura. Victim and player can both die on the way, so a
 * handle to the monster and the player's state are tested again before each blow.
 */
#include "commands/body_attacks.h"

#include <algorithm>
#include <optional>

#include "base/messages.h"
#include "base/options.h"
#include "base/random/chance.h"
#include "base/text/strings.h"
#include "commands/combat_rolls.h"
#include "commands/monster_reactions.h"
#include "magic/projection/projection.h"
#include "monsters/monster_list.h"
#include "monsters/naming.h"
#include "player/monster_damage.h"
#include "player/player.h"
#include "world/game_state.h"

namespace duskmoor {
namespace {

constexpr int body_attack_cost = 10;

struct natural_attack {
    corruption source;
    std::string_view body_part;
    dice damage;
    int weight;                         ///< As that of a weapon, for critical hits.
    std::optional<effect_type> effect;  ///< None for a plain wound.
};

constexpr natural_attack natural_attacks[] = {
    {corruption::claws, "claws", {6, 2}, 15},
    {corruption::large_horns, "horns", {4, 2}, 5},
    {corruption::poison_fangs, "fangs", {7, 3}, 5, effect_type::poison},
    {corruption::small_horns, "horns", {4, 1}, 35},
    {corruption::bony_spines, "SPINES", {5, 2}, 5, effect_type::hellfire},
};

/// Tells whether the wound frightened the victim. A projection reports that by itself.
bool deliver(const natural_attack& attack, monster& victim, int damage) {
    if (!attack.effect) return damage_monster(victim, damage).frightened;
    cast_projection({.target = victim.at(),
                     .type = *attack.effect,
                     .damage = damage,
                     .flags = projection_flag::monsters});
    return false;
}

bool corruption_natural_attack(const monster_handle& victim, const natural_attack& attack) {
    // Charged before the roll, so a miss costs as much as a hit, and three blows add 30.
    action_cost += body_attack_cost;
    const std::string name = compose_monster_name(*victim);
    if (!attack_hit_roll(player.skill_melee + 3 * player.to_h, race_of(*victim).armour, victim->visible)) {
        sound_request(sound::miss);
        message_show_formatted("You miss %s.", name);
        return false;
    }

    sound_request(sound::hit);
    message_show_formatted("You hit %s with your %s.", name, attack.body_part);
    // A negative to_d can outweigh the blow: 6 with a to_d of -9 gives 0, not -3.
    const int damage =
        std::max(0, melee_critical_hit(attack.weight, player.to_h, attack.damage.roll()) + player.to_d);
    if (options.debug_mode) message_show_formatted("You do %d (out of %d) damage.", damage, victim->hp);

    anger_monster(*victim, capitalised(name));
    const bool frightened = deliver(attack, *victim, damage);
    // The damage may have removed the monster, so the handle is tested before it is used again.
    if (victim) monster_aura_strikes_back(*victim);
    return frightened;
}

}  // namespace

bool make_body_attacks(monster& creature) {
    const monster_handle victim(creature);
    bool frightened = false;
    for (const natural_attack& attack : natural_attacks) {
        if (!victim || player_is_dead) break;
        // One fright is enough for the result, and later blows still fall after it. Fangs and
        // spines add none, as deliver returns false for their projections.
        if (player.has(attack.source)) frightened |= corruption_natural_attack(victim, attack);
    }
    return frightened;
}

}  // namespace duskmoor

#include "soak/forced_effects.h"

#include <vector>

#include "magic/effects/wild_magic.h"
#include "magic/projection/aimed.h"
#include "magic_commands/realms/common_spells.h"
#include "magic_commands/realms/tarot_deck.h"
#include "monsters/monster_list.h"
#include "monsters/spells/projections.h"
#include "player/player.h"
#include "player/tables/spells.h"
#include "soak/cheating.h"
#include "soak/robot.h"
#include "world/game_state.h"
#include "world/geometry.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

/// The first live monster of the race, if there is one.
const monster* find_monster_of(race_index race) {
    for (const monster& creature : live_monsters()) {
        if (creature.race == race) return &creature;
    }
    return nullptr;
}

/// A race whose mind may turn a psionic attack back on the player: of Hell or of the grave, with a
/// mind to reach, and of a level above half the player's.
std::optional<race_index> pick_a_dark_mind(robot& bot) {
    std::vector<race_index> dark_minds;
    for (const monster_race& race : ordinary_races()) {
        if (race.has_any({race_flag::DEMON, race_flag::UNDEAD}) && !race.has(race_flag::EMPTY_MIND) &&
            race.level > player.level / 2 && race.max_alive > 0)
            dark_minds.push_back(index_of(race));
    }
    if (dark_minds.empty()) return std::nullopt;
    return bot.mood.pick(dark_minds);
}

}  // namespace

void unleash_wild_magic(robot& bot) {
    // Only the last spells of Chaos, miscast, can call the Black Reavers and a curse at once, and
    // even they do so about once in eighty; no player would miscast them so often.
    constexpr int strongest_miscast = spells_per_realm - 1;
    constexpr int mishaps = 12;
    bot.make_happen([] {
        for (int count = 0; count < mishaps && !player_is_dead; ++count)
            random_chaos_effect(strongest_miscast);
    });
}

void court_the_rarest_wonders(robot& bot) {
    // Above the last row of the table of wonders, which only a master can roll, and then rarely.
    constexpr int beyond_every_wonder = 110;
    // The World is the last card of the deck.
    constexpr int cards = 8;
    bot.make_happen([] {
        work_wonder(beyond_every_wonder, direction::none);
        for (int count = 0; count < cards && !player_is_dead; ++count) draw_tarot_card();
    });
}

void provoke_a_dark_mind(robot& bot) {
    constexpr int attacks = 8;
    const std::optional<race_index> race = pick_a_dark_mind(bot);
    if (!race) return;
    if (!find_monster_of(*race)) summon_race(bot, *race);
    const monster* const mind = find_monster_of(*race);
    if (!mind) return;

    // A stronger mind lashes back at psionic blasts and at attempts to dominate it. The projections
    // that turn and banish the undead have no spell or device of the player's, so they come here too.
    constexpr effect_type attacks_on_minds[] = {effect_type::psi_blast, effect_type::domination,
                                                effect_type::turn_undead, effect_type::teleport_undead};
    const effect_type attack = bot.mood.pick(attacks_on_minds);
    bot.make_happen([attack, held = monster_handle(*mind)] {
        for (int count = 0; count < attacks && held && !player_is_dead; ++count) {
            target_place(held->at());
            aim_ball(attack, direction::here, player.level, 0);
        }
    });
}

void burn_with_rare_fire(robot& bot) {
    // No monster's spell is of meteors, holy fire or hellfire, yet the rules say what they do to the
    // player; a monster nearby casts them here.
    constexpr effect_type fires[] = {effect_type::meteor, effect_type::holy_fire, effect_type::hellfire};
    constexpr int most_damage = 30;

    const monster* caster = nullptr;
    for (const monster& creature : live_monsters()) {
        if (!caster ||
            grid_distance(creature.at(), player_position()) < grid_distance(caster->at(), player_position()))
            caster = &creature;
    }
    if (!caster) return;
    const monster_handle held(*caster);
    const effect_type fire = bot.mood.pick(fires);
    const int damage = bot.mood.between(1, most_damage);
    bot.make_happen([held, fire, damage] {
        if (held) monster_bolt_at_player(*held, fire, damage);
    });
}

}  // namespace duskmoor

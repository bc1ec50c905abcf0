/*
 * Resolves a single blow by a monster at the player. The entry point settles the energy, draws one
 * of the race's blows and tests whether it lands. A landed blow then runs through its message,
 * effect, wound, the player's sheaths and the thief's escape, in that order. These steps share one
 * `landed_blow` record, whose handle tells whether the attacker is still there.
 */
#include "monsters/turn/melee.h"

#include "base/messages.h"
#include "magic/projection/projection.h"
#include "magic/teleport.h"
#include "monsters/naming.h"
#include "monsters/turn/blow_effects.h"
#include "monsters/turn/blows.h"
#include "monsters/turn/combat.h"
#include "player/timed_effects.h"
#include "world/activity.h"
#include "world/game_state.h"

namespace duskmoor {
namespace {

/// The least and the most that one critical level, from 1 up, adds to a counter.
struct wound_range {
    int least;
    int most;
};

using wound_ranges = std::array<wound_range, 7>;

// Entry 0 belongs to critical level 1, so a cut of level 3 adds 21 to 40. The last two levels add
// fixed amounts.
constexpr wound_ranges cut_ranges{{{1, 5}, {6, 10}, {21, 40}, {51, 100}, {101, 200}, {300, 300}, {500, 500}}};
constexpr wound_ranges stun_ranges{{{1, 5}, {11, 20}, {21, 40}, {31, 60}, {41, 80}, {100, 100}, {200, 200}}};

struct sheath {
    object_flag power;
    race_flag immunity;
    effect_type type;
    std::string_view text;
};

constexpr sheath sheaths[] = {
    {object_flag::SH_FIRE, race_flag::IM_FIRE, effect_type::fire, "Your fire sheath triggers!"},
    {object_flag::SH_ELEC, race_flag::IM_ELEC, effect_type::lightning, "Your electric sheath triggers!"},
};

/// A race's blows end at its first empty slot after the first.
int count_blows(const monster_race& race) {
    // The first slot is counted unseen, so the result is at least 1 and the caller's random draw
    // has a range to draw from.
    int count = 1;
    while (count < blows_per_race && race.blows[count].method != blow_method::none) ++count;
    return count;
}

bool is_repelled(const monster& attacker) {
    monster_race& race = race_of(attacker);
    if (!player.is(timed::protected_from_evil) || !race.has(race_flag::EVIL)) return false;
    // An attacker deeper than the player's level is not repelled. Otherwise the roll runs from 0
    // to 99: at player level 30 it must be 21 or more, a chance of 79 in 100, and from level 51 it
    // cannot fail.
    if (combat_level(race) > player.level || random_below(100) + player.level <= 50) return false;
    if (attacker.visible) race.lore_flags.set(race_flag::EVIL);
    announce(attacker, "%^s is repelled.");
    return true;
}

void describe_blow(const monster& attacker, const blow_style& style) {
    // A style with variants draws one of them, and its fixed text is not used.
    const std::string_view deed = style.variants.empty() ? style.at_player : random_element(style.variants);
    if (!deed.empty()) message_show_formatted("%^s %s", compose_monster_name(attacker), deed);
}

void cut_or_stun(const monster_blow& blow, int damage) {
    const blow_style& style = style_of(blow.method);
    if (!style.has(blow_trait::cuts) && !style.has(blow_trait::stuns)) return;
    // A style that can do both is settled by an even chance, so one blow never cuts and stuns
    // together.
    const bool cuts = style.has(blow_trait::cuts) && !(style.has(blow_trait::stuns) && percent_chance(50));

    const int level = blow_critical_level(blow.damage(), damage);
    if (level == 0) return;
    const wound_ranges& ranges = cuts ? cut_ranges : stun_ranges;
    // Levels beyond the table use its last entry. Level 0 must have returned already, since
    // subtracting 1 would take the index out of range.
    const wound_range& range = ranges[std::min<std::size_t>(level, ranges.size()) - 1];
    extend_timed(cuts ? timed::cut : timed::stunned, random_between(range.least, range.most));
}

void trigger_sheaths(const monster_handle& attacker) {
    for (const sheath& row : sheaths) {
        // The handle is tested for each row, as the projection of the first sheath may have killed
        // the attacker.
        if (!player.has(row.power) || !attacker) continue;
        monster_race& race = race_of(*attacker);
        if (!race.has(row.immunity)) {
            message_show(row.text);
            cast_projection({.target = attacker->at(),
                             .type = row.type,
                             .damage = dice{2, 6}.roll(),
                             .flags = bolt_flags});
        } else if (attacker->visible) {
            race.lore_flags.set(row.immunity);
        }
    }
}

void land_blow(monster& attacker, const monster_blow& blow) {
    interrupt_activity(search_mode::stop);
    // A repelled blow has already interrupted the player, but it has no effect, leaves no wound
    // and sets off no sheath.
    if (is_repelled(attacker)) return;

    const blow_style& style = style_of(blow.method);
    describe_blow(attacker, style);
    // Name and level are taken while the attacker is certainly present, as later steps may remove
    // it.
    landed_blow hit{.attacker = monster_handle(attacker),
                    .killer = compose_monster_name(attacker, name_as_killer),
                    .level = combat_level(race_of(attacker)),
                    .damage = blow.damage().roll()};
    apply_blow_effect(blow.effect, hit);
    cut_or_stun(blow, hit.damage);
    if (style.has(blow_trait::touches)) trigger_sheaths(hit.attacker);

    // Checked after the sheaths, so a thief that they kill does not escape.
    if (hit.thief_escapes && hit.attacker) {
        message_show("The thief flees laughing!");
        teleport_monster_by_distance(*hit.attacker, thief_escape_distance);
    }
}

}  // namespace

// Both false returns come before the energy is adjusted, so the monster has then paid the price of
// a full action. After that, a miss costs as much as a hit.
bool monster_blow_on_player(monster& attacker) {
    monster_race& race = race_of(attacker);
    if (race.has(race_flag::NEVER_BLOW)) return false;
    serpent_honours_birthright(attacker);
    dragon_honours_birthright(attacker);
    // Hostility is tested after the two birthright calls, so that it goes by the side on which
    // they leave the monster.
    if (!monster_is_hostile(attacker)) return false;

    // A blow has its own price, in place of the action that the monster has paid for.
    attacker.energy += energy_cost(attacker.speed) - full_turn_cost / race.attack_rate;

    // The slot number is kept along with the blow, because lore is recorded by slot.
    const int number = random_below(count_blows(race));
    const monster_blow& blow = race.blows[number];
    const bool landed = blow_lands(blow, race, player.armour_class());
    if (attacker.visible) note_blow_seen(race, number, landed);
    if (landed) {
        land_blow(attacker, blow);
    } else if (attacker.visible && style_of(blow.method).has(blow_trait::swings)) {
        interrupt_activity(search_mode::stop);
        announce(attacker, "%^s misses you.");
    }
    // Uses the race, not the attacker, which the landed blow may have removed.
    credit_player_death(race);
    return true;
}

}  // namespace duskmoor

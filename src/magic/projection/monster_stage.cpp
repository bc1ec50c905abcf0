/*
 * Carries out one projection's effect on the monster standing in a grid.
 * apply_projection_to_monster gathers the facts into a monster_hit, lets the rule for the effect
 * type adjust it, and passes it to finish, which settles death or a side effect, changes the hit
 * points and refreshes the display. The hit record is the shared state: helpers rewrite its note,
 * its damage and even its target, so code that runs after apply_side_effect must reach the monster
 * through it and not through an earlier pointer. The outcome is announced after the hit points
 * have changed.
 */
#include "magic/projection/stages.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "base/messages.h"
#include "magic/projection/monster_hit.h"
#include "magic/teleport.h"
#include "monsters/creation.h"
#include "monsters/learning.h"
#include "monsters/monster_list.h"
#include "monsters/naming.h"
#include "monsters/visibility.h"
#include "monsters/wounds.h"
#include "player/monster_damage.h"
#include "player/pending_work.h"
#include "world/grid.h"
#include "world/map_display.h"
#include "world/tracking.h"

namespace duskmoor {
namespace {

using enum race_flag;

/// Whether a friend of this race takes the player's effect as an attack.
bool gives_offence(effect_type type, const monster_race& race) {
    switch (type) {
        using enum effect_type;
        case weak_darkness:
        case heal:
        case haste:
        case teleport_undead:
        case teleport_evil:
        case teleport_away:
        case charm:
        case enthral_undead:
        case tame_animal:
        case door_jamming: return false;
        case light:
        case weak_light: return race.has(HURT_LITE);
        case stone_to_mud: return race.has(HURT_ROCK);
        // Rolled anew for each hit, so a friend takes offence at these one time in eight on
        // average.
        case clone:
        case polymorph: return one_in(8);
        case turn_undead:
        case dispel_undead: return race.has(UNDEAD);
        case turn_evil:
        case dispel_evil: return race.has(EVIL);
        case dispel_demons: return race.has(DEMON);
        case dispel_good: return race.has(GOOD);
        case dispel_fallen: return race.has(FALLEN_ANGEL);
        case dispel_devils: return race.has(DEVIL);
        case dispel_living: return !race.has_any({UNDEAD, NONLIVING});
        case holy_fire: return !race.has(GOOD);
        case psi_blast:
        case psychic_drain: return !race.has(EMPTY_MIND);
        case domination: return !race.has(NO_CONF);
        // An effect type without a case above counts as an attack, so a new harmless one has to be
        // listed.
        default: return true;
    }
}

// Searches the elemental rules before the mental ones and returns null when neither has the type.
// The pointer is used after the loop's own copy of `rules` is gone, so both functions must hand
// out views of lasting tables.
const monster_rule* rule_for(effect_type type) {
    for (const auto rules : {elemental_monster_rules(), mental_monster_rules()}) {
        const auto found = std::ranges::find(rules, type, &monster_rule::type);
        if (found != rules.end()) return &*found;
    }
    return nullptr;
}

/// Puts a monster of another race in the place of `old`, which stays when the new one cannot stand there.
monster* replace_monster(monster& old, race_index race) {
    grid_cell& cell = cell_at(old.at());
    // The old slot number is lifted off the grid so that creation finds it empty, then put back so
    // that the old monster is in place while it is removed. With old slot 12 and new slot 40 the
    // cell goes 12, 0, 40, 12 and ends at 40. If creation fails, the second exchange has already
    // restored 12.
    const std::int16_t old_slot = std::exchange(cell.monster, 0);
    const bool placed = create_monster_with_company(old.at(), race, {.ally = monster_sides_with_player(old)});
    const std::int16_t new_slot = std::exchange(cell.monster, old_slot);
    if (!placed) return nullptr;
    remove_monster(old, false);
    cell.monster = new_slot;
    return &monster_list[new_slot];
}

// Assumes failure first: the "unaffected" note stands if the chosen race is the same or the
// newcomer cannot be placed. On success the hit is pointed at the new monster and its damage
// cleared, so the newcomer arrives unhurt. The name is left alone, so the message still speaks of
// the old monster.
void polymorph_target(monster_hit& hit) {
    hit.note = " is unaffected!";
    const race_index new_race = choose_polymorph_race(hit.target->race);
    if (new_race == hit.target->race) return;
    monster* const changed = replace_monster(*hit.target, new_race);
    if (!changed) return;
    hit.target = changed;
    hit.race = &race_of(*changed);
    hit.obvious |= hit.seen;
    hit.note = " changes!";
    hit.damage = 0;
}

/// Starts an affliction, or lengthens one by half as much.
void afflict(monster_hit& hit, int& counter, int turns, std::string_view at_first, std::string_view again) {
    hit.obvious |= hit.seen;
    hit.note = counter > 0 ? again : at_first;
    // With 10 turns left, a further 8 give 14; from zero the full 8 apply. Both are capped at
    // longest_affliction.
    counter = std::min(counter > 0 ? counter + turns / 2 : turns, longest_affliction);
}

/// A monster suffers at most one of these, and none from a blow that kills it.
void apply_side_effect(monster_hit& hit) {
    const monster_race& race = *hit.race;
    // A failed level roll falls through to the next effect, but once this branch is taken the
    // others are skipped, even if the monster ends up unchanged.
    if (hit.polymorph && !race.has_any({UNIQUE, GUARDIAN}) && randint(90) > race.level) {
        polymorph_target(hit);
    } else if (hit.teleport > 0) {
        hit.obvious |= hit.seen;
        hit.note = " disappears!";
        teleport_monster_by_distance(*hit.target, hit.teleport);
    } else if (hit.stun > 0 && !race.spells.has_any({monster_spell::BR_SOUN, monster_spell::BR_WALL})) {
        afflict(hit, hit.target->stun, hit.stun, " is dazed.", " is more dazed.");
    } else if (hit.confusion > 0 && !race.has(NO_CONF) &&
               !race.spells.has_any({monster_spell::BR_CONF, monster_spell::BR_CHAO})) {
        afflict(hit, hit.target->confusion, hit.confusion, " looks confused.", " looks more confused.");
    }
}

// A negative amount is a loss. The monster wakes whichever way its hit points go.
void change_hit_points(monster& creature, int amount) {
    change_monster_hit_points(creature, amount);
    creature.sleep = 0;
}

void report_survival(const monster_hit& hit) {
    if (!hit.note.empty() && hit.seen) {
        message_show_formatted("%^s%s", hit.name, hit.note);
    } else if (hit.damage > 0) {
        report_monster_pain(*hit.target, hit.damage);
    }
    // Set last, because change_hit_points clears sleep and would undo it.
    if (hit.sleep > 0) hit.target->sleep = hit.sleep;
}

void hurt_by_monster(monster_hit& hit) {
    change_hit_points(*hit.target, -hit.damage);
    if (hit.target->hp >= 0) return report_survival(hit);

    // Read before the loot is dropped and the monster removed, since its side and visibility
    // cannot be asked afterwards.
    const bool lost_unseen_friend = monster_sides_with_player(*hit.target) && !hit.target->visible;
    const monster_handle corpse(*hit.target);
    drop_monster_loot(*corpse);
    if (corpse) remove_monster(*corpse);
    message_show_formatted("%^s%s", hit.name, hit.note);
    if (lost_unseen_friend) message_show("You feel sad for a moment.");
}

void hurt_by_player(monster_hit& hit) {
    // Negative damage stands for healing, which also wakes the monster through change_hit_points.
    if (hit.damage < 0) change_hit_points(*hit.target, -hit.take_power());
    const damage_result result = damage_monster(*hit.target, hit.damage, hit.death_note);
    // The target must not be read past this point if it died.
    if (result.died) return;
    report_survival(hit);
    if ((result.frightened || hit.fear > 0) && hit.target->visible) {
        sound_request(sound::flee);
        message_show_formatted("%^s flees in terror!", hit.name);
    }
}

monster_stage_result finish(monster_hit& hit, projection_source source) {
    // Only the player may slay a guardian.
    if (!source.is_player() && hit.race->is_guardian()) hit.damage = std::min(hit.damage, hit.target->hp);
    // Death takes more damage than there are hit points, in line with the hp >= 0 test in
    // hurt_by_monster: at 30 hit points, 30 damage leaves 0 and a living monster, 31 kills. A
    // guardian struck by a monster is held to 30 and so lands in the side effect branch.
    if (hit.damage > hit.target->hp) {
        hit.note = hit.death_note;
    } else {
        apply_side_effect(hit);
    }
    // Fear comes on top of the single side effect, and falls on the new monster if a polymorph
    // replaced the target.
    if (hit.fear > 0) hit.target->fear = std::min(hit.target->fear + hit.fear, longest_affliction);

    // Taken after the side effect, so that handle and position belong to the monster as it now
    // stands, changed or teleported, and before the damage, which may remove it.
    const monster_handle victim(*hit.target);
    const position at = victim->at();
    if (source.is_player()) {
        hurt_by_player(hit);
    } else {
        hurt_by_monster(hit);
    }

    if (victim) refresh_monster_visibility(*victim, false);
    grid_redraw(at);
    note_lore_changed(index_of(*hit.race));
    return {.noticed = hit.obvious, .hit_at = at};
}

}  // namespace

monster_stage_result apply_projection_to_monster(projection_source source, effect_type type, int damage,
                                                 affected_grid grid) {
    monster* const target = monster_at(grid.at);
    // An empty grid is skipped, and so is the monster that cast the projection.
    if (!target || index_of(*target) == source.slot()) return {};

    monster_race& race = race_of(*target);
    monster_hit hit{
        .target = target,
        .race = &race,
        .name = compose_monster_name(*target),
        .ring = grid.ring,
        .damage = damage_at_ring(damage, grid.ring),
        .seen = target->visible,
        .obvious = target->visible,
        .death_note = race_is_destroyed_not_killed(race) ? " is destroyed." : " dies.",
    };
    if (source.is_player() && monster_is_ally_or_neutral(*target) && gives_offence(type, race)) {
        message_show_formatted("%^s gets angry!", hit.name);
        turn_monster_hostile(*target);
    }

    const monster_rule* const rule = rule_for(type);
    // An effect without a rule stops here, though a friend may already have turned hostile above.
    if (!rule) return {};
    rule->apply(hit);
    return hit.applies ? finish(hit, source) : monster_stage_result{};
}

}  // namespace duskmoor

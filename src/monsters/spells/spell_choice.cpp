/*
 * Decides whether a monster spends its turn on a spell, against the player or against another
 * monster, then casts it and records the lore. Both paths roll for the wish to cast, pick a spell
 * and make sure the level is not over before they build the spell_cast. Hostile casters find
 * targets through a shared list of companion slots.
 */
#include "monsters/spells/spell_choice.h"

#include <vector>

#include "base/options.h"
#include "monsters/spells/spell_cast.h"
#include "monsters/spells/tactics.h"
#include "monsters/turn/combat.h"
#include "world/game_state.h"
#include "world/geometry.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

/// In percent. A race that strikes often takes more turns, and casts in fewer of them.
int casting_chance(const monster_race& race) {
    // Frequencies of 20 and 30 average 25, and an attack rate of 2 leaves 12. The rate must not be
    // zero.
    return (race.freq_innate + race.freq_spell) / 2 / race.attack_rate;
}

bool feels_like_casting(const monster_race& race) {
    const int chance = casting_chance(race);
    return chance > 0 && percent_chance(chance);
}

bool spell_fails(const spell_cast& cast) {
    if (is_innate(cast.spell) || options.stupid_monsters) return false;
    if (cast.race.has_any({race_flag::STUPID, race_flag::STORM})) return false;
    // At level 20 the chance is 25 - 23 / 4 = 20 percent; it reaches zero at level 97.
    return percent_chance(25 - (cast.level + 3) / 4);
}

/// The slots of the monsters on the player's side, lowest first. Kept through a pass, so that the
/// hostile casters of a crowd need not each walk the whole list.
std::optional<std::vector<monster_index>> listed_companions;

const std::vector<monster_index>& companion_slots() {
    // While acting_monster_index is 0 the list is built anew at each call, so a kept one serves
    // only within a pass.
    if (!listed_companions || acting_monster_index == 0) {
        listed_companions.emplace();
        for (const monster& creature : live_monsters()) {
            if (monster_sides_with_player(creature)) listed_companions->push_back(index_of(creature));
        }
    }
    return *listed_companions;
}

// A kept slot may hold a monster that has died since, so life is checked first. The path check
// comes last, for monsters that pass the rest.
bool is_fair_game(const monster& caster, const monster& other) {
    return other.is_alive() && monsters_are_enemies(caster, other) && other.distance <= max_bolt_range &&
           bolt_path_clear(caster.at(), other.at());
}

/// The enemy in the lowest slot that is near the player and that a bolt would reach.
monster* find_spell_target(const monster& caster) {
    if (monster_sides_with_player(caster)) {
        for (monster& other : live_monsters()) {
            if (is_fair_game(caster, other)) return &other;
        }
    } else {
        for (const monster_index slot : companion_slots()) {
            if (is_fair_game(caster, monster_list[slot])) return &monster_list[slot];
        }
    }
    return nullptr;
}

}  // namespace

bool monster_casts_at_player(monster& caster) {
    if (caster.confusion > 0 || caster.move_flags.has(move_flag::spells_held)) return false;
    if (dragon_honours_birthright(caster) || !monster_is_hostile(caster)) return false;

    const monster_race& race = race_of(caster);
    if (!feels_like_casting(race)) return false;
    // Rolled on top of the casting roll: a race with a casting chance of 12 may use its innate
    // attacks in 24 of 100 casts.
    const bool innate_allowed = options.stupid_monsters || percent_chance(2 * casting_chance(race));
    if (caster.distance > max_bolt_range || !bolt_path_clear(caster.at(), player_position())) return false;

    const std::optional<monster_spell> spell = choose_spell_against_player(caster, innate_allowed);
    if (!spell || level_is_over()) return false;

    spell_cast cast(caster, *spell);
    // A failed spell still takes the turn, but adds nothing to the lore.
    if (spell_fails(cast)) {
        cast.say("%^s tries to cast a spell, but fails.");
    } else {
        cast_monster_spell_at_player(cast);
        record_spell_lore(cast);
    }
    return true;
}

// There is no failure roll here: once a target and a spell are found, the spell is carried out.
bool monster_casts_at_monster(monster& caster) {
    if (caster.confusion > 0 || !feels_like_casting(race_of(caster))) return false;
    monster* const target = find_spell_target(caster);
    if (!target) return false;

    const std::optional<monster_spell> spell = random_spell(spells_in_mind(caster));
    if (!spell || level_is_over()) return false;

    const spell_cast cast(caster, *spell);
    cast_monster_spell_at_monster(cast, *target);
    record_spell_lore(cast);
    return true;
}

// The next hostile caster that looks for a target builds the list again.
void note_companions_changed() { listed_companions.reset(); }

}  // namespace duskmoor

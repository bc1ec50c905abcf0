/*
 * Runs the monsters' part of a game turn. The pass walks the monster list from the top slot down,
 * gives each living monster energy, and lets those act that can afford it and sense the player. A
 * turn first works through sleep, stun, confusion, allegiance and fear, where sleep or stun may
 * end it. Then breeding, a spell at the player, a spell at a monster and movement are tried in
 * that order until one takes the turn. The lore of the recalled race is captured before the pass
 * and compared after it.
 */
#include "monsters/turn/monster_turn.h"

#include <cstdint>

#include "base/messages.h"
#include "base/options.h"
#include "base/random/chance.h"
#include "base/scoped_value.h"
#include "monsters/creation.h"
#include "monsters/learning.h"
#include "monsters/monster_list.h"
#include "monsters/naming.h"
#include "monsters/spells/spell_choice.h"
#include "monsters/summoning.h"
#include "monsters/turn/combat.h"
#include "monsters/turn/movement.h"
#include "player/pending_work.h"
#include "world/game_state.h"
#include "world/geometry.h"
#include "world/sound_flow.h"
#include "world/tracking.h"
#include "world/view.h"

namespace duskmoor {
namespace {

/// Monsters further from the player than this never act.
constexpr int greatest_acting_distance = 99;

constexpr int hex_range = 15;
constexpr int last_breeding_generation = 9;

/// A breeder with more monsters than this on and around its grid has no room.
constexpr int greatest_breeding_crowd = 3;

/// What the monsters' turns can teach about the race in the recall sub-window.
struct recalled_lore {
    // Must stay the first member: members are initialised in order of declaration, and those below
    // index the race table with it.
    race_index race = recall_race;
    race_flags flags = monster_race_table[race].lore_flags;
    monster_spells spells = monster_race_table[race].lore_spells;
    checked_array<int, blows_per_race> blows = monster_race_table[race].lore_blows;
    int innate_casts = monster_race_table[race].lore_cast_innate;
    int spell_casts = monster_race_table[race].lore_cast_spell;

    bool operator==(const recalled_lore&) const = default;
};

bool player_aggravates() { return player.has(object_flag::AGGRAVATE); }

/// Every point of stealth halves the noise.
std::uint32_t player_noise() {
    // The clamp keeps the shift between 0 and `max_stealth`. Stealth at the maximum leaves a noise
    // of 1.
    return std::uint32_t{1} << (max_stealth - std::clamp(player.skill_stealth, 0, max_stealth));
}

bool hears_player(const monster& creature) {
    const grid_cell& here = cell_at(creature.at());
    // Equal stamps show that the sound flow which reached this grid is the one now at the player's
    // grid, so a cost left from an older flow does not count.
    return options.flow_by_sound && here.flow_stamp == cell_at(player_position()).flow_stamp &&
           here.flow_cost < max_flow_cost && here.flow_cost < race_of(creature).vision;
}

bool senses_player(const monster& creature) {
    if (creature.distance > greatest_acting_distance) return false;
    if (creature.distance <= race_of(creature).vision) return true;
    if (creature.distance <= max_sight && (grid_in_view(creature.at()) || player_aggravates())) return true;
    return hears_player(creature);
}

/// Gives a monster the energy of one game turn; true when it has enough to act, and has paid.
bool pay_for_action(monster& creature) {
    // A monster that skips the pass gains no energy for it either.
    if (creature.move_flags.take(move_flag::skip_pass)) return false;
    creature.energy += energy_per_game_turn;
    if (creature.energy < energy_to_act) return false;
    creature.energy -= energy_cost(creature.speed);
    return true;
}

/// Lets the player's noise wear a monster's sleep down; true when it wakes.
bool wakes_up(monster& sleeper) {
    monster_race& race = race_of(sleeper);
    if (!player_aggravates()) {
        // The roll is cubed to set it against a noise that doubles with each point of stealth
        // lost. A noise of 262144, which is 64 cubed, lets the rolls 0 to 64 through, 65 in 1024.
        // The greatest cube, of 1023, still fits in 32 bits.
        const auto depth_of_sleep = static_cast<std::uint32_t>(random_below(1024));
        if (depth_of_sleep * depth_of_sleep * depth_of_sleep > player_noise()) return false;

        // At distance 5 this takes 20 off the sleep, and from 50 on just 1. Distance 0 counts as 1
        // to avoid dividing by zero. Once the disturbance is no less than the sleep left, the
        // monster wakes.
        const int disturbance = sleeper.distance < 50 ? 100 / std::max(sleeper.distance, 1) : 1;
        if (disturbance < sleeper.sleep) {
            sleeper.sleep -= disturbance;
            if (sleeper.visible) raise_lore_count(race.lore_ignore, short_lore_limit);
            return false;
        }
    }
    sleeper.sleep = 0;
    announce_if_visible(sleeper, "%^s wakes up.");
    if (sleeper.visible) raise_lore_count(race.lore_wake, short_lore_limit);
    return true;
}

// Only a wounded monster does this, and it does not use up the turn.
void hex_if_annoyed(const monster& actor) {
    if (!race_of(actor).has(race_flag::ANNOYED) || actor.hp >= actor.max_hp) return;
    if (grid_distance(player_position(), actor.at()) > hex_range) return;
    announce(actor, "%^s mutters a hex.");
    summon_skull_near(player_position());
}

bool shakes_off_stun(monster& actor) {
    const int level = race_of(actor).level;
    // The whole stun may go at once, the likelier the deeper the race: at level 50 the rolls 0 to
    // 2500 end it, about half of them. Otherwise one point goes and the turn is lost, while a
    // monster that recovers acts at once.
    if (random_below(5000) > level * level && actor.stun > 1) {
        --actor.stun;
        return false;
    }
    actor.stun = 0;
    announce_if_visible(actor, "%^s is no longer stunned.");
    return true;
}

/// Runs confusion or fear down, the faster the deeper the race; true when it has just ended.
bool wears_off(int& affliction, const monster_race& race) {
    if (affliction == 0) return false;
    // A race of level 35 loses up to 35 / 10 + 1 = 4 points a turn.
    affliction = std::max(affliction - randint(race.level / 10 + 1), 0);
    return affliction == 0;
}

void reconsider_allegiance(monster& actor) {
    // A unique does not stay on the player's side outside debug mode, and an aggravating player
    // also turns neutral monsters hostile.
    const bool too_proud =
        monster_sides_with_player(actor) && race_of(actor).is_unique() && !options.debug_mode;
    const bool provoked = monster_is_ally_or_neutral(actor) && player_aggravates();
    if (!too_proud && !provoked) return;
    announce(actor, "%^s suddenly becomes hostile!");
    set_monster_allegiance(actor, monster_allegiance::hostile);
}

bool breeds(monster& actor) {
    monster_race& race = race_of(actor);
    if (!race.has(race_flag::MULTIPLY) || breeder_count >= breeder_limit) return false;
    if (actor.generation > last_breeding_generation) return false;

    int crowd = 0;
    // The breeder counts itself, so the crowd is at least 1 and the odds below are well defined: 1
    // in 8 when alone, 1 in 24 with two neighbours, and none with more.
    for (const position at : grids_in(rectangle::around(actor.at(), 1))) crowd += cell_at(at).monster != 0;
    if (crowd > greatest_breeding_crowd || !one_in(8 * crowd)) return false;
    // The young take the parent's side. A failed attempt does not cost the turn.
    if (!breed_monster(actor, {.ally = monster_sides_with_player(actor)})) return false;
    if (actor.visible) race.lore_flags.set(race_flag::MULTIPLY);
    return true;
}

}  // namespace

void take_monster_turn(monster& actor) {
    const monster_race& race = race_of(actor);
    if (actor.sleep > 0 && !wakes_up(actor)) return;
    hex_if_annoyed(actor);
    if (actor.stun > 0 && !shakes_off_stun(actor)) return;
    if (wears_off(actor.confusion, race)) announce_if_visible(actor, "%^s is no longer confused.");
    // Settled before any action is chosen, so a monster that turns hostile behaves so in this same
    // turn.
    reconsider_allegiance(actor);
    if (wears_off(actor.fear, race) && actor.visible) {
        message_show_formatted("%^s recovers %s courage.", compose_monster_name(actor),
                               compose_monster_name(actor, name_as_possessive_pronoun));
    }

    // Evaluation stops at the first of these that succeeds, so their order is their priority.
    if (breeds(actor) || monster_casts_at_player(actor) || monster_casts_at_monster(actor)) return;
    move_monster(actor);
}

void run_monster_turns() {
    const recalled_lore before;
    note_companions_changed();

    // The list's end is read once, so a monster added above the starting slot waits for the next
    // pass. Slot 0 stands for no monster.
    for (monster_index slot = monster_list_end - 1; slot >= 1; --slot) {
        monster& creature = monster_list[slot];
        if (!creature.is_alive()) continue;
        if (monster_sides_with_player(creature)) {
            ++pet_count;
            pet_level_sum += race_of(creature).level;
        }
        // Payment comes before sensing, so a monster that has enough energy but does not notice
        // the player still spends it.
        if (!pay_for_action(creature) || !senses_player(creature)) continue;

        const scoped_value acting(acting_monster_index, slot);
        take_monster_turn(creature);
        // Leaves the loop, not the function, so the lore comparison below is still made.
        if (level_is_over()) break;

        // It may have just changed sides, or have bred or summoned more of its own.
        if (monster_sides_with_player(creature)) note_companions_changed();
    }

    // The fresh `recalled_lore{}` reads the tables as they stand now, and any difference in its
    // members counts as news.
    if (before.race != 0 && before != recalled_lore{}) note_lore_changed(before.race);
}

}  // namespace duskmoor

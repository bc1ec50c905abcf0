/*
 * Handles knowledge in both directions: monsters pick up the player's defences, and the player's
 * lore of a race gains flags and drop counts. Two tables tie lessons to defences, one checked
 * against object flags and the other against timed effects. Teaching a single monster and listing
 * the whole truth walk the same tables, so a new row serves both. Lack of mana has no row and is
 * handled by hand in each. Changes to lore end with a check on whether the recall window must be
 * redrawn.
 */
#include "monsters/learning.h"

#include <algorithm>

#include "base/options.h"
#include "base/random/chance.h"
#include "monsters/monster.h"
#include "player/pending_work.h"
#include "player/player.h"
#include "world/tracking.h"

namespace duskmoor {
namespace {

/// A defence of the player that a lesson can give away.
template <typename Source>
struct defence_row {
    defence_lesson lesson;
    Source source;
    learned_defence learned;
};

// A lesson may own several rows, and all that match are applied: an acid attack on a player with
// both flags teaches `resist_acid` and `immune_acid` at once.
constexpr defence_row<object_flag> lasting_defences[] = {
    {defence_lesson::acid, object_flag::RES_ACID, learned_defence::resist_acid},
    {defence_lesson::acid, object_flag::IM_ACID, learned_defence::immune_acid},
    {defence_lesson::lightning, object_flag::RES_ELEC, learned_defence::resist_lightning},
    {defence_lesson::lightning, object_flag::IM_ELEC, learned_defence::immune_lightning},
    {defence_lesson::fire, object_flag::RES_FIRE, learned_defence::resist_fire},
    {defence_lesson::fire, object_flag::IM_FIRE, learned_defence::immune_fire},
    {defence_lesson::cold, object_flag::RES_COLD, learned_defence::resist_cold},
    {defence_lesson::cold, object_flag::IM_COLD, learned_defence::immune_cold},
    {defence_lesson::poison, object_flag::RES_POIS, learned_defence::resist_poison},
    {defence_lesson::nether, object_flag::RES_NETHER, learned_defence::resist_nether},
    {defence_lesson::light, object_flag::RES_LITE, learned_defence::resist_light},
    {defence_lesson::darkness, object_flag::RES_DARK, learned_defence::resist_darkness},
    {defence_lesson::fear, object_flag::RES_FEAR, learned_defence::resist_fear},
    {defence_lesson::confusion, object_flag::RES_CONF, learned_defence::resist_confusion},
    {defence_lesson::chaos, object_flag::RES_CHAOS, learned_defence::resist_chaos},
    {defence_lesson::disenchantment, object_flag::RES_DISEN, learned_defence::resist_disenchantment},
    {defence_lesson::blindness, object_flag::RES_BLIND, learned_defence::resist_blindness},
    {defence_lesson::nexus, object_flag::RES_NEXUS, learned_defence::resist_nexus},
    {defence_lesson::sound, object_flag::RES_SOUND, learned_defence::resist_sound},
    {defence_lesson::shards, object_flag::RES_SHARDS, learned_defence::resist_shards},
    {defence_lesson::free_action, object_flag::FREE_ACT, learned_defence::free_action},
    {defence_lesson::reflection, object_flag::REFLECT, learned_defence::reflection},
};

constexpr defence_row<timed> temporary_defences[] = {
    {defence_lesson::acid, timed::resist_acid, learned_defence::timed_acid},
    {defence_lesson::lightning, timed::resist_elec, learned_defence::timed_lightning},
    {defence_lesson::fire, timed::resist_fire, learned_defence::timed_fire},
    {defence_lesson::cold, timed::resist_cold, learned_defence::timed_cold},
    {defence_lesson::poison, timed::resist_poison, learned_defence::timed_poison},
};

bool pays_attention(const monster_race& race) {
    if (!options.smart_learn || race.has(race_flag::STUPID)) return false;
    // STUPID has been ruled out above, so it outweighs SMART in a race with both. SMART races
    // learn without a roll; the others roll afresh for each lesson and miss about half of them.
    return race.has(race_flag::SMART) || !percent_chance(50);
}

}  // namespace

void learn_player_defence(monster& attacker, defence_lesson lesson) {
    // A blow or a spell may have been the attacker's last, and a free slot must stay wiped.
    if (!attacker.is_alive() || !pays_attention(race_of(attacker))) return;

    // Bits are only added here. A defence that the player has since lost stays known, and
    // `clone_mark`, which lives in the same set, is not disturbed.
    auto& known = attacker.learned_defences;
    for (const auto& row : lasting_defences) {
        if (row.lesson == lesson && player.has(row.source)) known.set(row.learned);
    }
    for (const auto& row : temporary_defences) {
        if (row.lesson == lesson && player.is(row.source)) known.set(row.learned);
    }
    // Mana is learned by its absence: a player with a maximum above 0 teaches nothing by this
    // lesson.
    if (lesson == defence_lesson::mana && player.max_mana == 0) known.set(learned_defence::no_mana);
}

flag_set<learned_defence> true_player_defences() {
    // Starts empty and sets each bit to the present state, so a lost defence reads as absent,
    // unlike in a monster's memory. `clone_mark` is never in the result; assigning it whole to a
    // clone would erase the mark.
    flag_set<learned_defence> defences;
    for (const auto& row : lasting_defences) defences.set(row.learned, player.has(row.source));
    for (const auto& row : temporary_defences) defences.set(row.learned, player.is(row.source));
    defences.set(learned_defence::no_mana, player.max_mana == 0);
    return defences;
}

void reveal_race_flags_in_lore(const monster& creature) {
    monster_race& race = race_of(creature);
    race.lore_flags = race.flags;
    note_lore_changed(creature.race);
}

void record_race_drop_lore(const monster& creature, int items, int gold) {
    monster_race& race = race_of(creature);
    // The record keeps the largest drop: with 3 items noted, a drop of 2 changes nothing and one
    // of 5 raises it to 5.
    race.lore_drop_item = std::max(race.lore_drop_item, items);
    race.lore_drop_gold = std::max(race.lore_drop_gold, gold);
    // The mask passes just these two flags, and only if the race has them; flags learned earlier
    // stay.
    race.lore_flags |= race.flags & race_flags{race_flag::DROP_GOOD, race_flag::DROP_GREAT};
    note_lore_changed(creature.race);
}

void note_lore_changed(race_index race) {
    if (race == recall_race) request(WINDOW_MONSTER_RECALL);
}

}  // namespace duskmoor

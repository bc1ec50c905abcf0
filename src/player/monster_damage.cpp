#include "player/monster_damage.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "base/messages.h"
#include "base/paths.h"
#include "base/random/chance.h"
#include "magic/effects/curses.h"
#include "monsters/ghost.h"
#include "monsters/learning.h"
#include "monsters/monster_list.h"
#include "monsters/naming.h"
#include "monsters/spells/item_curse.h"
#include "monsters/wounds.h"
#include "player/experience.h"
#include "player/patron.h"
#include "player/pending_work.h"
#include "player/player.h"
#include "world/grid.h"
#include "world/tracking.h"

namespace duskmoor {
namespace {

constexpr int fractions_per_point = 65536;

/// Below this depth Lucifer takes notice of the death of his angels.
constexpr int depth_beyond_lucifers_notice = 27;

void avenge_fallen_angel(std::string_view name) {
    message_show_formatted("%^s discards this temporary mortal shell.", name);
    if (!one_in(5) || current_depth <= depth_beyond_lucifers_notice) return;

    message_show("Lucifer puts a terrible curse on you!");
    curse_random_worn_item(100, 50);
    for (int runs = random_between(2, 4); runs > 0; --runs) chain_of_curse_effects();
}

void announce_death(const monster& victim, std::string_view death_note) {
    const std::string name = compose_monster_name(victim);
    if (race_of(victim).has(race_flag::FALLEN_ANGEL)) avenge_fallen_angel(name);

    sound_request(sound::kill);
    if (!death_note.empty()) {
        message_show_formatted("%^s%s", name, death_note);
    } else if (!victim.visible) {
        message_show_formatted("You have killed %s.", name);
    } else if (race_is_destroyed_not_killed(race_of(victim))) {
        message_show_formatted("You have destroyed %s.", name);
    } else {
        message_show_formatted("You have slain %s.", name);
    }
}

/// The first kills of a race teach the most, and slaughter teaches little.
int experience_divisor(int earlier_kills) {
    int divisor = player.max_level * (earlier_kills >= 19 ? 20 : 10);
    if (earlier_kills <= 2) divisor /= earlier_kills == 0 ? 3 : 2;
    return std::max(divisor, 1);
}

/// Adds the fraction of a point that a kill is worth to the player's, and returns the whole points.
int reckon_experience(const monster_race& race) {
    const std::int64_t value = std::int64_t{race.level} * race.experience * 10;
    const int divisor = experience_divisor(race.lore_kills);
    const int fraction = player.exp_frac + static_cast<int>(value % divisor * fractions_per_point / divisor);
    player.exp_frac = fraction % fractions_per_point;
    return static_cast<int>(
        std::min<std::int64_t>(value / divisor + fraction / fractions_per_point, experience_limit));
}

/// A dead unique stays dead; but the ghost's race is free for the next dead character.
void lay_to_rest(race_index index) {
    monster_race& race = monster_race_table[index];
    if (race.is_unique() && !race.has(race_flag::REBORN)) race.max_alive = 0;
    if (index == ghost_race_slot) {
        race.max_alive = 1;
        path_remove(bone_file_path(current_depth));
    }
}

void count_kill(race_index index) {
    monster_race& race = monster_race_table[index];
    raise_lore_count(race.lore_kills, long_lore_limit);
    raise_lore_count(race.lore_total_kills, long_lore_limit);
    set_recall_race(index);
}

void kill_monster(monster& victim, std::string_view death_note) {
    const monster_race& race = race_of(victim);
    const bool witnessed = victim.visible || race.is_unique();
    announce_death(victim, death_note);

    // A patron can wreck the level, so a reward waits until the victim is out of the list.
    int rewards_due = 0;
    const int experience = reckon_experience(race);
    if (!race.has(race_flag::REBORN) || race.lore_kills == 0) {
        rewards_due = add_experience_deferring_rewards(experience);
        drop_monster_loot(victim);
    }

    lay_to_rest(victim.race);
    if (witnessed) count_kill(victim.race);
    remove_monster(victim);
    request(WINDOW_VISIBLE_MONSTERS);
    for (; rewards_due > 0; --rewards_due) grant_patron_reward();
}

}  // namespace

damage_result damage_monster(monster& victim, int damage, std::string_view death_note) {
    if (health_tracked_monster == index_of(victim)) request(REDRAW_HEALTH);
    victim.sleep = 0;
    victim.hp -= damage;
    if (victim.hp >= 0) return {.frightened = update_fear_after_damage(victim, damage)};

    kill_monster(victim, death_note);
    return {.died = true};
}

}  // namespace duskmoor

/*
 * Matches the current depth against a small table of quests and words the messages about them.
 * quest_init_fixed fills the table from the monster races, and the lookups and messages all go
 * through quest_index_at. An empty result means that no entry has this level, and the messages
 * then print nothing.
 */
#include "world/quests.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/messages.h"
#include "base/random/chance.h"
#include "data/monster_race.h"
#include "world/grid.h"
#include "world/level.h"

namespace duskmoor {
namespace {

constexpr std::string_view warning_openings[] = {
    "You find the following inscription in the floor",
    "You see a message inscribed in the wall",
    "There is a sign saying",
    "Something is writen on the staircase",
    "You find a scroll with the following message",
};

// Finds the first entry for a depth, whose sign is ignored, so -5 and 5 give the same quest. The
// smaller of the two bounds keeps a too large quest_count from reading past the table.
std::optional<int> quest_index_at(int depth) {
    for (int index = 0; index < std::min(quest_count, max_quests); ++index) {
        if (quest_table[index].level == std::abs(depth)) return index;
    }
    return std::nullopt;
}

const std::string& guardian_name(const quest& task) { return monster_race_table[task.race].name(); }

}  // namespace

void quest_init_fixed() {
    // Clearing first leaves entries that no race claims at level 0, which is how a finished quest
    // looks too.
    quest_table.fill({});
    int given = 0;
    for (const monster_race& race : monster_race_table) {
        // Once the table is full, further guardians are passed over, so the order of the race
        // table decides who gets a quest.
        if (!race.has(race_flag::ALWAYS_GUARD) || given == max_quests) continue;
        quest_table[given++] = {.level = race.level, .race = index_of(race), .killed = 1, .to_kill = 1};
    }
}

bool depth_has_quest(int depth) {
    // The town needs its own test because finished quests have level 0 and would match there.
    return depth != town_depth && !depth_is_circle(depth) && quest_index_at(depth).has_value();
}

std::optional<int> quest_index_here() { return quest_index_at(current_depth); }

race_index quest_race_here() {
    const std::optional<int> index = quest_index_here();
    return index ? quest_table[*index].race : 0;
}

void quest_level_warning() {
    const std::optional<int> index = quest_index_here();
    if (!index) return;
    const quest& task = quest_table[*index];

    message_show_flush(random_element(warning_openings));
    if (task.to_kill == 1) {
        message_show_formatted("Beware, this level is protected by %s!", guardian_name(task));
    } else {
        // The plural is simply the name with an s added.
        message_show_formatted("Be warned, this level is guarded by %d %ss!", task.to_kill,
                               guardian_name(task));
    }
}

void quest_remaining_text() {
    const std::optional<int> index = quest_index_here();
    if (!index) return;
    const quest& task = quest_table[*index];

    // With 6 to kill and 4 dead this is 2 and the plural is used; after the fifth kill it is 1 and
    // the singular line below applies.
    const int remaining = task.to_kill - task.killed;
    if (task.to_kill == 1) {
        message_show_formatted("You still have to kill %s.", guardian_name(task));
    } else if (remaining > 1) {
        message_show_formatted("You still have to kill %d %ss.", remaining, guardian_name(task));
    } else {
        message_show_formatted("You still have to kill 1 %s.", guardian_name(task));
    }
}

}  // namespace duskmoor

// What a dying monster leaves behind: its belongings, its race's drops, and the end of its quest.

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "base/inscriptions.h"
#include "base/messages.h"
#include "base/random/chance.h"
#include "base/scoped_value.h"
#include "base/text/strings.h"
#include "monsters/learning.h"
#include "monsters/monster.h"
#include "monsters/placement.h"
#include "objects/creation.h"
#include "objects/dropping.h"
#include "objects/new_magic.h"
#include "objects/object_list.h"
#include "player/monster_damage.h"
#include "player/pending_work.h"
#include "world/game_state.h"
#include "world/geometry.h"
#include "world/grid.h"
#include "world/level.h"
#include "world/quests.h"

namespace duskmoor {
namespace {

/// The great objects that the last kill of a quest adds to its loot.
constexpr int quest_reward_count = 2;

// Caps the random walk in find_stairway_grid, so the search ends even when no clean grid can be
// reached from the place of death.
constexpr int stairway_wander_limit = 1000;

struct coin_word {
    std::string_view word;
    coin_type coins;
};

// Spaces keep a word from matching inside a longer one: " gold " isn't found in "golden". The
// lower-case words need a space on both sides and so match in the middle of a name, while the
// capitalised ones have no leading space and can match at its start. The first row that matches
// wins.
constexpr coin_word coin_words[] = {
    {" copper ", coin_type::copper},
    {" silver ", coin_type::silver},
    {" gold ", coin_type::gold},
    {" bronze ", coin_type::bronze},
    {" adamantite ", coin_type::adamantite},
    {"Copper ", coin_type::copper},
    {"Silver ", coin_type::silver},
    {"Gold ", coin_type::gold},
    {"Bronze ", coin_type::bronze},
    {"Adamantite ", coin_type::adamantite},
};

/// Creeping coins fall apart into the metal that they are named after.
coin_type coins_left_by(const monster_race& race) {
    // Only races shown as '$' have their names searched, so a metal word in another monster's name
    // does not affect its coins.
    if (race.default_char != '$') return coin_type::by_depth;
    for (const auto& [word, coins] : coin_words) {
        if (str_contains(race.name(), word)) return coins;
    }
    return coin_type::by_depth;
}

void drop_belongings(const monster& victim) {
    // Their slots are freed first, so that a full object list has room for them on the floor.
    std::vector<object> belongings;
    for (object& carried : object_pile(victim.first_object)) {
        // The copy must be taken before the entry is released, since the slot may then be used
        // again.
        belongings.push_back(carried);
        release_object_entry(carried);
    }
    for (object& item : belongings) {
        // The copy still holds its link in the monster's pile and its carrier. Both are cleared so
        // that the item comes to the floor as a loose object.
        item.next = 0;
        item.carrier = 0;
        settle_object_near(item, never_breaks, victim.at());
    }
}

/// The living blade is, once beaten, a sword that can be wielded.
object make_vorthane() {
    using enum object_flag;
    object blade = make_object(sword::misrule);
    blade.artefact_name = inscription_intern(black_blade_name);
    // Six dice of six sides deal 6 to 36, 21 on average, and the bonus adds 16 to that.
    blade.to_h = blade.to_d = 16;
    blade.damage_dice = blade.damage_sides = 6;
    blade.pval = 2;
    blade.extra_flags =
        ignore_elements_flags | object_flags{STR,      CON,         VAMPIRIC,  FREE_ACT,  HOLD_LIFE,
                                             RES_CONF, RES_NETHER,  RES_NEXUS, RES_CHAOS, NO_TELE,
                                             CURSED,   HEAVY_CURSE, AGGRAVATE};
    // Half of these blades also drain experience, on top of the fixed flags above.
    if (one_in(2)) blade.extra_flags.set(DRAIN_EXP);
    blade.ident.set(ident_flag::cursed);
    return blade;
}

object make_regalia(kind_key kind, artefact_id which) {
    object item = make_object(kind);
    // The artefact is named before the enchanting call, which therefore receives an object that
    // already carries its identity.
    item.name1 = which;
    enchant_new_object(item, -1, fixed_artefacts::allowed, object_quality::great);
    return item;
}

// Trophies are chosen by a part of the race's name, so renaming a race in the data would silently
// end its drop. They come on top of the rolled loot and are not counted in its tally.
void drop_trophies(const monster_race& race, position grid) {
    if (str_contains(race.name(), "Vorthane")) {
        settle_object_near(make_vorthane(), never_breaks, grid);
    } else if (race.has(race_flag::DROP_CHOSEN) && str_contains(race.name(), "Lucifer")) {
        settle_object_near(make_regalia(hafted::lucifers_sceptre, artefact_id::lucifers_sceptre),
                           never_breaks, grid);
        settle_object_near(make_regalia(crown::lucifers, artefact_id::lucifers_crown), never_breaks, grid);
    }
}

// The flags add up instead of excluding each other. A race with DROP_90 and DROP_2D2 leaves 2 to 5
// things: two to four from the dice and perhaps one more. A race with none of them leaves 0.
int roll_drop_count(const monster_race& race) {
    int count = 0;
    if (race.has(race_flag::DROP_60) && percent_chance(60)) ++count;
    if (race.has(race_flag::DROP_90) && percent_chance(90)) ++count;
    if (race.has(race_flag::DROP_1D2)) count += dice{1, 2}.roll();
    if (race.has(race_flag::DROP_2D2)) count += dice{2, 2}.roll();
    if (race.has(race_flag::DROP_3D2)) count += dice{3, 2}.roll();
    if (race.has(race_flag::DROP_4D2)) count += dice{4, 2}.roll();
    return count;
}

// ONLY_ITEM is tested first and so outweighs ONLY_GOLD. A race with neither flag leaves items and
// gold with even chances, rolled anew for each drop.
bool next_drop_is_an_item(const monster_race& race) {
    return race.has(race_flag::ONLY_ITEM) || (!race.has(race_flag::ONLY_GOLD) && !percent_chance(50));
}

struct loot_tally {
    int items = 0;
    int gold = 0;
};

/// Drops `rewards` great objects, then `count` of what the race usually leaves.
loot_tally drop_treasure(const monster_race& race, position grid, int rewards, int count) {
    // The level is the mean of the race's and the depth, rounded down: a race of level 40 killed
    // at depth 25 gives (40 + 25) / 2 = 32.
    const scoped_value loot_level(object_level, (race.level + current_depth) / 2);
    const scoped_value coins(forced_coin_type, coins_left_by(race));
    const object_quality usual = quality_for(race.has(race_flag::DROP_GOOD), race.has(race_flag::DROP_GREAT));

    loot_tally tally;
    // With 2 rewards and a count of 3, drops 0 and 1 are great objects that can't turn into gold,
    // and drops 2 to 4 follow the race's own flags. If no object can be created, that drop is lost
    // and is not tallied.
    for (int drop = 0; drop < rewards + count; ++drop) {
        const bool is_reward = drop < rewards;
        if (!is_reward && !next_drop_is_an_item(race)) {
            settle_object_near(create_gold_pile(), never_breaks, grid);
            ++tally.gold;
        } else if (const auto item = create_random_object(is_reward ? object_quality::great : usual)) {
            settle_object_near(*item, never_breaks, grid);
            ++tally.items;
        }
    }
    return tally;
}

/// Counts a guardian's death towards the quest of this level; true when that finishes it.
bool count_towards_quest(const monster& victim) {
    if (!race_of(victim).has_any({race_flag::GUARDIAN, race_flag::ALWAYS_GUARD})) return false;
    // This test has to come before the quest index is dereferenced below.
    if (!depth_has_quest(current_depth)) return false;

    quest& here = quest_table[*quest_index_here()];
    // The kill is added only when the race matches, because the right side of the || is skipped
    // otherwise. With to_kill at 5, the first four deaths return false and the fifth finishes the
    // quest.
    if (here.race != victim.race || ++here.killed < here.to_kill) return false;
    // Level 0 marks a finished quest, which is what some_quest_is_unfinished looks for.
    here.level = 0;
    return true;
}

bool some_quest_is_unfinished() {
    return std::any_of(quest_table.begin(), quest_table.begin() + quest_count,
                       [](const quest& task) { return task.level != 0; });
}

/// The stairway rises where nothing lies, so that it buries none of the loot that just fell.
bool grid_is_clean_for_stairway(position grid) { return grid_is_alterable(grid) && objects_at(grid).empty(); }

std::optional<position> find_stairway_grid(position grid) {
    for (int step = 0; step < stairway_wander_limit; ++step) {
        if (grid_is_clean_for_stairway(grid)) return grid;
        // Where no neighbouring spot is found, the walk stays put and tries again, using up one of
        // its steps.
        grid = random_spot_near(grid, 1).value_or(grid);
    }
    // The last resort is a random clean floor grid anywhere inside the level. This can fail too,
    // and then no stairway appears and no message is shown.
    return find_random_grid(level_interior(), grid_is_clean_floor);
}

void open_magical_stairway(position near) {
    const auto grid = find_stairway_grid(near);
    if (!grid) return;
    message_show("A magical stairway appears...");
    grid_set_feature(*grid, terrain::down_stairs);
    request(terrain_changed);
}

void proclaim_victory() {
    victory_flag = true;
    request(REDRAW_TITLE);
    message_show("*** CONGRATULATIONS ***");
    message_show("You have won the game!");
    message_show("You may retire (commit suicide) when you are ready.");
}

}  // namespace

// Must run while the victim is still in the monster list, since its pile, position and race are
// read here; kill_monster removes it afterwards. The loot falls before the stairway is placed,
// because the stairway looks for a grid without objects.
void drop_monster_loot(monster& victim) {
    monster_race& race = race_of(victim);
    request(WINDOW_VISIBLE_MONSTERS);
    drop_belongings(victim);
    drop_trophies(race, victim.at());

    // A clone leaves no rolled loot, but what it carries, its trophies and any quest reward still
    // drop.
    const int count = victim.is_clone() ? 0 : roll_drop_count(race);
    // This call changes the quest's count, so it may be made only once for each death.
    const bool quest_finished = count_towards_quest(victim);
    const loot_tally dropped =
        drop_treasure(race, victim.at(), quest_finished ? quest_reward_count : 0, count);
    // The player learns about the drops only from a monster that was seen or is unique. Belongings
    // and trophies are not part of these numbers.
    if ((victim.visible || race.is_unique()) && dropped.items + dropped.gold > 0) {
        record_race_drop_lore(victim, dropped.items, dropped.gold);
    }

    if (!quest_finished) return;
    // The flag is cleared in the shared race entry, so the whole race stops being a guardian, and
    // only after count_towards_quest has read it.
    race.flags.clear(race_flag::GUARDIAN);
    if (some_quest_is_unfinished()) {
        open_magical_stairway(victim.at());
    } else {
        proclaim_victory();
    }
}

}  // namespace duskmoor

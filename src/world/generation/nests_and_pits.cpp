/*
 * Builds a walled room and crowds it with monsters that share a theme, either at random over the
 * whole floor or in ranks of rising level towards the centre. A theme pairs a name with a test on
 * races, and the test filters the random race choice that supplies a fixed number of candidates.
 * The enclosure is built before the candidates are drawn, so when the draw fails the room stays,
 * but without inmates or a raised rating. A crowded room adds to the shared `level_rating` and may
 * mark the level special.
 */
#include "world/generation/nests_and_pits.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

#include "base/options.h"
#include "base/random/chance.h"
#include "base/text/format.h"
#include "data/monster_race.h"
#include "monsters/creation.h"
#include "monsters/race_choice.h"
#include "world/generation/carving.h"
#include "world/generation/rooms.h"
#include "world/level.h"

namespace duskmoor {
namespace {

constexpr int nest_candidates = 64;
constexpr int pit_candidates = 16;

/// The inmates come from so many levels deeper.
constexpr int inmate_extra_depth = 10;
constexpr int crowded_room_rating = 10;

constexpr int word_of_breaths = 3;

using race_test = std::function<bool(const monster_race&)>;

/// Who lives in a nest or a pit. Uniques never do.
struct room_theme {
    std::string_view name;
    race_test accepts;
};

// The test keeps a view of `symbols`, not a copy, so callers must pass text that outlives it, such
// as a literal.
race_test with_symbol_among(std::string_view symbols) {
    return [symbols](const monster_race& race) { return symbols.find(race.default_char) != symbols.npos; };
}

race_test with_flag(race_flag flag) {
    return [flag](const monster_race& race) { return race.has(flag); };
}

race_test with_name_containing(std::string_view word) {
    return [word](const monster_race& race) { return race.name().find(word) != std::string::npos; };
}

// The search is case-sensitive; without its first letter the word is found whether capitalised or
// not.
race_test priests() { return with_name_containing("riest"); }

/// The model itself; nobody when there is no model.
race_test clones_of(const monster_race* model) {
    return [model](const monster_race& race) { return &race == model; };
}

race_test look_alikes_of(const monster_race* model) {
    return [model](const monster_race& race) {
        return model != nullptr && race.default_char == model->default_char;
    };
}

/// A race of about this depth or less for a room of clones; null when there is none.
const monster_race* draw_clone_model() {
    constexpr int leeway = 5;
    const auto may_be_model = [](const monster_race& race) {
        return race.is_defined() && !race.is_unique() && race.level < current_depth + leeway;
    };
    // Without a single possible model the loop below would never end. Entry 0 is left out, as
    // index 0 stands for no race.
    if (std::none_of(&monster_race_table[1], &monster_race_table[ghost_race_slot], may_be_model))
        return nullptr;

    for (;;) {
        const monster_race& race = monster_race_table[randint(ghost_race_slot - 1)];
        if (!may_be_model(race)) continue;
        // At depth 10 a race of level 6 or less always passes, one of level 10 in 15 of 25 cases,
        // and one of level 14 in just 1 of 25, when 14 + 1 meets 10 + 5.
        const int level = race.level + randint(leeway);
        if (level <= current_depth + randint(leeway)) return &race;
    }
}

room_theme draw_clone_theme() {
    const monster_race* model = draw_clone_model();
    // The depth roll cannot succeed at depths below 26 and cannot fail from 40 on. At depth 33, 8
    // of the 15 bounds pass, which with the coin toss makes 4 in 15.
    if (!one_in(2) && current_depth >= random_between(26, 40)) return {"symbol clone", look_alikes_of(model)};
    return {"clone", clones_of(model)};
}

room_theme draw_nest_theme() {
    // The roll cannot exceed the depth, so at depths under 25 there are only snake and clone
    // nests, and chapels and undead need a depth of at least 65.
    const int roll = randint(current_depth);
    if (roll < 25) return one_in(2) ? room_theme{"snake", with_symbol_among("J")} : draw_clone_theme();
    if (roll < 50) return {"treasure", with_symbol_among("!$?|=")};
    if (roll < 65) {
        if (one_in(3)) return {"kennel", with_symbol_among("ZC")};
        return {"animal", with_flag(race_flag::ANIMAL)};
    }
    if (one_in(3)) return {"chapel", priests()};
    return {"undead", with_flag(race_flag::UNDEAD)};
}

room_theme draw_dragon_theme() {
    using enum monster_spell;
    struct brood {
        std::string_view name;
        monster_spells breaths;
    };
    static constexpr brood broods[] = {
        {"acid dragon", BR_ACID},   {"electric dragon", BR_ELEC},
        {"fire dragon", BR_FIRE},   {"cold dragon", BR_COLD},
        {"poison dragon", BR_POIS}, {"multi-hued dragon", {BR_ACID, BR_ELEC, BR_FIRE, BR_COLD, BR_POIS}},
    };
    const brood& chosen = random_element(broods);
    return {chosen.name, [breaths = chosen.breaths.word(word_of_breaths)](const monster_race& race) {
                // The whole word must be equal, so a dragon with all five breaths does not pass as
                // an acid dragon.
                return is_one_of(race.default_char, 'd', 'D') && race.spells.word(word_of_breaths) == breaths;
            }};
}

room_theme draw_pit_theme() {
    const int roll = randint(current_depth);
    if (roll < 20) return {"minor demon", with_symbol_among("u")};
    if (roll < 40) return {"troll", with_symbol_among("T")};
    if (roll < 55) return {"giant", with_symbol_among("P")};
    if (roll < 70) {
        if (!one_in(4)) return {"ordered clones", look_alikes_of(draw_clone_model())};
        if (one_in(2)) return {"cultist lair", with_name_containing("Cult")};
        return {"ordered chapel", priests()};
    }
    if (roll < 80) return draw_dragon_theme();
    return {"demon", with_symbol_among("U")};
}

/// So many races of a theme, with repeats; none at all when any draw fails.
std::vector<race_index> draw_candidates(const room_theme& theme, int count) {
    const scoped_race_filter filter([&theme](race_index index) {
        const monster_race& race = monster_race_table[index];
        return !race.is_unique() && theme.accepts(race);
    });
    std::vector<race_index> races;
    for (int drawn = 0; drawn < count; ++drawn) {
        races.push_back(choose_race_for_level(current_depth + inmate_extra_depth));
        // Zero means that no race was found. Giving up altogether ensures either exactly `count`
        // entries or none, on which `rank_pit_races` relies when it indexes them.
        if (races.back() == 0) return {};
    }
    return races;
}

rectangle build_enclosure(position centre) {
    const rectangle inside = build_double_room(centre, false);
    hide_door_in_inner_wall(centre);
    return inside;
}

void rate_crowded_room() {
    level_rating += crowded_room_rating;
    // Certain down to depth 15, where 15 * 15 + 50 = 275 stays below 299; at depth 40 it is 299 in
    // 1650, about 18%.
    if (current_depth <= 40 && random_below(current_depth * current_depth + 50) < 299)
        level_is_special = true;
}

/// Of the candidates in order of level, every second one.
std::vector<race_index> rank_pit_races(std::vector<race_index> candidates) {
    std::stable_sort(candidates.begin(), candidates.end(), [](race_index a, race_index b) {
        return monster_race_table[a].level < monster_race_table[b].level;
    });
    std::vector<race_index> ranks;
    // The 16 candidates give 8 ranks, from indexes 0, 2 and so on to 14; the first in order is
    // always used and the last never.
    for (int index = 0; index < pit_candidates; index += 2) ranks.push_back(candidates[index]);
    return ranks;
}

/// Fills a pit from the outside in, with the races of these ranks:
///
///     0000000000000000000
///     0112233455543322110
///     0112233467643322110
///     0112233455543322110
///     0000000000000000000
void fill_pit(position centre, const std::vector<race_index>& ranks) {
    const auto place = [&](int y, int x, int rank) {
        create_monster_with_company(centre + position{y, x}, ranks[rank]);
    };
    for (int x = -9; x <= 9; ++x) {
        place(-2, x, 0);
        place(2, x, 0);
    }
    for (int y = -1; y <= 1; ++y) {
        for (int x = 9; x >= 2; --x) {
            // Integer division pairs the columns: 9 gives 0, 8 and 7 give 1, 6 and 5 give 2, 4 and
            // 3 give 3, and 2 gives 4.
            const int rank = (10 - x) / 2;
            place(y, -x, rank);
            place(y, x, rank);
        }
    }
    for (int x = -1; x <= 1; ++x) {
        place(1, x, 5);
        place(-1, x, 5);
    }
    place(0, 1, 6);
    place(0, -1, 6);
    place(0, 0, 7);
}

}  // namespace

void nest_room(position centre) {
    const rectangle inside = build_enclosure(centre);
    const room_theme theme = draw_nest_theme();
    const std::vector<race_index> races = draw_candidates(theme, nest_candidates);
    if (races.empty()) return;

    report_building(format_text("Monster nest (%s)", theme.name));
    rate_crowded_room();
    for (position at : grids_in(inside)) create_monster_with_company(at, random_element(races));
}

void pit_room(position centre) {
    // The returned block is not needed, as `fill_pit` works from fixed offsets; the room must
    // therefore reach 9 columns and 2 rows from its centre.
    build_enclosure(centre);
    const room_theme theme = draw_pit_theme();
    const std::vector<race_index> races = draw_candidates(theme, pit_candidates);
    if (races.empty()) return;

    const std::vector<race_index> ranks = rank_pit_races(races);
    report_building(format_text("Monster pit (%s)", theme.name));
    if (options.debug_hear) {
        for (race_index race : ranks) report_building(monster_race_table[race].name());
    }
    rate_crowded_room();
    fill_pit(centre, ranks);
}

}  // namespace duskmoor

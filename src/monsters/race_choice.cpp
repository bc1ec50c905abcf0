/*
 * Draws a random race by weight from the allocation table, and holds the rules by which a kind of
 * summons accepts a race. Weights pass through stages: applying the filter turns `base_prob` into
 * `filtered_prob`, and each draw turns that into `draw_prob` for its level and the current depth.
 * The filter's verdicts are stored in the table and not asked for again at the draw. So the hook
 * and the shared values it reads, such as `summon_kind`, `kin_race` and `horde_symbol`, have to be
 * set before the filter is applied.
 */
#include "monsters/race_choice.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "base/random/chance.h"
#include "base/text/strings.h"
#include "data/allocation.h"
#include "data/monster_race.h"
#include "world/grid.h"
#include "world/level.h"

namespace duskmoor {
namespace {

/// Now and then something comes up from further down.
int boosted_level(int level) {
    if (level <= 0) return level;
    // Two separate chances of 1 in 50, the second working on the level the first left. Level 4
    // gains 4 / 4 + 2 = 3, and from level 12 on the gain stays at 5.
    for (int chance = 0; chance < 2; ++chance) {
        if (one_in(50)) level += std::min(level / 4 + 2, 5);
    }
    return level;
}

/// Each circle has its own monsters, who are met nowhere else, and nothing from above lives below them.
bool lives_at_current_depth(int race_level) {
    if (depth_is_circle(current_depth)) return race_level == current_depth;
    if (current_depth > last_circle_depth) return race_level > last_circle_depth;
    // Tests the race's own level, since a boosted draw can reach a circle's races from above it.
    return !depth_is_circle(race_level);
}

// Races of the town are drawn only for level 0 or less. A unique drops out while as many live as
// may, which also bars a slain one, whose `max_alive` is 0.
bool may_be_drawn(const alloc_entry& entry, int level) {
    if (level > 0 && entry.level == town_depth) return false;
    if (!lives_at_current_depth(entry.level)) return false;
    const monster_race& race = monster_race_table[entry.index];
    if (race.is_unique() && race.alive >= race.max_alive) return false;
    return !race.has(race_flag::NO_SPAWN);
}

/// Sets the weights of the entries down to `level`, and returns their sum.
int weigh_entries(int level) {
    int total = 0;
    for (alloc_entry& entry : monster_alloc_table) {
        // Relies on the table rising by level. Entries past this point keep the weights of an
        // earlier draw, but `draw_entry` stops before it reaches them.
        if (entry.level > level) break;
        entry.draw_prob = may_be_drawn(entry, level) ? entry.filtered_prob : 0;
        total += entry.draw_prob;
    }
    return total;
}

// Needs a `total` above 0 that is the sum of the present weights, or the walk would leave the
// table. Entries of weight 0 are passed over: with weights 0, 3 and 2, a roll of 3 passes the
// first, falls to 0 at the second and picks the third.
const alloc_entry* draw_entry(int total) {
    const alloc_entry* entry = monster_alloc_table.data();
    for (int rest = random_below(total); rest >= entry->draw_prob; ++entry) rest -= entry->draw_prob;
    return entry;
}

bool is_guileless_animal(const monster_race& race) {
    using enum race_flag;
    return !race.has_any({DRAGON, DEMON, UNDEAD, EVIL, DEVIL}) && race.spells.none();
}

bool shares_horde_symbol(const monster_race& race) { return race.default_char == horde_symbol; }

bool is_screaming_skull(const monster_race& race) {
    return str_contains(race.name(), "Screaming skull of Vengeance") ||
           str_contains(race.name(), "Screaming skull of Fury");
}

/// What a summon kind asks of a race. Whatever a row leaves out is not asked.
struct summon_rule {
    summon_type kind;
    std::string_view symbols{};
    // A race must have all of these, not just one.
    race_flags flags{};
    std::string_view in_name{};
    bool (*test)(const monster_race&) = nullptr;
    // Unless set, uniques are refused even when they pass the rest of the rule.
    bool uniques = false;
    bool unspawned = false;  ///< Races with NO_SPAWN too.
};

// Looked up by kind, so the order of rows is free while each kind has one row. The `unique` row
// needs `uniques` besides its flag, or it would refuse the very races it asks for. "lemental"
// lacks its first letter so that it matches with a capital or without.
constexpr summon_rule summon_rules[] = {
    {.kind = summon_type::any, .uniques = true, .unspawned = true},
    {.kind = summon_type::ant, .symbols = "a"},
    {.kind = summon_type::spider, .symbols = "S"},
    {.kind = summon_type::hound, .symbols = "CZ"},
    {.kind = summon_type::hydra, .symbols = "M"},
    {.kind = summon_type::devil, .flags = race_flag::DEVIL},
    {.kind = summon_type::demon, .flags = race_flag::DEMON},
    {.kind = summon_type::undead, .flags = race_flag::UNDEAD},
    {.kind = summon_type::dragon, .flags = race_flag::DRAGON},
    {.kind = summon_type::high_undead, .symbols = "LVW", .uniques = true},
    {.kind = summon_type::high_dragon, .symbols = "D", .uniques = true},
    {.kind = summon_type::unique, .flags = race_flag::UNIQUE, .uniques = true},
    {.kind = summon_type::mold, .symbols = "m"},
    {.kind = summon_type::bat, .symbols = "b"},
    {.kind = summon_type::quylthulg, .symbols = "Q"},
    {.kind = summon_type::vortex, .symbols = "v"},
    {.kind = summon_type::creeping_coins, .symbols = "$"},
    {.kind = summon_type::mimic, .symbols = "!$=?|"},
    {.kind = summon_type::black_reaver, .in_name = "Black reaver"},
    {.kind = summon_type::kin, .test = shares_horde_symbol},
    {.kind = summon_type::animal, .flags = race_flag::ANIMAL},
    {.kind = summon_type::natural_animal,
     .symbols = "abcflqrwBCIJKMRS",
     .flags = race_flag::ANIMAL,
     .test = is_guileless_animal},
    {.kind = summon_type::high_undead_no_uniques, .symbols = "LVW"},
    {.kind = summon_type::high_dragon_no_uniques, .symbols = "D"},
    {.kind = summon_type::any_no_uniques},
    {.kind = summon_type::phantom, .in_name = "Phantom"},
    {.kind = summon_type::elemental, .in_name = "lemental"},
    {.kind = summon_type::symbol_o, .symbols = "o"},
    {.kind = summon_type::symbol_y, .symbols = "y"},
    {.kind = summon_type::person, .symbols = "pt"},
    {.kind = summon_type::symbol_k, .symbols = "k"},
    {.kind = summon_type::screaming_skull, .test = is_screaming_skull, .uniques = true, .unspawned = true},
    {.kind = summon_type::fallen_angel, .symbols = "A"},
    {.kind = summon_type::ghost, .symbols = "G"},
};

bool rule_accepts(const summon_rule& rule, const monster_race& race) {
    if (!rule.symbols.empty() && rule.symbols.find(race.default_char) == std::string_view::npos) return false;
    if (race.is_unique() && !rule.uniques) return false;
    if (race.has(race_flag::NO_SPAWN) && !rule.unspawned) return false;
    return race.flags.has_all(rule.flags) && str_contains(race.name(), rule.in_name) &&
           (!rule.test || rule.test(race));
}

}  // namespace

// Without a hook each entry gets its base weight back. Run this again after a change to the hook
// or to a value it reads, or draws go on following the old verdicts.
void apply_race_filter_to_allocation() {
    for (alloc_entry& entry : monster_alloc_table) {
        entry.filtered_prob = !race_filter_hook || race_filter_hook(entry.index) ? entry.base_prob : 0;
    }
}

scoped_race_filter::scoped_race_filter(race_filter filter) {
    race_filter_hook = std::move(filter);
    apply_race_filter_to_allocation();
}

// Clears the hook and does not bring back an earlier one, so these scopes must not be nested: the
// inner one would end the outer one's filter too.
scoped_race_filter::~scoped_race_filter() {
    race_filter_hook = nullptr;
    apply_race_filter_to_allocation();
}

race_index choose_race_for_level(int level) {
    // In a circle the wanted level is ignored, as only races of exactly that depth qualify.
    const int total = weigh_entries(depth_is_circle(current_depth) ? current_depth : boosted_level(level));
    if (total == 0) return 0;

    // Most draws keep the deeper of two candidates, and a few the deepest of three.
    const alloc_entry* pick = draw_entry(total);
    // One roll settles both steps: 60 to 99 keeps the first candidate, 10 to 59 adds a second, and
    // 0 to 9 adds a third as well.
    const int lean = random_below(100);
    for (int percent : {60, 10}) {
        if (lean >= percent) break;
        const alloc_entry* rival = draw_entry(total);
        if (rival->level >= pick->level) pick = rival;
    }
    return pick->index;
}

bool race_filter_kin(race_index race) {
    const monster_race& leader = monster_race_table[kin_race];
    const monster_race& relative = monster_race_table[race];
    return race != kin_race && relative.default_char == leader.default_char &&
           relative.level <= leader.level && !relative.is_unique();
}

bool race_filter_summon_kind(race_index race) {
    for (const summon_rule& rule : summon_rules) {
        if (rule.kind == summon_kind) return rule_accepts(rule, monster_race_table[race]);
    }
    // A kind without a row accepts nothing.
    return false;
}

}  // namespace duskmoor

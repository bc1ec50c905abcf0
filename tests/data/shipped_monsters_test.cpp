// What the rules need from lib/edit/r_info.txt, and the power curve of docs/data-files.md.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <vector>

#include "base/paths.h"
#include "data/definition_parser.h"
#include "data/flag_names.h"
#include "headless/staged_lib.h"
#include "player/player.h"
#include "player/tables/experience_table.h"

namespace duskmoor {
namespace {

using enum race_flag;
using enum monster_spell;

// These bounds split the depths into three bands. Above depth 6 the levels mix, from 6 to 26 each
// depth draws only races of its own level, and from 27 on the pool grows with depth but never
// reaches back above 27.
constexpr int first_circle_depth = 6;
constexpr int last_circle_depth = 26;
constexpr int first_deep_depth = 27;
constexpr int throne_depth = 100;

using race_test = std::function<bool(const monster_race&)>;

// The returned test keeps the view, not the characters, so the text behind `symbols` must outlive
// it. String literals do. A race whose symbol is zero matches no literal, because the view leaves
// out the terminator.
race_test drawn_as(std::string_view symbols) {
    return [=](const monster_race& race) { return symbols.find(race.default_char) != symbols.npos; };
}
race_test flagged(race_flag flag) {
    return [=](const monster_race& race) { return race.has(flag); };
}
// The search is for a case-sensitive part of the name, which is why callers pass "riest" or
// "lemental" to match the word with or without its capital. As with drawn_as(), the text must
// outlive the test.
race_test named(std::string_view part) {
    return [=](const monster_race& race) { return race.name().find(part) != std::string::npos; };
}
// The first spell word must equal the breaths exactly, so one further spell in that word, or one
// missing breath, rules the dragon out. Spells in other words are not looked at.
race_test dragon_breathing(monster_spells breaths) {
    return [=](const monster_race& race) {
        return drawn_as("dD")(race) && race.spells.word(first_spell_word) == breaths.word(first_spell_word);
    };
}
bool any_race(const monster_race&) { return true; }
// The flag alone is not enough: the symbol must be in the list too, and a single spell or any one
// of the five flags disqualifies the race.
bool is_natural_animal(const monster_race& race) {
    return race.has(ANIMAL) && drawn_as("abcflqrwBCIJKMRS")(race) && race.spells.none() &&
           !race.has_any({DRAGON, DEMON, UNDEAD, EVIL, DEVIL});
}

// Rarity 0 keeps a race out of the draw. The lower bound also matters to the experience test,
// which divides by the rarity of races that pass here.
bool is_drawable(const monster_race& race) {
    return race.rarity >= 1 && race.rarity <= 100 && !race.has(NO_SPAWN);
}

struct level_range {
    int low;
    int high;
};

/// The levels of the races that a draw at `level` can bring on the depth of that number.
level_range drawn_levels(int level) {
    // Level 5 gives 1 to 5, level 6 gives 6 to 6, and level 30 gives 27 to 30. Level 0 gives the
    // empty range 1 to 0, in which no race is counted.
    if (level < first_circle_depth) return {1, level};
    if (level <= last_circle_depth) return {level, level};
    return {first_deep_depth, level};
}

/// The same for a summons, which reaches five levels deeper within the band.
level_range summoned_levels(int level) {
    // A summons never crosses into another band: levels 0 to 5 all give 1 to 5, level 26 still
    // gives 26 to 26, and level 27 gives 27 to 32.
    if (level < first_circle_depth) return {1, first_circle_depth - 1};
    return drawn_levels(level <= last_circle_depth ? level : level + 5);
}

struct curve_point {
    int level;
    double hit_points;
    double damage_a_turn;
    double frail_character;  ///< The hit points of a mage who belongs at this depth.
};

// The rows must stay in rising order of level, because curve_at() finds its place by binary
// search.
constexpr curve_point power_curve[] = {
    {1, 6, 2.5, 10},     {3, 14, 4, 30},       {5, 24, 7, 48},        {10, 55, 14, 82},   {15, 90, 20, 104},
    {20, 130, 27, 125},  {26, 180, 36, 150},   {30, 230, 42, 180},    {40, 400, 60, 260}, {50, 620, 80, 340},
    {60, 900, 100, 430}, {80, 1800, 150, 620}, {100, 3200, 210, 780},
};

// Interpolates one column linearly between the two rows around `level`. For hit points at level 12
// the rows are 10 and 15, the share is 2 / 5 = 0.4, and the result is 55 + 0.4 * 35 = 69. Levels
// outside the table take the value of the nearest end row.
double curve_at(int level, double curve_point::*column) {
    const auto* above = std::ranges::lower_bound(power_curve, level, {}, &curve_point::level);
    // This has to come before `above - 1`, which would otherwise point in front of the table for
    // levels up to 1.
    if (above == std::begin(power_curve)) return above->*column;
    const auto* below = above - 1;
    if (above == std::end(power_curve)) return below->*column;
    // The cast keeps the fraction that integer division would drop. A level with a row of its own
    // is found as `above`, so its share is 1 and the row's value comes back unchanged.
    const double share = double(level - below->level) / (above->level - below->level);
    return below->*column + share * (above->*column - below->*column);
}

// A die with s sides averages (s + 1) / 2, so 3d6 gives 3 * 7 / 2.0 = 10.5. Dividing by 2.0 rather
// than 2 keeps the half.
double mean_of(dice roll) { return roll.count * (roll.sides + 1) / 2.0; }

// Races with FORCE_MAXHP are measured by the highest roll of their dice, the others by the average
// roll.
double mean_hit_points(const monster_race& race) {
    return race.has(FORCE_MAXHP) ? race.hit_point_dice().max() : mean_of(race.hit_point_dice());
}

// The list ends at the first blow without a method, so anything after such a slot is ignored. If
// every slot is filled, the search stops at the end and all are copied.
std::vector<monster_blow> blows_of(const monster_race& race) {
    return {race.blows.begin(), std::ranges::find(race.blows, blow_method::none, &monster_blow::method)};
}

// Takes the average damage of one listed blow times the blows a turn. Two blows averaging 5 and 9
// at an attack rate of 4 give 4 * 14 / 2 = 28. A race without blows gives 0 instead of a division
// by zero.
double mean_damage_a_turn(const monster_race& race) {
    const auto blows = blows_of(race);
    double total = 0;
    for (const monster_blow& blow : blows) total += mean_of(blow.damage());
    return blows.empty() ? 0 : race.attack_rate * total / std::ssize(blows);
}

/// The most that a spell can do to a character who resists the four elements from depth 30 on, and
/// poison from depth 40 on.
int worst_damage(const monster_race& race, monster_spell spell) {
    const int level = race.level;
    // The highest roll counts here even for races without FORCE_MAXHP, since the question is the
    // worst case and not the mean.
    const int hp = race.hit_point_dice().max();
    const int element = level >= 30 ? 3 : 1;
    const int poison = level >= 40 ? 3 : 1;
    // A breath deals a fraction of the hit points up to a cap, and resistance divides the result
    // after the cap. With 6000 hit points at level 30, BR_FIRE is min(2000, 1600) / 3 = 533.
    const auto breath = [&](int divisor, int cap) { return std::min(hp / divisor, cap); };

    // clang-format off
    switch (spell) {
    case BR_ACID: case BR_ELEC: case BR_FIRE: case BR_COLD: return breath(3, 1600) / element;
    case BR_POIS: case BR_SLIM: return breath(3, 800) / poison;
    case BR_LITE: case BR_DARK: case BR_CONF: case BR_SOUN: case BR_SHAR: return breath(6, 400);
    case BR_NEXU: case BR_MANA: return breath(3, 250);
    case BR_INER: case BR_WALL: return breath(6, 200);
    case BR_NETH: return breath(6, 550);
    case BR_CHAO: return breath(6, 600);
    case BR_DISE: return breath(6, 500);
    case BR_TIME: return breath(3, 150);
    case BR_GRAV: return breath(3, 200);
    case BR_PLAS: return breath(6, 150);
    case BR_DISI: return breath(3, 300);
    case BA_SHARD: return breath(4, 800);
    case BA_ACID: return (15 + 3 * level) / element;
    // The product is formed before the halving, so only the last step rounds down: level 25 gives
    // 10 + 175 / 2 = 97.
    case BA_FIRE: return (10 + 7 * level / 2) / element;
    case BA_ELEC: case BA_COLD: return (10 + 3 * level / 2) / element;
    case BA_POIS: return 24;
    case BA_SLIM: return 60 + level;
    case BA_CHAO: return 100 + 2 * level;
    case BA_NETH: return 150 + level;
    case BA_WATE: return 50 + 5 * level / 2;
    case BA_MANA: case BA_DARK: return 100 + 5 * level;
    case ARROW_1: return 6;
    case ARROW_2: return 18;
    case ARROW_3: return 30;
    case ARROW_4: return 42;
    case MISSILE: return 12 + level / 3;
    case BO_ACID: return 56 + level / 3;
    case BO_ELEC: return 32 + level / 3;
    case BO_FIRE: return 72 + level / 3;
    case BO_COLD: return 48 + level / 3;
    case BO_NETH: return 55 + 3 * level / 2;
    case BO_WATE: return 100 + level;
    case BO_MANA: return 50 + 7 * level / 2;
    case BO_PLAS: return 66 + level;
    case BO_ICEE: return 36 + level;
    case CAUSE_1: return 24;
    case CAUSE_2: case MIND_BLAST: return 64;
    case CAUSE_3: return 150;
    case CAUSE_4: return 225;
    case BRAIN_SMASH: return 180;
    // A spell without a case counts as harmless and passes the damage limit at any depth, so a new
    // spell that deals damage needs a case above.
    default: return 0;
    }
    // clang-format on
}

/// What `kills` kills of one race are worth, in ordinary kills: the first three pay extra.
double kills_worth(double kills) {
    // `between` measures how much of `kills` falls inside one bracket, which also works for
    // fractions of a kill. For 25 kills the brackets give 3 * 1 + 2 * 2 + 16 + 6 / 2 = 26.
    const auto between = [&](double from, double to) { return std::clamp(kills, from, to) - from; };
    return 3 * between(0, 1) + 2 * between(1, 3) + between(3, 19) + std::max(kills - 19, 0.0) / 2;
}

/// How many of a race one meeting brings: a pack comes whole, its size rolled as the game rolls it,
/// smaller above the race's depth and larger below it. Every other race comes alone.
double expected_group_size(const monster_race& race, int depth) {
    if (!race.has(FRIENDS)) return 1;
    constexpr int largest_roll = 13;
    constexpr int largest_deep_gain = 12;
    // A positive gap means that the race belongs deeper than `depth` and its pack shrinks; a
    // negative gap makes the pack grow.
    const int gap = race.level - depth;
    double total = 0;
    int cases = 0;
    for (int roll = 1; roll <= largest_roll; ++roll) {
        // Every pair of roll and change weighs the same in the mean. The lower limit of 1 gives a
        // gap of 0 one pass as well, in which the roll stands unchanged and the mean is 7; without
        // it there would be no cases to divide by.
        for (int change = 1; change <= std::max(std::abs(gap), 1); ++change) {
            const int size = gap > 0   ? roll - change
                             : gap < 0 ? roll + std::min(change, largest_deep_gain)
                                       : roll;
            // A pack never falls below one monster: a roll of 1 with a change of 2 would be -1 and
            // counts as 1.
            total += std::max(size, 1);
            ++cases;
        }
    }
    return total / cases;
}

// Every test starts by reading the definitions into a table of its own, so a change to the table
// in one test can't reach another.
class ShippedMonsters : public testing::Test {
protected:
    void SetUp() override {
        const text_stream file = stream_open(path_join(path_join(staged_lib_path(), "edit"), "r_info.txt"),
                                             largest_definition_file);
        // A fatal failure in SetUp() makes the test framework skip the test body, so the tests can
        // rely on a table that was read without error.
        ASSERT_TRUE(file);
        const parse_result result = read_race_text(file, *table);
        ASSERT_TRUE(result.ok()) << edit_error_name(result.error) << " in: " << result.line;

        // Copying stops at the first undefined record, so a race's position in `races` is its
        // table index less one. A gap in the numbering would hide all races after it, which the
        // size check below and the count in the first test bring to light.
        for (race_index index = 1; index < ghost_race_slot && (*table)[index].is_defined(); ++index) {
            races.push_back((*table)[index]);
        }
        ASSERT_GE(races.size(), 650u) << "the races must be packed from index 1";
    }

    /// How many races of these levels, neither unique nor kept out of the draw, pass a test.
    int ordinary(level_range levels, const race_test& test) const {
        return static_cast<int>(std::ranges::count_if(races, [&](const monster_race& race) {
            return race.level >= levels.low && race.level <= levels.high && is_drawable(race) &&
                   !race.is_unique() && test(race);
        }));
    }

    // Unlike ordinary(), this keeps uniques and races that are never drawn. The copies come in
    // table order, which the test of the guardians relies on.
    std::vector<monster_race> all(const race_test& test) const {
        std::vector<monster_race> found;
        std::ranges::copy_if(races, std::back_inserter(found), test);
        return found;
    }

    // The table stays at hand beside `races` because escorts are given as table indexes and record
    // 0 is not copied.
    std::unique_ptr<monster_race_records> table = std::make_unique<monster_race_records>();
    std::vector<monster_race> races;  ///< From index 1 on.
};

TEST_F(ShippedMonsters, RacesRiseByLevelWithoutGaps) {
    EXPECT_EQ((*table)[0].default_char, '@');
    EXPECT_TRUE((*table)[0].flags.none());
    EXPECT_EQ((*table)[0].rarity, 0);
    EXPECT_EQ(std::ranges::count_if(*table, &monster_race::is_defined), std::ssize(races) + 2)
        << "only the player and the ghost lie outside the packed races";

    int level = 0;
    for (const monster_race& race : races) {
        // Levels may repeat or rise by one or two, but never fall. Starting from 0, the first race
        // may be at most level 2.
        EXPECT_TRUE(race.level >= level && race.level <= level + 2) << race.name();
        level = race.level;
    }
    // Since the levels never fall, `level` now holds that of the last race, which is also the
    // highest.
    EXPECT_TRUE(level > throne_depth && level <= 127);
}

TEST_F(ShippedMonsters, EveryDepthHasItsCast) {
    EXPECT_GE(ordinary({0, 0}, any_race), 12);
    EXPECT_GE(all([](auto& race) { return race.level >= 1 && race.level <= 5; }).size(), 60u);
    EXPECT_GE(all(flagged(UNIQUE)).size(), 80u);

    for (int depth = 1; depth <= first_deep_depth; ++depth) {
        const bool is_circle = depth >= first_circle_depth && depth <= last_circle_depth;
        EXPECT_GE(ordinary({depth, depth}, any_race), is_circle ? 12 : 8) << "depth " << depth;
        // Any unique of the level is gathered first, but one that can't be drawn does not count as
        // a ruler. Outside the circles no ruler is demanded.
        const auto rulers = all([&](auto& race) { return race.level == depth && race.is_unique(); });
        EXPECT_TRUE(!is_circle || std::ranges::any_of(rulers, is_drawable)) << "no ruler at depth " << depth;
    }
}

TEST_F(ShippedMonsters, TwoGuardiansBarTheWayDown) {
    const auto guardians = all(flagged(ALWAYS_GUARD));
    // Fatal, because the lines below index both guardians. The shallower one comes first as the
    // races are sorted by level.
    ASSERT_EQ(guardians.size(), 2u);
    EXPECT_EQ(guardians[0].level, 60);
    EXPECT_EQ(guardians[1].level, throne_depth);
    EXPECT_TRUE(named("Lucifer")(guardians[1]) && guardians[1].has(DROP_CHOSEN));
    for (const monster_race& guardian : guardians) {
        EXPECT_TRUE(guardian.is_unique() && !guardian.has(REBORN)) << guardian.name();
        EXPECT_FALSE(drawn_as("DdJq")(guardian)) << guardian.name() << " could be won over";
    }
}

TEST_F(ShippedMonsters, NamesThatTheRulesLookForBelongToOneRace) {
    for (const char* name : {"Lucifer", "Vorthane", "Lasha, Mistress of Water", "Rahab, Dragon of the Waters",
                             "Vinea", "Leviathan, Admiral of the Devil's Navy", "Behemoth, the Cupbearer"}) {
        // The match is on part of the name, so a second race that merely contains one of these
        // names would fail too.
        const auto bearers = all(named(name));
        EXPECT_TRUE(bearers.size() == 1 && bearers[0].is_unique()) << name;
    }

    const auto fences = all(named("black market"));
    ASSERT_EQ(fences.size(), 1u);
    EXPECT_GT(std::ranges::count(fences[0].blows, blow_effect::EAT_ITEM, &monster_blow::effect), 0);

    const auto skull = std::ranges::find_if(races, named("Screaming skull of Vengeance"));
    // The left side is the skull's table index. If the skull is missing, the search returns the
    // end and the index becomes one more than the number of races, which can't be below the count
    // of drawable ones, so that fails too.
    EXPECT_LT(skull - races.begin() + 1, std::ssize(all(is_drawable))) << "the hex would not find its skull";
}

// A race that `applies` turns away passes the rule. `demand` completes the failure message after
// "should have".
struct rule {
    const char* demand;
    race_test applies;
    race_test holds;
};

// The pattern may match anywhere in the name unless it carries its own anchors. It is compiled
// once, when the test is made, and not again for each race.
race_test name_matches(const char* pattern) {
    return [expression = std::regex(pattern)](const monster_race& race) {
        return std::regex_search(race.name(), expression);
    };
}

TEST_F(ShippedMonsters, EveryRaceIsSound) {
    // Rules that need more than the race itself capture the fixture for the table and the counts.
    // The experience rule begins its product with 10LL so that it is formed in 64 bits and can be
    // compared with INT32_MAX without overflowing first.
    const rule rules[] = {
        {"a symbol of the legend and a visible colour", any_race,
         [](auto& r) { return !drawn_as("Nx&09` ")(r) && r.default_char && r.default_attr != colour::dark; }},
        {"speed 70 to 178", any_race, [](auto& r) { return r.speed >= 70 && r.speed <= 178; }},
        {"at most 10 blows a turn", any_race, [](auto& r) { return r.attack_rate <= 10; }},
        {"1 to 32000 hit points", any_race,
         [](auto& r) { return r.hit_dice * r.hit_sides >= 1 && r.hit_dice * r.hit_sides <= 32000; }},
        {"some vision, and sleep up to 2730", any_race, [](auto& r) { return r.vision && r.sleep <= 2730; }},
        {"experience that cannot overflow", any_race,
         [](auto& r) { return 10LL * r.level * r.experience <= INT32_MAX; }},
        {"a description", any_race, [](auto& r) { return r.text().size() >= 20; }},
        {"blows, or else NEVER_BLOW", any_race,
         [](auto& r) { return blows_of(r).empty() == r.has(NEVER_BLOW); }},
        {"no GUARDIAN", any_race, std::not_fn(flagged(GUARDIAN))},
        {"no article", any_race, std::not_fn(name_matches("^(The|A|An) "))},
        {"a name of at most 40 characters", any_race, [](auto& r) { return r.name().size() <= 40; }},
        {"a name with a regular plural", [](auto& r) { return !r.is_unique() && !named(" of ")(r); },
         std::not_fn(name_matches("([aeiou]y|house|man|sh|[^e]x)$"))},
        {"a chance to cast", [](auto& r) { return r.spells.any(); },
         [](auto& r) { return r.freq_spell >= r.attack_rate; }},
        {"ATTR_MULTI",
         [](auto& r) {
             return r.has_any({SHAPECHANGER, ATTR_ANY});
         },
         flagged(ATTR_MULTI)},
        {"ESCORT", [](auto& r) { return r.escort != 0 || r.has(ESCORTS); }, flagged(ESCORT)},
        {"escorts that can come", flagged(ESCORT),
         [&](auto& r) {
             // A named escort must be an index inside the packed races and not a unique. With
             // escort 0 the company is kin instead: another ordinary race with the same symbol
             // among the levels drawn at the leader's own level.
             if (r.escort != 0) return r.escort <= std::ssize(races) && !(*table)[r.escort].is_unique();
             const auto is_kin = [&](auto& kin) { return kin.default_char == r.default_char && kin != r; };
             return ordinary(drawn_levels(r.level), is_kin) > 0;
         }},
        {"a way over water",
         [](auto& r) { return r.has(DRAGON) || drawn_as("LVWDA")(r) || name_matches("reaver|skull of")(r); },
         [](auto& r) {
             return r.has_any({FLIGHT, AQUATIC});
         }},
        {"NONLIVING", drawn_as("Evg"), flagged(NONLIVING)},
        {"FALLEN_ANGEL", drawn_as("A"), flagged(FALLEN_ANGEL)},
        {"no UNIQUE, for goats are tamed without a save", drawn_as("q"), std::not_fn(flagged(UNIQUE))},
        {"a metal in its name", drawn_as("$"), name_matches("(Copper|Silver|Gold|Bronze|Adamantite) ")},
        {"no UNDEAD", flagged(HEAL_NETH), std::not_fn(flagged(UNDEAD))},
        {"no HURT_FIRE", flagged(HEAL_FIRE), std::not_fn(flagged(HURT_FIRE))},
        {"no HURT_COLD", flagged(HEAL_COLD), std::not_fn(flagged(HURT_COLD))},
        {"a number of drops",
         [](auto& r) {
             return r.has_any({ONLY_GOLD, ONLY_ITEM, DROP_GOOD});
         },
         [](auto& r) {
             return r.has_any({DROP_60, DROP_90, DROP_1D2, DROP_2D2, DROP_3D2, DROP_4D2});
         }},
        {"no ONLY_ITEM", flagged(ONLY_GOLD), std::not_fn(flagged(ONLY_ITEM))},
    };

    // Names and texts share one set, so a text that equals some race's name is reported as well.
    std::set<std::string> names_and_texts;
    for (const monster_race& race : races) {
        for (const auto& [demand, applies, holds] : rules) {
            EXPECT_TRUE(!applies(race) || holds(race)) << race.name() << " should have " << demand;
        }
        EXPECT_TRUE(names_and_texts.insert(race.name()).second) << race.name() << " comes twice";
        EXPECT_TRUE(names_and_texts.insert(race.text()).second) << race.name() << " borrows its text";
    }
}

TEST_F(ShippedMonsters, AllThatWorksIsUsedAndNothingElse) {
    // The set holds views into the name tables. Flags, spells, methods and effects all go in
    // together, so a name that two tables share counts as used for both.
    std::set<std::string_view> used;
    for (const monster_race& race : races) {
        for (race_flag flag : race.flags) used.insert(race_flag_names()[to_int(flag)]);
        // Spells are looked up in the same name table as the flags, which is why no separate list
        // of spell names is walked below.
        for (monster_spell spell : race.spells) used.insert(race_flag_names()[to_int(spell)]);
        for (const monster_blow& blow : blows_of(race)) {
            used.insert(blow_method_names()[to_int(blow.method)]);
            used.insert(blow_effect_names()[to_int(blow.effect)]);
        }
    }

    // These names are expected to be on no race. The pattern has to match the whole name, so
    // BRAIN_SMASH is not covered by BRAIN_[1-8].
    const std::regex idle(
        "XXX.*|BRAIN_[1-8]|BO_POIS|GUARDIAN|FORCE_EXTRA|DROP_USEFUL|CAN_SPEAK|INFERNO_OPEN");
    for (name_list names : {race_flag_names(), blow_method_names(), blow_effect_names()}) {
        for (std::string_view name : names) {
            if (name.empty()) continue;
            // Exactly one of the two must hold. A name that no race uses fails unless it is listed
            // as idle, and an idle name fails as soon as a race uses it.
            EXPECT_NE(used.contains(name), std::regex_match(name.begin(), name.end(), idle)) << name;
        }
    }
}

struct need {
    const char* name;
    race_test test;
};

TEST_F(ShippedMonsters, ThemesNestsAndPitsFindRacesInEveryCircle) {
    const need everywhere[] = {
        {"snake", drawn_as("J")},    {"minor demon", drawn_as("u")}, {"spider", drawn_as("S")},
        {"orc", drawn_as("o")},      {"devil", flagged(DEVIL)},      {"demon", flagged(DEMON)},
        {"undead", flagged(UNDEAD)}, {"dragon", flagged(DRAGON)},    {"animal", flagged(ANIMAL)},
        {"sinner", drawn_as("p")},
    };
    // Depth 5 stands for the whole first band, since its draw covers levels 1 to 5, and depth 27
    // draws level 27 alone.
    for (int depth = 5; depth <= first_deep_depth; ++depth) {
        for (const auto& [name, test] : everywhere) {
            EXPECT_GT(ordinary(drawn_levels(depth), test), 0) << "no " << name << " at depth " << depth;
        }
    }
}

TEST_F(ShippedMonsters, DeeperNestsAndPitsFindRacesFromTheirFirstDepth) {
    // The number is the first depth at which the room must find its races.
    const std::pair<int, need> rooms[] = {
        {20, {"troll", drawn_as("T")}},
        {25, {"treasure", drawn_as("!$?=|")}},
        {40, {"giant", drawn_as("P")}},
        {50, {"kennel", drawn_as("CZ")}},
        {55, {"chapel", named("riest")}},
        {55, {"cultist", named("Cult")}},
        {70, {"acid dragon", dragon_breathing(BR_ACID)}},
        {70, {"electric dragon", dragon_breathing(BR_ELEC)}},
        {70, {"fire dragon", dragon_breathing(BR_FIRE)}},
        {70, {"cold dragon", dragon_breathing(BR_COLD)}},
        {70, {"poison dragon", dragon_breathing(BR_POIS)}},
        {70, {"multi-hued dragon", dragon_breathing({BR_ACID, BR_ELEC, BR_FIRE, BR_COLD, BR_POIS})}},
        {80, {"major demon", drawn_as("U")}},
    };
    for (const auto& [first_depth, room] : rooms) {
        // Only rooms that start within the circles enter this loop. The troll room is checked at
        // 20 to 26, each time with races of exactly that level.
        for (int depth = first_depth; depth <= last_circle_depth; ++depth) {
            EXPECT_GT(ordinary({depth, depth}, room.test), 0) << "no " << room.name << " at depth " << depth;
        }
        // Below the circles the range starts at 27 and ends ten levels past the room's first depth
        // or past 27, whichever is deeper: 37 for trolls, 90 for major demons.
        const int highest = std::max(first_depth, first_deep_depth) + 10;
        EXPECT_GE(ordinary({first_deep_depth, highest}, room.test), 3) << "too few for " << room.name;
    }
}

TEST_F(ShippedMonsters, ThePlayersSummonsAreAnsweredAboveAndBelowTheCircles) {
    const need kinds[] = {
        {"ant", drawn_as("a")},
        {"hound", drawn_as("CZ")},
        {"hydra", drawn_as("M")},
        {"high undead", drawn_as("LVW")},
        {"mold", drawn_as("m")},
        {"bat", drawn_as("b")},
        {"flesh mound", drawn_as("Q")},
        {"vortex", drawn_as("v")},
        {"coins", drawn_as("$")},
        {"mimic", drawn_as("!?=|")},
        {"phantom", named("Phantom")},
        {"elemental", named("lemental")},
        {"fallen angel", drawn_as("A")},
        {"ghost", drawn_as("G")},
        {"goat", drawn_as("q")},
        {"natural animal", is_natural_animal},
        {"demon pack", [](auto& race) { return race.has(DEMON) && race.has(FRIENDS); }},
    };
    // One depth on each side of the circles is enough: a summons reaches levels 1 to 5 at depth 1
    // and 27 to 32 at depth 27.
    for (int depth : {1, first_deep_depth}) {
        for (const auto& [name, test] : kinds) {
            EXPECT_GT(ordinary(summoned_levels(depth), test), 0) << "no " << name << " at depth " << depth;
        }
    }
    EXPECT_GT(ordinary(summoned_levels(first_deep_depth), drawn_as("D")), 0);
    // The reaver gets a range of its own, up to level 55, as the summons at depth 27 ends at 32.
    EXPECT_GT(ordinary({first_deep_depth, 55}, named("Black reaver")), 0);
}

TEST_F(ShippedMonsters, EverySummonerHasSomethingToCall) {
    const std::map<monster_spell, race_test> called = {
        {S_ANT, drawn_as("a")},       {S_SPIDER, drawn_as("S")},   {S_HOUND, drawn_as("CZ")},
        {S_HYDRA, drawn_as("M")},     {S_DEVIL, flagged(DEVIL)},   {S_DEMON, flagged(DEMON)},
        {S_UNDEAD, flagged(UNDEAD)},  {S_DRAGON, flagged(DRAGON)}, {S_HI_UNDEAD, drawn_as("LVW")},
        {S_HI_DRAGON, drawn_as("D")}, {S_FALLEN, drawn_as("A")},   {S_REAVER, named("Black reaver")},
    };
    for (const monster_race& race : races) {
        const level_range levels = summoned_levels(race.level);
        for (const auto& [spell, test] : called) {
            EXPECT_TRUE(!race.has(spell) || ordinary(levels, test) > 0)
                << race.name() << " casts " << race_flag_names()[to_int(spell)] << " in vain";
        }
        // The view covers the single character inside `race`, which outlives the call. Unlike the
        // escort rule, this lets an ordinary race count as its own kin.
        EXPECT_TRUE(!race.has(S_KIN) || ordinary(levels, drawn_as({&race.default_char, 1})) > 0)
            << race.name() << " has no kin";
    }
}

TEST_F(ShippedMonsters, StrengthFollowsTheCurve) {
    for (const monster_race& race : all([](auto& race) { return race.level > 0; })) {
        // Both figures are ratios to the curve at the race's level. At level 20 the curve has 130
        // hit points, so an ordinary race may average 19.5 to 273 and a unique 325 to 780. Damage
        // has an upper limit only, so races without blows pass.
        const double bulk = mean_hit_points(race) / curve_at(race.level, &curve_point::hit_points);
        const double force = mean_damage_a_turn(race) / curve_at(race.level, &curve_point::damage_a_turn);
        EXPECT_LE(bulk, race.is_unique() ? 6 : 2.1) << race.name() << " has too many hit points";
        EXPECT_GE(bulk, race.is_unique() ? 2.5 : 0.15) << race.name() << " has too few hit points";
        EXPECT_LE(force, race.is_unique() ? 2.2 : 1.6) << race.name() << " hits too hard";
    }
}

TEST_F(ShippedMonsters, NothingKillsAPreparedCharacterAtOneStroke) {
    constexpr int free_action_depth = 30;
    for (const monster_race& race : races) {
        SCOPED_TRACE(race.name());
        // Level 0 races are measured against the first row of the curve, 10 hit points.
        const double frail = curve_at(race.level, &curve_point::frail_character);
        const bool may_paralyse = race.level >= free_action_depth;

        for (monster_spell spell : race.spells) {
            EXPECT_LT(worst_damage(race, spell), frail) << race_flag_names()[to_int(spell)];
            EXPECT_TRUE(may_paralyse || !is_one_of(spell, HOLD, BRAIN_SMASH));
        }
        for (const monster_blow& blow : blows_of(race)) {
            // The highest roll decides both the damage limit and the number of dice. At level 30
            // the frail character has 180 hit points, so a blow may reach 90, and as that is over
            // 45 it needs at least six dice; 26 to 45 needs four.
            const int worst = blow.damage().max();
            EXPECT_LE(worst, frail / 2);
            EXPECT_TRUE(may_paralyse || blow.effect != blow_effect::PARALYZE);
            // A blow near its maximum cuts or stuns, a heavy one fatally: many dice make that rare.
            EXPECT_GE(blow.damage_dice, worst > 45 ? 6 : worst > 25 ? 4 : 0);
        }
    }
}

TEST_F(ShippedMonsters, ExperienceKeepsPaceWithDepth) {
    constexpr double kills_a_depth = 25;
    constexpr int top_level = 50;
    // Character levels, lowest and highest, that the simulated descent must have reached once the
    // depth in the key is finished.
    const std::map<int, level_range> expected = {
        {3, {4, 7}}, {10, {12, 16}}, {26, {24, 26}}, {60, {38, 42}}, {80, {45, 48}}, {100, {49, 50}},
    };
    // The player is shared state outside the fixture, so it is set here before the first call to
    // experience_to_advance().
    player.exp_factor = 130;

    // Kills add up over all depths, because what a further kill pays depends on how many came
    // before. The name can serve as key since no two races share one.
    std::map<std::string, double> kills;
    double experience = 0;
    int level = 1;
    for (int depth = 1; depth <= throne_depth; ++depth) {
        const level_range levels = drawn_levels(depth);
        // Uniques are included here, unlike in ordinary(), and have their kills capped further
        // down.
        const auto met = all([&](auto& race) {
            return is_drawable(race) && race.level >= levels.low && race.level <= levels.high;
        });
        // A race is met as often as it is drawn, and killed as often as its packs are large.
        const auto weight = [depth](const monster_race& race) {
            return expected_group_size(race, depth) / race.rarity;
        };
        double total_weight = 0;
        // The sum must be complete before the next loop, which gives each race its share of the
        // kills.
        for (const monster_race& race : met) total_weight += weight(race);

        for (const monster_race& race : met) {
            double& killed = kills[race.name()];
            const double before = kills_worth(killed);
            // The kills of a depth are split by weight: of two races weighing 1 and 4, the first
            // gets 5 kills and the second 20.
            killed += kills_a_depth * weight(race) / total_weight;
            // A unique dies once at most, however many depths it is met on. The cap must come
            // before the pay below, so that a unique already killed adds nothing.
            if (race.is_unique()) killed = std::min(killed, 1.0);
            // Only the gain in worth is paid, as earlier kills were paid at their own depths. The
            // divisor is the character's level at this moment, and it may rise several times
            // before the next race is counted.
            experience += (kills_worth(killed) - before) * race.level * race.experience / level;
            while (level < top_level && experience >= experience_to_advance(level)) ++level;
        }

        if (const auto mark = expected.find(depth); mark != expected.end()) {
            EXPECT_TRUE(level >= mark->second.low && level <= mark->second.high)
                << "level " << level << " after depth " << depth;
        }
    }
}

}  // namespace
}  // namespace duskmoor

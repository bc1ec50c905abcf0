// What the rules take for granted about the shipped terrain, objects, egos, artefacts and vaults.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/paths.h"
#include "base/position.h"
#include "base/text_stream.h"
#include "data/definition_parser.h"
#include "data/object_subtypes.h"
#include "headless/staged_lib.h"

namespace duskmoor {
namespace {

using enum object_flag;
using type = object_type;
using numbers = std::vector<int>;

constexpr object_flags value_flags{STR,     INT,    WIS,   DEX,    CON,   CHA,
                                   STEALTH, SEARCH, INFRA, TUNNEL, SPEED, BLOWS};

numbers from_to(int first, int last, const numbers& holes = {}) {
    numbers all;
    for (int n = first; n <= last; ++n) {
        if (std::ranges::count(holes, n) == 0) all.push_back(n);
    }
    return all;
}

bool among(int n, const numbers& list) { return std::ranges::count(list, n) > 0; }

template <typename Table>
void load(const std::string& file, parse_result (*read)(const text_stream&, Table&), Table& table) {
    const text_stream text =
        stream_open(path_join(path_join(staged_lib_path(), "edit"), file), largest_definition_file);
    ASSERT_TRUE(text) << "cannot open " << file;
    const parse_result result = read(text, table);
    ASSERT_TRUE(result.ok()) << file << ", line " << result.line_number + 1 << ": "
                             << edit_error_name(result.error) << " in '" << result.line << "'";
}

/// The defined records of a table, each with its index.
template <typename Table>
auto entries_of(const Table& table) {
    std::vector<std::pair<int, std::remove_cvref_t<decltype(*table.begin())>>> entries;
    int index = 0;
    for (const auto& record : table) {
        if (record.is_defined()) entries.emplace_back(index, record);
        ++index;
    }
    return entries;
}

class ShippedThings : public testing::Test {
protected:
    void SetUp() override {
        load("f_info.txt", read_feature_text, feature_table);
        load("k_info.txt", read_kind_text, object_kind_table);
        load("e_info.txt", read_ego_text, ego_item_table);
        load("a_info.txt", read_artefact_text, artefact_table);
        load("v_info.txt", read_vault_text, vault_table);
    }
};

// Terrain

const feature& feature_number(int number) { return feature_table[static_cast<terrain>(number)]; }
glyph look_of(int number) { return feature_table[feature_number(number).mimic].default_glyph(); }

void expect_different_looks(const numbers& features) {
    for (int a : features) {
        for (int b : features) {
            EXPECT_TRUE(a >= b || look_of(a) != look_of(b))
                << "features " << a << " and " << b << " look alike";
        }
    }
}

TEST_F(ShippedThings, EveryTerrainWithARoleHasANameAndALook) {
    for (const numbers& run : {from_to(0, 7), from_to(16, 85), from_to(97, 99)}) {
        for (int number : run) {
            EXPECT_TRUE(feature_number(number).is_defined()) << "feature " << number;
            EXPECT_NE(look_of(number).symbol, '\0') << "feature " << number;
        }
    }
    EXPECT_EQ(feature_table[terrain::nothing].default_char, ' ');
    EXPECT_EQ(feature_table[terrain::floor].default_attr, colour::white);
    EXPECT_EQ(feature_table[terrain::granite].default_attr, colour::white);
    for (int shop : from_to(74, 85)) EXPECT_LE(feature_number(shop).name().size(), 22u) << "feature " << shop;

    expect_different_looks({0, 1, 4, 6, 7, 32, 48, 49, 50, 54, 66, 67, 68, 69});
    expect_different_looks(from_to(74, 85));
}

TEST_F(ShippedThings, HiddenTerrainDoesNotGiveItselfAway) {
    const std::pair<numbers, int> disguises[] = {
        {{2}, 1}, {from_to(33, 47), 32}, {{48, 57, 58, 59}, 56}, {{52}, 50}, {{53}, 51},
    };
    for (const auto& [hidden, disguise] : disguises) {
        for (int number : hidden) {
            EXPECT_EQ(look_of(number), look_of(disguise)) << "feature " << number;
            EXPECT_EQ(feature_number(number).name(), feature_number(disguise).name()) << "feature " << number;
        }
    }
    // The reduced map knows a wall by the secret door's own look.
    for (int wall : from_to(56, 63)) {
        EXPECT_EQ(look_of(wall), feature_table[terrain::secret_door].default_glyph()) << "feature " << wall;
    }
}

// Object kinds

struct subtypes {
    object_type tval;
    numbers svals;
};

const object_kind& kind_of(object_type tval, int sval) {
    return object_kind_table[first_kind_of(tval, sval)];
}
bool is_found(const object_kind& kind) { return kind.alloc_rarity[0] > 0; }

void for_each_kind(const std::vector<subtypes>& rows, const std::function<void(const object_kind&)>& check) {
    for (const auto& [tval, svals] : rows) {
        for (int sval : svals) {
            const object_kind& kind = kind_of(tval, sval);
            SCOPED_TRACE(testing::Message() << "kind " << to_int(tval) << ":" << sval << " " << kind.name());
            EXPECT_TRUE(kind.is_defined());
            if (kind.is_defined()) check(kind);
        }
    }
}

TEST_F(ShippedThings, WhatIsSoldOrHandedOutExistsAndIsSound) {
    std::vector<subtypes> wanted = {
        {type::spike, {0}},
        {type::flask, {0}},
        {type::shot, {1}},
        {type::arrow, {1}},
        {type::bolt, {1}},
        {type::bow, {2, 12, 13, 23}},
        {type::digger, {1, 4}},
        {type::hafted, {2, 3, 5, 6, 8, 10, 12, 13, 15}},
        {type::polearm, {2, 4, 5, 8, 10, 11, 20, 22}},
        {type::sword, {4, 5, 7, 8, 10, 11, 12, 15, 16, 17, 18, 20, 21, 25, 28, 30}},
        {type::boots, {2, 3}},
        {type::gloves, {1, 2}},
        {type::helm, {2, 3, 5}},
        {type::shield, {2, 3, 4}},
        {type::cloak, {1}},
        {type::soft_armour, {2, 4, 6, 7, 11}},
        {type::hard_armour, {3, 4, 6, 7, 8, 9}},
        {type::light, {0, 1, 7}},
        {type::amulet, from_to(3, 7)},
        {type::ring, {7, 8, 9, 10, 11, 16, 38}},
        {type::staff, from_to(4, 16, {7})},
        {type::staff, {23}},
        {type::wand, {4, 8, 9, 10, 14, 15, 24}},
        {type::scroll,
         {0, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 22, 24, 25, 26, 27, 28, 30, 32, 33, 34, 36, 37}},
        {type::potion, from_to(32, 47, {33, 38, 39})},
        {type::food, {32, 33, 35, 38, 39}},
    };
    for (object_type book : enum_values<object_type, 9>(type::miracles_book))
        wanted.push_back({book, from_to(0, 3)});

    for_each_kind(wanted, [](const object_kind& kind) {
        EXPECT_GT(kind.cost, 0);
        EXPECT_FALSE(kind.has(CURSED));
    });
}

TEST_F(ShippedThings, EverySubtypeWithARuleOfItsOwnCanBeFound) {
    for_each_kind(
        {
            {type::chest, {1, 2, 3, 5, 6, 7}},
            {type::bow, {24}},
            {type::helm, {7}},
            {type::shield, {6}},
            {type::cloak, {2}},
            {type::dragon_armour, {1, 2, 3, 4, 5, 6, 10, 12, 14, 16, 18, 20, 30}},
            {type::light, {7}},
            {type::amulet, {0, 1, 8, 13, 14, 15}},
            {type::ring, {0, 1, 2, 3, 17, 18, 19, 23, 24, 25, 26, 27, 28, 29, 30, 31, 48, 49}},
            {type::staff, from_to(0, 29)},
            {type::wand, from_to(0, 29)},
            {type::rod, from_to(0, 28, {12})},
            {type::scroll, from_to(0, 52, {6, 19, 23, 31, 40, 43})},
            {type::potion, from_to(0, 63, {3, 8, 10, 12, 14, 54})},
            {type::food, from_to(0, 19)},
            {type::food, {36, 37}},
        },
        [](const object_kind& kind) { EXPECT_TRUE(is_found(kind)); });

    // Their values are rolled, which is in vain without a flag that uses one.
    for_each_kind({{type::cloak, {2}},
                   {type::amulet, {0, 5, 6, 7, 8}},
                   {type::ring, {0, 2, 3, 23, 24, 25, 26, 27, 31, 49}}},
                  [](const object_kind& kind) {
                      EXPECT_TRUE(kind.flags.has_any(value_flags));
                      EXPECT_FALSE(kind.has(EASY_KNOW));
                  });
}

/// How many flavours the kind's type has to go round; 0 when the kind has no flavour.
int flavours_for(const object_kind& kind) {
    switch (kind.tval) {
        case type::amulet: return 19;
        case type::ring: return 56;
        case type::staff: return 32;
        case type::wand:
        case type::rod: return 39;
        case type::scroll: return 54;
        case type::potion: return 64;
        case type::food: return kind.sval < first_plain_food ? 20 : 0;
        default: return 0;
    }
}

void expect_fitting_name(const object_kind& kind) {
    const bool bare =
        (flavours_for(kind) > 0 && !kind.has(INSTA_ART)) || is_book(kind.tval) || kind.tval == type::gold;
    if (bare) {
        EXPECT_EQ(kind.name().find_first_of("&~#"), std::string::npos);
    } else {
        EXPECT_THAT(kind.name(), testing::MatchesRegex("& [^&~#]+~[^&~#]*"));
    }
}

void expect_fitting_numbers(const object_kind& kind) {
    EXPECT_TRUE(flavours_for(kind) == 0 || kind.sval < flavours_for(kind)) << "no flavour for the subtype";
    EXPECT_TRUE(kind.tval != type::rod || kind.pval == 0) << "a new rod would be charging";
    if (is_one_of(kind.tval, type::staff, type::wand, type::rod, type::chest)) {
        EXPECT_GT(kind.level, 0);
    }
    if (is_ammunition(kind.tval) || is_melee_weapon(kind.tval)) {
        EXPECT_TRUE(kind.damage_dice >= 1 && kind.damage_dice <= 9 && kind.damage_sides >= 1) << "bad dice";
    }
    if (is_one_of(kind.tval, type::wand, type::scroll, type::potion)) {
        EXPECT_TRUE((kind.flags - ignore_elements_flags).none()) << "would work from the pouch";
        EXPECT_THAT((numbers{kind.ac, kind.to_h, kind.to_d, kind.to_a}), testing::Each(0));
    }
    for (int rarity : kind.alloc_rarity) EXPECT_LE(rarity, 100);
}

TEST_F(ShippedThings, KindsAreWellFormed) {
    const auto kinds = entries_of(object_kind_table);
    EXPECT_GE(kinds.size(), 450u);
    for (const auto& [index, kind] : kinds) {
        SCOPED_TRACE(testing::Message() << "kind " << index << " " << kind.name());
        EXPECT_EQ(first_kind_of(kind.tval, kind.sval), index) << "shares its type and subtype";
        EXPECT_FALSE(index >= 445 && index <= 479) << "savefiles treat this range apart";
        EXPECT_NE(kind.default_char, '\0');
        EXPECT_EQ(is_found(kind), !kind.has(INSTA_ART) && kind.tval != type::gold);
        EXPECT_EQ(kind.has(ACTIVATE), kind.tval == type::dragon_armour ||
                                          (kind.tval == type::ring && among(kind.sval, {17, 18, 19})));
        expect_fitting_name(kind);
        expect_fitting_numbers(kind);
    }
}

TEST_F(ShippedThings, KindsKnownByIndexAreInPlace) {
    int last_cost = 0;
    for (int index : from_to(480, 497)) {
        const object_kind& coins = object_kind_table[index];
        EXPECT_EQ(coins.tval, type::gold) << "kind " << index;
        EXPECT_TRUE(coins.cost > last_cost && coins.cost <= 3639) << "kind " << index;
        last_cost = coins.cost;
    }
    const std::pair<int, std::string> metals[] = {
        {482, "copper"}, {485, "silver"}, {490, "gold"}, {496, "bronze"}, {497, "adamantite"}};
    for (const auto& [index, metal] : metals) EXPECT_EQ(object_kind_table[index].name(), metal);

    for (int supply : {79, 81, 200, 221, 249, 266, 419, 422}) {
        EXPECT_TRUE(is_found(object_kind_table[supply])) << "kind " << supply;
    }
}

TEST_F(ShippedThings, TheWeakestBeginnersCanBearTheirKit) {
    const auto weight = [](kind_key key) { return kind_of(key.tval, key.sval).wgt; };
    EXPECT_LE(weight(sword::dagger), 49);
    EXPECT_LE(weight(soft_armour::quilted_jack), 104);
    EXPECT_LT(weight(light_source::lantern) + 7 * weight(food::meal) + 4 * weight(scroll::word_of_recall) +
                  2 * weight({type::sorcery_book, 0}) + weight(sword::dagger),
              300);
}

// The recipes are drawn until they fit, so a potion whose every pair could be taken would hang the game.
TEST_F(ShippedThings, NoPotionCanBeLeftWithoutARecipe) {
    std::map<int, int> weights;
    for (const auto& [index, kind] : entries_of(object_kind_table)) {
        if (kind.tval != type::potion || kind.pval < 0) continue;
        weights[kind.sval] = kind.level + kind.pval + std::min(kind.cost, 199);
    }
    std::vector<std::set<std::pair<int, int>>> earlier_choices;
    for (const auto& [result, needed] : weights) {
        std::set<std::pair<int, int>> choices;
        for (const auto& [a, first] : weights) {
            for (const auto& [b, second] : weights) {
                const bool fits = first + second >= needed && std::max(first, second) <= needed + 50;
                if (fits && a < b && a != result && b != result) choices.insert({a, b});
            }
        }
        const auto rivals = std::ranges::count_if(earlier_choices, [&](const auto& others) {
            return std::ranges::any_of(others, [&](const auto& pair) { return choices.contains(pair); });
        });
        EXPECT_GT(std::ssize(choices), rivals) << "potion " << kind_of(type::potion, result).name();
        earlier_choices.push_back(choices);
    }
}

// Egos

TEST_F(ShippedThings, EveryEgoThatTheRulesPickIsFitForIt) {
    const numbers bad = {35, 36, 37, 38, 39, 44, 45, 46, 54, 55, 61, 62, 63, 102, 125, 126, 127, 158, 159};
    const numbers unused = {10, 12, 13, 14, 15,  22,  23,  52,  53,  60,  67,  71,  91,
                            92, 93, 94, 97, 101, 103, 106, 107, 110, 111, 116, 117, 118};
    for (int index : from_to(4, 160, unused)) {
        const ego_item& ego = ego_item_table[static_cast<ego_id>(index)];
        SCOPED_TRACE(testing::Message() << "ego " << index << " " << ego.name());
        EXPECT_TRUE(ego.is_defined());
        EXPECT_EQ(ego.cost == 0, among(index, bad));
        EXPECT_EQ(ego.has(CURSED), among(index, bad));
        EXPECT_EQ(ego.has(ACTIVATE), index == to_int(ego_id::crossroads));
        const bool value_is_rolled = among(index, {to_int(ego_id::schism), to_int(ego_id::landslide)});
        EXPECT_EQ(ego.flags.has_any(value_flags), ego.max_pval > 0 || value_is_rolled);
    }

    const std::pair<ego_id, object_flag> brands[] = {
        {ego_id::fire_brand, BRAND_FIRE},   {ego_id::cold_brand, BRAND_COLD},
        {ego_id::poison_brand, BRAND_POIS}, {ego_id::chaotic, CHAOTIC},
        {ego_id::vampiric, VAMPIRIC},       {ego_id::ammo_fire_brand, BRAND_FIRE},
    };
    for (const auto& [ego, flag] : brands)
        EXPECT_TRUE(ego_item_table[ego].has(flag)) << "ego " << to_int(ego);
}

// Artefacts

TEST_F(ShippedThings, EveryArtefactCanBeMade) {
    const auto artefacts = entries_of(artefact_table);
    EXPECT_GE(artefacts.size(), 128u);
    for (const auto& [index, relic] : artefacts) {
        SCOPED_TRACE(testing::Message() << "artefact " << index << " " << relic.name());
        const object_kind& kind = kind_of(relic.tval, relic.sval);
        const bool comes_from_nothing = index <= 15 || among(index, {46, 120});
        EXPECT_GT(kind.cost, 0) << "its kind is missing or worthless";
        EXPECT_EQ(is_found(kind), !comes_from_nothing);
        EXPECT_GE(relic.rarity, 1);
        EXPECT_TRUE((is_weapon(relic.tval) && relic.tval != type::digger) || is_armour(relic.tval) ||
                    is_jewellery(relic.tval) || (relic.tval == type::light && !among(relic.sval, {0, 1, 7})));
        EXPECT_EQ(relic.flags.has_any(value_flags), relic.pval != 0);
        if (relic.cost == 0 || relic.flags.has_any({HEAVY_CURSE, PERMA_CURSE})) {
            EXPECT_TRUE(relic.has(CURSED));
        }
    }
}

TEST_F(ShippedThings, ArtefactsSuitTheRulesThatNameThem) {
    const numbers activated = {1,  2,  3,  4,   5,   6,   8,   9,   10,  11,  13,  14,  18,  22, 25, 26, 27,
                               28, 29, 30, 31,  32,  33,  34,  41,  42,  44,  45,  47,  49,  50, 51, 52, 56,
                               57, 58, 59, 60,  62,  63,  65,  66,  67,  68,  69,  70,  71,  82, 83, 87, 94,
                               95, 98, 99, 102, 106, 107, 108, 113, 115, 117, 122, 123, 124, 128};
    for (artefact_id id : all_artefact_ids) {
        const artefact& relic = artefact_table[id];
        EXPECT_TRUE(relic.is_defined() || to_int(id) > 128) << "artefact " << to_int(id);
        EXPECT_EQ(relic.has(ACTIVATE), among(to_int(id), activated)) << "artefact " << to_int(id);
    }

    // Their messages say what they are.
    const std::pair<object_type, numbers> sorts[] = {
        {type::light, {1, 2, 3}},
        {type::amulet, {5, 6}},
        {type::ring, {8, 9, 10, 11, 13, 14}},
        {type::helm, {42}},
        {type::crown, {45, 46}},
        {type::cloak, {47, 49, 51, 52}},
        {type::gloves, {56, 57, 58, 59, 60, 62}},
        {type::boots, {63, 65, 66}},
        {type::sword, {67, 68, 69, 70, 71, 83, 87, 95}},
        {type::polearm, {94, 98, 99, 102, 113, 115, 117}},
        {type::hafted, {106, 107, 108, 120, 122, 123, 124}},
        {type::bow, {128}},
    };
    for (const auto& [tval, indices] : sorts) {
        for (int index : indices) {
            EXPECT_EQ(artefact_table[static_cast<artefact_id>(index)].tval, tval) << "artefact " << index;
        }
    }
    EXPECT_EQ(artefact_table[artefact_id::lucifers_crown].sval, to_int(crown::lucifers));
    EXPECT_EQ(artefact_table[artefact_id::lucifers_sceptre].sval, to_int(hafted::lucifers_sceptre));
    EXPECT_TRUE(artefact_table[artefact_id::ninth_bolgia].has(VORPAL));
    EXPECT_FALSE(artefact_table[artefact_id::ares].has(CURSED));
}

// Vaults

constexpr std::string_view pattern_symbols = "pabcdPB";

bool is_any_of(char symbol, std::string_view symbols) {
    return symbols.find(symbol) != std::string_view::npos;
}
bool is_walkable(char symbol) { return !is_any_of(symbol, " %#X") && !is_any_of(symbol, pattern_symbols); }

/// A vault as the player meets it: all around it lies untouched rock.
class vault_plan {
public:
    explicit vault_plan(const vault& plan) : plan_(plan), area_{0, 0, plan.height - 1, plan.width - 1} {}

    char at(position grid) const { return area_.contains(grid) ? plan_.symbol_at(grid.y, grid.x) : ' '; }
    grids_in grids() const { return grids_in(area_); }

    bool touches(position grid, const std::function<bool(char)>& test) const {
        return std::ranges::any_of(neighbours(grid), [&](position next) { return test(at(next)); });
    }

    bool touches(position grid, char symbol) const {
        return touches(grid, [symbol](char other) { return other == symbol; });
    }

    /// The first grid that shows `symbol`.
    position find(char symbol) const {
        const int offset = static_cast<int>(plan_.text().find(symbol));
        return {offset / plan_.width, offset % plan_.width};
    }

    /// Every grid that can be got to from `start` by steps that `may_step` allows.
    std::vector<position> reachable(position start,
                                    const std::function<bool(position, position)>& may_step) const {
        std::vector<position> reached{start};
        std::set<std::pair<int, int>> seen{{start.y, start.x}};
        for (std::size_t i = 0; i < reached.size(); ++i) {
            const position from = reached[i];
            for (position to : neighbours(from)) {
                if (may_step(from, to) && seen.insert({to.y, to.x}).second) reached.push_back(to);
            }
        }
        return reached;
    }

    template <typename Test>
    std::size_t count(Test test) const {
        std::size_t total = 0;
        for (position grid : grids()) total += test(grid) ? 1 : 0;
        return total;
    }

private:
    const vault& plan_;
    rectangle area_;
};

void expect_open_to_tunnels(const vault_plan& plan) {
    const auto in_lane = [&](position grid) {
        return !is_any_of(plan.at(grid), " %") && plan.touches(grid, '%');
    };
    for (position grid : plan.grids()) {
        const char symbol = plan.at(grid);
        const bool wrapped = is_any_of(symbol, " %") || !plan.touches(grid, ' ');
        const bool thin = symbol != '%' || plan.touches(grid, '.');
        const bool clear = !in_lane(grid) || symbol == '.';
        EXPECT_TRUE(wrapped && thin && clear)
            << "outer wall or lane broken at row " << grid.y << ", column " << grid.x;
    }
    const position start = plan.find('.');
    EXPECT_EQ(plan.reachable(start, [&](position, position to) { return in_lane(to); }).size(),
              plan.count(in_lane))
        << "the lane is cut";

    const auto is_floor = [&](position grid) { return is_walkable(plan.at(grid)); };
    EXPECT_EQ(plan.reachable(start, [&](position, position to) { return is_floor(to); }).size(),
              plan.count(is_floor))
        << "some floor is sealed off";
}

bool pattern_allows(char from, char to) {
    if (!is_any_of(to, pattern_symbols)) return false;
    if (!is_any_of(from, "abcd") || !is_any_of(to, "abcd")) return true;
    return to == from || to == (from == 'd' ? 'a' : from + 1);
}

void expect_walkable_pattern(const vault_plan& plan) {
    EXPECT_TRUE(plan.touches(plan.find('p'), is_walkable)) << "no way on to the Pattern";
    EXPECT_TRUE(plan.touches(plan.find('B'), is_walkable)) << "no way off the Pattern";
    const auto may_step = [&](position from, position to) {
        return pattern_allows(plan.at(from), plan.at(to));
    };
    const auto on_pattern = [&](position grid) { return is_any_of(plan.at(grid), pattern_symbols); };
    EXPECT_EQ(plan.reachable(plan.find('p'), may_step).size(), plan.count(on_pattern))
        << "the Pattern is broken";
    EXPECT_TRUE(plan.touches(plan.find('P'), 'B'));
}

TEST_F(ShippedThings, EveryVaultFitsItsLevelAndCanBeEntered) {
    int lesser = 0;
    int greater = 0;
    int patterns = 0;
    for (const auto& [index, entry] : entries_of(vault_table)) {
        SCOPED_TRACE(testing::Message() << "vault " << index << " " << entry.name());
        ASSERT_TRUE(is_one_of(entry.type, vault_type::lesser, vault_type::greater));
        ASSERT_EQ(std::ssize(entry.text()), entry.height * entry.width) << "ragged";

        const bool is_greater = entry.type == vault_type::greater;
        ++(is_greater ? greater : lesser);
        EXPECT_LE(entry.height, is_greater ? 44 : 22);
        EXPECT_LE(entry.width, is_greater ? 66 : 33);

        const vault_plan plan(entry);
        for (std::string_view contents : {"*98A,", "&@98,"}) {
            EXPECT_LE(plan.count([&](position grid) { return is_any_of(plan.at(grid), contents); }),
                      is_greater ? 80u : 20u)
                << "too many of " << contents;
        }
        expect_open_to_tunnels(plan);
        if (entry.text().find_first_of(pattern_symbols) != std::string::npos) {
            ++patterns;
            expect_walkable_pattern(plan);
        }
    }
    EXPECT_GE(lesser, 30);
    EXPECT_GE(greater, 12);
    EXPECT_GE(patterns, 2);
}

}  // namespace
}  // namespace duskmoor

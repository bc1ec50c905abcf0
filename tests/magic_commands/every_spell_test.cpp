// Every spell and mind power, through its command, at the level at which it comes and at the last.

#include <algorithm>
#include <functional>

#include "base/input/command_request.h"
#include "base/message_log.h"
#include "base/text/strings.h"
#include "magic_commands/mind_power_table.h"
#include "magic_commands/mind_powers.h"
#include "magic_commands/study.h"
#include "objects/creation.h"
#include "objects/object_list.h"
#include "player/class_spells.h"
#include "player/hunger.h"
#include "player/pending_work.h"
#include "player/tables/spells.h"
#include "support/caster_fixture.h"
#include "world/game_state.h"
#include "world/geometry.h"

namespace duskmoor {
namespace {

const std::vector<std::string> stage = {
    "###############################", "#.............................#", "#.............................#",
    "#.............................#", "#.....+.......................#", "#.............................#",
    "#...#.@.......................#", "#....^........................#", "#.............................#",
    "#.............................#", "#.....................#########", "#.....................#b.c.*..#",
    "###############################",
};
constexpr position start{6, 6}, beside{6, 7}, door{4, 6}, wall{6, 4}, trap{7, 5}, far_off{9, 6};
constexpr position closet{11, 29}, closet_wall{10, 29}, vein{11, 27};
constexpr int first_hit_points = 500;

/// What should be seen after a spell, and what it takes to see it.
struct outcome {
    std::function<bool()> happened;
    std::string keys = "6";
    std::string victim_lines = "";  ///< What the race of the monster beside the player needs.
    std::function<void()> prepare = [] {};
    int first_level = 1;
};

monster_handle victim;
std::vector<monster_handle> first_monsters;

object& weapon() { return inventory[slot::weapon]; }
object& robe() { return inventory[slot::body]; }
object& fifth_item() { return inventory[pack_slot(books_per_realm)]; }

bool any_monster(const std::function<bool(const monster&)>& test) {
    for (const monster& creature : live_monsters()) {
        if (test(creature)) return true;
    }
    return false;
}

outcome affects(std::string lines, bool (*test)(const monster&)) {
    return {[test] { return victim && test(*victim); }, "6", std::move(lines)};
}
outcome hurts(std::string lines = "") {
    return {[] { return !victim || victim->hp < victim->max_hp; }, "6", std::move(lines)};
}
outcome charms(std::string lines = "") { return affects(std::move(lines), monster_sides_with_player); }
outcome banishes(std::string lines = "") {
    return affects(std::move(lines), [](const monster& it) { return it.at() != beside; });
}
/// Some effects on the mind are too weak for any monster until the caster is past level 10.
outcome when_seasoned(outcome expected) {
    expected.first_level = 12;
    return expected;
}
outcome shows(int monster_number) {
    return {[=] { return first_monsters[monster_number]->visible; }};
}
outcome heals(int least, int most) {
    return {[=] { return player.hp >= first_hit_points + least && player.hp <= first_hit_points + most; }};
}
outcome grants(std::vector<timed> effects) {
    return {[=] { return std::ranges::all_of(effects, [](timed effect) { return player.is(effect); }); }};
}
outcome cures(timed ailment) {
    return {.happened = [=] { return !player.is(ailment); }, .prepare = [=] { player.timed[ailment] = 50; }};
}
outcome builds(terrain what, position at) {
    return {[=] { return feature_at(at) == what; }};
}
outcome brands(ego_id ego) {
    return {[=] { return weapon().is(ego); }};
}
outcome uncurses(object_flags curse) {
    return {.happened = [] { return !robe().is_cursed(); },
            .prepare =
                [=] {
                    robe().ident.set(ident_flag::cursed);
                    robe().extra_flags = curse;
                }};
}
outcome summons(race_flags kind = {}) {
    return {[=] {
        return any_monster([=](const monster& it) {
            return monster_sides_with_player(it) && (kind.none() || race_of(it).has_any(kind));
        });
    }};
}
outcome says(std::string text) {
    const auto was_said = [=] {
        for (int age = 0; !message_log_text(age).starts_with("The stage is set."); ++age) {
            if (str_contains(message_log_text(age), text)) return true;
        }
        return false;
    };
    return {was_said};
}

int walls_on_level() {
    int walls = 0;
    for (const position at : grids_in({1, 1, 9, 20})) walls += is_rock(feature_at(at));
    return walls;
}

using enum timed;
using enum race_flag;

const outcome sleeps = when_seasoned(affects("", [](const monster& it) { return it.sleep > 0; }));
const outcome slows = affects("", [](const monster& it) { return it.speed < normal_speed; });
const outcome confuses = affects("", [](const monster& it) { return it.confusion > 0; });
const outcome scares = affects("", [](const monster& it) { return it.fear > 0; });
const outcome dominates = when_seasoned(
    affects("", [](const monster& it) { return it.fear > 0 || monster_sides_with_player(it); }));
const outcome removes{[] { return !victim; }, "a"};
const outcome polymorphs{.happened = [] { return !victim && monster_at(beside) != nullptr; },
                         .prepare = [] { current_depth = 1; }};
const outcome sees_monsters = shows(0);
const outcome finds_traps{[] { return is_known_trap(feature_at(trap)); }};
const outcome breaks_trap{[] { return feature_at(trap) == terrain::floor; }, "1"};
const outcome finds_objects{[] { return objects_at(closet).first()->seen; }};
const outcome finds_treasure{[] { return cell_at(vein).has(grid_flag::remembered); }};
const outcome maps{[] { return cell_at(closet_wall).has(grid_flag::remembered); }};
const outcome reveals{[] { return cell_at(closet).has(grid_flag::glowing); }};
const outcome lights{[] { return cell_at(beside).has(grid_flag::glowing); }};
const outcome feeds{[] { return player.food == food_satisfied; }};
const outcome blinks{
    [] { return player_position() != start && grid_distance(start, player_position()) <= 10; }};
const outcome teleports{[] { return player_position() != start; }};
const outcome jumps{[] { return player_position() == start + position{-3, 3}; }, "999 "};
const outcome leaves{[] { return leaving_level; }};
const outcome recalls{[] { return player.recall_countdown > 0; }};
const outcome melts_wall{[] { return feature_at(wall) == terrain::floor; }, "4"};
const outcome fetches{[] { return !objects_at(start).empty(); }, "2"};
const outcome upheaves{[] { return walls_on_level() > 2; }};
const outcome identifies{[] { return fifth_item().has(ident_flag::identified); }, "e"};
const outcome knows_fully{[] { return fifth_item().has(ident_flag::fully_known); }, "e"};
const outcome recharges{[] { return fifth_item().pval > 0; }, "e"};
const outcome corrupts{[] { return player.corruptions.any(); }};
const outcome wards = builds(terrain::glyph_of_warding, start);
const outcome wards_around = builds(terrain::glyph_of_warding, step(start, direction::north));
const outcome sets_rune = builds(terrain::explosive_rune, start);
const outcome resists_all = grants({resist_acid, resist_elec, resist_fire, resist_cold, resist_poison});
const outcome restores_stats{.happened = [] { return player.stat_cur[stat_id::charisma] == 12; },
                             .prepare = [] { player.stat_cur[stat_id::charisma] = 5; }};
const outcome restores_life{.happened = [] { return player.exp == player.max_exp; },
                            .prepare = [] { ++player.max_exp; }};

bool attributes_were_shown = false;
const outcome shows_attributes{[] { return attributes_were_shown; }, ""};

// clang-format off
const enum_array<realm_id, std::vector<outcome>, realm_count + 1> outcomes{{{
    {   // The mind powers.
        says("You sense"), hurts(), {teleports.happened, "999 "}, teleports, dominates, hurts(),
        grants({shielded}),
        {[] { return weapon().ident.has_any({ident_flag::sensed, ident_flag::identified}); }, "/a"},
        hurts(), grants({hastened}), hurts(), hurts(),
    }, {  // Miracles.
        sees_monsters, heals(2, 20), grants({blessed}), cures(terrified), lights, finds_traps, heals(4, 40), feeds,
        uncurses({}), cures(poisoned), heals(8, 80), grants({seeing_invisible}), hurts("F:EVIL"),
        grants({protected_from_evil}), heals(300, 300), wards,
        hurts("F:DEMON"), uncurses(object_flag::HEAVY_CURSE), hurts("F:UNDEAD"), charms(), hurts("F:EVIL"),
        banishes("F:EVIL"), heals(1000, 1000), wards_around,
        grants({heroic}), grants({blessed}), {[] { return weapon().extra_flags.has(object_flag::BLESSED); }, "/a"},
        restores_stats, heals(2000, 2000), knows_fully, grants({raging, hastened}), grants({invulnerable}),
    }, {  // Sorcery.
        sees_monsters, blinks, finds_traps, lights, confuses, teleports, sleeps, recharges,
        maps, identifies, slows, sleeps, banishes(), grants({hastened}), shows(1), knows_fully,
        finds_objects, finds_objects, charms(), jumps, grants({psychic}), shows_attributes, leaves, recalls,
        sleeps, fetches, sets_rune, reveals, {[] { return weapon().to_h > 0 && weapon().to_d > 0; }, "/a"},
        {[] { return robe().to_a > 0; }, "/g"}, {[] { return player.gold > 0; }, "ey"}, grants({invulnerable}),
    }, {  // Nature.
        sees_monsters, heals(2, 16), finds_traps, feeds, lights, charms("F:ANIMAL"),
        grants({resist_cold, resist_fire, resist_elec}), cures(poisoned),
        melts_wall, hurts(), maps, hurts(), hurts("F:HURT_LITE"), slows, summons(ANIMAL), heals(1000, 1000),
        builds(terrain::closed_door, step(start, direction::north)), {[] { return is_stairs(feature_at(start)); }},
        grants({shielded}), resists_all, charms("F:ANIMAL"), knows_fully,
        builds(terrain::granite, step(start, direction::north)),
        {[] { return robe().extra_flags.has(object_flag::IGNORE_ACID); }, "/g"},
        upheaves, hurts(), hurts(), hurts(), hurts(), reveals, brands(ego_id::fire_brand), upheaves,
    }, {  // Chaos.
        hurts(), breaks_trap, lights, {[] { return player.confusing_touch; }}, hurts(), hurts(), hurts(), teleports,
        hurts(), hurts(), hurts(), hurts(), hurts(), banishes(), upheaves, hurts(),
        polymorphs, hurts(), recharges, melts_wall, leaves,
        {[] { return !player.is(race_id::florentian); }}, brands(ego_id::chaotic), summons(DEMON),
        hurts(), hurts(), hurts(), hurts(), hurts(), hurts(), hurts(), hurts(),
    }, {  // Death.
        sees_monsters, hurts(), sees_monsters, hurts(), sleeps, grants({resist_poison}), scares, charms("F:UNDEAD"),
        hurts(), hurts(), scares, heals(24, 300), brands(ego_id::poison_brand), hurts("F:GOOD"), removes,
        restores_life,
        grants({raging}), hurts(), hurts(), grants({raging, hastened}), heals(300, 300), brands(ego_id::vampiric),
        hurts(), removes,
        hurts(), summons(UNDEAD), knows_fully, hurts(), banishes(), hurts(), removes, grants({incorporeal}),
    }, {  // Tarot.
        blinks, hurts(), says("It's"), {[] { return player.max_depth == 7; }, "7\r"}, teleports, jumps,
        grants({psychic}), banishes(),
        fetches, grants({resist_cold, resist_fire, resist_elec}), summons(DEMON), charms("G:p:w"), summons(),
        leaves, recalls, banishes(),
        summons(), heals(150, 150), grants({blessed, heroic}), charms(), brands(ego_id::elemental_violence),
        {[] { return player.has(corruption::hypnotic_gaze); }}, hurts(), summons(DEVIL),
        finds_objects, knows_fully, blinks, hurts(), summons(), summons(DEMON), summons(), hurts("F:DEVIL"),
    }, {  // Charms.
        hurts(), {[] { return is_stuck_door(feature_at(door)); }, "8"}, shows(1), sees_monsters, blinks, lights,
        breaks_trap, heals(2, 16),
        finds_traps, {[] { return inventory[slot::light].pval == 3500; }}, finds_treasure, finds_objects,
        finds_objects, cures(poisoned), grants({resist_cold}), grants({resist_fire}),
        grants({resist_elec}), grants({resist_acid}), heals(4, 32), teleports, melts_wall, hurts("F:HURT_LITE"),
        feeds, grants({seeing_invisible}),
        recharges, leaves, identifies, banishes(), hurts(), shows(1), recalls, grants({psychic}),
    }, {  // Somatic.
        heals(2, 20), blinks, cures(terrified), maps, finds_traps, grants({psychic}), heals(4, 40), feeds,
        grants({resist_fire, resist_elec, resist_acid}), cures(poisoned), heals(8, 80), grants({seeing_invisible}),
        teleports, grants({hastened}), heals(300, 300), resists_all,
        scares, finds_objects, grants({shielded}), jumps, corrupts, shows_attributes, leaves, recalls,
        grants({heroic}), grants({incorporeal}), knows_fully, restores_stats, heals(2000, 2000), charms(),
        restores_life, grants({invulnerable}),
    }, {  // Demonic.
        grants({heroic}), sees_monsters, hurts(), hurts(), teleports, hurts(), sets_rune, hurts("F:HURT_LITE"),
        grants({raging, blessed}), heals(500, 500), {.happened = [] { return player.hp == first_hit_points - 100; },
                                                     .prepare = [] { player.mana -= 100; }},
        wards, grants({protected_from_evil}), summons({DEMON, DEVIL}), summons(),
        {[] { return player.stat_cur[stat_id::constitution] == 11 && player.hp > first_hit_points; }},
        upheaves, summons(), finds_objects, grants({blessed, heroic, anti_magical}), charms("G:q:w"), hurts(),
        hurts("F:DEMON"), reveals,
        hurts(), grants({resist_cold, resist_fire}), wards_around, upheaves, {[] { return player.mana == 400; }},
        charms(), builds(terrain::water, far_off), hurts(),
    },
}}};
// clang-format on

class EverySpell : public Spellcaster {
protected:
    EverySpell() {
        use_shipped_data();
        define_race('b', "wight", "F:EVIL | UNDEAD");
        define_race('c', "whisper", "F:INVISIBLE");
        terminal.next_key = [this] {
            attributes_were_shown |= str_contains(screen_text(), "Your Attributes");
            return key::escape;
        };
    }

    void set_stage(class_id calling, realm_id realm, int level, const outcome& expected) {
        current_depth = 40;
        leaving_level = player_is_dead = attributes_were_shown = false;
        stored_direction = direction::none;
        become(calling, level, realm);
        draw_level(stage);
        first_monsters = {monster_handle(monster_at('b')), monster_handle(monster_at('c'))};
        define_race('a', "victim", "I:110:1:300d10:20:0:0\n" + expected.victim_lines);
        victim = monster_handle(place_monster('a', beside));

        object treasure = make_object(sword::dagger);
        treasure.to_h = treasure.to_d = 5;
        put_on_floor(treasure, closet);
        put_on_floor(make_object(spike::plain), far_off);
        put_in_pack(make_object(wand::magic_missile));
        equip(make_object(hafted::quarterstaff), slot::weapon);
        equip(make_object(soft_armour::robe), slot::body);
        equip(make_object(light_source::torch), slot::light).pval = 1000;
        request(UPDATE_LIGHT_RADIUS);
        run_pending_work();
        darken_level();

        player.hp = first_hit_points;
        player.mana = player.max_mana = 500;
        player.max_depth = current_depth;
        expected.prepare();
        message_log_add("The stage is set.");
    }

    /// Magic fails and monsters resist, so each has a number of tries.
    void expect_outcome(class_id calling, realm_id realm, int level, const outcome& expected,
                        const std::function<void()>& use) {
        for (int attempt = 0; attempt < 100; ++attempt) {
            set_stage(calling, realm, std::max(level, expected.first_level), expected);
            ASSERT_FALSE(expected.happened()) << "before the spell";
            use();
            if (action_cost > 0 && !says("You failed").happened() && expected.happened()) return;
        }
        FAIL() << "never happened at level " << level << "; last said: " << last_message();
    }
};

class EveryRealm : public EverySpell, public testing::WithParamInterface<realm_id> {};

TEST_P(EveryRealm, EachSpellDoesWhatItShould) {
    const realm_id realm = GetParam();
    ASSERT_EQ(outcomes[realm].size(), spells_per_realm);
    for (int index = 0; index < spells_per_realm; ++index) {
        SCOPED_TRACE(spell_info(realm, index).name);
        const outcome& expected = outcomes[realm][index];
        player.player_class = class_id::mage;
        for (const int level : {fill_spell_info(realm, index).level, player_level_limit})
            expect_outcome(class_id::mage, realm, level, expected, [&] { cast(index, expected.keys); });
    }
}

INSTANTIATE_TEST_SUITE_P(Spells, EveryRealm, testing::ValuesIn(all_realms),
                         [](const auto& realm) { return std::string(realm_name(realm.param)); });

TEST_F(EverySpell, EachMindPowerDoesWhatItShould) {
    ASSERT_EQ(outcomes[realm_id::none].size(), mind_power_table().size());
    char letter = 'a';
    for (const mind_power& power : mind_power_table()) {
        SCOPED_TRACE(power.name);
        const outcome& expected = outcomes[realm_id::none][letter - 'a'];
        for (const int level : {power.demands.level, player_level_limit}) {
            expect_outcome(class_id::mindcrafter, realm_id::none, level, expected, [&] {
                concentrate();
                action_cost = 0;
                type(letter + expected.keys);
                use_mind_power_command();
                terminal.forget_keys();
            });
        }
        ++letter;
    }
}

TEST_F(EverySpell, TheWildestSpellsSurviveWhateverTheyDraw) {
    constexpr std::pair<realm_id, int> wonder{realm_id::chaos, 8}, polymorph{realm_id::chaos, 21},
        spirits{realm_id::death, 17}, deck{realm_id::tarot, 2};
    for (const auto& [realm, index] : {wonder, polymorph, spirits, deck}) {
        for (int attempt = 0; attempt < 100; ++attempt) {
            set_stage(class_id::mage, realm, 45, removes);
            cast(index, "6a");
            ASSERT_GT(action_cost, 0);
            ASSERT_TRUE(fully_inside_level(player_position()));
            ASSERT_EQ(monster_at(player_position()), nullptr);
        }
    }
}

TEST_F(Spellcaster, EveryDescriptionIsShownWholeInThreeRows) {
    for (const realm_id realm : all_realms) {
        become(class_id::mage, 1, realm);
        for (int index = 0; index < spells_per_realm; ++index) {
            std::string shown;
            terminal.next_key = [&] {
                for (int row = 11; row <= 13; ++row) {
                    if (screen_row(row).size() > 13)
                        shown += (row > 11 ? " " : "") + screen_row(row).substr(13);
                }
                return key::escape;
            };
            type(std::string{list_letter(index % spells_per_book)});
            browse_book_command(pack_slot(index / spells_per_book));
            ASSERT_FALSE(shown.empty());
            EXPECT_EQ(shown, spell_description(realm, index));
        }
    }
}

}  // namespace
}  // namespace duskmoor

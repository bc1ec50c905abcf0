/*
 * Sends whole projections across small drawn levels and checks where they go, whom they reach and
 * how much strength is left there. Most tests draw a map with lettered monsters, cast at a grid or
 * in a direction, and read each letter's lost hit points, while the shape test only traces and
 * spreads a projection without striking anything. Further tests cover reflection, terrain, piles
 * of objects, effects on monsters in view and the glyphs of a flight. Damage adds up over the
 * casts within a test, so later expectations include the earlier hits.
 */
#include "magic/projection/projection.h"

#include "base/options.h"
#include "magic/projection/aimed.h"
#include "magic/projection/area.h"
#include "magic/projection/glyphs.h"
#include "magic/projection/nearby.h"
#include "objects/creation.h"
#include "objects/object_list.h"
#include "support/dungeon_fixture.h"
#include "world/map_display.h"
#include "world/tracking.h"

namespace duskmoor {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Projection : public Dungeon {
protected:
    // Measured from the maximum, so it counts everything lost since the level was drawn, provided
    // the monster began at full health.
    int damage_to(char letter) const { return monster_at(letter).max_hp - monster_at(letter).hp; }

    // Runs the two planning steps in the order they depend on: the path is traced first, and the
    // area then spreads from it.
    static projection_area area_of(position start, position target, int radius) {
        const projection cast{.target = target, .radius = radius};
        return spread_projection(cast, trace_projection(cast, start));
    }
};

TEST_F(Projection, BoltStopsAtTheFirstMonsterAndABeamAtTheWall) {
    draw_level({"#########",  //
                "#@.a.b#c#",  //
                "#########"});
    // The bolt spends itself on `a`, so `b` behind it stays unhurt, and the monster hit becomes
    // the one whose health is tracked.
    EXPECT_TRUE(aim_bolt(effect_type::fire, direction::east, 10));
    EXPECT_THAT((std::array{damage_to('a'), damage_to('b'), damage_to('c')}), ElementsAre(10, 0, 0));
    EXPECT_EQ(health_tracked_monster, index_of(monster_at('a')));

    const std::string map_before = screen_row(2);
    aim_beam(effect_type::fire, direction::east, 20);
    // `a` now has 10 from the bolt plus 20 from the beam. The beam passes on to `b` at full
    // strength, and the wall shields `c`.
    EXPECT_THAT((std::array{damage_to('a'), damage_to('b'), damage_to('c')}), ElementsAre(30, 20, 0));
    // Whatever was drawn during the flight has to be wiped again.
    EXPECT_EQ(screen_row(2), map_before);
    EXPECT_EQ(player.hp, 100);
}

TEST_F(Projection, BallWeakensRingByRingAndBurstsBeforeAWall) {
    draw_level({"#########",  //
                "#.....c.#",  //
                "#.....b.#",  //
                "#@..d.a#e",  //
                "#########"});
    // The target is the wall itself, so the ball bursts one grid earlier, on `a`. Damage is
    // divided by the distance plus one and rounded to the nearest: `b` at distance 1 takes 50,
    // while `c` and `d` at distance 2 take 34.
    cast_projection({.target = {3, 7}, .type = effect_type::mana, .damage = 100, .radius = 2});
    EXPECT_THAT((std::array{damage_to('a'), damage_to('b'), damage_to('c'), damage_to('d')}),
                ElementsAre(100, 50, 34, 34));
}

TEST_F(Projection, BreathWidensAndWeakensAwayFromTheBreather) {
    draw_level({"##########",  //
                "#.e....f.#",  //
                "#....c...#",  //
                "#ab..@d..#",  //
                "#........#",  //
                "##########"});
    // Strength falls with the distance from the breather, not from the target. `b` at distance 1
    // takes 60 / 2 = 30, the player and `c` at 4 take 60 / 5 = 12, and `d` behind the player at 5
    // takes 10. `e` and `f` lie outside the cone.
    cast_projection({.source = projection_source::monster_in(index_of(monster_at('a'))),
                     .target = player_position(),
                     .type = effect_type::mana,
                     .damage = 60,
                     .radius = cone_of_width(2)});
    EXPECT_EQ(player.hp, 100 - 12);
    EXPECT_THAT((std::array{damage_to('a'), damage_to('b'), damage_to('c'), damage_to('d'), damage_to('e'),
                            damage_to('f')}),
                ElementsAre(0, 30, 12, 10, 0, 0));
}

TEST_F(Projection, AreasHaveTheirShapes) {
    // The hall is large enough that no wall cuts into the areas, even the ball that reaches 10
    // grids from its centre.
    draw_hall(60, 60);
    EXPECT_EQ(area_of({20, 20}, {20, 30}, cone_of_width(2)).grids.size(), 35U);
    EXPECT_EQ(area_of({20, 20}, {23, 23}, cone_of_width(2)).grids.size(), 16U);
    EXPECT_EQ(area_of({20, 20}, {30, 30}, cone_of_width(2)).grids.size(), 2U);
    EXPECT_EQ(area_of({20, 20}, {20, 30}, 10).grids.size(), 309U);
    // 18 columns is the farthest reach along a row. One column more and the burst covers no grid
    // at all, whatever its radius.
    EXPECT_EQ(area_of({20, 20}, {20, 38}, 0).grids.size(), 1U);
    EXPECT_EQ(area_of({20, 20}, {20, 39}, 3).grids.size(), 0U);
}

TEST_F(Projection, SourceDecidesWhoIsSpared) {
    define_race('a', "imp");
    draw_level({"#####",  //
                "#a@.#",  //
                "#####"});
    const auto blast = [&](projection_source source, int damage) {
        cast_projection({.source = source,
                         .target = player_position(),
                         .type = effect_type::mana,
                         .damage = damage,
                         .radius = 1});
    };
    // With `a` as the source the monster is spared, although it stands within the radius.
    blast(projection_source::monster_in(index_of(monster_at('a'))), 10);
    EXPECT_EQ(damage_to('a'), 0);
    EXPECT_EQ(player.hp, 90);

    blast(projection_source::no_caster(), 20);
    // Without a caster nobody is spared: the player in the centre takes the full 20, and `a` one
    // grid away takes half.
    EXPECT_EQ(damage_to('a'), 10);
    EXPECT_EQ(player.hp, 70);

    // The player needs enough hit points to outlive the next blast, which shows that a single hit
    // costs at most 1600 even when 2000 are dealt.
    player.hp = player.max_hp = 5000;
    blast(projection_source::no_caster(), 2000);
    EXPECT_FALSE(is_alive('a'));
    EXPECT_EQ(player.hp, 5000 - 1600);
}

TEST_F(Projection, OnlyFrostBouncesOffAMirror) {
    define_race('a', "mirror", "F:REFLECTING");
    draw_level({"#######",  //
                "#@...a#",  //
                "#######"});
    for (int i = 0; i < 30; ++i) aim_bolt(effect_type::fire, direction::east, 1);
    EXPECT_EQ(damage_to('a'), 30);
    for (int i = 0; i < 50; ++i) aim_bolt(effect_type::cold, direction::east, 1);
    // Adds to the 30 points from the fire. Reflection is a matter of chance, so the test only asks
    // that fewer than 15 of the 50 frost bolts get through.
    EXPECT_LT(damage_to('a'), 30 + 15);
    EXPECT_TRUE(race_of(monster_at('a')).lore_flags.has(race_flag::REFLECTING));
}

TEST_F(Projection, ReflectingPlayerSendsBackBoltsButNotBalls) {
    draw_level({"#######",  //
                "#a...@#",  //
                "#######"});
    player.abilities = object_flag::REFLECT;
    const auto loss_from_30_casts = [&](int radius) {
        player.hp = 100;
        for (int i = 0; i < 30; ++i) {
            cast_projection({.source = projection_source::monster_in(index_of(monster_at('a'))),
                             .target = player_position(),
                             .type = effect_type::disenchantment,
                             .damage = 1,
                             .radius = radius});
        }
        return 100 - player.hp;
    };
    // The balls come first, so that `a` can be shown unhurt before any bolt is sent back at it.
    // The player's hit points are refilled for each batch.
    EXPECT_EQ(loss_from_30_casts(1), 30);
    EXPECT_EQ(damage_to('a'), 0);
    EXPECT_LT(loss_from_30_casts(0), 10);
    EXPECT_GT(damage_to('a'), 0);
}

// Each case overwrites the same grid beside the player. Several rows pin down what must not
// change, such as a vault wall under stone_to_mud or an open door under glyph_building.
TEST_F(Projection, TerrainGivesWay) {
    struct example {
        effect_type type;
        terrain before;
        terrain after;
    };
    const example examples[] = {
        {effect_type::stone_to_mud, terrain::granite, terrain::floor},
        {effect_type::stone_to_mud, terrain::vault_wall, terrain::vault_wall},
        {effect_type::stone_to_mud, terrain::tree, terrain::tree},
        {effect_type::crumbling_storm, terrain::magma, terrain::rubble},
        {effect_type::disintegration, terrain::quartz, terrain::floor},
        {effect_type::door_trap_destruction, terrain::stuck_door, terrain::floor},
        {effect_type::door_trap_destruction, terrain::secret_door, terrain::secret_door},
        {effect_type::unlocking, terrain::secret_door, terrain::closed_door},
        {effect_type::unlocking, terrain::pit, terrain::floor},
        {effect_type::door_jamming, terrain::closed_door, terrain{41}},
        {effect_type::door_jamming, terrain{39}, terrain{47}},
        {effect_type::wall_building, terrain::floor, terrain::granite},
        {effect_type::glyph_building, terrain::open_door, terrain::open_door},
    };
    const position at = step(player_position(), direction::east);
    for (const auto& [type, before, after] : examples) {
        cell_at(at).feature = before;
        cast_projection({.target = at, .type = type});
        EXPECT_EQ(feature_at(at), after) << to_int(type) << " on " << to_int(before);
    }
}

TEST_F(Projection, BreakingPotionMayDestroyTheRestOfItsPile) {
    define_kind(potion::restore_mana, "Mana");
    define_kind(potion::water, "Water");
    define_kind(sword::dagger, "& Dagger~");
    const position at = player_position() + position{0, 5};
    // put_on_floor() returns the object lying on the floor, so the mark set here applies to the
    // one in the pile and not to a copy.
    put_on_floor(make_object(sword::dagger), at).artefact_name = 1;
    put_on_floor(make_object(sword::dagger), at);
    put_on_floor(make_object(potion::water), at);
    put_on_floor(make_object(potion::restore_mana), at);

    // Cold breaks the potions but does not harm a dagger by itself. The ordinary dagger is lost to
    // the bursting potion of mana, and only the artefact withstands that as well.
    cast_projection({.target = at, .type = effect_type::cold});
    EXPECT_EQ(object_count, 1);
    ASSERT_EQ(objects_at(at).size(), 1);
    EXPECT_TRUE(objects_at(at).first()->is_artefact());
}

TEST_F(Projection, EffectsInViewSpareTheHidden) {
    define_race('a', "imp", "F:EVIL");
    define_race('c', "lurker", "F:EVIL");
    draw_level({"#########",  //
                "#@.b.a#c#",  //
                "#########"});
    // `b` is in view but not evil, and `c` is evil but behind the wall. `a` takes the full 30,
    // since this effect does not weaken with distance.
    EXPECT_TRUE(dispel_evil_in_view(30));
    EXPECT_THAT((std::array{damage_to('a'), damage_to('b'), damage_to('c')}), ElementsAre(30, 0, 0));
    EXPECT_THAT(messages(), Contains("The imp shudders."));
}

TEST_F(Projection, GlyphsFollowTheFlight) {
    options.use_colour = false;
    EXPECT_EQ(projection_path_glyph(effect_type::fire, {5, 5}, {4, 6}), (glyph{colour::white, '/'}));
    graphics_mode_in_use = 1;
    // Tiles keep their own attributes even with colour switched off. 0x87 is 135, the down and
    // right diagonal in the set that starts at 132.
    EXPECT_EQ(projection_path_glyph(effect_type::cold, {5, 5}, {6, 6}), (glyph{colour{143}, '\x87'}));
    EXPECT_EQ(projection_area_glyph(effect_type::death), (glyph{colour{145}, '\x08'}));
}

}  // namespace
}  // namespace duskmoor

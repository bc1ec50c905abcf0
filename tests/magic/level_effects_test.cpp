/*
 * Runs magic that moves creatures, reshapes terrain, lights, detects or destroys, and checks that
 * the level stays consistent. Levels are drawn as halls or as pictures, and spot() finds a grid
 * again by the symbol it was drawn with, even after its occupant has moved. The broad tests run
 * many effects and call expect_sound_level() after each one. The narrower tests compare exact
 * grids, counts and messages.
 */
#include "base/options.h"
#include "magic/effects/curses.h"
#include "magic/effects/deluge.h"
#include "magic/effects/detection.h"
#include "magic/effects/lighting.h"
#include "magic/effects/monster_effects.h"
#include "magic/effects/terrain_creation.h"
#include "magic/effects/upheaval.h"
#include "magic/projection/aimed.h"
#include "magic/projection/nearby.h"
#include "magic/teleport.h"
#include "monsters/creation.h"
#include "monsters/race_choice.h"
#include "objects/creation.h"
#include "objects/object_list.h"
#include "support/dungeon_fixture.h"
#include "world/game_state.h"
#include "world/geometry.h"
#include "world/quests.h"

namespace duskmoor {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Ge;
using testing::Le;

class LevelEffects : public Dungeon {
protected:
    // Checks what every effect must preserve: a permanent outer wall, monsters and grids that
    // agree on who stands where, objects that are each held in one place, and a player inside the
    // level who shares a grid with no monster.
    static void expect_sound_level() {
        for (const position at : grids_in(level_bounds())) {
            if (!fully_inside_level(at)) {
                ASSERT_TRUE(is_permanent_wall(feature_at(at)));
            }
        }
        for (monster& creature : live_monsters()) EXPECT_EQ(monster_at(creature.at()), &creature);
        int objects_in_piles = 0;
        for (const position at : grids_in(level_bounds())) objects_in_piles += objects_at(at).size();
        for (monster& creature : live_monsters())
            objects_in_piles += objects_carried_by(index_of(creature)).size();
        // Floor piles and monsters' loads together must account for every object. One lost from
        // its pile or listed twice makes the sums differ.
        EXPECT_EQ(objects_in_piles, object_count);
        EXPECT_TRUE(fully_inside_level(player_position()));
        EXPECT_EQ(monster_at(player_position()), nullptr);
    }
};

TEST_F(LevelEffects, TeleportLandsInItsRangeAndOutsideVaults) {
    draw_hall(41, 41);
    const position centre = player_position();
    // Marks columns 0 to 19 as vault, so from the centre at column 20 only the right-hand part is
    // left to land in.
    for (const position at : grids_in({0, 0, 40, 19})) cell_at(at).set(grid_flag::vault);
    for (int i = 0; i < 30; ++i) {
        // Goes back to the centre each time, since the distance is measured from there. A jump of
        // 10 must cover at least half of that.
        move_player_to(centre);
        teleport_player_by_distance(10);
        EXPECT_THAT(grid_distance(centre, player_position()), AllOf(Ge(5), Le(10)));
        EXPECT_GE(player_position().x, 20);
    }
    teleport_player_near_grid({0, 0});
    // The wall in the corner cannot be stood on, so the nearest open grid is taken. It carries the
    // vault mark, which this kind of teleport does not mind.
    EXPECT_EQ(player_position(), (position{1, 1}));
}

TEST_F(LevelEffects, TeleportWithoutRoomLeavesEveryoneInPlace) {
    draw_level({"#####",  //
                "#@a##",  //
                "#####"});
    // No other grid is free, so the search has to give up and leave both where they are, for a
    // range of zero as well.
    for (const int distance : {0, 10}) {
        teleport_player_by_distance(distance);
        teleport_monster_by_distance(monster_at('a'), distance);
    }
    teleport_player_near_grid({0, 4});
    EXPECT_EQ(player_position(), spot('@'));
    EXPECT_EQ(monster_at('a').at(), spot('a'));

    swap_places_with_monster(direction::east);
    // spot() still gives the drawn places, so each of the two is now found where the other began.
    EXPECT_EQ(player_position(), spot('a'));
    EXPECT_EQ(monster_at('a').at(), spot('@'));
    expect_sound_level();
}

TEST_F(LevelEffects, NoMagicLeadsPastAGuardian) {
    // The quest at level 30 is not yet fulfilled, so neither stairs nor teleport may lead below
    // it.
    quest_table[quest_count++] = {.level = 30, .race = 1, .to_kill = 1};
    for (int i = 0; i < 10; ++i) {
        current_depth = 30;
        // Clears away the stairs of the round before, so that each round has to make new ones.
        cell_at(player_position()).feature = terrain::floor;
        create_stairs_here();
        EXPECT_EQ(feature_at(player_position()), terrain::up_stairs);
        teleport_to_adjacent_level();
        EXPECT_EQ(current_depth, 29);
    }
}

TEST_F(LevelEffects, EveryAreaEffectWorksInTheCorners) {
    use_shipped_data();
    // Lambdas without captures convert to plain function pointers, so they can stand in one array
    // with the named effects.
    void (*const effects[])() = {
        call_deluge,
        tunnel_or_quake,
        summon_random_horde,
        chain_of_curse_effects,
        [] { shake_cave_at(player_position(), 20); },
        [] { wreck_area_at(player_position(), 70); },
        [] { light_surroundings(10, 10); },
        [] { darken_surroundings(10, 10); },
        [] { aim_ball(effect_type::disintegration, direction::none, 10, 10); },
        [] { raise_walls_around_player(); },
        [] { sense_everything(); },
    };
    // The top left and bottom right corners of the hall. Large radii such as 20 and 70 reach far
    // past the edge of the level from there.
    for (const position corner : {position{1, 1}, position{20, 28}}) {
        for (const auto effect : effects) {
            draw_hall(22, 30);
            // The outer wall is marked as room too, so effects that spread through a room have to
            // stop at the edge by themselves.
            for (const position at : grids_in(level_bounds())) cell_at(at).set(grid_flag::room);
            move_player_to(corner);
            // One monster stands next to each corner, so the player has a neighbour in both
            // rounds.
            for (const position at : {position{2, 2}, position{19, 28}}) place_monster('a', at);
            effect();
            expect_sound_level();
        }
    }
}

TEST_F(LevelEffects, EveryEffectLeavesACrowdSound) {
    use_shipped_data();
    current_depth = 40;
    // Runs by number up to the count, so an effect type that is added later is tried without a
    // change here.
    for (int number = 0; number < effect_type_count; ++number) {
        SCOPED_TRACE(number);
        draw_hall(11, 11);
        for (const position at : neighbours(player_position())) {
            // Allies and enemies are mixed on all sides, with potions beneath them, so the
            // projection strikes monsters and objects together.
            create_monster_at(at, choose_race_for_level(current_depth), {.ally = one_in(3)});
            for (const potion contents : {potion::detonation, potion::death, potion::restore_mana})
                put_on_floor(make_object(contents), at);
        }
        const monster_handle caster(place_monster('a', {3, 3}));
        for (const projection_source source :
             {projection_source::monster_in(index_of(*caster)), projection_source::the_player(),
              projection_source::no_caster()}) {
            player.update_flags = {};
            // Restored for each cast, so that the damage of earlier ones does not add up and kill
            // the player.
            player.hp = player.max_hp = 30000;
            cast_projection({.source = source,
                             .target = player_position(),
                             .type = static_cast<effect_type>(number),
                             .damage = 150,
                             .radius = 3});
            expect_sound_level();
        }
    }
}

TEST_F(LevelEffects, QuakeLetsThePlayerEscapeUpwards) {
    int escapes = 0;
    for (int i = 0; i < 100; ++i) {
        draw_level({"#####",  //
                    "#|1|#",  //
                    "#|@|#",  //
                    "#####"});
        // Each round starts with full health, so the hundred quakes cannot kill the player between
        // them.
        player.hp = player.max_hp = 1000;
        shake_cave_at(spot('1'), 1);
        // The comparison adds 1 when the player ends on the grid above and 0 otherwise.
        escapes += player_position() == spot('1');
        EXPECT_TRUE(grid_is_open(player_position()));
    }
    // The escape depends on chance, so the count is held to a range: it must happen, but not in
    // most rounds.
    EXPECT_THAT(escapes, AllOf(Ge(5), Le(30)));
    EXPECT_THAT(messages(), testing::Not(Contains("You are severely crushed!")));
}

TEST_F(LevelEffects, DelugeDrownsTheWeakButSavesEveryArtefact) {
    options.testing_stack = false;
    define_kind(sword::dagger, "& Dagger~");
    define_race('b', "eel", "F:AQUATIC");
    draw_level({"#########",  //
                "#@123ab>#",  //
                "#########"});
    current_depth = 5;
    // Any number other than 0 marks the dagger as an artefact.
    put_on_floor(make_object(sword::dagger), spot('1')).artefact_name = 1;
    put_on_floor(make_object(sword::dagger), spot('2')).artefact_name = 1;
    put_on_floor(make_object(sword::dagger), spot('3'));
    call_deluge();
    // The three item grids and that of the ordinary monster are now water. The aquatic eel and the
    // stairs are left as they were.
    EXPECT_EQ(level_picture()[1], "#@~~~~b>#");
    // Both artefacts were carried to the player's feet, while the plain dagger is gone.
    EXPECT_EQ(objects_at(player_position()).size(), 2);
    EXPECT_EQ(object_count, 2);
}

TEST_F(LevelEffects, LightFillsOneRoomOnly) {
    draw_level({"#########",  //
                "#@.1#2..#",  //
                "#########"});
    darken_level();
    // Every grid is marked as room, the walls and the second chamber too, so only the dividing
    // wall can stop the light.
    for (const position at : grids_in(level_bounds())) cell_at(at).set(grid_flag::room);
    brighten_room_at(player_position());
    // The dividing wall itself is lit, but nothing behind it.
    EXPECT_TRUE(cell_at({1, 4}).has(grid_flag::glowing));
    EXPECT_FALSE(cell_at(spot('2')).has(grid_flag::glowing));
    darken_room_at(player_position());
    EXPECT_FALSE(cell_at(spot('1')).has(grid_flag::glowing));
}

TEST_F(LevelEffects, DetectionShowsWhatItIsFor) {
    define_race('a', "imp", "F:EVIL");
    draw_level({"##########",  //
                "#@#a.b^>.#",  //
                "##########"});
    darken_level();
    // The picture holds no door, so the search must report that it found nothing.
    EXPECT_FALSE(sense_doors());
    EXPECT_TRUE(sense_evil_monsters());
    EXPECT_TRUE(monster_at('a').visible);
    EXPECT_FALSE(monster_at('b').visible);
    // Being sensed as evil also teaches the player that fact about the race.
    EXPECT_TRUE(race_of(monster_at('a')).lore_flags.has(race_flag::EVIL));

    EXPECT_TRUE(sense_traps());
    EXPECT_EQ(last_message(), "You sense the presence of traps!");
    EXPECT_TRUE(is_known_trap(feature_at(spot('^'))));
    EXPECT_TRUE(cell_at(spot('^')).has(grid_flag::remembered));
    // Finding the trap must not reveal the stairs beside it.
    EXPECT_FALSE(cell_at(spot('>')).has(grid_flag::remembered));
}

TEST_F(LevelEffects, GenocideSparesUniquesAndOtherSymbols) {
    // The unique is drawn as u in the picture but shows the symbol a, so it matches the choice and
    // is spared only for being unique.
    define_race('u', "Grik", "G:a:w \n F:UNIQUE");
    draw_level({"########",  //
                "#@a#aub#",  //
                "########"});
    type("a");
    EXPECT_TRUE(purge_monster_symbol(genocide_strain::hurts));
    // Both ordinary monsters with the symbol a are gone; the unique and b remain.
    EXPECT_EQ(live_monster_count, 2);
    EXPECT_TRUE(is_alive('u') && is_alive('b'));
    // The strain takes 2 to 8 of 100 hit points, which is 1 to 4 for each of the two monsters
    // removed.
    EXPECT_THAT(player.hp, AllOf(Ge(92), Le(98)));
}

}  // namespace
}  // namespace duskmoor

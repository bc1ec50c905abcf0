#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "headless/definitions.h"
#include "monsters/monster_list.h"
#include "objects/inventory.h"
#include "objects/object.h"
#include "player/player.h"
#include "support/terminal_fixture.h"
#include "world/grid.h"

namespace duskmoor {

/// A level drawn in the test, at depth 1, with a fixed seed and only the races and kinds that the test
/// defines. The player is a Florentian warrior of level 1 with every stat at 12, 100 hit points and no gear.
/// Until a level is drawn, the player stands in the middle of an empty hall of 22 by 66 grids.
class Dungeon : public Terminal {
protected:
    Dungeon();

    /// Replaces the level, lit all over and as seen from the player's grid. Its outermost grids become
    /// the permanent border, whatever is drawn there.
    ///
    ///     .  floor         #  granite       %  magma         *  magma with treasure    :  rubble
    ///     +  closed door   '  open door     =  secret door   ^  hidden trap            ;  glyph of warding
    ///     <  up stairs     >  down stairs   ~  water         &  tree                   |  permanent wall
    ///
    /// On floor stand `@`, the player, and the letters: awake, hostile monsters of the race that
    /// `define_race` gave the letter, or else of a plain one named "beast". Digits only mark a `spot`.
    void draw_level(const std::vector<std::string>& rows);

    /// Replaces the level with a lit, empty hall that has the player in its middle.
    void draw_hall(int height, int width);

    /// Puts out the level's lights, and makes the player forget the map.
    void darken_level();

    /// Brings panel, view, light, monster visibility and map up to date, after the test changed something.
    static void look_around();

    /// Puts the player on a grid and looks around.
    static void move_player_to(position at);

    /// Where a symbol was first drawn.
    position spot(char symbol) const;

    /// The level as `draw_level` would take it, with `?` for a feature that has no symbol.
    static std::vector<std::string> level_picture();

    /// Defines the race of a letter: level 1, normal speed, 100 hit points, no armour, no blows, never
    /// asleep. `lines` of the race file add to that or replace it: "B:HIT:HURT:1d4 \n F:EVIL | UNIQUE".
    static monster_race& define_race(char letter, std::string_view name, std::string_view lines = "");

    /// Puts a monster of a letter's race on a grid, with the most hit points that its race can have.
    monster& place_monster(char letter, position at);

    /// The first, or a later, monster placed for a letter, wherever it has gone. It must be alive.
    monster& monster_at(char letter, int number = 0) const;
    static monster* monster_at(position at) { return duskmoor::monster_at(at); }
    bool is_alive(char letter, int number = 0) const;

    /// Defines an object kind of level 1 that weighs a pound, costs 10 and is known to the player.
    /// `lines` of the object file add to that or replace it: "P:0:2d5:0:0:0 \n F:SLAY_EVIL".
    static kind_index define_kind(kind_key key, std::string_view name, std::string_view lines = "");

    /// These put a copy of an object somewhere and return it; `make_object` makes one of a defined kind.
    static object& put_on_floor(const object& item, position at);
    static object& put_in_pack(const object& item);
    static object& equip(const object& item, slot place);

    /// Starts the game's random sequence afresh.
    static void reseed(std::uint32_t seed);

    /// Replaces the test's races and kinds with all the shipped definitions, as a new game has them.
    static void use_shipped_data();

private:
    void clear_level(int height, int width);
    void draw_grid(position at, char symbol);

    std::map<char, position> spots_;
    std::map<char, std::vector<monster_handle>> monsters_;
};

}  // namespace duskmoor

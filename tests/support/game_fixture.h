#pragma once

#include "headless/creation_keys.h"
#include "headless/game_driver.h"
#include "headless/temporary_lib.h"
#include "monsters/monster_list.h"
#include "objects/creation.h"
#include "objects/inventory.h"
#include "support/terminal_fixture.h"
#include "world/game_state.h"
#include "world/grid.h"

namespace duskmoor {

/// The real game on the shipped data, with a fixed seed, in a lib tree of its own. Between presses
/// the game stands still, and the test may read and change its state. Each "-more-" is dismissed
/// by itself, unless `terminal.dismisses_more` is cleared. A game that hangs aborts the test.
class Game : public Terminal {
protected:
    /// Begins a new game, and stops at the first question of character creation.
    void begin_creation();

    /// Makes a character by keys (see `point_buy_keys` for its stats) and stops at its first command,
    /// in a town cleared of monsters. A realm that is left open is the first that the class may take.
    void start_as(race_id race, class_id vocation, realm_id realm1 = realm_id::none,
                  realm_id realm2 = realm_id::none);
    void start_as(const character_plan& plan);
    void start_as_warrior() { start_as(race_id::florentian, class_id::warrior); }

    /// Abandons the game, or follows one that has quit, and opens its savefile as a new process would.
    void reopen_savefile();

    /// Presses keys, and stops wherever the game wants another. Fails if it quits before the last one.
    void press(std::string_view keys);

    /// `press` for whole commands: fails unless the game then waits for the next command.
    void play(std::string_view keys);

    /// `press` for the answer to a question: fails unless the screen shows `prompt`.
    void answer(std::string_view prompt, std::string_view keys);

    /// Spends so many turns standing still.
    void pass_turns(int count);

    /// Lets the game take in what the test has changed, in no game time. The routines below do so themselves.
    void settle();

    /// Whether some message of the log, or the screen, holds a text.
    static bool was_told(std::string_view text);
    bool shows(std::string_view text) const;

    /// Puts items into the pack and returns their letter, which holds until the pack changes again.
    /// Made from a kind they are identified, and a wand or staff has ten charges each.
    char give(kind_key kind, int number = 1);
    char give(const object& item);

    /// The letter of a kind in the pack.
    static char letter_of(kind_key kind);

    /// Wears or wields an item, in place of whatever was in its slot.
    object& equip(const object& item);

    /// Raises the character to a level, in full health, with no patron's reward or corruption.
    void set_level(int level);

    /// Teaches every spell of the character's realms that its level allows, and gives it their books.
    /// That may be more than it could learn; it forgets the excess when its level or stats change.
    void learn_all_spells();

    /// Leaves for a newly generated level.
    void go_to_depth(int depth);

    /// Puts the player in the middle of a lit and empty room of 11 by 21 grids, in solid rock.
    /// From the town, that is at depth 1.
    void enter_empty_room();

    /// Places one monster of a shipped race, awake and hostile, at an offset from the player.
    monster& place_monster(std::string_view race_name, position offset = {0, 1});

    /// Places a "dummy": level 1, 1000 hit points, no armour, no blows, and rooted to the spot. `lines` of
    /// the race file add to that or replace it, for all dummies: "B:HIT:HURT:1d4 \n F:EVIL".
    monster& place_dummy(position offset = {0, 1}, std::string_view lines = "");

    /// Lets other users reach the lib and all that is shipped in it, as the players of one install do. The
    /// folders that they share are left to the test.
    void open_lib_to_other_players() const;

    /// The seed of the next game that is started.
    std::uint32_t seed = 1;

    temporary_lib lib;
    game_driver game{terminal};

private:
    monster& place_race(race_index race, position offset);

    race_index dummy_race_ = 0;
};

}  // namespace duskmoor

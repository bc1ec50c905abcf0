#include "game/game_reset.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <functional>
#include <string>

#include "base/inscriptions.h"
#include "base/program_state.h"
#include "commands/screens/editors.h"
#include "headless/memory_terminal.h"
#include "monsters/monster.h"
#include "monsters/monster_list.h"
#include "objects/creation.h"
#include "player/creation/birth_rolls.h"
#include "player/panel.h"
#include "player/player.h"

namespace duskmoor {
namespace {

/// The line of the palette editor that names the colour it is at, after the keys given.
std::string palette_editor_line(std::string_view keys) {
    constexpr int colour_row = 10;

    memory_terminal screen;
    std::string line;
    screen.on_wait = [&] {
        if (screen.row(colour_row).find("Color = ") != std::string::npos) line = screen.row(colour_row);
    };
    screen.type("3");
    screen.type(keys);
    screen.type("\033\033");
    colour_editor_command();
    return line;
}

/// The serial of a monster of the first race, made as far as the list of monsters is concerned.
std::uint32_t serial_of_a_new_monster() {
    monster& creature = monster_list[allocate_monster_slot()];
    creature.race = 1;
    ++race_of(creature).alive;
    return creature.serial;
}

/// What a test or a game may leave behind, and how a program that has just started has it.
struct leftover {
    std::string_view what;
    std::function<void()> leave;
    std::function<bool()> is_as_at_start;
};

TEST(GameReset, PutsBackWhatThePreviousGameLeft) {
    const leftover leftovers[] = {
        {"front end's name", [] { system_name = "other"; }, [] { return system_name == "win"; }},
        {"panel",
         [] {
             panel_row_min = 11;
             panel_col_min = 33;
             panel_index_from_bounds();
         },
         [] {
             return panel_area() == rectangle{0, 0, 21, 65} && panel_row == 0 && panel_col == 0;
         }},
        {"inscriptions", [] { inscription_intern("a name of my own"); },
         [] { return inscription_text(11) == "on sale" && inscription_text(12).empty(); }},
        {"previous roll",
         [] {
             player.gold = 777;
             save_previous_roll();
         },
         [] {
             swap_previous_roll();
             return player.gold == 0;
         }},
        {"monster serials", [] { serial_of_a_new_monster(); }, [] { return serial_of_a_new_monster() == 1; }},
        {"kind filter", [] { kind_filter_hook = [](kind_index) { return false; }; },
         [] { return kind_filter_hook == nullptr; }},
        {"edited colour", [] { palette_editor_line("nn"); },
         [] { return palette_editor_line("").starts_with("     Color = 0,"); }},
    };
    for (const leftover& row : leftovers) {
        row.leave();
        reset_game_state();
        EXPECT_TRUE(row.is_as_at_start()) << row.what;
    }
    reset_game_state();
}

}  // namespace
}  // namespace duskmoor

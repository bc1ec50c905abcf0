#pragma once

namespace duskmoor {

class game_driver;
class memory_terminal;
class temporary_lib;
struct game_record;

/// What a game is played with.
struct soak_table {
    game_driver& game;
    memory_terminal& screen;
    const temporary_lib& lib;
    game_record& record;
    bool traces = false;
};

/// Runs the program once, in a process in which no game has run: from a new character, or from the
/// savefile of the last sitting, until it ends or the keys are used up. Throws a `fault`.
void play_sitting(const soak_table& table);

}  // namespace duskmoor

#pragma once

#include <functional>
#include <string_view>

#include "headless/game_driver.h"
#include "soak/game_record.h"
#include "soak/prompt_answers.h"
#include "soak/whim.h"

namespace duskmoor {

/// Thrown through the robot's plans when the program has ended or the game's keys are used up.
struct sitting_over {};

/// The hands and eyes of the player: presses keys, records them, and checks the game after each command.
class robot {
public:
    robot(game_driver& game, memory_terminal& screen, game_record& record);
    ~robot();
    robot(const robot&) = delete;
    robot& operator=(const robot&) = delete;

    /// Presses one key, whatever the game is waiting for.
    void press(char key);

    /// Presses keys, and dismisses the messages that come between them.
    void type(std::string_view keys);

    /// Gives a command, past any keymap, and answers its questions: with the keys that follow its own,
    /// then as `intent` or chance has it. Returns when the game waits for the next.
    void command(std::string_view keys, intention intent = {});

    /// The same with a count.
    void command(int count, std::string_view keys);

    /// Answers until the game waits for a command.
    void finish_command(intention intent = {});

    /// Lets the game itself do what no key brings about often enough, and answers what that asks.
    void make_happen(std::function<void()> deed);

    whim mood;

    /// Whether each key is printed with the top row that it answers.
    bool traces = false;

    /// Whether it has tweaked an object or taken the ultimate kit, which leave things for a load to put
    /// right.
    bool has_forced_figures = false;

private:
    void note(char key);
    void do_the_deed();
    void interrupt_now_and_then();

    game_driver& game_;
    memory_terminal& screen_;
    game_record& record_;
    int polls_until_interruption_ = 0;
    std::function<void()> deed_;
    bool died_in_a_deed_ = false;
};

}  // namespace duskmoor

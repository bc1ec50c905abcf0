// The menu in the middle of the real game.

#include <csignal>
#include <filesystem>

#include "base/input/keys.h"
#include "base/input/read_key.h"
#include "base/lib_paths.h"
#include "base/random/generator.h"
#include "base/savefile_path.h"
#include "base/terminal/text_output.h"
#include "base/termination_signals.h"
#include "files/savefile/character_lock.h"
#include "files/savefile/savefile.h"
#include "frontend/front_end_fixture.h"
#include "frontend/win/file_menu.h"
#include "frontend/win/front_end.h"
#include "headless/creation_keys.h"
#include "player/pending_work.h"
#include "world/game_state.h"

namespace duskmoor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Plays the real game with a scripted user. Steps are queued first, and run() then starts the
// program, which takes them one by one as it waits; checks that need a certain moment are queued
// as steps too.
class Playing : public FrontEnd {
protected:
    Playing() {
        start();
        // Seeded after the start, so that each test plays from the same random state.
        rng_quick_mode = false;
        rng_seed(1);
    }

    /// Each of these adds to what the user will do, once the program waits.
    void then(std::function<void()> step) { screen.user_steps.push_back(std::move(step)); }

    void then_choose(menu_id id) {
        then([this, id] { window().post(menu_choice{to_int(id)}); });
    }

    void then_type(std::string_view keys) {
        // Each key is a step of its own, so it is posted only when the program waits again.
        for (const char typed : keys) then([this, typed] { window().post(key_press{.character = typed}); });
    }

    void then_begin_a_game() {
        then_choose(menu_id::new_game);
        then_type(identity_keys({race_id::florentian, class_id::warrior}) +
                  point_buy_keys(class_id::warrior));
        // Spare escapes get past whatever still asks for a key before the first command.
        then_type(std::string(12, key::escape));
    }

    /// The program's exit status; nothing when it is still running after the user's last step.
    std::optional<int> run() {
        return exit_status_of([] { front_end_run(""); });
    }

    static std::string top_row(int index = 0) {
        // Selects the wanted terminal just for the reading.
        const scoped_term read(term_table[index]);
        return read_screen_row(0, term_dimensions().width);
    }
};

TEST_F(Playing, ExitSavesTheCharacterButNotInsideACommand) {
    then_begin_a_game();
    // Leaves the game asking for an item, where the exit is refused with a box. The escape ends
    // that command, and closing the window then saves and exits with 0.
    then_type("d");
    then_choose(menu_id::exit);
    then_type({&key::escape, 1});
    then([] { EXPECT_FALSE(std::filesystem::exists(savefile_path)); });
    then([this] { window().post(close_request{}); });

    EXPECT_EQ(run(), 0);
    EXPECT_THAT(take_boxes(), ElementsAre("You may not do that right now."));
    EXPECT_TRUE(std::filesystem::exists(savefile_path));
}

TEST_F(Playing, FailedSaveKeepsTheGameRunning) {
    then_begin_a_game();
    // Without its folder the save must fail, and neither way of leaving may end the game. The
    // folder is put back within a step, since the program is still running then.
    then([this] { lib.remove("save"); });
    then_choose(menu_id::exit);
    then([this] { window().post(close_request{}); });
    then([this] {
        EXPECT_THAT(top_row(), HasSubstr("Saving game... failed!"));
        std::filesystem::create_directory(save_dir);
    });
    then_choose(menu_id::save_game);

    // No status means that the steps ran out while the game went on.
    EXPECT_EQ(run(), std::nullopt);
    EXPECT_THAT(top_row(), HasSubstr("Saving game... done."));
    EXPECT_TRUE(std::filesystem::exists(savefile_path));
}

TEST_F(Playing, OpenCanBeCancelledAndReportsABrokenSavefile) {
    lib.write("save/Hero", "not a savefile at all");
    // No file has been chosen yet, so this first question counts as cancelled. The step after it
    // checks that no game began, and names the broken file for the second.
    then_choose(menu_id::open_game);
    then([this] {
        EXPECT_FALSE(game_started);
        screen.chosen_file = lib.path("save/Hero");
    });
    then_choose(menu_id::open_game);
    then_type(std::string(5, key::escape));

    EXPECT_EQ(run(), 1);
    EXPECT_EQ(screen.file_questions.at(0).directory, save_dir);
    EXPECT_THAT(take_boxes(), ElementsAre("broken savefile"));
}

TEST_F(Playing, ResizedSubWindowIsFilledAnew) {
    then_begin_a_game();
    then([this] {
        window_masks[1] = {WINDOW_PACK};
        // Shrinks the window to almost nothing, which loses its text, and then enlarges it. The
        // inventory shows again only if the window is filled anew.
        window(1).drag_to({10, 15});
    });
    then([this] { window(1).drag_to({500, 200}); });

    run();
    EXPECT_THAT(top_row(1), HasSubstr("a) "));
}

TEST_F(Playing, SignalAtTheTitleEndsWithoutABox) {
    // Has to exist before the signal is raised, which would otherwise end the test program itself.
    const termination_signal_catcher signals;
    then([] { std::raise(SIGHUP); });
    EXPECT_EQ(run(), 1);
    EXPECT_THAT(take_boxes(), IsEmpty());
}

TEST_F(Playing, SignalSavesAtTheNextWaitAndEndsWithoutABox) {
    const termination_signal_catcher signals;
    then_begin_a_game();
    // The signal arrives in the middle of a command, where the menu would refuse to exit, yet the
    // character must be saved.
    then_type("d");
    then([] { std::raise(SIGTERM); });

    EXPECT_EQ(run(), 1);
    EXPECT_THAT(take_boxes(), IsEmpty());
    // Reads the savefile back to show that it is whole and marked as an emergency save.
    ASSERT_TRUE(load_character_from_savefile());
    EXPECT_TRUE(savefile_holds_character);
    EXPECT_TRUE(emergency_save_flag);
}

TEST_F(Playing, LostDisplaySavesAGameThatWaitsForAKeyAndLeavesNoLock) {
    then([this] { screen.on_display_lost(); });
    // The death test runs the game in a child process, so nothing that happens there changes the
    // queue or the variables of this one.
    EXPECT_EXIT(run(), testing::ExitedWithCode(1), "The connection to the display was lost.");
    // Only the child process of the death test has taken the step.
    screen.user_steps.clear();

    const std::function<void()> lost_while_blocked = [this] {
        then_type("d");
        then([this] { screen.on_display_lost(); });
    };
    // The wait for the item looks at the key queue before it blocks.
    const std::function<void()> lost_at_the_first_look = [this] {
        then([this] {
            window().post(key_press{.character = 'd'});
            screen.at_next_look = [this] { screen.on_display_lost(); };
        });
    };
    // Steps are queued before the child starts, as it works on a copy of them.
    for (const auto& lose_it : {lost_while_blocked, lost_at_the_first_look}) {
        then_begin_a_game();
        lose_it();
        EXPECT_EXIT(run(), testing::ExitedWithCode(1), "panic save succeeded!");
        screen.user_steps.clear();
        screen.at_next_look = nullptr;

        // The child named the savefile after the character, and let go of it.
        std::vector<std::string> names;
        // Only the child knew the savefile's name, so it is taken from the folder.
        for (const auto& entry : std::filesystem::directory_iterator(save_dir)) {
            names.push_back(entry.path().filename());
            savefile_path = entry.path().string();
        }
        // Exactly one file may be left, and none with a leading dot, which a lock would have.
        ASSERT_THAT(names, ElementsAre(testing::Not(testing::StartsWith("."))));
        ASSERT_TRUE(load_character_from_savefile());
        EXPECT_TRUE(savefile_holds_character);
        EXPECT_TRUE(emergency_save_flag);
        // Lets go of the character and removes its file, so that the next round finds only its
        // own.
        release_character();
        std::filesystem::remove(savefile_path);
    }
}

}  // namespace
}  // namespace duskmoor

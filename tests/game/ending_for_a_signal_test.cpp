// SIGTERM and SIGHUP, as a logout or a shut-down sends them, and SIGINT, as Ctrl-C does, at the game's
// waits for a key.

#include <csignal>
#include <filesystem>

#include "base/savefile_path.h"
#include "base/termination_signals.h"
#include "files/savefile/savefile.h"
#include "files/scores/score_file.h"
#include "objects/stores/store.h"
#include "support/game_fixture.h"
#include "world/cheat_marks.h"
#include "world/game_state.h"

namespace duskmoor {
namespace {

// Adds to the game fixture what these tests share: raising signals at a waiting game, bringing
// about a death, and reading back what the savefile holds.
class Signalled : public Game {
protected:
    /// Sends the signals to this process, and lets the waiting game answer them.
    void signal_and_wake(std::initializer_list<int> signal_numbers) {
        // std::raise returns only after the handler has run, so all the signals have arrived
        // before the game wakes and they fall within one wait.
        for (const int signal_number : signal_numbers) std::raise(signal_number);
        game.wake();
    }

    // Zero hit points is still alive, and the dummy's blow rolls at least 50. Turns are passed
    // until the game waits for something other than a command, which is the first question after
    // the death. A living character must have been started before.
    void die_by_a_dummy() {
        enter_empty_room();
        character_name = "Guido";
        player.hp = 0;
        place_dummy({0, 1}, "B:HIT:HURT:50d50\nW:90:1:0:1");
        while (game.awaits_command()) press(",");
    }

    /// The savefile as the next process finds it: whether it holds a character, and with what gold.
    std::optional<int> gold_in_savefile() {
        // The request from the signal would otherwise still stand when the file is opened. The
        // gold is cleared next, so the amount returned can only have come from the file.
        forget_termination_request();
        player.gold = 0;
        reopen_savefile();
        if (!savefile_holds_character) return std::nullopt;
        return player.gold;
    }

    // The default action of these signals is to end the process, so the catcher lives as long as
    // the test that raises them.
    termination_signal_catcher signals;
};

TEST_F(Signalled, EachWaitOfPlaySavesTheCharacterOnceAndQuits) {
    struct wait_row {
        std::string_view keys;
        std::string_view wait;  ///< What the screen shows.
        std::initializer_list<int> signal_numbers;
    };
    // One row for each kind of wait: the command prompt, an item prompt, a list, the help and a
    // store. The last two rows send several signals during one wait, and the save count must still
    // rise by only one.
    const wait_row rows[] = {
        {"", "Cur HP", {SIGTERM}},
        {"d", "Drop which item?", {SIGHUP}},
        {"i", "Inventory", {SIGINT}},
        {"?", "Magic/Special", {SIGTERM, SIGINT, SIGTERM}},
        {"_", "General Store", {SIGHUP, SIGHUP}},
    };
    for (const auto& [keys, wait, signal_numbers] : rows) {
        start_as_warrior();
        // Puts a savefile on the disk before the gold is changed, so reading back 4321 proves that
        // the signal caused a newer save.
        play("\023");
        const int saves_before = save_count;
        player.gold = 4321;
        // The last row needs the player on a store entrance for "_" to open it. The other rows do
        // not mind the place.
        set_player_position(store_list[store_kind::general].entrance);
        settle();
        press(keys);
        ASSERT_TRUE(shows(wait)) << wait << "\n" << screen_text();

        signal_and_wake(signal_numbers);
        EXPECT_TRUE(game.has_quit()) << wait;
        EXPECT_EQ(game.quit_text(), "panic save succeeded!") << wait;
        EXPECT_EQ(gold_in_savefile(), 4321) << wait;
        EXPECT_TRUE(emergency_save_flag) << wait;
        EXPECT_EQ(save_count, saves_before + 1) << wait;
    }
}

TEST_F(Signalled, NothingIsSavedBeforeTheCharacterExists) {
    begin_creation();
    ASSERT_FALSE(game.has_quit());
    signal_and_wake({SIGHUP});
    // The bare "panic" is the text when no save was attempted; an attempt adds whether it
    // succeeded or failed.
    EXPECT_EQ(game.quit_text(), "panic");
    EXPECT_FALSE(std::filesystem::exists(savefile_path)) << savefile_path;
}

TEST_F(Signalled, FailedSaveIsToldAndStillQuits) {
    start_as_warrior();
    play("\023");
    player.gold = 4321;
    // A folder that holds something cannot be renamed over.
    const std::string kept = savefile_path + ".kept";
    // The good save is moved aside and a filled folder takes its name, so the save at the signal
    // has to fail.
    std::filesystem::rename(savefile_path, kept);
    std::filesystem::create_directories(savefile_path + "/in the way");
    signal_and_wake({SIGTERM});
    EXPECT_EQ(game.quit_text(), "panic save failed!");
    std::filesystem::remove_all(savefile_path);
    std::filesystem::rename(kept, savefile_path);
    // The earlier save, back under its own name, must still hold the gold from before the change.
    EXPECT_NE(gold_in_savefile(), 4321);
}

TEST_F(Signalled, CharacterDyingAtTheSignalIsSavedAndDiesAgainWhenOpened) {
    start_as(race_id::dwarf, class_id::warrior);
    die_by_a_dummy();
    // No keys are given, so the question is still open when the signal comes. The death has not
    // been saved yet, and the panic save writes a character who is just dying.
    answer("Dump the screen?", "");
    signal_and_wake({SIGTERM});
    EXPECT_EQ(game.quit_text(), "panic save succeeded!");

    forget_termination_request();
    reopen_savefile();
    EXPECT_TRUE(shows("Guido")) << screen_text();
    EXPECT_TRUE(shows("Killed on Level 1")) << screen_text();
}

TEST_F(Signalled, DeathOnTheDiskStaysAtEveryWaitOfTheEnd) {
    struct wait_row {
        std::string_view keys;
        std::string_view screen;
    };
    // After the death save: the tombstone's question, the character, and the score list.
    const wait_row rows[] = {
        {"", "Filename:"}, {"\r", "Hit any key to see more"}, {"\r   ", "Guido the Dwarf"}};
    for (const auto& [keys, screen] : rows) {
        start_as(race_id::dwarf, class_id::warrior);
        die_by_a_dummy();
        answer("Dump the screen?", "n");
        // The game now stops at each -more- as it would for a real player. It is set back to true
        // before the next row starts a new character.
        terminal.dismisses_more = false;
        press(keys);
        ASSERT_TRUE(shows(screen)) << screen_text();

        signal_and_wake({SIGINT, SIGHUP});
        // No save is reported: the death is already on the disk, and saving again could only
        // replace it.
        EXPECT_EQ(game.quit_text(), "panic") << screen;
        terminal.dismisses_more = true;
        // The next character takes the file over.
        EXPECT_EQ(gold_in_savefile(), std::nullopt) << screen;
    }
}

TEST_F(Signalled, DeathWhoseSaveFailedIsNotSavedLivingAfterItsRecord) {
    // The record goes into the list, or waits beside the savefile for a list that is missing.
    for (const bool list_missing : {false, true}) {
        // An empty list lets its size in bytes count the records at the end.
        lib.write("apex/scores.raw", "");
        start_as(race_id::dwarf, class_id::warrior);
        play("\023");
        if (list_missing) lib.remove("apex/scores.raw");
        // A folder that holds something cannot be renamed over.
        const std::string kept = savefile_path + ".kept";
        std::filesystem::rename(savefile_path, kept);
        std::filesystem::create_directories(savefile_path + "/in the way");
        die_by_a_dummy();
        answer("Dump the screen?", "n");
        ASSERT_TRUE(was_told("death save failed!"));
        ASSERT_TRUE(shows("Filename:")) << screen_text();
        // The save from before the death is put back, so the file again holds a living character
        // when the signal arrives.
        std::filesystem::remove_all(savefile_path);
        std::filesystem::rename(kept, savefile_path);

        signal_and_wake({SIGTERM});
        EXPECT_EQ(game.quit_text(), "panic") << list_missing;
        // The list returns before the savefile is opened, so that the waiting record has somewhere
        // to go.
        if (list_missing) lib.write("apex/scores.raw", "");
        forget_termination_request();
        // The second opening shows that the record is not entered twice: the list has to be
        // exactly one entry long both times.
        for (int opening = 0; opening < 2; ++opening) {
            reopen_savefile();
            EXPECT_TRUE(game.awaits_command()) << list_missing;
            EXPECT_EQ(lib.read("apex/scores.raw").size(), score_entry_size) << list_missing;
        }
    }
}

TEST_F(Signalled, RetiredWinnerIsSavedAndEnteredBeforeTheWinnersPicture) {
    for (const int signal_number : {SIGTERM, SIGHUP, SIGINT}) {
        lib.write("apex/scores.raw", "");
        start_as_warrior();
        enter_empty_room();
        ASSERT_EQ(cheat_marks, 0);
        victory_flag = true;
        player.gold = 5;
        press("Q");
        answer("Do you want to retire?", "y");
        ASSERT_TRUE(shows("[Press any key to continue]")) << screen_text();

        // The list is read while the picture still waits for its key, so the record must have been
        // written before the picture was shown.
        const std::vector<score_entry> records = read_score_records(handle_open(score_file_path()));
        ASSERT_EQ(records.size(), 1) << signal_number;
        EXPECT_EQ(records[0].text(score_entry::cause), "Ripe Old Age");
        // Retiring as a winner adds 10000000 to the 5 gold carried.
        EXPECT_EQ(records[0].number(score_entry::gold), 10000005);
        EXPECT_EQ(records[0].number(score_entry::depth), 0);

        signal_and_wake({signal_number});
        EXPECT_EQ(game.quit_text(), "panic") << signal_number;
        // Still one entry long: quitting at the signal must not enter the winner a second time.
        EXPECT_EQ(lib.read("apex/scores.raw").size(), score_entry_size) << signal_number;
        // The next character takes the file over.
        EXPECT_EQ(gold_in_savefile(), std::nullopt) << signal_number;
    }
}

}  // namespace

}  // namespace duskmoor

/*
 * Runs the start-up against a lib folder of the test's own and checks the screen, the tables and
 * files it makes, and the message it ends with when the lib is damaged. Starts that are expected
 * to end the process run in a child, through EXPECT_EXIT or fork, so the test goes on afterwards.
 * Changes to the lib stay between such starts, and several tests build one damage upon another.
 */
#include "game/startup.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "base/file_handle.h"
#include "base/input/keymaps.h"
#include "data/allocation.h"
#include "files/pref_file.h"
#include "files/window_content_masks.h"
#include "headless/temporary_lib.h"
#include "objects/stores/store.h"
#include "support/odd_files.h"
#include "support/terminal_fixture.h"

namespace duskmoor {
namespace {

using testing::AllOf;
using testing::ExitedWithCode;
using testing::HasSubstr;
using testing::Not;

class Startup : public Terminal {
protected:
    temporary_lib lib;
};

TEST_F(Startup, RunsToTheEndWithoutAKey) {
    startup_initialise();

    EXPECT_EQ(screen_row(23), std::string(20, ' ') + "[Initialization complete]");
    EXPECT_EQ(screen_row(5).substr(61, 5), "0.8.6");
    EXPECT_EQ(colour_at(5, 61), colour::red);
    // Nothing may be reported on the way, since a lib in good order gives no cause for it.
    EXPECT_THAT(messages(), testing::IsEmpty());
    for (const char* name : {"apex/scores.raw", "data/f_info.raw", "data/k_info.raw", "data/a_info.raw",
                             "data/e_info.raw", "data/r_info.raw", "data/v_info.raw"}) {
        EXPECT_TRUE(std::filesystem::exists(lib.path(name))) << name;
    }
    EXPECT_FALSE(monster_alloc_table.empty());
    EXPECT_EQ(window_content_masks[7].word(), 0xCFCFU);
}

TEST_F(Startup, StoresLearnWhatTheySell) {
    startup_initialise();
    EXPECT_FALSE(store_list[store_kind::general].sale_table.empty());
}

TEST_F(Startup, PlayersFilesWinAndScoresAreKept) {
    lib.write("pref/user.prf", "A:user\nC:0:1\nC:0:2\n");
    lib.remove("pref/pref-win.prf");
    lib.write("pref/user-win.prf", "A:user-win\nC:0:2\n");
    lib.write("apex/scores.raw", "heroes");
    startup_initialise();

    // The three keys tell the order of reading: '1' is bound by user.prf alone, '2' by both files,
    // where the later user-win.prf wins, and '3' by neither, so it keeps its default.
    EXPECT_EQ(keymap_action(keyset::standard, '1'), "user");
    EXPECT_EQ(keymap_action(keyset::standard, '2'), "user-win");
    EXPECT_EQ(keymap_action(keyset::standard, '3'), ";3");
    EXPECT_EQ(lib.read("apex/scores.raw"), "heroes");
}

TEST_F(Startup, PlayersFilesShareTheBoundsOfOneRead) {
    // Each of two files goes through three quarters of the lines that one read may: the second runs
    // out, and the file after it is not read, so that however many files a start-up loads, together
    // they take no longer than one read.
    std::string conditions;
    // If the limit were 1000 lines, each file would have 750: the first fits, the second stops
    // after 250, and nothing is left for user-win.prf.
    for (int line = 0; line < most_pref_lines_in_one_read * 3 / 4; ++line) conditions += "?:1\n";
    lib.write("pref/user.prf", conditions);
    lib.write("pref/pref-win.prf", conditions);
    lib.write("pref/user-win.prf", "A:late\nC:0:1\n");
    startup_initialise();

    // The default action is still there, so the binding to "late" was not read.
    EXPECT_EQ(keymap_action(keyset::standard, '1'), ";1");
}

TEST_F(Startup, WriteThatCannotBeDoneFailsWithoutEndingTheGame) {
    const auto write_where_it_cannot = [this] {
        startup_initialise();
        const std::vector<std::uint8_t> bytes(4096);
        // Writing past this limit raises SIGXFSZ, which by default ends the process. The limit is
        // set in the child, so it does not bind the tests that follow.
        const rlimit small{1024, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &small);
        // The first 1024 of the 4096 bytes may still go out; a write cut short like this has to
        // count as failed.
        const bool past_the_limit = succeeded(handle_write(handle_create(lib.path("big")), bytes));

        int pipe_ends[2];
        if (::pipe(pipe_ends) != 0) std::_Exit(2);
        ::close(pipe_ends[0]);
        // With the reading end closed, writing raises SIGPIPE, which would also end the process by
        // default. Exit status 0 therefore shows both that the signals did no harm and that both
        // failures were reported.
        const bool into_nowhere = succeeded(handle_write(file_handle(pipe_ends[1]), bytes));
        std::_Exit(past_the_limit || into_nowhere ? EXIT_FAILURE : EXIT_SUCCESS);
    };
    EXPECT_EXIT(write_where_it_cannot(), ExitedWithCode(0), "");
}

TEST_F(Startup, BrokenLibTreeIsExplained) {
    lib.remove("apex");
    EXPECT_EXIT(startup_initialise(), ExitedWithCode(1),
                "Cannot create the '.*scores.raw' file!.*missing or broken.*Fatal Error.");
    lib.remove("file/news.txt");
    // The apex folder is still missing here, so this message also shows that the news file is
    // checked before the score list.
    EXPECT_EXIT(startup_initialise(), ExitedWithCode(1), "Cannot access the '.*news.txt' file!");
}

TEST_F(Startup, ScoreFileThatIsThereButCannotBeReadIsNamedForWhatItIs) {
    const std::string scores = lib.path("apex/scores.raw");
    const auto ends_with = [](const std::string& text) {
        // The last condition keeps the advice about a broken lib out of messages where the file is
        // there but cannot be used.
        return AllOf(HasSubstr(text), HasSubstr("Fatal Error."), Not(HasSubstr("missing or broken")));
    };
    std::filesystem::create_symlink("gone.raw", scores);
    EXPECT_EXIT(startup_initialise(), ExitedWithCode(1),
                ends_with("The '" + scores + "' file is a link to 'gone.raw', which is missing!"));
    // Creating the list through the link would have made its target.
    EXPECT_FALSE(std::filesystem::exists(lib.path("apex/gone.raw")));
    std::filesystem::remove(scores);
    // A link that names itself, so following it never comes to an end.
    std::filesystem::create_symlink("scores.raw", scores);
    EXPECT_EXIT(startup_initialise(), ExitedWithCode(1),
                ends_with("The '" + scores + "' file is a link that leads round in a circle!"));
    std::filesystem::remove(scores);

    for (const odd_file kind : odd_files) {
        const odd_file_at odd(kind, scores);
        EXPECT_EXIT(startup_initialise(), ExitedWithCode(1),
                    ends_with("Cannot read the '" + scores + "' file!"))
            << name_of(kind);
    }
}

TEST_F(Startup, CopiesStartingTogetherAllFindTheScoreFile) {
    // The caches are made by the first start, so that the copies meet only at the score file.
    startup_initialise();
    constexpr int copies = 20;
    // Whether the copies collide is a matter of timing, so the race is run five times with 20
    // copies.
    for (int round = 0; round < 5; ++round) {
        lib.remove("apex/scores.raw");
        // Serves as a starting signal: the children wait on the reading end, and nothing is ever
        // written.
        int start[2];
        ASSERT_EQ(::pipe(start), 0);
        std::vector<pid_t> starting;
        for (int copy = 0; copy < copies; ++copy) {
            const pid_t child = ::fork();
            if (child == 0) {
                char go = 0;
                ::close(start[1]);
                // Returns 0 at the end of the file, which comes when the last writing end is
                // closed. Each child has to close its own copy first, or it would wait for itself.
                if (::read(start[0], &go, 1) != 0) std::_Exit(2);
                startup_initialise();
                // Leaves at once, so that a child neither runs on into the parent's loop nor
                // removes the lib that the others are using.
                std::_Exit(EXIT_SUCCESS);
            }
            starting.push_back(child);
        }
        ::close(start[0]);
        ::close(start[1]);
        // Waiting for them all also keeps the next round from removing the list under a copy that
        // is still starting.
        for (const pid_t child : starting) {
            int status = 0;
            ::waitpid(child, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) << "round " << round;
        }
        EXPECT_EQ(lib.read("apex/scores.raw"), "");
    }
}

}  // namespace

}  // namespace duskmoor

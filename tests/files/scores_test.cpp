#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>

#include "base/file_lock.h"
#include "base/scoped_value.h"
#include "files/scores/score_lists.h"
#include "headless/temporary_lib.h"
#include "support/dungeon_fixture.h"
#include "world/cheat_marks.h"
#include "world/game_state.h"
#include "world/upward_calls.h"

namespace duskmoor {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using namespace std::string_literals;

class Scores : public Dungeon {
protected:
    Scores() { lib.write("apex/scores.raw", ""); }

    /// Enters a dead character of so many points, and returns its place.
    static std::optional<int> enter(int points) {
        player.exp = points;
        return insert_score_record(dead_score_entry());
    }

    /// Enters records of 1000, 990, 980... points.
    static void fill(int count) {
        for (int place = 0; place < count; ++place) enter(1000 - 10 * place);
    }

    static std::vector<score_entry> records() { return read_score_records(handle_open(score_file_path())); }

    /// The points of every record, best first.
    static std::vector<int> points_listed() {
        std::vector<int> points;
        for (const score_entry& entry : records()) points.push_back(entry.number(score_entry::points));
        return points;
    }

    temporary_lib lib;
};

TEST_F(Scores, RecordHasItsLayout) {
    player.player_class = class_id::priest;
    player.realm1 = realm_id::nature;
    player.race = race_id::dwarf;
    player.max_depth = 7;
    player.gold = 55;
    death_cause_text = "a very long and very lingering death";
    EXPECT_EQ(enter(23), 0);

    const std::string file = lib.read("apex/scores.raw");
    EXPECT_EQ(file.substr(0, 38), "0.8.6\0\0\0      723\0       55\0        1\0"s);
    EXPECT_EQ(file.substr(47),
              "\0Tester\0\0\0\0\0\0\0\0\0\0      0\0f\0 4\000302  1\0  1\0  1\0  7\0"
              "a very long and very lingering \0"s);
}

TEST_F(Scores, EqualsStayAheadAndTheLastDropsOut) {
    fill(100);
    EXPECT_EQ(enter(990), 2);
    EXPECT_EQ(records().back().number(score_entry::points), 20);
    EXPECT_EQ(enter(1), 99);
    EXPECT_EQ(records().back().number(score_entry::points), 1);
    EXPECT_EQ(lib.read("apex/scores.raw").size(), 12800);
}

TEST_F(Scores, LowEntryIsShownAfterTheTopFive) {
    fill(20);
    player.exp = 885;
    player.max_level = 3;
    death_cause_text = "a wolf";
    type(" \033");
    show_entered_score(enter_dead_score());

    EXPECT_THAT(screens_seen.at(0), HasSubstr("  5.      960  Tester the Florentian Warrior, Level 1\n"));
    EXPECT_THAT(screen_row(0), HasSubstr("(from position 11)"));
    EXPECT_EQ(screen_row(10), " 13.      885  Tester the Florentian Warrior, Level 1 (Max 3)");
    EXPECT_EQ(screen_row(11), "               Killed by a wolf on Dungeon Level 1");
    EXPECT_EQ(colour_at(10, 2), colour::yellow);
    EXPECT_EQ(colour_at(6, 2), colour::white);
}

TEST_F(Scores, LivingEntryPushesTheOthersDownAndIsNotKept) {
    fill(20);
    player.exp = 985;
    type("    ");
    show_living_score();

    EXPECT_THAT(screens_seen.at(0), HasSubstr("  3.      985"));
    EXPECT_THAT(screens_seen.at(0), HasSubstr("(User 0, Date TODAY, Gold 0, Turn 1)."));
    EXPECT_THAT(screens_seen.at(1), HasSubstr("  6.      960"));
    EXPECT_THAT(screen_row(2), StartsWith(" 16.      860"));
    EXPECT_EQ(screen_row(6), "");
    EXPECT_EQ(records().size(), 20);
}

TEST_F(Scores, DebugCharacterAndMissingFileGiveNoEntry) {
    cheat_marks = debug_mode_mark;
    show_entered_score(enter_dead_score());
    EXPECT_EQ(last_message(), "Score not registered for debug characters.");
    EXPECT_TRUE(records().empty());

    lib.remove("apex/scores.raw");
    show_entered_score(enter_dead_score());
    EXPECT_EQ(last_message(), "Score file unavailable.");
}

TEST_F(Scores, DamagedFileHarmsNothing) {
    lib.write("apex/scores.raw", std::string(128, '9') + std::string(128, '\xFF') + "half a record");
    type(" ");
    show_entered_score(enter_dead_score());

    EXPECT_THAT(screen_row(2), HasSubstr("  9999999999999999 the ? ?, Level 9999"));
    EXPECT_THAT(screen_row(10), StartsWith("  3.        0  Tester"));
    EXPECT_EQ(records().size(), 3);
}

/// Runs `work` in a process of its own, which ends with the status that `work` returns.
template <typename Work>
pid_t run_apart(Work work) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(work());
    return child;
}

int exit_status_of(pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(Scores, AnEntryThatCannotBeWrittenLeavesTheListWholeAndSaysSo) {
    struct hindrance {
        const char* what;
        void (*set_up)(const temporary_lib& lib);
    };
    const hindrance hindrances[] = {
        {"a full disk, met on the last record",
         [](const temporary_lib& lib) {
             ::signal(SIGXFSZ, SIG_IGN);
             const rlimit limit{.rlim_cur = lib.read("apex/scores.raw").size(), .rlim_max = RLIM_INFINITY};
             ::setrlimit(RLIMIT_FSIZE, &limit);
         }},
        {"a folder where the new list would go",
         [](const temporary_lib& lib) {
             std::filesystem::create_directories(lib.path("apex/scores.raw.new/x"));
         }},
    };
    fill(3);
    const std::string before = lib.read("apex/scores.raw");
    for (const auto& [what, set_up] : hindrances) {
        // Each in a process of its own, which the hindrance dies with.
        const pid_t game = run_apart([&] {
            set_up(lib);
            type(" ");
            player.exp = 2000;
            show_entered_score(enter_dead_score());
            return last_message() == "Score not registered: the score file could not be written." ? 0 : 1;
        });
        EXPECT_EQ(exit_status_of(game), 0) << what;
        EXPECT_EQ(lib.read("apex/scores.raw"), before) << what;
        lib.remove("apex/scores.raw.new");
    }
}

TEST_F(Scores, GamesEndingAtOnceAllKeepTheirRecords) {
    constexpr int rounds = 10;
    constexpr int games = 3;
    std::vector<int> expected;
    for (int round = 0; round < rounds; ++round) {
        int start[2];
        ASSERT_EQ(::pipe(start), 0);
        std::vector<pid_t> ending;
        for (int game = 0; game < games; ++game) {
            const int points = 1000 - 10 * (games * round + game);
            expected.push_back(points);
            ending.push_back(run_apart([&] {
                char go = 0;
                ::close(start[1]);
                if (::read(start[0], &go, 1) != 0) return 1;
                return enter(points) ? 0 : 1;
            }));
        }
        // All of them start at the close.
        ::close(start[0]);
        ::close(start[1]);
        for (const pid_t game : ending) EXPECT_EQ(exit_status_of(game), 0);
    }
    EXPECT_EQ(points_listed(), expected);
}

TEST_F(Scores, EntryIsMadeWhereLocksWantWritingOrAreNotGiven) {
    struct file_system {
        const char* what;
        int (*take_lock)(int descriptor, int operation);
    };
    const file_system systems[] = {
        // A lock there is one on a range of bytes, which only a file open for writing may take.
        {"a network file system",
         [](int descriptor, int operation) {
             if ((::fcntl(descriptor, F_GETFL) & O_ACCMODE) == O_RDONLY) {
                 errno = EBADF;
                 return -1;
             }
             return ::flock(descriptor, operation);
         }},
        {"a system without locks",
         [](int, int) {
             errno = ENOLCK;
             return -1;
         }},
    };
    fill(2);
    for (const auto& [what, take_lock] : systems) {
        const scoped_value system(flock_hook, take_lock);
        EXPECT_TRUE(enter(2000)) << what;
    }
    EXPECT_THAT(points_listed(), ElementsAre(2000, 2000, 1000, 990));
}

TEST_F(Scores, NewListKeepsThePermissionsOfTheOld) {
    for (const auto permissions : {fs::perms(0664), fs::perms(0600), fs::perms(0666)}) {
        fs::permissions(lib.path("apex/scores.raw"), permissions);
        enter(100);
        EXPECT_EQ(fs::status(lib.path("apex/scores.raw")).permissions(), permissions);
    }
}

TEST_F(Scores, HallOfRecordsListsByRaceAndByCalling) {
    enter(30);
    player.player_class = class_id::priest;
    player.realm1 = realm_id::death;
    enter(20);
    player.race = race_id::dwarf;
    player.exp = 5;
    terminal.dismisses_more = false;
    type("  ");

    show_race_top_scores(race_id::florentian);
    EXPECT_THAT(screens_seen.at(0), HasSubstr("  2) Tester, the level 1 Pagan (Score 20)"));
    EXPECT_THAT(screens_seen.at(0), Not(HasSubstr("You)")));

    show_class_top_scores(class_id::priest, realm_id::death);
    EXPECT_THAT(screens_seen.at(1),
                HasSubstr("The Masters of the Pagan Profession\n\n"
                          "  1) Tester the level 1 Florentian (Score 20)\n\nYou) Tester the"));
    EXPECT_EQ(screen_row(7), "");
}

}  // namespace

}  // namespace duskmoor

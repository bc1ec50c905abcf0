/*
 * Checks the score list from outside: tests set up the player, enter a death, then look at the
 * bytes of apex/scores.raw, the records read back, the screens drawn or the last message. Many
 * entries go through enter, which inserts a record straight away; the tests of messages and shared
 * lists go through enter_dead_score. Work that changes the limits or the user of a process, or
 * that must happen at the same moment, runs in a forked child through run_apart. Such a child
 * reports by its exit status, because a failed expectation inside it would not reach the parent.
 */
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>

#include "base/file_lock.h"
#include "base/file_ownership.h"
#include "base/paths.h"
#include "base/savefile_path.h"
#include "base/scoped_value.h"
#include "files/scores/kept_records.h"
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
    // The file has to exist, even if empty, since a missing one is reported as unavailable and
    // takes no entry.
    Scores() { lib.write("apex/scores.raw", ""); }

    /// Enters a dead character of so many points, and returns its place.
    static std::optional<int> enter(int points) {
        // Experience alone makes the score while max_depth keeps its starting value. A max_depth
        // of 7 with 23 experience gives 723 in the layout test.
        player.exp = points;
        return insert_score_record(dead_score_entry());
    }

    /// Enters records of 1000, 990, 980... points.
    static void fill(int count) {
        // Scores fall by ten, so on an empty list the records go in at the end one after another:
        // fill(3) gives 1000, 990 and 980.
        for (int place = 0; place < count; ++place) enter(1000 - 10 * place);
    }

    // The path is opened afresh on each call, because an entry may put a new file under the name
    // and an older handle would still show the old one.
    static std::vector<score_entry> records() { return read_score_records(handle_open(score_file_path())); }

    /// The points of every record, best first.
    static std::vector<int> points_listed() {
        std::vector<int> points;
        for (const score_entry& entry : records()) points.push_back(entry.number(score_entry::points));
        return points;
    }

    /// Puts the list, empty, in another folder, and a link to it in its place. What is entered goes there.
    void reach_the_list_through_a_link() const {
        // The old file must go first, as a link cannot be made over an existing name. The target
        // is relative to the folder of the link, hence the leading "..".
        lib.remove("apex/scores.raw");
        fs::create_directories(lib.path("elsewhere"));
        lib.write("elsewhere/real.raw", "");
        fs::create_symlink("../elsewhere/real.raw", lib.path("apex/scores.raw"));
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
    // The s suffix keeps the embedded nulls, at which a plain literal would end. Numbers are
    // right-aligned text closed by a null, and 723 is 7 * 100 + 23.
    EXPECT_EQ(file.substr(0, 38), "0.8.6\0\0\0      723\0       55\0        1\0"s);
    // Bytes 38 to 46 are not compared. The null after " 4" is spelt with three octal digits
    // because "\0302" would be read as the character \030 and a 2. The cause of death is cut to 31
    // characters plus a null, which brings the record to 128 bytes.
    EXPECT_EQ(file.substr(47),
              "\0Tester\0\0\0\0\0\0\0\0\0\0      0\0f\0 4\000302  1\0  1\0  1\0  7\0"
              "a very long and very lingering \0"s);
}

TEST_F(Scores, EqualsStayAheadAndTheLastDropsOut) {
    for (const bool through_a_link : {false, true}) {
        if (through_a_link) reach_the_list_through_a_link();
        fill(100);
        // The list holds 1000, 990, 980 and so on down to 10. The new 990 goes behind the old one,
        // to place 2 counted from zero, and the 10 falls off the end.
        EXPECT_EQ(enter(990), 2);
        EXPECT_EQ(records().back().number(score_entry::points), 20);
        // Even a score below all the others gets in: it takes the last place and pushes out the
        // 20.
        EXPECT_EQ(enter(1), 99);
        EXPECT_EQ(records().back().number(score_entry::points), 1);
        // The list stays at 100 records of 128 bytes.
        EXPECT_EQ(lib.read("apex/scores.raw").size(), 12800);
    }
}

TEST_F(Scores, LowEntryIsShownAfterTheTopFive) {
    fill(20);
    // Twelve records, 1000 down to 890, are better, so this one is thirteenth.
    player.exp = 885;
    player.max_level = 3;
    death_cause_text = "a wolf";
    type(" \033");
    show_entered_score(enter_dead_score());

    EXPECT_THAT(screens_seen.at(0), HasSubstr("  5.      960  Tester the Florentian Warrior, Level 1\n"));
    EXPECT_THAT(screen_row(0), HasSubstr("(from position 11)"));
    // A record takes four rows and the second screen starts with the eleventh on row 2, so the
    // thirteenth is on row 10. Yellow marks the new entry, while the twelfth on row 6 stays white.
    EXPECT_EQ(screen_row(10), " 13.      885  Tester the Florentian Warrior, Level 1 (Max 3)");
    EXPECT_EQ(screen_row(11), "               Killed by a wolf on Dungeon Level 1");
    EXPECT_EQ(colour_at(10, 2), colour::yellow);
    EXPECT_EQ(colour_at(6, 2), colour::white);
}

TEST_F(Scores, LivingEntryPushesTheOthersDownAndIsNotKept) {
    fill(20);
    // Only 1000 and 990 are better, so the living character is third and 960 moves from fifth to
    // sixth.
    player.exp = 985;
    type("    ");
    show_living_score();

    EXPECT_THAT(screens_seen.at(0), HasSubstr("  3.      985"));
    EXPECT_THAT(screens_seen.at(0), HasSubstr("(User 0, Date TODAY, Gold 0, Turn 1)."));
    EXPECT_THAT(screens_seen.at(1), HasSubstr("  6.      960"));
    // With five entries to a screen, the fourth screen opens with the sixteenth, which was
    // fifteenth before: 1000 - 140 = 860. The empty row 6 shows that the listing stops there,
    // although more records follow.
    EXPECT_THAT(screen_row(2), StartsWith(" 16.      860"));
    EXPECT_EQ(screen_row(6), "");
    EXPECT_EQ(records().size(), 20);
}

TEST_F(Scores, DebugCharacterAndMissingFileGiveNoEntry) {
    cheat_marks = debug_mode_mark;
    show_entered_score(enter_dead_score());
    EXPECT_EQ(last_message(), "Score not registered for debug characters.");
    EXPECT_TRUE(records().empty());

    // The debug mark is not cleared here, so the message also shows that a missing file is noticed
    // before the mark.
    lib.remove("apex/scores.raw");
    show_entered_score(enter_dead_score());
    EXPECT_EQ(last_message(), "Score file unavailable.");
}

TEST_F(Scores, DamagedFileHarmsNothing) {
    // Two whole records of junk are followed by 13 bytes that are too short for a third.
    lib.write("apex/scores.raw", std::string(128, '9') + std::string(128, '\xFF') + "half a record");
    type(" ");
    show_entered_score(enter_dead_score());

    // The name fills its 16 bytes without a closing null and is shown to that width and no
    // further. Race and calling numbers that match nothing appear as question marks.
    EXPECT_THAT(screen_row(2), HasSubstr("  9999999999999999 the ? ?, Level 9999"));
    EXPECT_THAT(screen_row(10), StartsWith("  3.        0  Tester"));
    // The two junk records are kept and the new one comes third; the broken tail does not count as
    // a record.
    EXPECT_EQ(records().size(), 3);
}

/// Runs `work` in a process of its own, which ends with the status that `work` returns.
template <typename Work>
pid_t run_apart(Work work) {
    const pid_t child = ::fork();
    // _exit leaves at once, so the child neither unwinds into the fixture's destructors nor
    // flushes output buffers copied from the parent.
    if (child == 0) ::_exit(work());
    return child;
}

int exit_status_of(pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child killed by a signal gives -1, which no exit status can equal.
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
             // The limit is the present size, 384 bytes for three records, so a list of four fails
             // at byte 384, where its last record begins. Ignoring SIGXFSZ turns the overrun into
             // a failed write instead of the death of the process.
             const rlimit limit{.rlim_cur = lib.read("apex/scores.raw").size(), .rlim_max = RLIM_INFINITY};
             ::setrlimit(RLIMIT_FSIZE, &limit);
         }},
        {"a full disk, where the list is written in place through a link",
         [](const temporary_lib& lib) {
             lib.rename("apex/scores.raw", "apex/real.raw");
             fs::create_symlink("real.raw", lib.path("apex/scores.raw"));
             ::signal(SIGXFSZ, SIG_IGN);
             const rlimit limit{.rlim_cur = lib.read("apex/scores.raw").size(), .rlim_max = RLIM_INFINITY};
             ::setrlimit(RLIMIT_FSIZE, &limit);
         }},
    };
    fill(3);
    const std::string before = lib.read("apex/scores.raw");
    // The record waits beside the savefile, which has room.
    const std::string savefile = lib.path("save/Tester");
    for (const auto& [what, set_up] : hindrances) {
        // Each in a process of its own, which the hindrance dies with.
        const pid_t game = run_apart([&] {
            set_up(lib);
            type(" ");
            // A score of 2000 belongs at the very top, so writing in place moves all the old
            // records before the failure is met, and the old content must be put back.
            player.exp = 2000;
            savefile_path = savefile;
            show_entered_score(enter_dead_score());
            return last_message() ==
                           "Score not registered yet: the score file could not be written. It is "
                           "kept for the next start."
                       ? 0
                       : 1;
        });
        EXPECT_EQ(exit_status_of(game), 0) << what;
        EXPECT_EQ(lib.read("apex/scores.raw"), before) << what;
        EXPECT_FALSE(path_exists(lib.path("apex/scores.raw.new"))) << what;
        // lib.read takes names inside the library folder, so the folder's own path is cut off the
        // front.
        EXPECT_EQ(lib.read(kept_records_path(savefile).substr(lib.path().size())).size(), score_entry_size)
            << what;
        // Without this, the record kept under the first hindrance would still be there when the
        // second one is checked.
        fs::remove(kept_records_path(savefile));
    }
}

TEST_F(Scores, GamesEndingAtOnceAllKeepTheirRecords) {
    constexpr int rounds = 5;
    constexpr int games = 3;
    // The list is renamed into place, or written where it lies.
    for (const bool through_a_link : {false, true}) {
        if (through_a_link) reach_the_list_through_a_link();
        std::vector<int> expected;
        for (int round = 0; round < rounds; ++round) {
            int start[2];
            ASSERT_EQ(::pipe(start), 0);
            std::vector<pid_t> ending;
            for (int game = 0; game < games; ++game) {
                // Scores differ and fall from game to game, 1000, 990, 980 in round 0 and down to
                // 860 in round 4, so the expected order is the same whichever game writes first.
                const int points = 1000 - 10 * (games * round + game);
                expected.push_back(points);
                ending.push_back(run_apart([&] {
                    char go = 0;
                    ::close(start[1]);
                    // The read blocks until no process holds the writing end, then returns 0. That
                    // is why each child first closes its own copy; otherwise the end would never
                    // come.
                    if (::read(start[0], &go, 1) != 0) return 1;
                    // The optional is tested for having a place, so place 0, the top of the list,
                    // counts as success.
                    return enter(points) ? 0 : 1;
                }));
            }
            // All of them start at the close.
            ::close(start[0]);
            ::close(start[1]);
            for (const pid_t game : ending) EXPECT_EQ(exit_status_of(game), 0);
        }
        EXPECT_EQ(points_listed(), expected) << through_a_link;
    }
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
             // A descriptor open only for reading is refused with EBADF; any other goes on to the
             // real flock.
             if ((::fcntl(descriptor, F_GETFL) & O_ACCMODE) == O_RDONLY) {
                 errno = EBADF;
                 return -1;
             }
             return ::flock(descriptor, operation);
         }},
        {"a system without locks",
         [](int, int) {
             // No lock can ever be had here, and the entry must be made all the same.
             errno = ENOLCK;
             return -1;
         }},
    };
    fill(2);
    for (const auto& [what, take_lock] : systems) {
        const scoped_value system(flock_hook, take_lock);
        EXPECT_TRUE(enter(2000)) << what;
    }
    // One 2000 comes from each of the two systems, ahead of the two records that were there
    // before.
    EXPECT_THAT(points_listed(), ElementsAre(2000, 2000, 1000, 990));
}

TEST_F(Scores, NewListKeepsThePermissionsOfTheOld) {
    // A common umask of 022 would strip the group and other write bits from 0664 and 0666, so they
    // last only if the mode is set outright. 0600 checks that nothing is added.
    for (const auto permissions : {fs::perms(0664), fs::perms(0600), fs::perms(0666)}) {
        fs::permissions(lib.path("apex/scores.raw"), permissions);
        enter(100);
        EXPECT_EQ(fs::status(lib.path("apex/scores.raw")).permissions(), permissions);
    }
}

/// The names in a folder.
std::vector<std::string> names_in(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& item : fs::directory_iterator(folder)) names.push_back(item.path().filename());
    // A directory iterator gives names in no fixed order.
    std::ranges::sort(names);
    return names;
}

// chown, setgid and setuid take bare numbers, so no accounts with these ids need to exist.
constexpr gid_t players_group = 1500;
constexpr uid_t first_player = 1501;
constexpr uid_t second_player = 1502;

void give(const std::string& path, uid_t owner, gid_t group, int mode) {
    // The mode is set last because a change of owner can clear mode bits. A failure throws, so
    // that no shape is tested half made.
    if (::chown(path.c_str(), owner, group) != 0 || ::chmod(path.c_str(), static_cast<mode_t>(mode)) != 0)
        throw std::runtime_error("cannot give away " + path);
}

/// How a list may lie where the players of an installation share it.
struct list_shape {
    const char* what;
    std::function<void(const temporary_lib& lib)> make;
    std::vector<uid_t> players;  ///< Who die one after the other; none but the test's own user when empty.
    file_ownership kept;         ///< What the list has before and after.
    bool is_a_link = false;      ///< Whether the list's name is a link to it.
};

/// Enters a dead character as one of the players of the group, in a process of its own.
bool entered_by(uid_t user, int points) {
    return exit_status_of(run_apart([&] {
               const gid_t groups[] = {players_group};
               // The groups have to be set before setuid, which gives up the right to change them.
               // The player's main group is his own number and players_group only an extra one, so
               // a file he creates does not get the shared group by itself.
               if (user != ::geteuid() &&
                   (::setgroups(1, groups) != 0 || ::setgid(user) != 0 || ::setuid(user) != 0))
                   return 2;
               player.exp = points;
               return enter_dead_score().place ? 0 : 1;
           })) == 0;
}

TEST_F(Scores, EveryDeathIsEnteredWhereverTheListLiesAndItKeepsItsShape) {
    const bool root = ::geteuid() == 0;
    const std::string list = lib.path("apex/scores.raw");
    const list_shape shapes[] = {
        {"a folder of the group without the set-group bit",
         [&](const temporary_lib& lib) {
             give(lib.path("apex"), 0, players_group, 0775);
             give(list, 0, players_group, 0664);
         },
         {first_player, second_player, first_player},
         {.user = 0, .group = players_group, .mode = 0664}},
        {"a folder that only root may write, with a list that anyone may",
         [&](const temporary_lib&) { give(list, 0, 0, 0666); },
         {first_player, second_player},
         {.user = 0, .group = 0, .mode = 0666}},
        {"a sticky folder, with another player's list",
         [&](const temporary_lib& lib) {
             // In a sticky folder only the owner of a file, the owner of the folder or root may
             // rename or remove it, so the first player cannot put a new file in place of this
             // list.
             give(lib.path("apex"), 0, 0, 01777);
             give(list, second_player, second_player, 0666);
         },
         {first_player, first_player},
         {.user = second_player, .group = second_player, .mode = 0666}},
        {"a link to the real list in another folder",
         [&](const temporary_lib& lib) {
             fs::create_directory(lib.path("elsewhere"));
             lib.write("elsewhere/real.raw", "");
             fs::permissions(lib.path("elsewhere/real.raw"), fs::perms(0640));
             fs::remove(list);
             fs::create_symlink("../elsewhere/real.raw", list);
         },
         {},
         {.user = ::geteuid(), .group = ::getegid(), .mode = 0640},
         true},
        {"a second name in another folder",
         [&](const temporary_lib& lib) {
             fs::create_directory(lib.path("elsewhere"));
             // Renaming a new file over one name would leave the other on the old content; the
             // comparison of both files below would show it.
             fs::create_hard_link(list, lib.path("elsewhere/real.raw"));
         },
         {},
         {.user = ::geteuid(), .group = ::getegid(), .mode = 0644}},
    };
    // The players must reach the list.
    fs::permissions(lib.path(), fs::perms::others_exec, fs::perm_options::add);
    for (const list_shape& shape : shapes) {
        const bool others_play = !shape.players.empty();
        if (others_play && !root) continue;  // Only root can play as others.
        lib.write("apex/scores.raw", "");
        fs::permissions(list, fs::perms(0644));
        shape.make(lib);
        // Two deaths, even for the test's own user, so that the second meets the list as the first
        // left it.
        const std::vector<uid_t> players =
            others_play ? shape.players : std::vector{::geteuid(), ::geteuid()};
        std::vector<int> expected;
        for (const uid_t player : players) {
            // The size before the push is subtracted, giving 1000, 999, 998, so the order of
            // deaths is also the order of the list.
            expected.push_back(1000 - std::ssize(expected));
            EXPECT_TRUE(entered_by(player, expected.back())) << shape.what << ", player " << player;
        }

        EXPECT_EQ(points_listed(), expected) << shape.what;
        if (path_exists(lib.path("elsewhere/real.raw"))) {
            EXPECT_EQ(lib.read("elsewhere/real.raw"), lib.read("apex/scores.raw")) << shape.what;
        }
        // Opening follows a link, so this is the ownership of the real list, not of the link.
        EXPECT_EQ(handle_ownership(handle_open(list)), shape.kept) << shape.what;
        // Nothing is left beside it.
        EXPECT_EQ(names_in(lib.path("apex")), std::vector<std::string>{"scores.raw"}) << shape.what;
        EXPECT_EQ(fs::is_symlink(list), shape.is_a_link) << shape.what;

        lib.remove("apex/scores.raw");
        lib.remove("elsewhere");
        if (others_play) give(lib.path("apex"), 0, 0, 0755);
    }
}

TEST_F(Scores, OwnListIsReplacedWholeByTheNewOne) {
    fs::permissions(lib.path("apex/scores.raw"), fs::perms(0640));
    // Holding the old file open keeps its inode from being used again, so a new file cannot pass
    // for the old one.
    const auto before = handle_open(score_file_path());
    fill(2);
    EXPECT_FALSE(handles_share_file(before, handle_open(score_file_path())));
    EXPECT_EQ(handle_ownership(handle_open(score_file_path())),
              (file_ownership{.user = ::geteuid(), .group = ::getegid(), .mode = 0640}));
    EXPECT_EQ(names_in(lib.path("apex")), std::vector<std::string>{"scores.raw"});
}

TEST_F(Scores, HallOfRecordsListsByRaceAndByCalling) {
    enter(30);
    player.player_class = class_id::priest;
    player.realm1 = realm_id::death;
    enter(20);
    // This dwarf is never entered. He is left out of the Florentian list, but gets a "You)" line
    // among the Pagans, whose calling he shares.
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

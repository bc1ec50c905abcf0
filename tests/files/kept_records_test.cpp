#include "files/scores/kept_records.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <thread>

#include "base/file_handle.h"
#include "base/lib_paths.h"
#include "base/paths.h"
#include "base/savefile_path.h"
#include "files/savefile/savefile.h"
#include "game/startup.h"
#include "support/game_fixture.h"
#include "support/odd_files.h"

namespace duskmoor {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr std::string_view held_and_kept =
    "Score not registered yet: another program holds the score file. It is kept for the next start.";

/// A reader of the score list, as `flock -s` is, which keeps every game from writing it while it holds.
class list_reader {
public:
    list_reader() : file_(::open(score_file_path().c_str(), O_RDONLY | O_CLOEXEC)) {
        if (file_ < 0 || ::flock(file_, LOCK_SH) != 0) throw std::runtime_error("the list cannot be held");
    }
    ~list_reader() { ::close(file_); }
    list_reader(const list_reader&) = delete;
    list_reader& operator=(const list_reader&) = delete;

private:
    int file_;
};

/// The bytes of a file, as a text; empty when there is none.
std::string text_of(const std::string& path) {
    const auto bytes = read_whole_file(path, mebibyte);
    return bytes ? std::string(bytes->begin(), bytes->end()) : "";
}

std::string list() { return text_of(score_file_path()); }

class KeptRecords : public Game {
protected:
    /// Answers the end of the game with Escape until the program ends.
    void see_the_end() {
        for (int i = 0; i < 10 && !game.has_quit(); ++i) press("\033");
        ASSERT_TRUE(game.has_quit());
    }

    /// What a new start of the program does before its title.
    static void start_the_program() { startup_initialise(); }

    /// A record of the character in play, as its death would make it.
    static std::string record_of_character(int points) {
        player.exp = points;
        const score_entry entry = dead_score_entry();
        return {entry.bytes.begin(), entry.bytes.end()};
    }
};

TEST_F(KeptRecords, ListHeldPastTheGamesPatienceTakesTheRecordAtTheNextStart) {
    start_as_warrior();
    const std::string kept = kept_records_path(savefile_path);
    // Whatever stands at the name is replaced, and nothing is written where a link leads.
    lib.write("elsewhere", "untouched");
    fs::create_symlink(lib.path("elsewhere"), kept);
    {
        const list_reader reader;
        press("Qy@");
        EXPECT_EQ(list(), "");
        EXPECT_EQ(text_of(kept).size(), score_entry_size);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(kept)));
        see_the_end();
    }
    EXPECT_TRUE(was_told(held_and_kept));
    EXPECT_EQ(lib.read("elsewhere"), "untouched");
    const std::string record = text_of(kept);

    start_the_program();
    EXPECT_EQ(list(), record);
    EXPECT_FALSE(path_exists(kept));
    start_the_program();
    EXPECT_EQ(list(), record);

    reopen_savefile();
    EXPECT_FALSE(savefile_holds_character);
    EXPECT_EQ(dead_reload_count, 1);
    EXPECT_EQ(list(), record);
}

TEST_F(KeptRecords, GameKilledWhileItWaitsForTheListHasItsRecordEnteredOnce) {
    const fs::path save_folder = save_dir;
    std::string kept;
    {
        const list_reader reader;
        const pid_t dying = ::fork();
        if (dying == 0) {
            start_as_warrior();
            press("Qy@");
            ::_exit(0);
        }
        // The record is kept before the wait.
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (kept.empty() && std::chrono::steady_clock::now() < deadline) {
            for (const auto& entry : fs::directory_iterator(save_folder)) {
                if (entry.path().extension() == ".sc") kept = entry.path();
            }
            std::this_thread::sleep_for(10ms);
        }
        std::this_thread::sleep_for(2s);
        ::kill(dying, SIGKILL);
        int status = 0;
        ::waitpid(dying, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended before it was killed";
    }
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(list(), "");
    const std::string record = text_of(kept);
    EXPECT_EQ(record.size(), score_entry_size);

    start_the_program();
    EXPECT_EQ(list(), record);
    EXPECT_FALSE(path_exists(kept));
}

TEST_F(KeptRecords, OpeningASavefileEntersWhatIsKeptBesideItOnce) {
    start_as_warrior();
    play("\023");
    const std::string kept = kept_records_path(savefile_path);
    const std::string first = record_of_character(500);
    const std::string second = record_of_character(700);
    lib.write(kept.substr(lib.path().size()), first + second);

    reopen_savefile();
    EXPECT_TRUE(savefile_holds_character);
    EXPECT_EQ(list(), second + first);
    EXPECT_FALSE(path_exists(kept));

    // A game ended after the list took its records, and before it let them go.
    lib.write(kept.substr(lib.path().size()), second);
    reopen_savefile();
    EXPECT_EQ(list(), second + first);
    EXPECT_FALSE(path_exists(kept));
}

TEST_F(KeptRecords, NothingButAPlainFileOfThePlayersOwnIsTaken) {
    const std::string savefile = lib.path("save/Victim");
    const std::string kept = kept_records_path(savefile);
    const std::string record = record_of_character(300);
    fs::create_directories(lib.path("elsewhere"));
    lib.write("elsewhere/record", record);
    const std::string elsewhere = lib.path("elsewhere/record");

    struct plant {
        const char* what;
        std::function<void()> make;
        bool needs_root = false;  ///< Only root can give a file away.
    };
    const plant plants[] = {
        {"a link to a sound record", [&] { fs::create_symlink(elsewhere, kept); }},
        {"a second name of a sound record", [&] { fs::create_hard_link(elsewhere, kept); }},
        {"a truncated record", [&] { lib.write(kept.substr(lib.path().size()), record.substr(1)); }},
        {"a record and a half",
         [&] { lib.write(kept.substr(lib.path().size()), record + record.substr(64)); }},
        {"garbage", [&] { lib.write(kept.substr(lib.path().size()), std::string(score_entry_size, 'x')); }},
        {"an empty file", [&] { lib.write(kept.substr(lib.path().size()), ""); }},
        {"a record of another player's",
         [&] {
             lib.write(kept.substr(lib.path().size()), record);
             ASSERT_EQ(::chown(kept.c_str(), 1501, 1501), 0);
         },
         true},
    };
    for (const auto& [what, make, needs_root] : plants) {
        if (needs_root && ::geteuid() != 0) continue;
        make();
        enter_kept_records_of_save_folder();
        enter_kept_records(savefile);
        EXPECT_EQ(list(), "") << what;
        EXPECT_TRUE(fs::exists(fs::symlink_status(kept))) << what;
        fs::remove(kept);
    }
    for (const odd_file kind : odd_files) {
        const odd_file_at odd(kind, kept);
        const std::optional<bool> taken = holds_in_time([&] {
            enter_kept_records_of_save_folder();
            enter_kept_records(savefile);
            return !list().empty();
        });
        EXPECT_EQ(taken, false) << name_of(kind);
    }
    for (const overlong_file kind : overlong_files) {
        const overlong_file_at overlong(kind, kept);
        enter_kept_records_of_save_folder();
        enter_kept_records(savefile);
        EXPECT_EQ(list(), "") << name_of(kind);
    }
    EXPECT_EQ(text_of(elsewhere), record);

    // The same record in a file of the player's own goes in.
    lib.write(kept.substr(lib.path().size()), record);
    enter_kept_records_of_save_folder();
    EXPECT_EQ(list(), record);
    EXPECT_FALSE(path_exists(kept));
}

constexpr uid_t first_player = 1501;
constexpr uid_t second_player = 1502;

/// Players of an install who share its folders, each with the sticky bit, as a folder for all has it.
class PlayersKeptRecords : public KeptRecords {
protected:
    PlayersKeptRecords() {
        open_lib_to_other_players();
        for (const char* folder : {"apex", "bone", "data", "save"}) {
            lib.remove(folder);
            fs::create_directory(lib.path(folder));
            fs::permissions(lib.path(folder), fs::perms(01777));
        }
    }

    /// Runs `work` as a player, in a process of its own that ends with the status that `work` returns.
    template <typename Work>
    static pid_t as_player(uid_t user, Work work) {
        const pid_t child = ::fork();
        if (child != 0) return child;
        if (::setgroups(0, nullptr) != 0 || ::setgid(user) != 0 || ::setuid(user) != 0) ::_exit(100);
        try {
            ::_exit(work());
        } catch (...) {
            ::_exit(101);
        }
    }

    static int status_of(pid_t child) {
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    /// Answers the end of the game with Escape; whether the program then ended by itself.
    bool game_ends() {
        for (int i = 0; i < 10 && !game.has_quit(); ++i) game.press("\033");
        return game.has_quit() && !game.quit_text();
    }

    /// The one savefile of the save folder.
    std::string the_savefile() const {
        for (const auto& entry : fs::directory_iterator(lib.path("save"))) {
            if (!entry.path().filename().native().starts_with(".")) return entry.path();
        }
        return "";
    }

    static uid_t owner_of(const std::string& path) {
        struct stat status {};
        return ::lstat(path.c_str(), &status) == 0 ? status.st_uid : static_cast<uid_t>(-1);
    }
};

// A list that the player may not write, as another player's left by a start that gave the others no room
// in it: the death waits beside its savefile until the list may be written, and goes in once.
TEST_F(PlayersKeptRecords, ADeathThatTheListRefusesIsEnteredOnceTheListMayBeWritten) {
    if (::geteuid() != 0) GTEST_SKIP() << "Only root can play as two players.";
    struct refusing_list {
        const char* what;
        uid_t owner;
        mode_t mode;
        mode_t writable_mode;
    };
    const refusing_list lists[] = {
        {"another player's", second_player, 0644, 0666},
        // Its folder lets the player rename a new list over it, which would write it all the same.
        {"the player's own, made read-only", first_player, 0444, 0644},
    };
    const std::string others = record_of_character(100);
    for (const auto& [what, owner, mode, writable_mode] : lists) {
        for (const auto& entry : fs::directory_iterator(lib.path("save"))) fs::remove(entry.path());
        lib.write("apex/scores.raw", others);
        ASSERT_EQ(::chown(score_file_path().c_str(), owner, owner), 0);
        ASSERT_EQ(::chmod(score_file_path().c_str(), mode), 0);

        ASSERT_EQ(status_of(as_player(first_player,
                                      [&] {
                                          start_the_program();
                                          start_as_warrior();
                                          player.exp = 2000;
                                          game.press("Qy@");
                                          if (!game_ends()) return 1;
                                          return was_told(
                                                     "Score file unavailable. The score is kept for "
                                                     "the next start.")
                                                     ? 0
                                                     : 2;
                                      })),
                  0)
            << what;
        EXPECT_EQ(list(), others) << what;
        const std::string savefile = the_savefile();
        const std::string kept = kept_records_path(savefile);
        const std::string record = text_of(kept);
        ASSERT_EQ(record.size(), score_entry_size) << what;
        EXPECT_EQ(owner_of(kept), first_player) << what;

        const auto start = [&] {
            return status_of(as_player(first_player, [] {
                start_the_program();
                return 0;
            }));
        };
        EXPECT_EQ(start(), 0) << what;
        EXPECT_EQ(list(), others) << what;
        EXPECT_EQ(text_of(kept), record) << what;

        ASSERT_EQ(::chmod(score_file_path().c_str(), writable_mode), 0);
        EXPECT_EQ(start(), 0) << what;
        EXPECT_EQ(list(), record + others) << what;
        EXPECT_FALSE(path_exists(kept)) << what;
        EXPECT_EQ(start(), 0) << what;
        EXPECT_EQ(list(), record + others) << what;

        EXPECT_EQ(status_of(as_player(first_player,
                                      [&] {
                                          savefile_path = savefile;
                                          reopen_savefile();
                                          return savefile_holds_character || game.has_quit() ? 1 : 0;
                                      })),
                  0)
            << what;
        EXPECT_EQ(list(), record + others) << what;
    }
}

// Another player plants a record of his own beside a character's savefile and holds the list, so that his
// start would wait with the character held.
TEST_F(PlayersKeptRecords, AStartLeavesAnotherPlayersCharacterFree) {
    if (::geteuid() != 0) GTEST_SKIP() << "Only root can play as two players.";
    lib.write("apex/scores.raw", "");
    ASSERT_EQ(::chmod(score_file_path().c_str(), 0666), 0);
    ASSERT_EQ(status_of(as_player(first_player,
                                  [&] {
                                      start_as_warrior();
                                      game.press("\023");
                                      return shows("Saving game... done.") ? 0 : 1;
                                  })),
              0);
    const std::string savefile = the_savefile();
    const std::string kept = kept_records_path(savefile);
    const std::string planted = record_of_character(900);
    lib.write(kept.substr(lib.path().size()), planted);
    ASSERT_EQ(::chown(kept.c_str(), second_player, second_player), 0);

    const list_reader reader;
    const pid_t other_start = as_player(second_player, [] {
        start_the_program();
        return 0;
    });
    // Time enough for the other start to take the character, were it to.
    const auto deadline = std::chrono::steady_clock::now() + 3s;
    bool other_start_ended = false;
    while (!other_start_ended && std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        other_start_ended = ::waitpid(other_start, &status, WNOHANG) == other_start;
        std::this_thread::sleep_for(10ms);
    }

    EXPECT_EQ(status_of(as_player(first_player,
                                  [&] {
                                      savefile_path = savefile;
                                      reopen_savefile();
                                      if (game.has_quit() || !savefile_holds_character) return 1;
                                      game.press("\023");
                                      return shows("Saving game... done.") ? 0 : 2;
                                  })),
              0);
    if (!other_start_ended) {
        ::kill(other_start, SIGKILL);
        status_of(other_start);
    }
    EXPECT_EQ(list(), "");
    EXPECT_EQ(text_of(kept), planted);
    EXPECT_EQ(owner_of(savefile), first_player);
}

}  // namespace
}  // namespace duskmoor

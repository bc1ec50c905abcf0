#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>

#include "base/file_ownership.h"
#include "base/input/keys.h"
#include "base/text/format.h"
#include "files/scores/score_file.h"
#include "game/startup.h"
#include "support/game_fixture.h"

namespace duskmoor {

/// As `ls -n` shows it.
void PrintTo(const file_ownership& file, std::ostream* out) {
    *out << format_text("%u:%u %04o", file.user, file.group, file.mode);
}

namespace {

namespace fs = std::filesystem;
using testing::ExitedWithCode;
using testing::HasSubstr;

constexpr gid_t players_group = 1500;
constexpr uid_t first_player = 1501;
constexpr uid_t second_player = 1502;

/// The owner, group and mode of every file in the folders that the players share, by its path in the lib.
using folder_listing = std::map<std::string, file_ownership>;

/// Where the players of an install keep what they share, owned by root.
struct install_shape {
    const char* what;
    gid_t group;
    int folder_mode;
    gid_t files_group;    ///< The group of the files that the first player makes.
    int score_list_mode;  ///< What the first player's start makes of the list.
};

class SharedInstall : public Game {
protected:
    SharedInstall() { open_lib_to_other_players(); }

    /// Empties the shared folders and gives them the shape.
    void lay_out(const install_shape& shape) const {
        for (const char* folder : shared_folders) {
            lib.remove(folder);
            fs::create_directory(lib.path(folder));
            if (::chown(lib.path(folder).c_str(), 0, shape.group) != 0 ||
                ::chmod(lib.path(folder).c_str(), static_cast<mode_t>(shape.folder_mode)) != 0)
                throw std::runtime_error(std::string("cannot shape ") + folder);
        }
    }

    /// A player starts the game with a umask, makes a character and kills it at depth 1, in a process of its
    /// own. The exit status tells how far it came: 0 when the game ended by itself.
    int play_to_death(uid_t user, mode_t mask, int experience) {
        return outcome_of(start_playing(user, mask, experience, [] {}));
    }

    /// `play_to_death` in the background, with `prepare` done as the player before the game starts.
    pid_t start_playing(uid_t user, mode_t mask, int experience, const std::function<void()>& prepare) {
        const pid_t child = ::fork();
        if (child != 0) return child;
        become(user);
        ::umask(mask);
        try {
            prepare();
            // As the program starts: the score list and the caches are made, or read.
            startup_initialise();
            if (was_told("Ignoring")) ::_exit(3);
            seed = user;
            start_as_warrior();
            enter_empty_room();
            player.exp = experience;
            game.press("Qy@");
            game.press(std::string(20, key::escape));
        } catch (const std::exception& failure) {
            std::cerr << failure.what() << '\n';
            ::_exit(4);
        }
        ::_exit(game.has_quit() && !game.quit_text() ? 0 : 5);
    }

    static int outcome_of(pid_t child) {
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    /// A player of the install, in a primary group of his own and in the players' group.
    static void become(uid_t user) {
        const gid_t groups[] = {players_group};
        if (::setgroups(1, groups) != 0 || ::setgid(user) != 0 || ::setuid(user) != 0) ::_exit(2);
    }

    folder_listing shared_files() const {
        folder_listing listing;
        for (const char* folder : shared_folders) {
            for (const auto& entry : fs::directory_iterator(lib.path(folder))) {
                struct stat status {};
                ::lstat(entry.path().c_str(), &status);
                listing[std::string(folder) + '/' + entry.path().filename().string()] = {
                    .user = status.st_uid,
                    .group = status.st_gid,
                    .mode = static_cast<int>(status.st_mode & 07777)};
            }
        }
        return listing;
    }

    static constexpr const char* shared_folders[] = {"apex", "bone", "data", "save"};
};

std::string describe(const folder_listing& listing) {
    std::string text;
    for (const auto& [name, file] : listing)
        text += format_text("%s %u:%u %04o\n", name, file.user, file.group, file.mode);
    return text;
}

std::vector<int> points_listed(const std::string& path) {
    std::vector<int> points;
    for (const score_entry& entry : read_score_records(handle_open(path)))
        points.push_back(entry.number(score_entry::points));
    return points;
}

// A player whose umask shuts others out still makes the list, the caches and the bones for everybody, in the
// group of their folder where he is in it; the player's own savefile keeps to the umask.
TEST_F(SharedInstall, EveryPlayerStartsAndIsEnteredWhateverTheFirstPlayersUmask) {
    if (::geteuid() != 0) GTEST_SKIP() << "Only root can play as two players.";
    const install_shape shapes[] = {
        {.what = "a folder of the group that does not pass it on",
         .group = players_group,
         .folder_mode = 0775,
         .files_group = players_group,
         .score_list_mode = 0664},
        {.what = "a folder of the group that passes it on",
         .group = players_group,
         .folder_mode = 02775,
         .files_group = players_group,
         .score_list_mode = 0664},
        {.what = "a folder for all, with the sticky bit",
         .group = 0,
         .folder_mode = 01777,
         .files_group = first_player,
         .score_list_mode = 0666},
    };
    constexpr const char* caches[] = {"a_info.raw", "e_info.raw", "f_info.raw",
                                      "k_info.raw", "r_info.raw", "v_info.raw"};
    for (const install_shape& shape : shapes) {
        lay_out(shape);
        ASSERT_EQ(play_to_death(first_player, 077, 3000), 0) << shape.what;

        // Each of the first player's own files is the player's alone.
        const folder_listing first = shared_files();
        folder_listing shared = {
            {"apex/scores.raw", {first_player, shape.files_group, shape.score_list_mode}},
            {"bone/bone.001", {first_player, shape.files_group, 0644}},
        };
        for (const char* cache : caches)
            shared[std::string("data/") + cache] = {first_player, shape.files_group, 0644};
        for (const auto& [name, file] : first) {
            if (name.starts_with("save/")) {
                EXPECT_EQ(file.mode & 077, 0) << shape.what << '\n' << describe(first);
            } else {
                EXPECT_EQ(shared[name], file) << name << ", " << shape.what << '\n' << describe(first);
            }
        }
        EXPECT_EQ(
            std::ranges::count_if(first, [](const auto& file) { return !file.first.starts_with("save/"); }),
            std::ssize(shared))
            << shape.what << '\n'
            << describe(first);

        // The others read the caches as they are, and enter their deaths; the first player's later death too.
        ASSERT_EQ(play_to_death(second_player, 022, 2000), 0) << shape.what << '\n'
                                                              << describe(shared_files());
        ASSERT_EQ(play_to_death(first_player, 077, 1000), 0) << shape.what << '\n'
                                                             << describe(shared_files());
        EXPECT_EQ(points_listed(lib.path("apex/scores.raw")), (std::vector{3100, 2100, 1100})) << shape.what;
        for (const auto& [name, file] : shared_files()) {
            if (!name.starts_with("save/")) {
                EXPECT_EQ(shared[name], file) << name << ", " << shape.what;
            }
        }
    }
}

/// Whether an open file lies in a folder of that name.
bool lies_in(const file_handle& file, const char* folder) {
    std::error_code error;
    const fs::path path = fs::read_symlink("/proc/self/fd/" + std::to_string(file.descriptor()), error);
    return !error && path.parent_path().filename() == folder;
}

// The first start to make the list is held after making it, before it is open to all: meanwhile another
// player's start comes to its title and plays, and so does the first start afterwards, into the same list.
TEST_F(SharedInstall, StartHeldAsItMakesTheListKeepsNoOtherFromPlaying) {
    if (::geteuid() != 0) GTEST_SKIP() << "Only root can play as two players.";
    lay_out({.what = "a folder of the group", .group = players_group, .folder_mode = 0775});
    int held[2];
    int released[2];
    ASSERT_EQ(::pipe(held), 0);
    ASSERT_EQ(::pipe(released), 0);
    const pid_t first = start_playing(first_player, 077, 3000, [&] {
        before_sharing_hook = [&, waited = false](const file_handle& file) mutable {
            if (waited || !lies_in(file, "apex")) return;
            waited = true;
            char go = 0;
            if (::write(held[1], "h", 1) != 1 || ::read(released[0], &go, 1) != 1) ::_exit(6);
        };
    });
    char signal = 0;
    const bool was_held = ::read(held[0], &signal, 1) == 1;
    const int second = was_held ? play_to_death(second_player, 022, 2000) : -1;
    const folder_listing meanwhile = shared_files();
    ::close(released[0]);
    const bool let_go = ::write(released[1], "r", 1) == 1;
    for (const int end : {held[0], held[1], released[1]}) ::close(end);
    const int first_outcome = outcome_of(first);

    ASSERT_TRUE(was_held && let_go);
    EXPECT_EQ(second, 0) << describe(meanwhile);
    EXPECT_EQ(first_outcome, 0) << describe(shared_files());
    EXPECT_EQ(points_listed(lib.path("apex/scores.raw")), (std::vector{3100, 2100}));
    const folder_listing after = shared_files();
    EXPECT_EQ(std::ranges::count_if(after, [](const auto& file) { return file.first.starts_with("apex/"); }),
              1)
        << describe(after);
}

// A list that another player's umask closed to the others names whom to ask.
TEST_F(SharedInstall, ListThatCannotBeReadNamesItsOwnerAndMode) {
    if (::geteuid() != 0) GTEST_SKIP() << "Only root can play as two players.";
    lay_out({.what = "a folder of the group", .group = players_group, .folder_mode = 0775});
    const std::string scores = lib.path("apex/scores.raw");
    ASSERT_TRUE(handle_create(scores, 0600));
    ASSERT_EQ(::chown(scores.c_str(), first_player, first_player), 0);
    const passwd* entry = ::getpwuid(first_player);
    const std::string owner = entry != nullptr ? entry->pw_name : std::to_string(first_player);
    EXPECT_EXIT(
        {
            become(second_player);
            startup_initialise();
        },
        ExitedWithCode(1),
        HasSubstr("Cannot read the '" + scores + "' file! Its owner is " + owner + " and its mode 0600."));
}

}  // namespace
}  // namespace duskmoor

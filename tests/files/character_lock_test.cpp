/*
 * Checks that one game at a time plays a character and that a save reaches the file the character
 * was taken from, and no other. The lock is a hidden file beside the savefile, and the tests hold
 * it through a file_lock or from a child process. The global savefile_path says what
 * reopen_savefile() opens, and release_character() lets the lock go, so tests that open several
 * files set the one and call the other in each round. Later tests move links, folders and files
 * between the taking of the lock and the save.
 */
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>

#include "base/file_handle.h"
#include "base/file_lock.h"
#include "base/lib_paths.h"
#include "base/paths.h"
#include "base/savefile_path.h"
#include "base/scoped_value.h"
#include "base/termination_signals.h"
#include "files/savefile/character_lock.h"
#include "support/game_fixture.h"

namespace duskmoor {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsSubsetOf;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

// The quit text is compared with this whole sentence, so a quit for another reason, such as a
// broken savefile, does not pass for a refusal.
constexpr std::string_view refusal = "That character is already being played in another game.";

/// Another game, in a process of its own, that holds a character until it is killed.
class other_game_process {
public:
    // Returns once the child has said whether it got the character, so holds() is settled from the
    // start and a test need not wait.
    explicit other_game_process(const std::string& savefile) {
        int ready[2];
        if (::pipe(ready) != 0) throw std::runtime_error("no pipe");
        child_ = ::fork();
        if (child_ == 0) {
            // The claim is made after the fork, so the lock belongs to the child and goes when the
            // child ends.
            const char held = claim_character(savefile) == character_claim::held ? 'y' : 'n';
            // The child stays in this constructor until a signal ends it, and so never runs any of
            // the test's own code.
            if (::write(ready[1], &held, 1) != 1) ::_exit(1);
            while (true) ::pause();
        }
        ::close(ready[1]);
        char held = 0;
        // The parent has closed its own writing end by now. If the child dies without a word, the
        // read returns 0 and holds_ stays false; with that end open it would wait for ever.
        holds_ = ::read(ready[0], &held, 1) == 1 && held == 'y';
        ::close(ready[0]);
    }
    ~other_game_process() { kill_it(); }
    // A copy would hold the same process and kill it twice.
    other_game_process(const other_game_process&) = delete;
    other_game_process& operator=(const other_game_process&) = delete;

    bool holds() const { return holds_; }

    // SIGKILL cannot be caught, so the child has no chance to remove its lock file, as in a crash.
    // Waiting for it makes sure that the lock is free on return.
    void kill_it() {
        // After a failed fork child_ is -1, and kill() would take that for every process it may
        // signal. The same test makes a second call, as from the destructor, do nothing.
        if (child_ <= 0) return;
        ::kill(child_, SIGKILL);
        ::waitpid(child_, nullptr, 0);
        child_ = -1;
    }

private:
    pid_t child_ = -1;
    bool holds_ = false;
};

/// Runs `work` in a process of its own and returns the status that it ends with, -1 for a signal.
int status_apart(const std::function<int()>& work) {
    const pid_t child = ::fork();
    // The child leaves through _exit and so runs neither the test's teardown nor the ends of the
    // statics, unless `work` itself calls std::exit.
    if (child == 0) {
        ::alarm(10);  // Nothing here may wait.
        ::_exit(work());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child stopped by the alarm was ended by a signal and gives -1, which no exit status can
    // be, as those run from 0 to 255.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// Every name in a folder, hidden or not.
std::vector<std::string> names_in(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

class CharacterLock : public Game {
protected:
    /// Makes a character, saves it and leaves, as a game that ends.
    std::string saved_character() {
        start_as_warrior();
        // Control-X saves and leaves.
        press("\030");
        // The escapes pass the closing screens. The bound turns a game that does not end into a
        // failure instead of an endless loop.
        for (int i = 0; i < 5 && !game.has_quit(); ++i) game.press("\033");
        // A quit text means that the game ended for a reason, while a plain end has none. This
        // throws because ASSERT cannot be used in a function that returns a value.
        if (!game.has_quit() || game.quit_text()) throw std::runtime_error("the game did not save and leave");
        return savefile_path;
    }

    /// Opens the savefile as a new process would, and returns why the game quit at once, if it did.
    std::optional<std::string> reason_for_refusal() {
        reopen_savefile();
        for (int i = 0; i < 5 && !game.has_quit(); ++i) game.press("\033");
        // Empty when the game plays on, and also when it left without giving a reason.
        return game.quit_text();
    }

    // An empty optional equals no text, so a game that plays on counts as not refused.
    bool open_is_refused() { return reason_for_refusal() == refusal; }
};

TEST_F(CharacterLock, GameInPlayHoldsItsCharacterFromNamingOn) {
    start_as_warrior();
    ASSERT_FALSE(path_exists(savefile_path));
    // The lock belongs to one opening of the file and not to the process, so a second opening here
    // sees it as held elsewhere although the same process has both.
    EXPECT_TRUE(file_lock(character_lock_path(savefile_path), {}).held_elsewhere());

    press("\023");
    ASSERT_TRUE(path_exists(savefile_path));
    EXPECT_TRUE(file_lock(character_lock_path(savefile_path), {}).held_elsewhere())
        << "the save keeps the lock";
}

TEST_F(CharacterLock, SecondGameIsRefusedForThatReasonAndWritesNothing) {
    const std::string savefile = saved_character();
    const auto saved = read_whole_file(savefile, largest_savefile);
    {
        // Lives to the end of the inner block, so the lock is free again when the savefile is
        // opened below.
        const file_lock other_game(character_lock_path(savefile), {.create = true});
        ASSERT_TRUE(other_game);
        EXPECT_EQ(reason_for_refusal(), refusal) << "the savefile is sound, not broken";
    }
    EXPECT_EQ(read_whole_file(savefile, largest_savefile), saved);
    EXPECT_FALSE(path_exists(savefile + ".new"));

    // The same file now opens, so the lock alone was the reason for the refusal.
    reopen_savefile();
    EXPECT_TRUE(game.awaits_command());
}

TEST_F(CharacterLock, KilledGameLeavesTheCharacterFree) {
    const std::string savefile = saved_character();
    other_game_process other(savefile);
    ASSERT_TRUE(other.holds());
    EXPECT_TRUE(open_is_refused());

    other.kill_it();
    // The kernel drops the lock with the process. The file may still lie there, but nobody holds
    // it.
    reopen_savefile();
    EXPECT_TRUE(game.awaits_command());
}

TEST_F(CharacterLock, NamesakeBeingCreatedElsewhereGetsANumber) {
    const std::string savefile = saved_character();
    // With the savefile gone, the lock is all that shows the name to be in use, as for a character
    // that has not been saved yet.
    path_remove(savefile);
    const other_game_process other(savefile);
    ASSERT_TRUE(other.holds());

    start_as_warrior();
    EXPECT_EQ(savefile_path, savefile + "2");
}

TEST_F(CharacterLock, LockIsHiddenAndGoesWithTheGameThatLetsGoOfIt) {
    const std::string savefile = saved_character();
    const std::string name = fs::path(savefile).filename();
    const std::string lock_name = fs::path(character_lock_path(savefile)).filename();
    EXPECT_EQ(lock_name, "." + name + ".lk");
    EXPECT_THAT(names_in(save_dir), ElementsAre(name)) << "the game has ended";

    {
        // The destructor at the end of this block kills the process, which leaves its lock file
        // behind.
        other_game_process killed(savefile);
        ASSERT_TRUE(killed.holds());
    }
    EXPECT_THAT(names_in(save_dir), UnorderedElementsAre(name, lock_name))
        << "hidden, as a killed game left it";
    reopen_savefile();
    ASSERT_TRUE(game.awaits_command());
    // The new game took over the file that was left there, and removes it when it lets go.
    release_character();
    EXPECT_THAT(names_in(save_dir), ElementsAre(name));

    // A file there that holds something was not made by a game, whatever its name.
    lib.write("save/" + lock_name, "notes");
    reopen_savefile();
    ASSERT_TRUE(game.awaits_command());
    release_character();
    EXPECT_EQ(lib.read("save/" + lock_name), "notes");
    lib.remove("save/" + lock_name);

    lib.write("save/notes.txt", "not a savefile");
    // The text is no savefile, so the game gives up after it has been pointed at the file; no lock
    // may stay behind for it.
    savefile_path = lib.path("save/notes.txt");
    EXPECT_EQ(reason_for_refusal(), "broken savefile");
    EXPECT_THAT(names_in(save_dir), UnorderedElementsAre(name, "notes.txt"));
}

TEST_F(CharacterLock, EndOfTheProcessTakesTheLockAwayButAChildsEndDoesNot) {
    const std::string savefile = saved_character();
    const std::string lock = character_lock_path(savefile);
    // `exit` runs the ends of the statics, as the end of the game does.
    status_apart([&]() -> int {
        // The claim is made in the child, so it is the child's own end that has to remove the
        // file.
        claim_character(savefile);
        std::exit(path_exists(lock) ? 0 : 1);
    });
    EXPECT_FALSE(path_exists(lock));

    ASSERT_EQ(claim_character(savefile), character_claim::held);
    // The fork hands this child a copy of the parent's claim. Its exit runs the same ends of
    // statics and must leave alone a lock that it did not take.
    status_apart([]() -> int { std::exit(0); });
    EXPECT_TRUE(path_exists(lock));
    EXPECT_TRUE(file_lock(lock, {}).held_elsewhere());
}

TEST_F(CharacterLock, EverySavefileThatCanBeSavedCanBeLocked) {
    // The longest path, and name, that leave room for the ".new" of a save.
    constexpr std::size_t longest_savefile_path = longest_path - 4;
    // A name may have 255 bytes, and ".new" takes four of them.
    constexpr std::size_t longest_savefile_name = 255 - 4;
    std::string folder = lib.path("save");
    // Each folder uses up 201 characters. With 600 left for the name, two rounds bring it down to
    // 198, which fits into one name.
    while (longest_savefile_path - folder.size() - 1 > longest_savefile_name) {
        folder += '/' + std::string(200, 'f');
        fs::create_directory(folder);
    }
    const std::string savefile = folder + '/' + std::string(longest_savefile_path - folder.size() - 1, 's');
    ASSERT_EQ(savefile.size(), longest_savefile_path);
    // Creating the draft first shows that the file system takes the longest name, so a failure of
    // the claim below could not be blamed on that.
    ASSERT_TRUE(handle_create(savefile + ".new"));
    EXPECT_EQ(claim_character(savefile), character_claim::held);
}

TEST_F(CharacterLock, SavefileReachedThroughALinkIsTheFileThatItNames) {
    const std::string savefile = saved_character();
    const std::string name = fs::path(savefile).filename();
    // Relative targets are read from the folder of the link: "elsewhere/alias" in user/chain leads
    // to user/elsewhere/alias.
    fs::create_directories(lib.path("user/elsewhere"));
    fs::create_directory_symlink(save_dir, lib.path("user/saves"));
    const struct {
        const char* what;
        std::string link;
        std::string target;
    } links[] = {
        {"a link beside it", lib.path("save/Alias"), name},
        {"a link in another folder", lib.path("user/elsewhere/alias"), savefile},
        {"a link to a link", lib.path("user/chain"), "elsewhere/alias"},
        {"a link through a linked folder to a link", lib.path("user/linked"), "saves/Alias"},
    };
    // A link can be made before its target exists, so the order of the rows does not matter.
    for (const auto& [what, link, target] : links) fs::create_symlink(target, link);

    for (const auto& [what, link, target] : links) {
        {
            // The other game takes the file by its own path and this one comes through the link.
            // They meet at one lock just when its name is made from the file that the link leads
            // to.
            const other_game_process other(savefile);
            ASSERT_TRUE(other.holds());
            savefile_path = link;
            EXPECT_TRUE(open_is_refused()) << what;
        }
        savefile_path = link;
        reopen_savefile();
        ASSERT_TRUE(game.awaits_command()) << what;
        EXPECT_TRUE(file_lock(character_lock_path(savefile), {}).held_elsewhere()) << what;
        player.gold = 1234;
        play("\023");
        release_character();

        // Renaming the draft over the link itself would leave a plain file here and the real
        // savefile unchanged.
        EXPECT_TRUE(fs::is_symlink(link)) << what;
        EXPECT_THAT(names_in(save_dir), UnorderedElementsAre(name, "Alias")) << what << ": nothing is left";
        savefile_path = savefile;
        // Clearing the gold makes sure that the 1234 below comes from the file and not from the
        // game before.
        player.gold = 0;
        reopen_savefile();
        EXPECT_EQ(player.gold, 1234) << what;
        release_character();
    }

    // A link that leads nowhere opens nothing, and makes nothing where it leads; nor does a loop, nor a link
    // to a file or a folder whose path is longer than the game takes, which the game could neither lock nor
    // save as that file.
    fs::create_symlink(lib.path("user/elsewhere/missing"), lib.path("user/dangling"));
    fs::create_symlink("loop", lib.path("user/loop"));
    fs::path deep = lib.path("user/elsewhere/deep");
    while (deep.native().size() <= longest_path) deep /= std::string(200, 'd');
    fs::create_directories(deep);
    fs::copy_file(savefile, deep / name);
    fs::create_symlink(deep / name, lib.path("user/far"));
    fs::create_directory_symlink(deep, lib.path("user/deep"));
    // The five lead to a missing file, to a loop, through a loop, to a file whose path is too
    // long, and through a link to a folder whose path is too long.
    const std::string broken_paths[] = {"user/dangling", "user/loop", "user/loop/" + name, "user/far",
                                        "user/deep/" + name};
    for (const std::string& broken : broken_paths) {
        savefile_path = lib.path(broken);
        EXPECT_EQ(reason_for_refusal(), "broken savefile") << broken;
    }
    EXPECT_TRUE(fs::is_symlink(lib.path("user/far")));
    EXPECT_THAT(names_in(lib.path("user/elsewhere")), UnorderedElementsAre("alias", "deep"));
    EXPECT_THAT(names_in(deep), ElementsAre(name));
}

/// Points a link somewhere else, as a player may while the game plays.
void retarget(const std::string& link, const std::string& target) {
    // The old link goes first, because a link cannot be made over a name that exists.
    fs::remove(link);
    fs::create_directory_symlink(target, link);
}

TEST_F(CharacterLock, CharacterIsSavedWhereItWasTakenHoweverTheLinksOnTheWayChange) {
    const std::string name = fs::path(saved_character()).filename();
    const auto character = lib.read("save/" + name);
    const std::string other_character = "another player's character";
    for (const char* folder : {"user/one/inner", "user/two/inner"}) fs::create_directories(lib.path(folder));
    // Both links pass through user/saves, which each round points somewhere before the game opens
    // the file.
    fs::create_directory_symlink("saves", lib.path("user/chain"));
    fs::create_symlink("saves/" + name, lib.path("user/alias"));
    // The system follows a link before it applies "..": with user/up leading to one/inner,
    // user/up/../NAME is one/NAME. Cutting "up/.." out of the text would give user/NAME instead.
    const struct {
        const char* what;
        std::string path;
        std::string moved_link;
        std::string first_target;
        std::string second_target;
    } shapes[] = {
        {"a folder link", "user/saves/" + name, "user/saves", "one", "two"},
        {"a chain of folder links", "user/chain/" + name, "user/saves", "one", "two"},
        {"a link to the file through a folder link", "user/alias", "user/saves", "one", "two"},
        {"'..' after a folder link", "user/up/../" + name, "user/up", "one/inner", "two/inner"},
        {"an absolute folder link", "user/saves/" + name, "user/saves", lib.path("user/one"),
         lib.path("user/two")},
    };

    // The gold goes up with each row, so a figure left over from an earlier round cannot pass for
    // this one's.
    for (int gold = 100000; const auto& [what, path, moved_link, first_target, second_target] : shapes) {
        lib.write("user/one/" + name, character);
        lib.write("user/two/" + name, other_character);
        retarget(lib.path(moved_link), first_target);
        savefile_path = lib.path(path);
        reopen_savefile();
        ASSERT_TRUE(game.awaits_command()) << what;
        // The first save goes through the link as it was. After it the link moves, so the second
        // save would land in the other folder if the path were followed anew.
        play("\023");

        // Between two saves, and so between the lock and the save.
        retarget(lib.path(moved_link), second_target);
        // The lock stays in the first folder, beside the file that was opened.
        EXPECT_TRUE(file_lock(character_lock_path(lib.path("user/one/" + name)), {}).held_elsewhere())
            << what;
        player.gold = ++gold;
        press("\030");
        for (int i = 0; i < 5 && !game.has_quit(); ++i) game.press("\033");
        ASSERT_TRUE(game.has_quit()) << what;

        EXPECT_TRUE(lib.read("user/two/" + name) == other_character)
            << what << ": the other one is saved over";
        EXPECT_THAT(names_in(lib.path("user/two")), UnorderedElementsAre(name, "inner")) << what;
        EXPECT_THAT(names_in(lib.path("user/one")), UnorderedElementsAre(name, "inner"))
            << what << ": no lock is left";
        EXPECT_TRUE(fs::is_symlink(lib.path(moved_link))) << what;
        // The character is read back by its real path, since the link now leads to the other
        // folder.
        savefile_path = lib.path("user/one/" + name);
        reopen_savefile();
        EXPECT_EQ(player.gold, gold) << what;
        release_character();
    }
}

TEST_F(CharacterLock, NewCharacterStaysInTheSaveFolderThatItWasMadeIn) {
    for (const char* folder : {"user/one", "user/two"}) fs::create_directories(lib.path(folder));
    fs::create_directory_symlink("one", lib.path("user/saves"));
    const scoped_value linked(save_dir, lib.path("user/saves"));

    start_as_warrior();
    const std::string name = fs::path(savefile_path).filename();
    // The path is settled when the character is named: it holds the folder behind the link and not
    // the link.
    EXPECT_EQ(savefile_path, lib.path("user/one/" + name));
    retarget(lib.path("user/saves"), "two");
    player.gold = 4321;
    press("\030");
    for (int i = 0; i < 5 && !game.has_quit(); ++i) game.press("\033");
    ASSERT_TRUE(game.has_quit());

    EXPECT_THAT(names_in(lib.path("user/two")), ElementsAre());
    EXPECT_THAT(names_in(lib.path("user/one")), ElementsAre(name)) << "no lock is left";
    // Names the file without the link, which by now leads to user/two.
    savefile_path = lib.path("user/one/" + name);
    reopen_savefile();
    EXPECT_EQ(player.gold, 4321);
}

TEST_F(CharacterLock, FolderPutAsideKeepsTheGameFromSavingInWhatTakesItsName) {
    const std::string name = fs::path(saved_character()).filename();
    const auto character = lib.read("save/" + name);
    const std::string other_character = "another player's character";
    const struct {
        // The two functions replace the folder by a link or by a real folder, so a check that
        // merely looks for links would miss the second.
        const char* what;
        void (*take_the_name)(const std::string& other_folder, const std::string& name_of_folder);
    } shapes[] = {
        {"a link",
         [](const std::string&, const std::string& at) { fs::create_directory_symlink("two", at); }},
        {"another folder", [](const std::string& other, const std::string& at) { fs::rename(other, at); }},
    };

    for (int gold = 2000; const auto& [what, take_the_name] : shapes) {
        // Each round builds the folders anew, because the one before it has moved them about.
        fs::remove_all(lib.path("user"));
        for (const char* folder : {"user/one", "user/two"}) fs::create_directories(lib.path(folder));
        lib.write("user/one/" + name, character);
        lib.write("user/two/" + name, other_character);
        savefile_path = lib.path("user/one/" + name);
        reopen_savefile();
        ASSERT_TRUE(game.awaits_command()) << what;

        // The folder that the character was taken in goes aside, and something else takes its name.
        fs::rename(lib.path("user/one"), lib.path("user/aside"));
        take_the_name(lib.path("user/two"), lib.path("user/one"));
        player.gold = ++gold;
        press("\023");
        // The path still leads to a folder and a file, but to others than those the character was
        // taken from, so the save has to fail.
        EXPECT_EQ(screen_row(0), "Saving game... failed!") << what;
        EXPECT_TRUE(lib.read("user/one/" + name) == other_character)
            << what << ": the other one is saved over";
        EXPECT_THAT(names_in(lib.path("user/one")), ElementsAre(name)) << what;

        // Once the folder is back, the character is saved in it again.
        fs::rename(lib.path("user/one"), lib.path("user/elsewhere"));
        fs::rename(lib.path("user/aside"), lib.path("user/one"));
        press("\030");
        for (int i = 0; i < 5 && !game.has_quit(); ++i) game.press("\033");
        ASSERT_TRUE(game.has_quit()) << what;
        // The lock file went aside and came back with its folder, so the game can still find and
        // remove it.
        EXPECT_THAT(names_in(lib.path("user/one")), ElementsAre(name)) << what << ": no lock is left";
        reopen_savefile();
        EXPECT_EQ(player.gold, gold) << what;
        release_character();
    }
}

/// What may become of the savefile's name while the character plays: of the folder that it was taken in,
/// `one`, and of another, `two`, which holds another character's file of that name, or none.
struct savefile_name_shape {
    const char* what;
    void (*change)(const std::string& one, const std::string& two, const std::string& name);
    // Whether the save should go through. If not, the file at the name and the names around it
    // have to stay as they were.
    bool takes_the_save;
    // A second game takes the character in `two` before the change, so its lock file moves along
    // with the folder.
    bool second_game_holds_the_other = false;
    // When false, `two` holds no savefile, and any claim on that name there is for a character not
    // yet saved.
    bool other_file = true;
};

void other_folder_in_place_of_one(const std::string& one, const std::string& two, const std::string&) {
    // A folder cannot be renamed over one that holds something, so the first is emptied away. This
    // also removes the lock file of the game in play.
    fs::remove_all(one);
    fs::rename(two, one);
}

TEST_F(CharacterLock, SaveReplacesOnlyTheCharactersOwnFileOrNone) {
    const std::string name = fs::path(saved_character()).filename();
    const auto character = lib.read("save/" + name);
    const std::string other_character = "another player's character";
    // A save fails where the name leads to another character's file or where a second game holds
    // the name, even without a file. It goes through where there is no file or a copy of the
    // character's own, so a new file with the same contents is accepted.
    const savefile_name_shape shapes[] = {
        {"the folder removed, and another that holds another character's file renamed in its place",
         other_folder_in_place_of_one, false},
        {"the same, with that character in play in a second game", other_folder_in_place_of_one, false, true},
        {"the folder removed, and one where a second game makes a character of that name in its place",
         other_folder_in_place_of_one, false, true, false},
        {"another character's file renamed over the character's own",
         [](auto& one, auto& two, auto& file) { fs::rename(two + "/" + file, one + "/" + file); }, false},
        {"a link to another character's file in place of the character's own",
         [](auto& one, auto& two, auto& file) {
             fs::remove(one + "/" + file);
             fs::create_symlink(two + "/" + file, one + "/" + file);
         },
         false},
        {"the folder removed and made anew",
         [](auto& one, auto&, auto&) {
             fs::remove_all(one);
             fs::create_directory(one);
         },
         true},
        {"the folder removed, and another that holds no such file renamed in its place",
         other_folder_in_place_of_one, true, false, false},
        {"the character's own file renamed over by a copy",
         [](auto& one, auto&, auto& file) {
             fs::copy_file(one + "/" + file, one + "/copy");
             fs::rename(one + "/copy", one + "/" + file);
         },
         true},
        {"the character's own file removed",
         [](auto& one, auto&, auto& file) { fs::remove(one + "/" + file); }, true},
    };
    // Without the catcher the SIGTERM raised below would end the test program itself.
    const termination_signal_catcher signals;

    for (int gold = 3000; const auto& shape : shapes) {
        fs::remove_all(lib.path("user"));
        for (const char* folder : {"user/one", "user/two"}) fs::create_directories(lib.path(folder));
        const std::string one = lib.path("user/one");
        const std::string two = lib.path("user/two");
        lib.write("user/one/" + name, character);
        if (shape.other_file) lib.write("user/two/" + name, other_character);
        savefile_path = one + "/" + name;
        reopen_savefile();
        ASSERT_TRUE(game.awaits_command()) << shape.what;
        // Empty in the rows without a second game. Where there is one, it is killed at the end of
        // the round.
        std::optional<other_game_process> second_game;
        if (shape.second_game_holds_the_other) {
            second_game.emplace(two + "/" + name);
            ASSERT_TRUE(second_game->holds()) << shape.what;
        }

        shape.change(one, two, name);
        // Taken after the change and before the save, so a difference found later comes from the
        // save.
        const std::vector<std::string> names_before = names_in(one);
        const auto at_the_name = read_whole_file(one + "/" + name, largest_savefile);
        player.gold = ++gold;
        press("\023");
        if (shape.takes_the_save) {
            EXPECT_EQ(screen_row(0), "Saving game... done.") << shape.what;
            // Saving once more on leaving checks that the first save left the game able to save
            // again.
            press("\030");
            for (int i = 0; i < 5 && !game.has_quit(); ++i) game.press("\033");
            ASSERT_TRUE(game.has_quit()) << shape.what;
            EXPECT_THAT(names_in(one), ElementsAre(name)) << shape.what << ": no lock nor draft is left";
            reopen_savefile();
            EXPECT_EQ(player.gold, gold) << shape.what;
            release_character();
            continue;
        }
        EXPECT_EQ(screen_row(0), "Saving game... failed!") << shape.what;
        EXPECT_EQ(read_whole_file(one + "/" + name, largest_savefile), at_the_name) << shape.what;
        EXPECT_THAT(names_in(one), UnorderedElementsAreArray(names_before)) << shape.what;

        // Nor does the save that a signal asks for, which ends the game.
        std::raise(SIGTERM);
        // The signal has just been noted; the game acts on it when it wakes, and tries to save
        // before it quits.
        game.wake();
        EXPECT_EQ(game.quit_text(), "panic save failed!") << shape.what;
        // The request would otherwise outlast this game and reach the one that the next row opens.
        forget_termination_request();
        EXPECT_EQ(read_whole_file(one + "/" + name, largest_savefile), at_the_name) << shape.what;
        // The game's own lock file may be gone by now, so the names may be fewer but not others.
        EXPECT_THAT(names_in(one), IsSubsetOf(names_before)) << shape.what << ": the game let go of its lock";
        if (second_game) {
            // A game that was refused the name must not take the second game's lock away as it
            // ends.
            EXPECT_TRUE(file_lock(character_lock_path(one + "/" + name), {}).held_elsewhere()) << shape.what;
        }
        release_character();
    }
}

/// What another program does to the savefile's name in `one` as a save takes it, on a file system that can
/// exchange two names or on one that cannot.
struct save_race_shape {
    const char* what;
    void (*meanwhile)(const std::string& one, const std::string& two, const std::string& name);
    // When false, the hook fails any rename with flags, so the save has to do without the
    // exchange.
    bool exchanges;
    bool takes_the_save;
    // Removes the character's own file before the save begins, so that the name is free until the
    // other file takes it in the middle of the save.
    bool own_file_removed_first = false;
};

void other_file_over_own(const std::string& one, const std::string& two, const std::string& name) {
    fs::rename(two + "/" + name, one + "/" + name);
}

TEST_F(CharacterLock, SaveLooksAtWhatItReplacesAsItReplacesIt) {
    const std::string name = fs::path(saved_character()).filename();
    const auto character = lib.read("save/" + name);
    const std::string other_character = "another player's character";
    const auto nothing = [](const std::string&, const std::string&, const std::string&) {};
    // The change comes during the rename, too late for a look at the name beforehand. The rows
    // expect the save to find the other character's file all the same, and to accept a copy of its
    // own.
    const save_race_shape shapes[] = {
        {"another character's file renamed over the character's own", other_file_over_own, true, false},
        {"another character's file renamed to the name of the character's own, which was removed",
         other_file_over_own, true, false, true},
        {"a copy of the character's own file renamed over it",
         [](auto& one, auto&, auto& file) {
             fs::copy_file(one + "/" + file, one + "/copy");
             fs::rename(one + "/copy", one + "/" + file);
         },
         true, true},
        {"without the exchange, another character's file renamed over the character's own",
         other_file_over_own, false, false},
        {"without the exchange, nothing", nothing, false, true},
    };

    for (int gold = 5000; const auto& shape : shapes) {
        fs::remove_all(lib.path("user"));
        for (const char* folder : {"user/one", "user/two"}) fs::create_directories(lib.path(folder));
        const std::string one = lib.path("user/one");
        const std::string two = lib.path("user/two");
        lib.write("user/one/" + name, character);
        lib.write("user/two/" + name, other_character);
        savefile_path = one + "/" + name;
        reopen_savefile();
        ASSERT_TRUE(game.awaits_command()) << shape.what;
        if (shape.own_file_removed_first) fs::remove(savefile_path);

        bool done = false;
        // Stands in for the system call that renames. It makes the change right before the first
        // rename of the save, and the later ones, such as a step that puts a file back, pass
        // through unchanged.
        const scoped_value other_program(
            rename_in_one_step_hook,
            std::function([&](const std::string& from, const std::string& to, unsigned flags) {
                // std::exchange returns the old value, so the change is made on the first call and
                // not again.
                if (!std::exchange(done, true)) shape.meanwhile(one, two, name);
                if (flags != 0 && !shape.exchanges) {
                    // renameat2 gives this error for flags that the file system does not support.
                    errno = EINVAL;
                    return -1;
                }
                return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), flags);
            }));
        player.gold = ++gold;
        press("\023");
        // If the save did not go through the hook, nothing would have happened meanwhile and the
        // row would prove nothing.
        ASSERT_TRUE(done) << shape.what;
        if (shape.takes_the_save) {
            EXPECT_EQ(screen_row(0), "Saving game... done.") << shape.what;
            // The game is still playing, so its lock file belongs here; a draft does not.
            EXPECT_THAT(names_in(one), UnorderedElementsAre(name, "." + name + ".lk")) << shape.what;
            reopen_savefile();
            EXPECT_EQ(player.gold, gold) << shape.what;
        } else {
            EXPECT_EQ(screen_row(0), "Saving game... failed!") << shape.what;
            EXPECT_TRUE(lib.read("user/one/" + name) == other_character)
                << shape.what << ": the other one is saved over";
            EXPECT_THAT(names_in(one), UnorderedElementsAre(name, "." + name + ".lk"))
                << shape.what << ": the draft is left";
        }
        release_character();
    }
}

TEST_F(CharacterLock, SavefileWhoseLockNameIsTooLongIsRefusedForThatReason) {
    const auto saved = read_whole_file(saved_character(), largest_savefile);
    const auto too_long = [](const std::string& savefile) {
        return "Cannot take " + character_lock_path(savefile) +
               ", the lock that keeps a second game off this character: the name is too long for the file "
               "system.";
    };
    // The file system takes names of up to 255 bytes, and the game paths of up to its own limit.
    std::string folder = lib.path("save");
    while (folder.size() + 1 + 255 < longest_path) {
        folder += '/' + std::string(200, 'f');
        fs::create_directory(folder);
    }
    // The lock's name adds a dot and ".lk", four characters. A name of 252 becomes 256, the first
    // that is over 255, and one of 255 becomes 259. The third has a path of just the longest
    // length, which its lock exceeds by four.
    const std::string savefiles[] = {
        save_dir + '/' + std::string(252, 's'),
        save_dir + '/' + std::string(255, 's'),
        folder + '/' + std::string(longest_path - folder.size() - 1, 's'),
    };
    for (const std::string& savefile : savefiles) {
        ASSERT_TRUE(handle_create(savefile)) << savefile.size();
        // The files hold a sound character, so nothing but the lock can be the reason for the
        // refusal.
        ASSERT_TRUE(succeeded(handle_write(handle_open(savefile, file_access::write), *saved)));
        savefile_path = savefile;
        EXPECT_EQ(reason_for_refusal(), too_long(savefile)) << savefile.size();
        EXPECT_EQ(read_whole_file(savefile, largest_savefile), saved);
        path_remove(savefile);
    }
}

/// What may stand where the lock of a character belongs, and what a game that opens the character makes of
/// it. The player is the user of the test, or where that is root and the row asks for it, nobody.
struct lock_place_shape {
    const char* what;
    std::function<void(const std::string& lock)> make;
    // The result that claim_character() should give, passed back as the exit status of a child.
    character_claim expected;
    bool plays_as_nobody = false;
    // Makes the locking call fail, as on a system that has no locks.
    bool no_locks = false;
};

constexpr uid_t nobody = 65534;
// This and the next are exit statuses that share one number with the values of character_claim, so
// they must differ from all of those.
constexpr int cannot_become_nobody = 98;
constexpr int score_file_locked = 99;

void make_file(const std::string& path, mode_t mode, uid_t owner) {
    // The mode is set apart from the creation, so the umask cannot take bits away from it.
    if (!handle_create(path) || ::chmod(path.c_str(), mode) != 0)
        throw std::runtime_error("cannot make " + path);
    // Giving a file to another user needs root, so the call is left out when the owner is already
    // right.
    if (owner != ::geteuid() && ::chown(path.c_str(), owner, owner) != 0)
        throw std::runtime_error("no chown");
}

TEST_F(CharacterLock, WhateverStandsWhereTheLockBelongsIsNeverFollowedNorChanged) {
    using enum character_claim;
    const bool root = ::geteuid() == 0;
    const std::string savefile = saved_character();
    const std::string scores = lib.path("apex/scores.raw");
    const std::string missing = lib.path("apex/made");
    // The inner function keeps its own copy of the target, because it is called later, when its
    // row has its turn.
    const auto link_to = [](const std::string& target) {
        return [target](const std::string& lock) { fs::create_symlink(target, lock); };
    };
    // Taking the lock needs an open file but no right to write, so files of mode 444 and 644 can
    // be held, while another's file of mode 600 cannot be opened. Links, folders, pipes and a
    // second name of another file are turned down, whatever they lead to.
    const lock_place_shape shapes[] = {
        {"nothing", [](auto&) {}, held},
        {"an empty file that a killed game left", [](auto& lock) { make_file(lock, 0644, ::geteuid()); },
         held},
        {"a read-only file of the player's own",
         [root](auto& lock) { make_file(lock, 0444, root ? nobody : ::geteuid()); }, held, root},
        {"another owner's file that the player may read", [](auto& lock) { make_file(lock, 0644, 0); }, held,
         true},
        {"another owner's file, mode 600", [](auto& lock) { make_file(lock, 0600, 0); }, unlockable, true},
        {"a folder", [](auto& lock) { fs::create_directory(lock); }, unlockable},
        {"a link to the score file", link_to(scores), unlockable},
        {"a link to the savefile", link_to(savefile), unlockable},
        {"a link to a missing file outside the save folder", link_to(missing), unlockable},
        {"a link to itself", [](auto& lock) { fs::create_symlink(lock, lock); }, unlockable},
        {"a named pipe", [](auto& lock) { ::mkfifo(lock.c_str(), 0644); }, unlockable},
        {"a second name of the score file", [&](auto& lock) { fs::create_hard_link(scores, lock); },
         unlockable},
        {"nothing, on a system without locks", [](auto&) {}, no_locks, false, true},
    };
    const std::string lock = character_lock_path(savefile);
    // The contents are known, so any write through a link or a second name would show.
    lib.write("apex/scores.raw", std::string(128, 'x'));
    // Another user must reach the save folder.
    fs::permissions(lib.path(), fs::perms::others_exec, fs::perm_options::add);
    const auto saved = read_whole_file(savefile, largest_savefile);

    for (const lock_place_shape& shape : shapes) {
        if (shape.plays_as_nobody && !root) continue;  // Only root can make another's file.
        shape.make(lock);
        const auto lockless = [](int, int) {
            errno = ENOLCK;
            return -1;
        };
        // For the other rows the hook is set to itself, which changes nothing.
        const scoped_value system(flock_hook, shape.no_locks ? lockless : flock_hook);
        // Runs in a child because the change of user cannot be undone and because the claim should
        // end with the process. The group changes before the user, as later there would be no
        // right to do so.
        const int claim = status_apart([&] {
            if (shape.plays_as_nobody && (::setgid(nobody) != 0 || ::setuid(nobody) != 0))
                return cannot_become_nobody;
            const character_claim result = claim_character(savefile);
            // A lock belongs to the file and not to its name, so a claim that went through a link
            // or a second name would show up here as a lock on the scores.
            if (file_lock(scores, {}).held_elsewhere()) return score_file_locked;
            return static_cast<int>(result);
        });
        EXPECT_EQ(claim, static_cast<int>(shape.expected)) << shape.what;
        EXPECT_EQ(read_whole_file(savefile, largest_savefile), saved) << shape.what;
        EXPECT_EQ(lib.read("apex/scores.raw"), std::string(128, 'x')) << shape.what;
        EXPECT_FALSE(path_exists(missing)) << shape.what;
        // This removes a link itself and not what it leads to, so the scores and the savefile last
        // through all the rows.
        fs::remove_all(lock);
        path_remove(missing);
    }
}

TEST_F(CharacterLock, LockThatCannotBeTakenRefusesTheCharacterAndSaysWhy) {
    const std::string savefile = saved_character();
    const auto saved = read_whole_file(savefile, largest_savefile);
    const std::string lock = character_lock_path(savefile);
    // A link where the lock belongs cannot be locked, which gives a failure that is not another
    // game's doing.
    fs::create_symlink(lib.path("apex/scores.raw"), lock);
    const std::string why = "Cannot take " + lock + ", the lock that keeps a second game off this character.";

    EXPECT_EQ(reason_for_refusal(), why);
    EXPECT_EQ(read_whole_file(savefile, largest_savefile), saved);

    // A new character of that name likewise.
    path_remove(savefile);
    begin_creation();
    game.press(identity_keys({}) + point_buy_keys(class_id::warrior));
    // Creation may show more screens than an ending game, hence the higher bound.
    for (int i = 0; i < 20 && !game.has_quit(); ++i) game.press("\033");
    EXPECT_EQ(game.quit_text(), why);
}

}  // namespace
}  // namespace duskmoor

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "base/file_handle.h"
#include "base/file_lock.h"
#include "base/paths.h"
#include "base/savefile_path.h"
#include "base/scoped_value.h"
#include "files/savefile/character_lock.h"
#include "support/game_fixture.h"

namespace duskmoor {
namespace {

constexpr std::string_view refusal = "That character is already being played in another game.";

std::string lock_path_of(const std::string& savefile) {
    return savefile + std::string(character_lock_suffix);
}

/// Another game, in a process of its own, that holds a character until it is killed.
class other_game_process {
public:
    explicit other_game_process(const std::string& savefile) {
        int ready[2];
        if (::pipe(ready) != 0) throw std::runtime_error("no pipe");
        child_ = ::fork();
        if (child_ == 0) {
            const char held = claim_character(savefile) == character_claim::held ? 'y' : 'n';
            if (::write(ready[1], &held, 1) != 1) ::_exit(1);
            while (true) ::pause();
        }
        ::close(ready[1]);
        char held = 0;
        holds_ = ::read(ready[0], &held, 1) == 1 && held == 'y';
        ::close(ready[0]);
    }
    ~other_game_process() { kill_it(); }
    other_game_process(const other_game_process&) = delete;
    other_game_process& operator=(const other_game_process&) = delete;

    bool holds() const { return holds_; }

    void kill_it() {
        if (child_ <= 0) return;
        ::kill(child_, SIGKILL);
        ::waitpid(child_, nullptr, 0);
        child_ = -1;
    }

private:
    pid_t child_ = -1;
    bool holds_ = false;
};

class CharacterLock : public Game {
protected:
    /// Makes a character, saves it and leaves, as a game that ends.
    std::string saved_character() {
        start_as_warrior();
        press("\030");
        for (int i = 0; i < 5 && !game.has_quit(); ++i) game.press("\033");
        if (!game.has_quit() || game.quit_text()) throw std::runtime_error("the game did not save and leave");
        return savefile_path;
    }

    /// Opens the savefile, and says whether the game refused it for another's.
    bool open_is_refused() {
        const scoped_value stops_at_more(terminal.dismisses_more, false);
        reopen_savefile();
        const bool refused = shows(refusal);
        for (int i = 0; i < 5 && !game.has_quit(); ++i) game.press("\033");
        return refused && game.quit_text() == "broken savefile";
    }
};

TEST_F(CharacterLock, GameInPlayHoldsItsCharacterFromNamingOn) {
    start_as_warrior();
    ASSERT_FALSE(path_exists(savefile_path));
    EXPECT_TRUE(file_lock(lock_path_of(savefile_path), {}).held_elsewhere());

    press("\023");
    ASSERT_TRUE(path_exists(savefile_path));
    EXPECT_TRUE(file_lock(lock_path_of(savefile_path), {}).held_elsewhere()) << "the save keeps the lock";
}

TEST_F(CharacterLock, SecondGameIsRefusedAndWritesNothing) {
    const std::string savefile = saved_character();
    const auto saved = read_whole_file(savefile);
    {
        const file_lock other_game(lock_path_of(savefile), {});
        ASSERT_TRUE(other_game);
        EXPECT_TRUE(open_is_refused());
    }
    EXPECT_EQ(read_whole_file(savefile), saved);
    EXPECT_FALSE(path_exists(savefile + ".new"));

    reopen_savefile();
    EXPECT_TRUE(game.awaits_command());
}

TEST_F(CharacterLock, KilledGameLeavesTheCharacterFree) {
    const std::string savefile = saved_character();
    other_game_process other(savefile);
    ASSERT_TRUE(other.holds());
    EXPECT_TRUE(open_is_refused());

    other.kill_it();
    reopen_savefile();
    EXPECT_TRUE(game.awaits_command());
}

TEST_F(CharacterLock, NamesakeBeingCreatedElsewhereGetsANumber) {
    const std::string savefile = saved_character();
    path_remove(savefile);
    const other_game_process other(savefile);
    ASSERT_TRUE(other.holds());

    start_as_warrior();
    EXPECT_EQ(savefile_path, savefile + "2");
}

}  // namespace
}  // namespace duskmoor

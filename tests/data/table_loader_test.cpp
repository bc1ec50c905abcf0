/*
 * Checks when the kind table comes from the text in edit/k_info.txt and when from the cache in
 * data/k_info.raw, in a temporary lib folder. The tests write, date, damage or replace these two
 * files, call load_kind_table() and judge it by the name of record 1, the messages, the quit text
 * and the names left in the data folder. The fixture writes a sound text but no cache, so a first
 * load has to build one. edit() depends on that load, because it dates the text from the cache's
 * own time.
 */
#include "data/table_loader.h"

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <iostream>

#include "base/exits.h"
#include "base/lib_paths.h"
#include "base/paths.h"
#include "base/scoped_value.h"
#include "data/object_kind.h"
#include "headless/temporary_lib.h"
#include "support/odd_files.h"
#include "support/terminal_fixture.h"

namespace duskmoor {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::ExitedWithCode;
using testing::Not;

// Told both for a cache older than its text and for one that is cut short, so this message alone
// does not tell the two apart.
constexpr std::string_view ignoring = "Ignoring obsolete/defective 'k_info.raw' file.";

// Record 1 starts as Pike. A test that changes the text to Lance can therefore tell from the name
// alone which of the two files was loaded.
class TableLoader : public Terminal {
protected:
    TableLoader() { lib.write("edit/k_info.txt", "V:0.8.6\nN:1:Pike\n"); }

    /// Rewrites the definition file, dating it so much later than its cache.
    void edit(std::string_view text, std::chrono::seconds later) {
        // Writing sets the file's time to now, so the dating has to come after it. With `later` at
        // 0s both files carry the same time.
        lib.write("edit/k_info.txt", text);
        fs::last_write_time(lib.path("edit/k_info.txt"),
                            fs::last_write_time(lib.path("data/k_info.raw")) + later);
    }

    // The result passes through the global object_kind_table, which each load fills again, so the
    // name shows what the latest load chose.
    static std::string loaded_name() {
        load_kind_table();
        return object_kind_table[1].name();
    }

    temporary_lib lib;
};

/// What became of the names of a folder: "made NAME", "renamed to NAME" and "removed NAME".
class folder_watch {
public:
    // IN_NONBLOCK lets the read in changes() fail once the queue is empty; a blocking read would
    // wait there for the next event.
    explicit folder_watch(const std::string& folder)
        : descriptor_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        // Moves out of the folder are not asked for. A draft renamed to its final name therefore
        // shows up under the new name and not as a removal of the old one.
        EXPECT_GE(::inotify_add_watch(descriptor_, folder.c_str(), IN_CREATE | IN_MOVED_TO | IN_DELETE), 0);
    }
    ~folder_watch() { ::close(descriptor_); }
    // The object owns its descriptor, and a copy would close it a second time.
    folder_watch(const folder_watch&) = delete;
    folder_watch& operator=(const folder_watch&) = delete;

    // Reading takes the events off the queue, so a second call would report just what happened
    // after the first.
    std::vector<std::string> changes() const {
        std::vector<std::string> seen;
        // The events are read in place through a cast pointer, so the buffer needs the alignment
        // of inotify_event.
        alignas(inotify_event) std::array<char, 4096> buffer{};
        for (ssize_t size; (size = ::read(descriptor_, buffer.data(), buffer.size())) > 0;) {
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(&buffer[at]);
                const std::string what = (event->mask & IN_CREATE)     ? "made "
                                         : (event->mask & IN_MOVED_TO) ? "renamed to "
                                                                       : "removed ";
                seen.push_back(what + event->name);
                // Events differ in length: `len` counts the bytes of the name with its padding,
                // which follow the fixed part. A 16-byte head with a 16-byte name moves `at` by
                // 32.
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return seen;
    }

private:
    int descriptor_;
};

std::vector<std::string> names_in(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

TEST_F(TableLoader, CacheServesUntilItsFileIsNewer) {
    EXPECT_EQ(loaded_name(), "Pike");
    // The times are equal here, and this text would fail if it were parsed, so getting Pike
    // without a message shows that it was not read.
    edit("not even a definition file", 0s);
    EXPECT_EQ(loaded_name(), "Pike");
    EXPECT_THAT(messages(), ElementsAre());

    // Five seconds later than the cache is newer, so the text is read and the cache is given up
    // with one message.
    edit("V:0.8.6\nN:1:Lance\n", 5s);
    EXPECT_EQ(loaded_name(), "Lance");
    EXPECT_THAT(messages(), ElementsAre(ignoring));
}

/// Dates a file so many nanoseconds into a second of long ago.
void date_within_a_second(const std::string& path, long nanoseconds) {
    constexpr time_t second = 1'700'000'000;
    // The first entry is the access time and the second the modification time, which is the one
    // that last_write_time reads.
    const timespec times[] = {{.tv_sec = second, .tv_nsec = nanoseconds},
                              {.tv_sec = second, .tv_nsec = nanoseconds}};
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

// The times are compared as finely as the file system keeps them; where they are coarser, an edit and its
// cache may carry the same time, and the cache is then current.
TEST_F(TableLoader, EditWithinTheSecondOfItsCacheIsReadUnlessItIsNoLater) {
    struct timing {
        long cache_at;
        long edit_at;
        bool edit_is_read;
    };
    // All the times lie in the same second, so a comparison of whole seconds would take every row
    // for equal. The text is 8 ms later, 1 ns later, equal and 800 ms earlier; the first two must
    // be read.
    constexpr timing timings[] = {
        {.cache_at = 100'000'000, .edit_at = 108'000'000, .edit_is_read = true},
        {.cache_at = 0, .edit_at = 1, .edit_is_read = true},
        {.cache_at = 500'000'000, .edit_at = 500'000'000, .edit_is_read = false},
        {.cache_at = 900'000'000, .edit_at = 100'000'000, .edit_is_read = false},
    };
    for (const auto& [cache_at, edit_at, edit_is_read] : timings) {
        // Each round starts with no cache, since the last one removed it, so this load makes a new
        // one that holds Pike.
        lib.write("edit/k_info.txt", "V:0.8.6\nN:1:Pike\n");
        EXPECT_EQ(loaded_name(), "Pike");
        // The unknown flag shows which file was used: reading the text ends in an error, while the
        // cache still gives Pike.
        lib.write("edit/k_info.txt", "V:0.8.6\nN:1:Pike\nF:STR | SHINY\n");
        date_within_a_second(lib.path("data/k_info.raw"), cache_at);
        date_within_a_second(lib.path("edit/k_info.txt"), edit_at);

        // The hook throws the quit text in place of ending the process, and scoped_value puts the
        // old hook back at the end of the round.
        const scoped_value throwing(quit_hook, [](exit_text text) { throw std::string(*text); });
        if (edit_is_read) {
            EXPECT_THAT(load_kind_table,
                        testing::Throws<std::string>(testing::Eq("Error in 'k_info.txt' file.")))
                << cache_at << " " << edit_at;
        } else {
            EXPECT_EQ(loaded_name(), "Pike") << cache_at << " " << edit_at;
        }
        lib.remove("data/k_info.raw");
    }
}

// Nobody but its owner may replace a cache in a folder with the sticky bit; another player's start still
// plays by the newer definitions, and leaves the cache and the folder as they were.
TEST_F(TableLoader, AnotherPlayersOldCacheInAStickyFolderGivesWayToTheDefinitions) {
    if (::geteuid() != 0) GTEST_SKIP() << "Only root can play as two players.";
    constexpr uid_t cache_owner = 1501;
    constexpr uid_t player = 1502;
    EXPECT_EQ(loaded_name(), "Pike");
    const std::string old_cache = lib.read("data/k_info.raw");
    ASSERT_EQ(::chown(lib.path("data/k_info.raw").c_str(), cache_owner, cache_owner), 0);
    fs::permissions(lib.path(), fs::perms(0755));
    // The sticky bit lets everybody create files here, but a file can be removed or renamed over
    // just by its owner, the folder's owner or root. The player is none of these.
    fs::permissions(lib.path("data"), fs::perms(01777));
    edit("V:0.8.6\nN:1:Lance\n", 5s);

    // Giving up root cannot be undone, so a child does it and the parent stays root for the checks
    // that follow.
    const pid_t child = ::fork();
    if (child == 0) {
        // The group has to change first, because after setuid the process no longer has the right
        // to change it.
        if (::setgid(player) != 0 || ::setuid(player) != 0) ::_exit(2);
        const scoped_value throwing(quit_hook, [](exit_text text) { throw std::string(*text); });
        // Exit status 0 means the new text was used, 1 another name, 2 no change of user and 3
        // that the loader quit. _exit runs no destructors, so the child leaves the fixture's files
        // to the parent.
        try {
            ::_exit(loaded_name() == "Lance" ? 0 : 1);
        } catch (const std::string& text) {
            std::cerr << text << '\n';
            ::_exit(3);
        }
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(lib.read("data/k_info.raw"), old_cache);
    // A draft that could not take the cache's name must be gone again.
    EXPECT_THAT(names_in(lib.path("data")), ElementsAre("k_info.raw"));
}

TEST_F(TableLoader, DamagedCacheIsRebuilt) {
    load_kind_table();
    const std::string good = lib.read("data/k_info.raw");
    // The write makes the cache newer than its text, so its age cannot be what has it rebuilt. The
    // cache must be longer than 1000 bytes for this to damage it.
    lib.write("data/k_info.raw", good.substr(0, 1000));

    EXPECT_EQ(loaded_name(), "Pike");
    EXPECT_THAT(messages(), ElementsAre(ignoring));
    EXPECT_EQ(lib.read("data/k_info.raw"), good);
}

// A game that starts meanwhile finds the old cache, none or the whole new one, never one half written.
TEST_F(TableLoader, CacheIsMadeAndReplacedInOneStep) {
    // Events count from here on, so the watch has to stand before the first load, which makes the
    // cache.
    const folder_watch watch(lib.path("data"));
    EXPECT_EQ(loaded_name(), "Pike");
    edit("V:0.8.6\nN:1:Lance\n", 5s);
    EXPECT_EQ(loaded_name(), "Lance");

    const std::vector<std::string> changes = watch.changes();
    // One rename makes the cache and the second replaces it.
    EXPECT_EQ(std::ranges::count(changes, "renamed to k_info.raw"), 2) << testing::PrintToString(changes);
    EXPECT_THAT(changes, Not(Contains("made k_info.raw")));
    EXPECT_THAT(changes, Not(Contains("removed k_info.raw")));
    EXPECT_THAT(names_in(lib.path("data")), ElementsAre("k_info.raw"));
}

TEST_F(TableLoader, CacheWhosePathIsAsLongAsAPathMayBeIsRebuilt) {
    constexpr std::string_view cache = "k_info.raw";
    std::string folder = lib.path("data");
    // Each round adds 201 characters, and the loop ends when one more such folder and the cache
    // would no longer stay under the limit.
    while (folder.size() + 1 + 200 + 1 + cache.size() < longest_path) {
        folder += '/' + std::string(200, 'd');
        fs::create_directory(folder);
    }
    // The two slashes and the 10 characters of the cache's name come off what is left: with 150
    // characters to fill, this folder's name gets 138.
    folder += '/' + std::string(longest_path - folder.size() - 2 - cache.size(), 'd');
    fs::create_directory(folder);
    const scoped_value deep(data_dir, folder);
    ASSERT_EQ(path_join(data_dir, cache).size(), longest_path);

    const scoped_value throwing(quit_hook, [](exit_text text) { throw std::string(*text); });
    EXPECT_EQ(loaded_name(), "Pike");
    EXPECT_THAT(names_in(folder), ElementsAre(cache));
}

TEST_F(TableLoader, BadDefinitionIsReportedWithFileLineAndRecord) {
    lib.write("edit/k_info.txt", "V:0.8.6\nN:7:Pike\nF:STR | SHINY\n");
    {
        const scoped_value throwing(quit_hook, [](exit_text text) { throw std::string(*text); });
        EXPECT_THAT(load_kind_table,
                    testing::Throws<std::string>(testing::Eq("Error in 'k_info.txt' file.")));
    }

    EXPECT_THAT(messages(), ElementsAre("Unknown object flag 'SHINY'.", "Error 5 at line 2 of 'k_info.txt'.",
                                        "Record 7 contains a 'invalid flag specification' error.",
                                        "Parsing 'F:STR | SHINY'."));
    EXPECT_FALSE(fs::exists(lib.path("data/k_info.raw")));
}

TEST_F(TableLoader, MissingFileOrUnwritableCacheIsFatal) {
    lib.remove("data");
    // EXPECT_EXIT runs the load in a child process, so the quit ends that child and its text is
    // matched on the error output.
    EXPECT_EXIT(load_kind_table(), ExitedWithCode(1), "Cannot load 'k_info.raw' file.");
    EXPECT_EXIT(load_artefact_table(), ExitedWithCode(1), "Cannot open 'a_info.raw' file.");
    lib.remove("edit/k_info.txt");
    EXPECT_EXIT(load_kind_table(), ExitedWithCode(1), "Cannot open 'k_info.txt' file.");
}

TEST_F(TableLoader, PipeInPlaceOfTheDefinitionsCannotBeOpened) {
    const odd_file_at pipe(odd_file::pipe, lib.path("edit/k_info.txt"));
    // Opening a pipe that has no writer can wait for ever, so this runs under holds_in_time. The
    // hook is set inside the function so that it is in place wherever that runs it.
    const auto load = [] {
        const scoped_value throwing(quit_hook, [](exit_text text) { throw std::string(*text); });
        try {
            load_kind_table();
        } catch (const std::string& text) {
            return text == "Cannot open 'k_info.txt' file.";
        }
        return false;
    };
    EXPECT_THAT(holds_in_time(load), testing::Optional(true));
}

TEST_F(TableLoader, DefinitionsLongerThanAnySoundFileCannotBeOpenedAndSuchACacheIsMadeAnew) {
    for (const overlong_file kind : overlong_files) {
        // An empty `refusal` means that the load has to succeed with Pike; otherwise the game must
        // quit with exactly that text.
        const auto load_with_overlong = [this, kind](const char* name, std::string_view refusal) {
            const overlong_file_at overlong(kind, lib.path(name));
            const scoped_value throwing(quit_hook, [](exit_text text) { throw std::string(*text); });
            try {
                load_kind_table();
            } catch (const std::string& text) {
                return text == refusal;
            }
            return refusal.empty() && object_kind_table[1].name() == "Pike";
        };
        const auto text_refused = [&] {
            return load_with_overlong("edit/k_info.txt", "Cannot open 'k_info.txt' file.");
        };
        EXPECT_THAT(holds_in_time(text_refused), testing::Optional(true)) << name_of(kind);
        // The overlong file stood in place of the text, so the text is written again before the
        // cache has its turn.
        lib.write("edit/k_info.txt", "V:0.8.6\nN:1:Pike\n");
        const auto cache_rebuilt = [&] { return load_with_overlong("data/k_info.raw", ""); };
        EXPECT_THAT(holds_in_time(cache_rebuilt), testing::Optional(true)) << name_of(kind);
    }
}

TEST_F(TableLoader, FolderInPlaceOfTheCacheGivesWayOnlyWhenEmpty) {
    fs::create_directories(lib.path("data/k_info.raw"));
    {
        const scoped_value throwing(quit_hook, [](exit_text text) { throw std::string(*text); });
        // A rename does not put a file over a folder, even an empty one, so the folder has to go
        // before the cache can take the name.
        EXPECT_EQ(loaded_name(), "Pike");
    }
    EXPECT_TRUE(fs::is_regular_file(lib.path("data/k_info.raw")));

    // Not even the superuser can remove a folder that holds something.
    lib.remove("data/k_info.raw");
    fs::create_directories(lib.path("data/k_info.raw/obstacle"));
    EXPECT_EXIT(load_kind_table(), ExitedWithCode(1), "Cannot load 'k_info.raw' file.");
    EXPECT_THAT(names_in(lib.path("data")), ElementsAre("k_info.raw"));
}

}  // namespace

}  // namespace duskmoor

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <numeric>
#include <thread>

#include "base/file_handle.h"
#include "base/file_lock.h"
#include "base/file_ownership.h"
#include "base/paths.h"
#include "base/scoped_value.h"
#include "base/text_stream.h"
#include "support/odd_files.h"

namespace duskmoor {
namespace {

using testing::ElementsAre;
using testing::Optional;

/// The lines of `text`, with a '>' behind each that was cut.
std::vector<std::string> lines_of(std::string_view text, std::size_t limit) {
    const text_stream stream = stream_from_text(text);
    std::vector<std::string> lines;
    while (const auto line = stream_get_line(stream, limit))
        lines.push_back(line->text + (line->was_cut ? ">" : ""));
    return lines;
}

TEST(Files, NameFromAFileCannotLeaveItsDirectory) {
    EXPECT_EQ(path_join("", "news.txt"), "news.txt");
    EXPECT_EQ(path_join("lib", "~me"), "~me");
    EXPECT_THAT(path_join_inside("lib", "news.txt"), Optional(std::string("lib/news.txt")));
    for (const char* name : {"/etc/x", "\\x", "~x", "c:x", "../x", "a/../../x"}) {
        EXPECT_FALSE(path_join_inside("lib", name)) << name;
    }
}

TEST(Files, OverLongPathTouchesNoFile) {
    const temporary_file file;
    // Cut to the limit, this would name the file itself.
    const std::string path = std::string(longest_path - file.path().size(), '/') + file.path() + ".new";
    EXPECT_FALSE(handle_open(path));
    EXPECT_FALSE(stream_open(path, largest_text_file));
    EXPECT_EQ(path_remove(path), call_result::bad_argument);
    EXPECT_TRUE(handle_open(file.path()));
}

TEST(Files, BinaryFileReadsBackWhatWasWritten) {
    const temporary_file file;
    EXPECT_NE(file.path(), temporary_file().path());
    EXPECT_FALSE(handle_create(file.path()));

    std::vector<std::uint8_t> bytes(40000);
    std::iota(bytes.begin(), bytes.end(), 0);
    const file_handle handle = handle_open(file.path(), file_access::read_write);
    EXPECT_EQ(handle_write(handle, bytes), call_result::ok);
    EXPECT_THAT(read_whole_file(file.path(), largest_text_file), Optional(bytes));
    EXPECT_EQ(handle_seek(handle, 1), call_result::ok);
    EXPECT_EQ(handle_read(handle, bytes), call_result::not_done);
    EXPECT_EQ(handle_read(file_handle(), bytes), call_result::bad_argument);
}

TEST(Files, FileThatGoesPastItsBoundIsRefusedAtOnce) {
    constexpr std::size_t most = 1000;
    const std::pair<std::string_view, bool (*)(const std::string&)> readers[] = {
        {"whole", [](const std::string& at) { return read_whole_file(at, most).has_value(); }},
        {"text", [](const std::string& at) { return static_cast<bool>(stream_open(at, most)); }},
    };
    const temporary_file file;
    const std::string link = file.path() + ".link";
    for (const auto& [reader, reads] : readers) {
        ASSERT_EQ(::truncate(file.path().c_str(), most), 0);
        EXPECT_TRUE(reads(file.path())) << reader;
        ASSERT_EQ(::truncate(file.path().c_str(), most + 1), 0);
        EXPECT_FALSE(reads(file.path())) << reader;

        // Gigabytes of holes, and a file of the system's that says it is empty and never ends.
        ASSERT_EQ(::truncate(file.path().c_str(), std::int64_t{5} << 30), 0);
        EXPECT_THAT(holds_in_time([&] { return !reads(file.path()); }), Optional(true)) << reader;
        ASSERT_EQ(::symlink("/proc/self/pagemap", link.c_str()), 0);
        EXPECT_THAT(holds_in_time([&] { return !reads(link); }), Optional(true)) << reader;
        ::unlink(link.c_str());
    }
    EXPECT_FALSE(read_whole_file(file.path(), most));
    EXPECT_EQ(errno, EFBIG);

    // What such a file holds is read, past the size that it claims.
    const auto status = read_whole_file("/proc/self/status", most * 100);
    ASSERT_TRUE(status);
    EXPECT_THAT(std::string(status->begin(), status->end()), testing::StartsWith("Name:"));
}

TEST(Files, WhatCannotBeReadAsAFileIsRefusedWithoutAWait) {
    const temporary_file file;
    const std::string path = file.path() + ".odd";
    const std::pair<std::string_view, bool (*)(const std::string&)> openers[] = {
        {"text", [](const std::string& at) { return static_cast<bool>(stream_open(at, largest_text_file)); }},
        {"binary", [](const std::string& at) { return static_cast<bool>(handle_open(at)); }},
        {"to change",
         [](const std::string& at) { return static_cast<bool>(handle_open(at, file_access::read_write)); }},
        {"whole", [](const std::string& at) { return read_whole_file(at, largest_text_file).has_value(); }},
    };
    for (const odd_file kind : odd_files) {
        const odd_file_at odd(kind, path);
        for (const auto& [opener, opens] : openers) {
            EXPECT_THAT(holds_in_time([&] { return !opens(path); }), Optional(true))
                << opener << ", " << name_of(kind);
        }
    }

    // Nor does a write wait for something to read the pipe.
    const odd_file_at pipe(odd_file::pipe, path);
    EXPECT_THAT(holds_in_time([&] { return !stream_open(path, stream_mode::write); }), Optional(true));
    EXPECT_EQ(path_flush_directory(path), call_result::ok);
}

TEST(Files, FailuresAreReported) {
    const std::string gone = temporary_file().path();
    EXPECT_EQ(path_remove(gone), call_result::not_done);
    EXPECT_EQ(path_rename(gone, gone + ".old"), call_result::not_done);

    text_stream full_disk = stream_open("/dev/full", stream_mode::write);
    EXPECT_EQ(stream_put_line(full_disk, std::string(100000, 'x')), call_result::not_done);
    EXPECT_EQ(stream_close(full_disk), call_result::not_done);
}

TEST(Files, LockKeepsOffEveryOtherOpenOfTheFileUntilItGoes) {
    const temporary_file file;
    std::optional<file_lock> first(std::in_place, file.path(), lock_request{});
    ASSERT_TRUE(*first);
    const file_lock refused(file.path(), {});
    EXPECT_FALSE(refused);
    EXPECT_TRUE(refused.held_elsewhere());
    EXPECT_FALSE(file_lock(file.path() + ".none", {}).held_elsewhere()) << "no file, so nobody holds it";

    // A file renamed over the locked one while the next waits is the one that the next then locks.
    std::thread next([&] {
        const file_lock lock(file.path(), {.wait = lock_wait::a_while});
        EXPECT_TRUE(lock);
        EXPECT_THAT(read_whole_file(file.path(), largest_text_file),
                    Optional(std::vector<std::uint8_t>{'n'}));
        EXPECT_FALSE(file_lock(file.path(), {}));
    });
    const temporary_file replacement;
    const std::uint8_t letter = 'n';
    ASSERT_EQ(handle_write(handle_open(replacement.path(), file_access::write), {&letter, 1}),
              call_result::ok);
    ASSERT_EQ(path_rename(replacement.path(), file.path()), call_result::ok);
    first.reset();
    next.join();
}

TEST(Files, LockMadeJustAsAnotherRemovesTheFileMayBeTakenAgain) {
    // A file that the player may not write is opened for reading; should it be gone by then, the open that
    // makes it anew must give it permissions, or it might never be opened again.
    constexpr int own_file = 0644;
    constexpr int read_only = 0444;
    constexpr uid_t nobody = 65534;
    char folder_template[] = "/tmp/duskmoor-lock-XXXXXX";
    const std::string folder = ::mkdtemp(folder_template);
    // Root may write any file: the race is run by nobody.
    ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
    const std::string path = folder + "/.Hero.lk";

    const auto permissions_stay_ordinary = [&] {
        ::umask(022);
        if (::geteuid() == 0 && (::setgid(nobody) != 0 || ::setuid(nobody) != 0)) return false;
        std::atomic<bool> done = false;
        std::thread remover([&] {
            while (!done) {
                ::close(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, read_only));
                ::unlink(path.c_str());
            }
        });
        bool ordinary = true;
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
        while (ordinary && std::chrono::steady_clock::now() < end) {
            const file_lock lock(path, {.create = true});
            const auto ownership = lock ? handle_ownership(lock.file()) : std::nullopt;
            ordinary = !ownership || ownership->mode == own_file || ownership->mode == read_only;
        }
        done = true;
        remover.join();
        return ordinary;
    };
    EXPECT_THAT(holds_in_time(permissions_stay_ordinary), Optional(true));
    std::filesystem::remove_all(folder);
}

/// The umask of the process, until the end of its scope.
class scoped_umask {
public:
    explicit scoped_umask(mode_t mask) : before_(::umask(mask)) {}
    ~scoped_umask() { ::umask(before_); }
    scoped_umask(const scoped_umask&) = delete;
    scoped_umask& operator=(const scoped_umask&) = delete;

private:
    mode_t before_;
};

// A file that the game makes for all the players of an install is as open as its folder, whatever the
// maker's umask; where the umask already lets them in, the file is as it always was.
TEST(Files, SharedFileTakesItsAccessFromItsFolder) {
    struct shape {
        mode_t folder;
        mode_t umask;
        int read;            ///< What a file to be read by all becomes.
        int read_and_write;  ///< What a file to be written by all becomes.
    };
    constexpr shape shapes[] = {
        {.folder = 0755, .umask = 022, .read = 0644, .read_and_write = 0644},
        {.folder = 0700, .umask = 022, .read = 0644, .read_and_write = 0644},
        {.folder = 0700, .umask = 077, .read = 0600, .read_and_write = 0600},
        {.folder = 0755, .umask = 077, .read = 0644, .read_and_write = 0644},
        {.folder = 02775, .umask = 077, .read = 0644, .read_and_write = 0664},
        {.folder = 01777, .umask = 077, .read = 0644, .read_and_write = 0666},
        {.folder = 02770, .umask = 077, .read = 0640, .read_and_write = 0660},
        {.folder = 0751, .umask = 027, .read = 0644, .read_and_write = 0644},
        {.folder = 0754, .umask = 077, .read = 0640, .read_and_write = 0640},
        {.folder = 0730, .umask = 077, .read = 0640, .read_and_write = 0660},
    };
    char folder_template[] = "/tmp/duskmoor-shared-XXXXXX";
    const std::string folder = ::mkdtemp(folder_template);
    for (const auto& [folder_mode, mask, read, read_and_write] : shapes) {
        ASSERT_EQ(::chmod(folder.c_str(), folder_mode), 0);
        for (const auto& [use, expected] :
             {std::pair(shared_use::read, read), {shared_use::read_and_write, read_and_write}}) {
            const std::string path = folder + "/shared";
            {
                const scoped_umask umask(mask);
                const file_handle file = handle_create(path);
                handle_share_with_folder(file, path, use);
            }
            EXPECT_EQ(handle_ownership(handle_open(path))->mode, expected)
                << std::oct << "folder " << folder_mode << ", umask " << mask
                << (use == shared_use::read ? ", read" : ", written");
            path_remove(path);
        }
    }
    std::filesystem::remove_all(folder);
}

TEST(Files, AnotherUsersFileIsNeverShared) {
    if (::geteuid() != 0) GTEST_SKIP() << "Only root can give a file to another user.";
    constexpr uid_t nobody = 65534;
    const temporary_file file;
    ASSERT_EQ(::chmod(file.path().c_str(), 0600), 0);
    ASSERT_EQ(::chown(file.path().c_str(), nobody, nobody), 0);
    // The system's folder of temporary files lets everybody in and write.
    handle_share_with_folder(handle_open(file.path()), file.path(), shared_use::read_and_write);
    EXPECT_EQ(handle_ownership(handle_open(file.path()))->mode, 0600);
}

/// As a network file system that takes a lock as one on a range of bytes: only on a file open for writing.
int lock_as_over_a_network(int descriptor, int operation) {
    if ((::fcntl(descriptor, F_GETFL) & O_ACCMODE) == O_RDONLY) {
        errno = EBADF;
        return -1;
    }
    return ::flock(descriptor, operation);
}

TEST(Files, LockIsTakenWhereTheSystemWantsWritingAndFoundMissingWhereItHasNone) {
    const temporary_file file;
    {
        const scoped_value network(flock_hook, lock_as_over_a_network);
        const file_lock lock(file.path(), {});
        EXPECT_EQ(lock.state(), lock_state::held);
        EXPECT_TRUE(file_lock(file.path(), {}).held_elsewhere());
    }
    const scoped_value lockless(flock_hook, [](int, int) {
        errno = ENOLCK;
        return -1;
    });
    const file_lock lock(file.path(), {});
    EXPECT_EQ(lock.state(), lock_state::no_locks);
    EXPECT_TRUE(lock.guards());
    EXPECT_TRUE(lock.file());
}

TEST(Files, NoLineIsLost) {
    EXPECT_THAT(lines_of("abc\td\r\n\na\x01z\nlast", 20), ElementsAre("abc     d", "", "az", "last"));
    EXPECT_THAT(lines_of("abcd\nabcdefgh\nnext\n", 4), ElementsAre("abcd", "abcd>", "next"));
    EXPECT_THAT(lines_of("", 4), ElementsAre());
}

}  // namespace
}  // namespace duskmoor

/*
 * Puts things at a path that a reader of files may choke on, and runs such a reader under a
 * deadline. The two scoped classes clear the path, create their object there and remove it again
 * when they are destroyed. `holds_in_time` forks, so a read that blocks can be killed without
 * stopping the test process.
 */
#include "support/odd_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "base/checked_array.h"

namespace duskmoor {

namespace fs = std::filesystem;

std::string_view name_of(odd_file kind) {
    // Indexed by the enum's value, so the names must keep its order: `terminal` is 3 and gives "a
    // terminal".
    constexpr std::string_view names[] = {"a pipe", "a link to a pipe", "an endless device", "a terminal",
                                          "a folder"};
    return names[static_cast<int>(kind)];
}

namespace {

void make_pipe(const std::string& path) {
    if (::mkfifo(path.c_str(), 0600) != 0) throw std::runtime_error("no pipe at " + path);
}

/// The far end of a new terminal, which lasts while `own_end` is open.
std::string open_terminal(int& own_end) {
    // `O_NOCTTY` keeps the new terminal from becoming the controlling one of the test process.
    own_end = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (own_end < 0 || ::grantpt(own_end) != 0 || ::unlockpt(own_end) != 0)
        throw std::runtime_error("no terminal");
    // `ptsname` returns a buffer that its next call may overwrite; the returned string is a copy.
    return ::ptsname(own_end);
}

}  // namespace

odd_file_at::odd_file_at(odd_file kind, std::string path) : path_(std::move(path)) {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
    switch (kind) {
        case odd_file::pipe: make_pipe(path_); break;
        case odd_file::link_to_a_pipe:
            pipe_path_ = path_ + ".pipe";
            make_pipe(pipe_path_);
            fs::create_symlink(pipe_path_, path_);
            break;
        case odd_file::endless_device: fs::create_symlink("/dev/zero", path_); break;
        case odd_file::terminal: fs::create_symlink(open_terminal(terminal_), path_); break;
        case odd_file::folder: fs::create_directory(path_); break;
    }
}

odd_file_at::~odd_file_at() {
    std::error_code ignored;
    // Links are removed, not followed, so `/dev/zero` itself is untouched.
    fs::remove_all(path_, ignored);
    if (!pipe_path_.empty()) fs::remove(pipe_path_, ignored);
    if (terminal_ >= 0) ::close(terminal_);
}

std::string_view name_of(overlong_file kind) {
    return kind == overlong_file::endless ? "a link to an endless file" : "a file of holes";
}

overlong_file_at::overlong_file_at(overlong_file kind, std::string path) : path_(std::move(path)) {
    // This is 5,368,709,120 bytes, too many for 32 bits, hence the wide type before the shift.
    constexpr std::int64_t five_gibibytes = std::int64_t{5} << 30;
    std::error_code ignored;
    fs::remove_all(path_, ignored);
    if (kind == overlong_file::endless) {
        // "self" is whichever process opens the link, so it also works in the child of
        // `holds_in_time`.
        fs::create_symlink("/proc/self/pagemap", path_);
        return;
    }
    const int file = ::open(path_.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    // Growing the file by `ftruncate` writes no data. The result is kept so that the file is
    // closed before a failure throws.
    const bool made = file >= 0 && ::ftruncate(file, five_gibibytes) == 0;
    if (file >= 0) ::close(file);
    if (!made) throw std::runtime_error("no file of holes at " + path_);
}

overlong_file_at::~overlong_file_at() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::optional<bool> holds_in_time(const std::function<bool()>& work, std::chrono::milliseconds deadline) {
    // Codes that nothing the work calls would end the process with.
    constexpr int held = 101;
    constexpr int failed = 102;
    const pid_t child = ::fork();
    if (child < 0) return std::nullopt;
    // `_exit` skips exit handlers and buffered output, which the child has inherited and would
    // otherwise run or print a second time.
    if (child == 0) ::_exit(work() ? held : failed);

    const auto end = std::chrono::steady_clock::now() + deadline;
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        // After the kill, the blocking wait collects the child, so that no zombie stays behind.
        if (std::chrono::steady_clock::now() > end) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Death by a signal, or any exit code but 101 and 102, is no answer rather than a "no".
    if (!WIFEXITED(status) || !is_one_of(WEXITSTATUS(status), held, failed)) return std::nullopt;
    return WEXITSTATUS(status) == held;
}

}  // namespace duskmoor

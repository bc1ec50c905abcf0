#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace duskmoor {

/// Things that can stand where a file belongs, none of which can be read as one.
enum class odd_file {
    pipe,            ///< A named pipe that nothing writes to.
    link_to_a_pipe,  ///< A link to one.
    endless_device,  ///< A link to a device whose reads never end.
    terminal,        ///< A link to a terminal whose reads wait for a key.
    folder,
};

inline constexpr odd_file odd_files[] = {odd_file::pipe, odd_file::link_to_a_pipe, odd_file::endless_device,
                                         odd_file::terminal, odd_file::folder};

std::string_view name_of(odd_file kind);

/// Puts one at a path in place of whatever is there, and removes it at the end of its scope.
class odd_file_at {
public:
    odd_file_at(odd_file kind, std::string path);
    ~odd_file_at();
    odd_file_at(const odd_file_at&) = delete;
    odd_file_at& operator=(const odd_file_at&) = delete;

private:
    std::string path_;
    std::string pipe_path_;  ///< Where a link points, when it points at a pipe of its own.
    int terminal_ = -1;      ///< The other end of the terminal, which keeps it there.
};

/// Files that can be read, but hold more than a sound file of any kind: refused as soon as they are opened.
enum class overlong_file {
    endless,  ///< A link to a file of the system's that says it is empty and never ends.
    holes,    ///< Gigabytes of nothing, which take no room on the disk.
};

inline constexpr overlong_file overlong_files[] = {overlong_file::endless, overlong_file::holes};

std::string_view name_of(overlong_file kind);

/// Puts one at a path in place of whatever is there, and removes it at the end of its scope.
class overlong_file_at {
public:
    overlong_file_at(overlong_file kind, std::string path);
    ~overlong_file_at();
    overlong_file_at(const overlong_file_at&) = delete;
    overlong_file_at& operator=(const overlong_file_at&) = delete;

private:
    std::string path_;
};

/// Long enough for any read that does not wait, under the sanitizers on a busy machine.
inline constexpr std::chrono::seconds read_deadline{10};

/// Whether `work` holds, run in a child process, which is killed when it has not ended by the deadline:
/// a read that waits, or never ends, fails its test rather than holding it up. What the work changes
/// stays in the child. Nothing comes back when the child did not end with an answer.
std::optional<bool> holds_in_time(const std::function<bool()>& work,
                                  std::chrono::milliseconds deadline = read_deadline);

}  // namespace duskmoor

#pragma once

// What every fuzz target stands on: the game's state as its readers expect to find it.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace duskmoor {

/// The bytes that the fuzzer gives one run of a target.
using fuzz_input = std::span<const std::uint8_t>;

inline std::string_view as_text(fuzz_input input) {
    return {reinterpret_cast<const char*>(input.data()), input.size()};
}

/// Made at the first call and kept for the whole process: a lib tree of its own, which the lib paths
/// point into and which goes at the exit; a main terminal in memory on which every question is
/// answered with Escape and every "-more-" dismissed; and the shipped definitions.
/// Every call, at the start of each input, puts back what any input may change and the next may
/// meet: macros, keymaps, options, the messages, the screen and its keys. So an input that finds a
/// fault finds it alone.
void ready_fuzz_game();

class memory_terminal;

/// The main terminal of `ready_fuzz_game`, for a target that wants other answers than Escape.
memory_terminal& fuzz_terminal();

/// Also a level of full size at a depth, with its monsters and objects, and the player on it. It is
/// made at the first call; later calls leave it as the inputs have left it.
void ready_fuzz_level(int depth);

/// Writes a file of the lib tree, such as `score_file_path()`, replacing any that had that path.
void write_lib_file(const std::string& path, fuzz_input content);

}  // namespace duskmoor

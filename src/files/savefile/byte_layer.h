#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace duskmoor {

// A savefile is three version bytes and a seed, then the body, then two sums. Behind the seed,
// each byte is stored XOR-ed with the stored byte before it. Numbers lie low byte first.

using byte_string = std::vector<std::uint8_t>;
using byte_view = std::span<const std::uint8_t>;

/// The four bytes at the front of a savefile, which are stored as they are.
struct savefile_version {
    std::uint8_t major = 0;
    std::uint8_t minor = 0;
    std::uint8_t patch = 0;
    std::uint8_t chain_seed = 0;
};

inline constexpr std::size_t savefile_version_size = 4;
inline constexpr std::size_t savefile_sums_size = 8;

/// The front of a file, which must be long enough to have one.
savefile_version version_of_savefile(byte_view file);

/// Where the chaining and the sums stand.
struct byte_chain {
    std::uint8_t previous = 0;
    std::uint32_t plain_sum = 0;
    std::uint32_t stored_sum = 0;

    void advance(std::uint8_t plain, std::uint8_t stored) {
        previous = stored;
        plain_sum += plain;
        stored_sum += stored;
    }
};

/// A savefile that is being put together.
struct savefile_output {
    /// Begins with this program's version.
    explicit savefile_output(std::uint8_t chain_seed);

    byte_string bytes;
    byte_chain chain;
};

void savefile_put_byte(savefile_output& output, std::uint8_t value);

/// Writes the `size` low bytes of a number.
void savefile_put_number(savefile_output& output, std::uint32_t value, int size);

/// Writes a text, as far as its first NUL, and a NUL.
void savefile_put_string(savefile_output& output, std::string_view text);

/// Ends the file with its two sums.
void savefile_put_sums(savefile_output& output);

/// A savefile that is being read.
struct savefile_input {
    /// Begins behind the version, which the file must have.
    explicit savefile_input(byte_view file);

    byte_view rest;
    byte_chain chain;
    bool overrun = false;  ///< A byte beyond the end was asked for; all such bytes are 0.
};

std::uint8_t savefile_get_byte(savefile_input& input);

/// Reads a number of `size` bytes.
std::uint32_t savefile_get_number(savefile_input& input, int size);

/// Reads a whole text, and keeps no more than its first `longest` characters.
std::string savefile_get_string(savefile_input& input, std::size_t longest);

enum class sums_verdict { right, wrong_plain_sum, wrong_stored_sum };

/// Reads the two sums, and compares them with what was read before.
sums_verdict savefile_check_sums(savefile_input& input);

/// A savefile with right sums around any body; with `unsealed_savefile_body`, for those who test the reader.
byte_string seal_savefile_body(byte_view body, std::uint8_t chain_seed = 0);

/// The plain bytes between the version and the sums; none for a file too short to have both.
byte_string unsealed_savefile_body(byte_view file);

}  // namespace duskmoor

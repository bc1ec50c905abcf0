#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace duskmoor {

/// How many keys make a game. A character that dies early hands the rest on to the next.
inline constexpr int keys_per_game = 5000;

/// What is known of one game. It lies in memory that the processes share, and so survives a crash.
struct game_record {
    std::uint32_t seed = 0;
    int sittings = 0;  ///< How often the program has been started.
    int deepest_level = 0;
    int key_count = 0;
    std::array<char, keys_per_game> keys{};

    bool has_keys_left() const { return key_count < keys_per_game; }
    std::string_view keys_pressed() const { return {keys.data(), static_cast<std::size_t>(key_count)}; }
};

}  // namespace duskmoor

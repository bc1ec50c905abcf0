#pragma once

// The two generators and the draws made straight from them. The rules use chance.h.

#include <cstdint>

#include "base/checked_array.h"
#include "base/scoped_value.h"

namespace duskmoor {

inline constexpr int rng_word_count = 63;

/// Whether draws come from the quick generator, as they do until a game starts.
inline bool rng_quick_mode = true;

/// The state of the quick generator.
inline std::uint32_t rng_lcg_state = 0;

/// The state of the additive generator, the game's normal source; it is kept in the savefile.
inline checked_array<std::uint32_t, rng_word_count> rng_words;
inline int rng_index = 0;

/// Puts both generators back in the unseeded state of a program that has just started.
void rng_reset();

/// Seeds the additive generator, starting from wherever `rng_index` stands.
void rng_seed(std::uint32_t seed);

/// A number from 0 to `bound` - 1, with the bound capped at 2^24; 0 for a bound below 2.
int rng_draw(int bound);

/// The same without the bias of scaling, and without the cap.
int rng_draw_unbiased(int bound);

/// Until the end of the scope, draws are those that `seed` always gives, whatever the options say.
/// The game's own sequence goes on undisturbed afterwards.
class [[nodiscard]] seeded_sequence {
public:
    explicit seeded_sequence(std::uint32_t seed);

private:
    scoped_value<bool> quick_mode_;
    scoped_value<std::uint32_t> state_;
    scoped_value<bool> unbiased_;
};

}  // namespace duskmoor

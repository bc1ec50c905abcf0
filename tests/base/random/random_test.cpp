/*
 * Checks the random draws against stated results, a slow reference algorithm and the statistics of
 * many samples. The generator's state is global: rng_quick_mode chooses between the single
 * rng_lcg_state and the rng_words that rng_index steps through. Most tests that draw set that
 * state first, but the first one relies on the state at program start, so a draw made before it in
 * the same process would break it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/options.h"
#include "base/random/chance.h"
#include "base/random/generator.h"

namespace duskmoor {
namespace {

void start_additive(std::uint32_t seed) {
    rng_quick_mode = false;
    rng_index = 0;
    rng_seed(seed);
}

/// The unbiased draw, written the slow and obvious way.
int plain_unbiased_draw(int bound) {
    // Equal pairs of draws are thrown away and an unequal pair gives one bit, which cancels a bias
    // in the single draws. Bound 100 takes 7 bits, and a number from 100 to 127 starts the whole
    // draw again. The 64-bit shift lets bound 0x7FFFFFFF reach 2^31 without overflow.
    while (true) {
        int number = 0;
        for (int bit = 0; (std::int64_t{1} << bit) < bound;) {
            const bool first = rng_draw(65536) < 32768;
            const bool second = rng_draw(65536) < 32768;
            if (first != second) number |= int{first} << bit++;
        }
        if (number < bound) return number;
    }
}

std::vector<int> draws_with(int (*draw)(int)) {
    std::vector<int> numbers;
    for (int round = 0; round < 50; ++round) {
        for (int bound : {1, 2, 3, 100, 128, 129, 65536, 0x10000000, 0x7FFFFFFF})
            numbers.push_back(draw(bound));
    }
    return numbers;
}

TEST(Random, GeneratorsStepAsStated) {
    EXPECT_EQ(rng_draw(1) + rng_draw(-5) + rng_draw_unbiased(0), 0);
    // This draw moves the state from 0 to 12345, which shows that the three draws above, with
    // bounds of 1 or less, did not step it.
    EXPECT_EQ(rng_draw(100), 0);
    EXPECT_EQ(rng_lcg_state, 12345U);
    // 12345 x 1103515245 + 12345 = 0xD3DC167E, and the bound is capped at 2^24.
    EXPECT_EQ(rng_draw((1 << 24) + 5), 0xD3DC16);

    rng_quick_mode = false;
    rng_index = 62;
    rng_words[62] = 0xF0000000;
    rng_words[0] = 0x20030000;
    // The sum 0xF0000000 + 0x20030000 wraps to 0x10030000, whose upper 16 bits are the result, and
    // the index wraps from 62 to 0.
    EXPECT_EQ(rng_draw(65536), 0x1003);
    EXPECT_EQ(rng_index, 0);
}

TEST(Random, UnbiasedDrawMatchesThePlainAlgorithm) {
    for (const bool quick : {false, true}) {
        const auto sequence = [quick](int (*draw)(int)) {
            start_additive(42);
            rng_quick_mode = quick;
            rng_lcg_state = 42;
            return draws_with(draw);
        };
        // Both runs start from the same state, so a draw that used up one number more or less
        // would shift everything after it.
        EXPECT_EQ(sequence(rng_draw_unbiased), sequence(plain_unbiased_draw));
    }
}

TEST(Random, SeededSequenceIgnoresTheOptionAndSparesTheGame) {
    const auto seeded_draws = [](bool unbiased) {
        options.rand_unbiased = unbiased;
        const seeded_sequence sequence(7);
        return draws_with(random_below);
    };
    start_additive(1);
    const auto words = rng_words;
    const auto with_option = seeded_draws(true);
    EXPECT_EQ(seeded_draws(false), with_option);
    rng_draw_independent(100);

    EXPECT_FALSE(options.rand_unbiased);
    EXPECT_FALSE(rng_quick_mode);
    EXPECT_TRUE(rng_words == words);
}

TEST(Random, NormalDrawHasItsMeanAndSpread) {
    start_additive(3);
    constexpr int samples = 20000;
    double sum = 0;
    double squares = 0;
    for (int i = 0; i < samples; ++i) {
        const int offset = rng_draw_normal(500, 200) - 500;
        sum += offset;
        squares += offset * offset;
    }
    // The mean of 20000 samples strays by about 200 / sqrt(20000) = 1.4, so a tolerance of 5
    // leaves room.
    EXPECT_NEAR(sum / samples, 0, 5);
    EXPECT_NEAR(std::sqrt(squares / samples), 200, 5);
    EXPECT_EQ(rng_draw_normal(10, 0), 10);
}

TEST(Random, DiceCountFromOne) {
    EXPECT_EQ((dice{0, 6}.roll()), 0);
    EXPECT_EQ((dice{3, 1}.roll()), 3);
    EXPECT_EQ((dice{3, 6}.max()), 18);
}

}  // namespace
}  // namespace duskmoor

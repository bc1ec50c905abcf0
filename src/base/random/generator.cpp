#include "base/random/generator.h"

#include <algorithm>
#include <bit>

#include "base/options.h"

namespace duskmoor {
namespace {

constexpr int largest_scaled_bound = 1 << 24;
constexpr int seeding_rounds = 10;

constexpr std::uint32_t after_quick_step(std::uint32_t state) { return state * 1103515245U + 12345U; }

/// Steps the quick generator.
struct quick_steps {
    std::uint32_t next() { return rng_lcg_state = after_quick_step(rng_lcg_state); }
};

/// Steps the additive generator, keeping its position in registers for the length of one draw.
class additive_steps {
public:
    additive_steps() = default;
    additive_steps(const additive_steps&) = delete;
    ~additive_steps() { rng_index = index_; }

    std::uint32_t next() {
        if (++index_ == rng_word_count) index_ = 0;
        return last_ = rng_words[index_] += last_;
    }

private:
    int index_ = rng_index;
    std::uint32_t last_ = rng_words[rng_index];
};

template <typename Steps>
int draw_scaled(std::uint32_t bound) {
    Steps steps;
    const std::uint32_t share = (1U << 28) / bound;
    while (true) {
        const std::uint32_t number = (steps.next() >> 4) / share;
        if (number < bound) return static_cast<int>(number);
    }
}

// Each bit comes from a pair of coin tosses that differ, which cancels any bias of the coin.
// A toss is whether a draw below 65536 is below 32768: that is the top bit of one step.
template <typename Steps>
int draw_bit_by_bit(std::uint32_t bound) {
    Steps steps;
    const auto bits_needed = static_cast<std::uint32_t>(std::bit_width(bound - 1));
    while (true) {
        std::uint32_t number = 0;
        for (std::uint32_t bits = 0; bits < bits_needed;) {
            const std::uint32_t first = steps.next() >> 31;
            const std::uint32_t second = steps.next() >> 31;
            // No branch on the tosses: a processor would guess it wrong half the time.
            number |= (second & ~first) << bits;
            bits += first ^ second;
        }
        if (number < bound) return static_cast<int>(number);
    }
}

}  // namespace

void rng_reset() {
    rng_quick_mode = true;
    rng_lcg_state = 0;
    rng_words = {};
    rng_index = 0;
}

void rng_seed(std::uint32_t seed) {
    for (std::uint32_t& word : rng_words) {
        word = seed;
        seed = after_quick_step(seed);
    }
    additive_steps steps;
    for (int i = 0; i < seeding_rounds * rng_word_count; ++i) steps.next();
}

int rng_draw(int bound) {
    if (bound <= 1) return 0;
    const auto capped = static_cast<std::uint32_t>(std::min(bound, largest_scaled_bound));
    return rng_quick_mode ? draw_scaled<quick_steps>(capped) : draw_scaled<additive_steps>(capped);
}

int rng_draw_unbiased(int bound) {
    if (bound <= 1) return 0;
    const auto limit = static_cast<std::uint32_t>(bound);
    return rng_quick_mode ? draw_bit_by_bit<quick_steps>(limit) : draw_bit_by_bit<additive_steps>(limit);
}

seeded_sequence::seeded_sequence(std::uint32_t seed)
    : quick_mode_(rng_quick_mode, true),
      state_(rng_lcg_state, seed),
      unbiased_(options.rand_unbiased, true) {}

}  // namespace duskmoor

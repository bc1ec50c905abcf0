#pragma once

// Chance as the rules speak of it. C++ does not order the operands of an expression or the
// arguments of a call, so two draws never share one: a seed must give the same game everywhere.

#include <iterator>

namespace duskmoor {

/// A number from 0 to `bound` - 1; 0, without a draw, for a bound below 2.
int random_below(int bound);

/// A number from 1 to `sides`.
inline int randint(int sides) { return 1 + random_below(sides); }

/// A number from `low` to `high`, both included.
inline int random_between(int low, int high) { return low + random_below(high - low + 1); }

/// A number at most `spread` away from `centre`.
inline int random_near(int centre, int spread) { return random_between(centre - spread, centre + spread); }

/// True once in `times`; always for less than 2.
inline bool one_in(int times) { return random_below(times) == 0; }

/// True `percent` times in a hundred.
inline bool percent_chance(int percent) { return random_below(100) < percent; }

/// One element of an array, which must not be empty.
template <typename Array>
decltype(auto) random_element(Array&& choices) {
    return std::begin(choices)[random_below(static_cast<int>(std::size(choices)))];
}

/// A normally distributed number; `spread` is the standard deviation.
int rng_draw_normal(int mean, int spread);

/// A number below `bound` from a stream of its own, which leaves the game's sequence as it was.
int rng_draw_independent(int bound);

/// The sum of `count` dice, as a 16-bit number.
int dice_roll_sum(int count, int sides);

/// The largest sum that `count` dice can show, as a 16-bit number.
int dice_roll_max(int count, int sides);

/// A chance kept in a table: `odds{2, 5}` comes up twice in five times, and `odds{}` always.
struct odds {
    int wins = 1;
    int out_of = 1;

    bool come_up() const { return random_below(out_of) < wins; }
};

/// A handful of like dice: `dice{2, 8}` is 2d8.
struct dice {
    int count = 0;
    int sides = 0;

    int roll() const { return dice_roll_sum(count, sides); }
    int max() const { return dice_roll_max(count, sides); }

    constexpr bool operator==(const dice&) const = default;
};

}  // namespace duskmoor

#include "world/game_state.h"

#include <algorithm>

#include "base/checked_array.h"

namespace duskmoor {
namespace {

/// The cost of an action at the speeds after the previous band, up to `top_speed`.
struct speed_band {
    int top_speed;
    int cost;
};

// clang-format off
constexpr speed_band speed_bands[] = {
    {69, 1000}, {86, 500}, {94, 333}, {99, 250}, {103, 200}, {105, 167}, {107, 143}, {108, 125}, {109, 111},
    {110, 100}, {111, 91}, {112, 83}, {113, 77}, {114, 71}, {115, 67}, {116, 63}, {117, 59}, {118, 56},
    {119, 53}, {120, 50}, {121, 48}, {122, 45}, {123, 43}, {124, 42}, {125, 40}, {126, 38}, {127, 37},
    {128, 36}, {129, 34}, {130, 33}, {131, 32}, {132, 31}, {133, 30}, {135, 29}, {137, 28}, {139, 27},
    {143, 26}, {146, 25}, {152, 24}, {159, 23}, {169, 22}, {179, 21}, {max_speed, 20},
};
// clang-format on

constexpr auto energy_cost_table = [] {
    checked_array<int, max_speed + 1> costs;
    int speed = 0;
    for (const speed_band& band : speed_bands) {
        while (speed <= band.top_speed) costs[speed++] = band.cost;
    }
    return costs;
}();

}  // namespace

int energy_cost(int speed) { return energy_cost_table[std::clamp(speed, 0, max_speed)]; }

}  // namespace duskmoor

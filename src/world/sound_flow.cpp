#include "world/sound_flow.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/options.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

constexpr int last_flow_pass = 255;

/// The grids that the flood in progress has to spread from, nearest first.
std::vector<position> flow_queue;

/// Doors, even secret ones, let sound through.
bool carries_sound(terrain what) { return what <= terrain::secret_door; }

void queue_flow_grid(position at, int cost) {
    grid_cell& cell = cell_at(at);
    cell.flow_stamp = static_cast<std::uint8_t>(flow_pass);
    cell.flow_cost = static_cast<std::uint8_t>(cost);
    if (cost < max_flow_cost) flow_queue.push_back(at);
}

/// Makes room for more passes by forgetting the older half; the later stamps keep their order.
void renumber_flow_passes() {
    constexpr int forgotten = 128;
    for (position at : grids_in(level_bounds())) {
        std::uint8_t& stamp = cell_at(at).flow_stamp;
        stamp = static_cast<std::uint8_t>(std::max(stamp - forgotten, 0));
    }
    flow_pass -= forgotten;
}

}  // namespace

void recompute_sound_flow() {
    if (!options.flow_by_sound) return;
    if (flow_pass == last_flow_pass) renumber_flow_passes();
    const int pass = ++flow_pass;

    flow_queue.clear();
    queue_flow_grid(player_position(), 0);
    for (std::size_t head = 0; head < flow_queue.size(); ++head) {
        const position from = flow_queue[head];
        const int cost = cell_at(from).flow_cost + 1;
        for (position at : neighbours(from)) {
            const grid_cell& cell = cell_at(at);
            if (cell.flow_stamp != pass && carries_sound(cell.feature)) queue_flow_grid(at, cost);
        }
    }
}

void forget_sound_flow() {
    if (flow_pass == 0) return;
    for (position at : grids_in(level_bounds())) {
        cell_at(at).flow_cost = 0;
        cell_at(at).flow_stamp = 0;
    }
    flow_pass = 0;
}

}  // namespace duskmoor

/*
 * Stops whatever the player keeps doing across turns and requests the display and state updates
 * that follow from each thing stopped.
 */
#include "world/activity.h"

#include <utility>

#include "base/input/read_key.h"
#include "base/options.h"
#include "player/pending_work.h"

namespace duskmoor {

void interrupt_activity(search_mode searching) {
    if (std::exchange(repeat_counter, 0) != 0) request(REDRAW_STATE);
    // Any nonzero value counts here, since the goals for resting are negative numbers.
    if (std::exchange(rest_counter, 0) != 0) request(REDRAW_STATE);
    if (std::exchange(run_counter, 0) != 0) request(UPDATE_LIGHT_RADIUS);
    if (searching == search_mode::stop && player.searching) {
        player.searching = false;
        request(UPDATE_BONUSES, REDRAW_STATE);
    }
    if (options.flush_disturb) input_flush_request();
}

}  // namespace duskmoor

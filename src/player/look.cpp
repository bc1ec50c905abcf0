/*
 * Lets the player pick a target or just look about, moving a cursor over the map. The grids worth
 * a stop are gathered and sorted once, when the look begins. A loop then has the grid under the
 * cursor described and hands the returned key to one of two handlers, for jumping between stops or
 * for free movement. The outcome is left in the shared target variables; the target is cleared
 * first, so quitting leaves none.
 */
#include "player/look.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "base/input/keymaps.h"
#include "base/input/keys.h"
#include "base/messages.h"
#include "base/options.h"
#include "base/terminal/text_output.h"
#include "monsters/monster_list.h"
#include "objects/object_list.h"
#include "player/grid_description.h"
#include "player/panel.h"
#include "player/player.h"
#include "player/quicksort.h"
#include "player/targeting.h"
#include "world/geometry.h"
#include "world/grid.h"
#include "world/tracking.h"
#include "world/view.h"

namespace duskmoor {
namespace {

/// Twice the distance, so that no half step is rounded away.
int fine_distance(position a, position b) {
    const int rows = std::abs(a.y - b.y);
    const int columns = std::abs(a.x - b.x);
    // Three rows and four columns give 2 * 4 + 3 = 11, for a distance of 5.5.
    return 2 * std::max(rows, columns) + std::min(rows, columns);
}

bool compare_grid_distance(position a, position b) {
    // True for equal distances as well, so this is not the strict order that std::sort demands.
    return fine_distance(player_position(), a) <= fine_distance(player_position(), b);
}

bool is_landmark(terrain what) {
    return terrain_between(what, terrain::glyph_of_warding, terrain::down_stairs) || is_known_trap(what) ||
           is_closed_door(what) || is_pattern(what) || is_shop_entrance(what) ||
           is_one_of(what, terrain::rubble, terrain::magma_treasure, terrain::quartz_treasure,
                     terrain::explosive_rune);
}

bool is_interesting(position at) {
    // Comes before the hallucination test, so the player's own grid stays interesting when the
    // others no longer are.
    if (at == player_position()) return true;
    if (player.is(timed::hallucinating)) return false;
    if (const monster* creature = monster_at(at); creature && creature->visible) return true;
    for (const object& item : objects_at(at)) {
        if (item.seen) return true;
    }
    // An unremembered landmark is passed over, as a stop there would give it away.
    return cell_at(at).has(grid_flag::remembered) && is_landmark(feature_at(at));
}

monster* targetable_monster_at(position at) {
    monster* const creature = monster_at(at);
    return creature && monster_is_targetable(*creature) ? creature : nullptr;
}

/// The grids of the panel that are worth a stop, nearest first.
std::vector<position> interesting_grids(selection_mode mode) {
    std::vector<position> grids;
    for (const position at : grids_in(panel_area().clipped_to(level_bounds()))) {
        if (!options.expand_look && !grid_in_view(at)) continue;
        if (mode == selection_mode::target ? targetable_monster_at(at) != nullptr : is_interesting(at))
            grids.push_back(at);
    }
    sort_with_callbacks(grids, compare_grid_distance);
    return grids;
}

/// A diagonal direction covers its quadrant, a straight one the quarter that is centred on it.
bool lies_toward(position offset, direction way) {
    const position heading = offset_of(way);
    if (heading.y != 0 && heading.x != 0) return offset.y * heading.y > 0 && offset.x * heading.x > 0;
    // For a heading east, 3 columns and 2 rows off counts, 2 columns and 3 rows does not. An
    // offset of zero never counts, so a jump cannot pick the stop it starts from.
    const int along = offset.y * heading.y + offset.x * heading.x;
    const int across = std::abs(heading.y != 0 ? offset.x : offset.y);
    return along > 0 && along >= across;
}

bool is_quit_key(char key) { return key == key::escape || key == 'q'; }
bool is_choice_key(char key) { return is_one_of(key, 't', '5', '0', '.'); }
bool is_next_key(char key) { return is_one_of(key, ' ', '+', '*'); }

/// One look around. The cursor either jumps among the interesting grids or moves freely.
class selection {
public:
    explicit selection(selection_mode mode) : mode_(mode), stops_(interesting_grids(mode)) {}

    void run() {
        while (!done_) {
            // Without stops the cursor moves freely whatever the flag says, which keeps the
            // indexing below and the remainder in advance from meeting an empty list.
            if (free_ || stops_.empty()) {
                obey_freely(describe_grid_for_look(cursor_, mode_, "q,t,p,m,+,-,<dir>"));
            } else {
                cursor_ = stops_[current_];
                const auto help = targetable_monster_at(cursor_) ? "q,t,p,o,+,-,<dir>" : "q,p,o,+,-,<dir>";
                obey_at_stop(describe_grid_for_look(cursor_, mode_, help));
            }
        }
    }

private:
    void obey_at_stop(char key) {
        if (is_quit_key(key)) {
            done_ = true;
        } else if (is_choice_key(key)) {
            choose_monster();
        } else if (is_next_key(key) || key == '-') {
            advance(key == '-' ? -1 : 1);
        } else if (key == 'p' || key == 'o') {
            free_ = true;
            // With o the cursor stays on the stop it was at.
            if (key == 'p') cursor_ = player_position();
        } else if (key != 'm') {
            if (const auto way = direction_or_bell(key)) jump(*way);
        }
    }

    void obey_freely(char key) {
        if (is_quit_key(key)) {
            done_ = true;
        } else if (is_choice_key(key)) {
            choose(location_target);
        } else if (key == 'm') {
            // The index was left alone meanwhile, so this returns to the stop where free movement
            // began.
            free_ = false;
        } else if (key == 'p') {
            cursor_ = player_position();
        } else if (!is_next_key(key) && key != '-' && key != 'o') {
            if (const auto way = direction_or_bell(key))
                cursor_ = nearest_grid_within(panel_area().clipped_to(level_interior()), step(cursor_, *way));
        }
    }

    static std::optional<direction> direction_or_bell(char key) {
        const direction way = keymap_direction_of_key(key);
        if (way != direction::none) return way;
        bell_request();
        return std::nullopt;
    }

    void advance(int by) {
        const int next = current_ + by;
        if (!options.expand_list && (next < 0 || next == stop_count())) done_ = true;
        // Adding the count first keeps the remainder from being negative: with 5 stops, -1 becomes
        // 4 and 5 becomes 0.
        current_ = (next + stop_count()) % stop_count();
    }

    /// Goes to the nearest stop in a direction, if there is one.
    void jump(direction way) {
        std::optional<int> nearest;
        for (int i = 0; i < stop_count(); ++i) {
            if (!lies_toward(stops_[i] - cursor_, way)) continue;
            // On a tie the earlier stop wins, the one no farther from the player.
            if (!nearest || fine_distance(cursor_, stops_[i]) < fine_distance(cursor_, stops_[*nearest]))
                nearest = i;
        }
        current_ = nearest.value_or(current_);
    }

    void choose_monster() {
        const monster* const creature = targetable_monster_at(cursor_);
        // When looking, a stop may hold no monster to target, so a choice can fail; the look then
        // goes on.
        if (!creature) return bell_request();
        set_health_monster(index_of(*creature));
        choose(index_of(*creature));
    }

    void choose(monster_index target) {
        // The position is stored for a monster too, not only for a bare location.
        target_monster = target;
        target_position = cursor_;
        done_ = true;
    }

    int stop_count() const { return static_cast<int>(stops_.size()); }

    selection_mode mode_;
    std::vector<position> stops_;
    int current_ = 0;
    position cursor_ = player_position();
    bool free_ = false;
    bool done_ = false;
};

}  // namespace

bool run_target_selection(selection_mode mode) {
    // Zero stands for no target, both here and in the result.
    target_monster = 0;
    message_flush();
    selection(mode).run();
    clear_top_line();
    return target_monster != 0;
}

}  // namespace duskmoor

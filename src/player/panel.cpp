#include "player/panel.h"

#include <algorithm>

#include "base/options.h"
#include "player/pending_work.h"
#include "world/activity.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

/// The panel along the rows or along the columns.
struct panel_axis {
    int first;   ///< The first row or column shown.
    int last;    ///< The last one; the same as `first` on a new level, where nothing is shown yet.
    int step;    ///< Half the panel's extent.
    int limit;   ///< The largest index.
    int margin;  ///< How near the player may come to an edge.

    int centred_on(int place) const { return std::clamp(place - step, 0, limit * step); }

    /// Where the panel starts once it has jumped, if it must, to keep `place` away from its edges.
    int scrolled_for(int place) const {
        if (place >= first + margin && place <= last - margin) return first;
        return std::clamp((place - step / 2) / step, 0, limit) * step;
    }
};

constexpr int row_margin = 2;
constexpr int column_margin = 4;

}  // namespace

void panel_bounds_from_panel_index() {
    panel_row_min = panel_row * panel_row_step;
    panel_col_min = panel_col * panel_col_step;
    panel_index_from_bounds();
}

void panel_index_from_bounds() {
    panel_row = panel_row_min / panel_row_step;
    panel_col = panel_col_min / panel_col_step;
    panel_row_max = panel_row_min + panel_height - 1;
    panel_col_max = panel_col_min + panel_width - 1;
}

void keep_player_on_panel() {
    const panel_axis rows{panel_row_min, panel_row_max, panel_row_step, panel_row_limit, row_margin};
    const panel_axis columns{panel_col_min, panel_col_max, panel_col_step, panel_col_limit, column_margin};
    const position at = player_position();

    const bool centring = options.centre_view && !(run_counter != 0 && options.no_centre_run);
    const position corner = centring ? position{rows.centred_on(at.y), columns.centred_on(at.x)}
                                     : position{rows.scrolled_for(at.y), columns.scrolled_for(at.x)};

    // A centred panel lies between two indices, so only its bounds tell whether it has to move.
    const rectangle wanted{corner.y, corner.x, corner.y + panel_height - 1, corner.x + panel_width - 1};
    if (wanted == panel_area()) return;

    if (!centring && options.disturb_panel) interrupt_activity();
    panel_row_min = corner.y;
    panel_col_min = corner.x;
    panel_index_from_bounds();
    request(UPDATE_MONSTERS, REDRAW_MAP, WINDOW_OVERHEAD);
}

}  // namespace duskmoor

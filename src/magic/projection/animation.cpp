/*
 * Draws a projection's flight and then its burst, pausing between steps. The flight is shown
 * first, because it records whether the player has seen anything, and the burst uses that to
 * decide whether unseen rings still take time. Grids that are off the panel or out of view are
 * skipped.
 */
#include "magic/projection/animation.h"

#include "base/options.h"
#include "base/terminal/term.h"
#include "magic/projection/glyphs.h"
#include "player/panel.h"
#include "player/player.h"
#include "world/map_display.h"
#include "world/view.h"

namespace duskmoor {
namespace {

bool is_on_show(position at) { return panel_contains(at) && grid_in_view(at); }

void refresh_with_cursor_on(position at) {
    map_cursor_move(at);
    term_refresh();
}

}  // namespace

void projection_animation::show_path(const projection_path& path) {
    if (player.is(timed::blind) || cast_.flags.has(projection_flag::quiet) || cast_.radius < 0) return;

    // Begins at 1, since the glyph for a step depends on the grid before it.
    for (int index = 1; index <= path.steps(); ++index) {
        const position at = path.grids[index];
        if (!is_on_show(at)) {
            // Keeps the timing even when a bolt passes out of sight, but only once part of it was
            // seen.
            if (drawn_) term_delay(animation_delay());
            continue;
        }
        map_print_char(projection_path_glyph(cast_.type, path.grids[index - 1], at), at);
        refresh_with_cursor_on(at);
        term_delay(animation_delay());
        grid_redraw(at);
        term_refresh();
        drawn_ = true;
        // A beam leaves a mark behind on each visible grid, drawn after the redraw that would wipe
        // it.
        if (cast_.flags.has(projection_flag::beam)) map_print_char(projection_area_glyph(cast_.type), at);
    }
}

void projection_animation::show_area(const projection_area& area, position centre) {
    // A negative radius marks a breath, whose burst is shown even when quiet.
    if (player.is(timed::blind) || (cast_.flags.has(projection_flag::quiet) && cast_.radius >= 0)) return;

    bool area_drawn = false;
    // The index runs on across the rings, as each ring end counts from the start of the list.
    for (int index = 0; const int ring_end : area.ring_ends) {
        for (; index < ring_end; ++index) {
            const position at = area.grids[index].at;
            if (!is_on_show(at)) continue;
            map_print_char(projection_area_glyph(cast_.type), at);
            area_drawn = true;
        }
        if (!drawn_ && !area_drawn) continue;
        refresh_with_cursor_on(centre);
        term_delay(animation_delay());
    }
    if (!area_drawn) return;

    for (const affected_grid& grid : area.grids) {
        if (is_on_show(grid.at)) grid_redraw(grid.at);
    }
    refresh_with_cursor_on(centre);
}

}  // namespace duskmoor

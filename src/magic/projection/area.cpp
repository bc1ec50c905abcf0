#include "magic/projection/area.h"

#include "player/pending_work.h"
#include "world/geometry.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

bool stops_at(const projection& cast, position at) {
    if (!grid_is_open(at)) return true;
    if (at == cast.target && !cast.flags.has(projection_flag::pass_target)) return true;
    return cast.flags.has(projection_flag::stop_at_monster) && cell_at(at).monster != 0;
}

/// Visits the grids of `bounds` that lie exactly `distance` from `centre`, row by row.
template <typename Visit>
void visit_ring(position centre, int distance, const rectangle& bounds, Visit visit) {
    for (const position at : grids_in(rectangle::around(centre, distance).clipped_to(bounds))) {
        if (grid_distance(centre, at) == distance) visit(at);
    }
}

void end_ring(projection_area& area) { area.ring_ends.push_back(static_cast<int>(area.grids.size())); }

void disintegrate(position at) {
    if (grid_is_alterable(at)) grid_set_feature(at, terrain::floor);
    request(terrain_changed);
}

void add_ball(projection_area& area, const projection& cast, position centre) {
    const bool eats_walls = cast.type == effect_type::disintegration;
    for (int ring = 0; ring <= cast.radius; ++ring) {
        visit_ring(centre, ring, level_bounds(), [&](position at) {
            if (eats_walls) disintegrate(at);
            if (eats_walls || sight_line_clear(centre, at)) area.grids.push_back({at});
        });
        end_ring(area);
    }
}

// A disc travels along the path and swells as it goes; each ring is the part of it at one distance
// from the caster.
void add_cone(projection_area& area, const projection_path& path, int full_width) {
    position centre = path.start();
    int width = 0;
    for (int ring = 0; ring <= path.steps() + full_width; ++ring) {
        for (int offset = 0; offset <= width; ++offset) {
            visit_ring(centre, offset, level_interior(), [&](position at) {
                if (grid_distance(path.start(), at) == ring && sight_line_clear(centre, at))
                    area.grids.push_back({at});
            });
        }
        end_ring(area);
        if (centre != path.stop()) {
            centre = projection_step(centre, path.start(), path.stop());
            width = (ring + 1) * full_width / path.steps();
        }
    }
}

// The count stops at an empty ring, so the far end of a thin cone keeps its strength.
void number_rings(projection_area& area) {
    int ring = 0;
    for (int index = 0; affected_grid & grid : area.grids) {
        if (ring < std::ssize(area.ring_ends) && index == area.ring_ends[ring]) ++ring;
        grid.ring = ring;
        ++index;
    }
}

}  // namespace

projection_path trace_projection(const projection& cast, position start) {
    projection_path path{.grids = {start}};
    if (cast.target == start) return path;
    do {
        const position next = projection_step(path.stop(), start, cast.target);
        // A ball bursts in front of a wall; a bolt or a beam flies into it.
        if (!inside_level(next) || (cast.radius != 0 && !grid_is_open(next))) break;
        if (path.steps() == projection_max_steps) {
            path.bursts = false;
            break;
        }
        path.grids.push_back(next);
    } while (!stops_at(cast, path.stop()));
    return path;
}

projection_area spread_projection(const projection& cast, const projection_path& path) {
    projection_area area;
    if (cast.flags.has(projection_flag::beam)) {
        for (const position at : path.grids) area.grids.push_back({at});
        if (path.bursts) area.grids.pop_back();
    }
    if (!path.bursts) {
        end_ring(area);
    } else if (cast.radius < 0) {
        add_cone(area, path, -cast.radius);
    } else {
        add_ball(area, cast, path.stop());
    }
    number_rings(area);
    return area;
}

}  // namespace duskmoor

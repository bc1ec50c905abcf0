/*
 * Alters an already dug level, by replacing granite along straight lines with ore and, where
 * asked, by blasting round areas into debris. Both work directly on the shared grid and rely on
 * the level size being set. Blasts also remove monsters and objects, so whatever must survive has
 * to be placed afterwards.
 */
#include "world/generation/geology.h"

#include "base/random/chance.h"
#include "monsters/monster_list.h"
#include "objects/object_list.h"
#include "world/debris.h"
#include "world/generation/carving.h"
#include "world/geometry.h"
#include "world/level.h"

namespace duskmoor {
namespace {

constexpr int blast_radius = 15;

struct mineral {
    terrain rock;
    int treasure_odds;
    int veins;
};

constexpr mineral minerals[] = {
    {.rock = terrain::magma, .treasure_odds = 90, .veins = 3},
    {.rock = terrain::quartz, .treasure_odds = 40, .veins = 2},
};

void deposit_near(position point, const mineral& ore) {
    position at;
    do {
        at = random_grid_in(rectangle::around(point, 2));
    } while (!inside_level(at));
    // Only granite turns to ore, so a vein passes through rooms and tunnels without filling them.
    if (!is_granite(feature_at(at))) return;
    carve(at, one_in(ore.treasure_odds) ? with_visible_treasure(ore.rock) : ore.rock);
}

/// A vein runs straight from near the middle of the level to its edge.
void draw_mineral_vein(const mineral& ore) {
    position point = random_grid_in(block_around({level_height / 2, level_width / 2}, 10, 15));
    const direction way = random_element(compass_directions);
    do {
        for (int deposits = 0; deposits < 5; ++deposits) deposit_near(point, ore);
        point = step(point, way);
    } while (fully_inside_level(point));
}

void blast_somewhere() {
    // For a width of 100 this gives 5 to 94, which leaves five columns clear on either side.
    const int x = random_between(5, level_width - 6);
    const int y = random_between(5, level_height - 6);
    const position centre{y, x};
    for (position at : grids_in(rectangle::around(centre, blast_radius).clipped_to(level_interior()))) {
        if (grid_distance(centre, at) > blast_radius) continue;
        // Monsters go even from grids that cannot be altered, whereas the objects there stay.
        remove_monster_at_grid(at);
        if (!grid_is_alterable(at)) continue;
        delete_objects_at_grid(at);
        carve(at, random_debris());
        // Losing the vault and room flags opens these grids to the player's start and to things
        // meant for corridors.
        cell_at(at).clear(grid_flag::remembered, grid_flag::glowing, grid_flag::vault, grid_flag::room);
    }
}

}  // namespace

void draw_mineral_veins() {
    for (const mineral& ore : minerals) {
        for (int vein = 0; vein < ore.veins; ++vein) draw_mineral_vein(ore);
    }
}

void destroy_level() {
    report_building("Destroyed Level");
    const int blasts = current_depth == last_circle_depth ? 15 : randint(5);
    for (int blast = 0; blast < blasts; ++blast) blast_somewhere();
}

}  // namespace duskmoor

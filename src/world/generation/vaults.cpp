/*
 * Turns a text plan from the vault table into walls, traps, monsters and treasure around a centre.
 * Both room builders hand their size limits to one routine, which draws a plan, announces it,
 * raises the level's rating and then builds. Building reads the plan twice, first for terrain and
 * traps, then for inhabitants and goods. A caller with its own plan can enter at the building
 * step, which leaves the rating and the special mark alone.
 */
#include "world/generation/vaults.h"

#include <string_view>
#include <utility>

#include "base/random/chance.h"
#include "base/scoped_value.h"
#include "data/vault.h"
#include "objects/creation.h"
#include "world/generation/carving.h"
#include "world/generation/room_contents.h"
#include "world/level.h"
#include "world/traps_and_doors.h"

namespace duskmoor {
namespace {

constexpr int max_plan_draws = 4999;

struct vault_class {
    vault_type type;
    int max_height;
    int max_width;
    std::string_view announcement;
    std::string_view warning;
};

constexpr vault_class lesser_vaults{vault_type::lesser, 22, 33, "Lesser Vault",
                                    "Warning! Could not place lesser vault!"};
constexpr vault_class greater_vaults{vault_type::greater, 44, 66, "Greater Vault",
                                     "Warning! Could not place greater vault!"};

constexpr std::pair<char, terrain> wall_symbols[] = {
    {'#', terrain::inner_wall},
    {'%', terrain::outer_wall},
    {'X', terrain::vault_wall},
    {'+', terrain::secret_door},
};

constexpr std::pair<char, terrain> pattern_symbols[] = {
    {'p', terrain::pattern_start},     {'a', terrain::pattern_section_1}, {'b', terrain::pattern_section_2},
    {'c', terrain::pattern_section_3}, {'d', terrain::pattern_section_4}, {'P', terrain::pattern_end},
    {'B', terrain::pattern_teleport},
};

bool plan_fits(const vault& plan, const vault_class& wanted) {
    // The text must hold a symbol for each grid of the sheet, since building reads height times
    // width of them.
    return plan.type == wanted.type && plan.height <= wanted.max_height && plan.width <= wanted.max_width &&
           std::ssize(plan.text()) >= plan.height * plan.width;
}

const vault* draw_plan(const vault_class& wanted) {
    for (int draws = 0; draws < max_plan_draws; ++draws) {
        // Plans of the wrong type or size are simply drawn again, so each fitting plan is equally
        // likely; the limit on draws ends the search when none fits.
        const vault& plan = random_element(vault_table);
        if (plan_fits(plan, wanted)) return &plan;
    }
    return nullptr;
}

/// In the depths a vault is less and less worth remarking on.
bool vault_is_special() {
    const int below_forty = current_depth - 40;
    // The first test is needed because the square also grows above level 40: depth 10 would give
    // 950. Below 50 the mark stays certain down to depth 58 (18 * 18 + 50 = 374); at depth 60 it
    // has 399 chances in 450.
    return current_depth <= 50 || random_below(below_forty * below_forty + 50) < 399;
}

void build_vault(position centre, const vault_class& wanted) {
    const vault* plan = draw_plan(wanted);
    report_building(plan != nullptr ? wanted.announcement : wanted.warning);
    if (plan == nullptr) return;

    level_rating += plan->rating;
    if (vault_is_special()) level_is_special = true;
    vault_from_text_map(centre, *plan);
}

void lay_terrain(position at, char symbol) {
    if (symbol == ' ') return;
    // Floor goes under every symbol but the blank, so monsters and objects of the second reading
    // find ground to stand on.
    carve(at, terrain::floor);
    cell_at(at).set(grid_flag::room, grid_flag::vault);
    for (const auto& [wall_symbol, wall] : wall_symbols) {
        if (symbol == wall_symbol) carve(at, wall);
    }
    // A '*' that misses its 75 percent falls through to the trap, while '^' is a trap every time.
    if (symbol == '*' && percent_chance(75)) {
        put_random_object_on_floor(at);
    } else if (symbol == '*' || symbol == '^') {
        plant_hidden_trap(at);
    }
}

void place_deeper_object(position at, int levels_deeper, object_quality quality) {
    // The raised level lasts only for this call; at depth 30, 20 levels deeper makes the object as
    // if for level 50.
    const scoped_value deeper(object_level, current_depth + levels_deeper);
    put_random_object_on_floor(at, quality);
}

void place_contents(position at, char symbol) {
    switch (symbol) {
        case '&': place_deeper_monster(at, 5); break;
        case '@': place_deeper_monster(at, 11); break;
        case '9':
            place_deeper_monster(at, 9);
            place_deeper_object(at, 7, object_quality::good);
            break;
        case '8':
            place_deeper_monster(at, 40);
            place_deeper_object(at, 20, object_quality::great);
            break;
        case 'A': place_deeper_object(at, 12, object_quality::good); break;
        case ',':
            // Two separate rolls: a quarter of these grids get both, a quarter nothing.
            if (percent_chance(50)) place_deeper_monster(at, 3);
            if (percent_chance(50)) place_deeper_object(at, 7, object_quality::any);
            break;
        default:
            // Wall and trap symbols come here too, match nothing and keep what the first reading
            // laid.
            for (const auto& [pattern_symbol, pattern] : pattern_symbols) {
                if (symbol == pattern_symbol) carve(at, pattern);
            }
    }
}

}  // namespace

void lesser_vault_room(position centre) { build_vault(centre, lesser_vaults); }

void greater_vault_room(position centre) { build_vault(centre, greater_vaults); }

void vault_from_text_map(position centre, const vault& plan) {
    // The halves round down: 22 rows by 33 columns reach from 11 above to 10 below the centre, and
    // 16 to either side.
    const position corner = centre - position{plan.height / 2, plan.width / 2};
    const rectangle sheet{0, 0, plan.height - 1, plan.width - 1};
    // The walls must all stand before any group of monsters spreads out.
    for (position at : grids_in(sheet)) lay_terrain(corner + at, plan.symbol_at(at.y, at.x));
    for (position at : grids_in(sheet)) place_contents(corner + at, plan.symbol_at(at.y, at.x));
}

}  // namespace duskmoor

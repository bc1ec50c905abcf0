/*
 * Works out what each map grid looks like and sends it to the terminal. A grid's look is built in
 * layers, terrain first, then a seen object, a visible monster and the player, each covering the
 * one before; the terrain is also kept as the ground beneath. Light, blindness, hallucination and
 * the display options alter the layers on the way. Some looks are drawn at random, so two redraws
 * of an unchanged grid may differ.
 */
#include "world/map_display.h"

#include <string_view>
#include <utility>

#include "base/options.h"
#include "base/random/chance.h"
#include "base/terminal/term.h"
#include "data/feature.h"
#include "monsters/monster_list.h"
#include "objects/glyphs.h"
#include "objects/object_list.h"
#include "player/panel.h"
#include "player/player.h"
#include "world/grid.h"
#include "world/view.h"

namespace duskmoor {
namespace {

constexpr std::string_view object_symbols = "?/|\\\"!$()_-=[]{},~";
constexpr std::string_view monster_symbols = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

/// Ground that is lit and remembered like floor but has a look of its own.
constexpr terrain patterned_floor{8};

// The random looks start from entry 1, which keeps the player's own glyph out of them while any
// other entry is defined.
constexpr race_index player_look_race = 0;
// A colour or symbol with this bit set belongs to a tile, not to text.
constexpr int tile_bit = 0x80;

/// How the light falls on a grid. A tile's dim and torch-lit variants follow it on the tile sheet.
enum class lighting { normal, dark, dim, dim_text_only, torch };

glyph under_lighting(glyph look, lighting light) {
    if (light == lighting::normal || (light == lighting::torch && !options.view_yellow_lite)) return look;
    if (tiles_in_use()) {
        if (light == lighting::dim_text_only) return look;
        // Torch light takes the second tile after the plain one; dark and dim share the first.
        return {look.attr, static_cast<char>(look.symbol + (light == lighting::torch ? 2 : 1))};
    }
    // Only white shows the light; any other colour says what the terrain is.
    if (look.attr != colour::white) return look;
    if (light == lighting::torch) return {colour::yellow, look.symbol};
    return {light == lighting::dark ? colour::light_dark : colour::slate, look.symbol};
}

// The order decides: blindness overrides all light, and torch light hides whether the grid glows.
// A glowing grid out of view is dimmed only under the bright light option.
lighting floor_lighting(const grid_cell& cell) {
    if (!options.view_special_lite) return lighting::normal;
    if (player.is(timed::blind)) return lighting::dark;
    if (cell.has(grid_flag::torch_lit)) return lighting::torch;
    if (!cell.has(grid_flag::glowing)) return lighting::dark;
    return !cell.has(grid_flag::in_view) && options.view_bright_lite ? lighting::dim : lighting::normal;
}

bool is_outdoor(terrain what) { return terrain_between(what, terrain::water, terrain::bush); }

bool is_lit_like_a_wall(terrain what) {
    // These are ruled out before the range test, so they keep one look in any light.
    if (is_one_of(what, terrain::rubble, terrain::magma_treasure, terrain::quartz_treasure)) return false;
    return terrain_between(what, terrain::secret_door, terrain::level_border) || is_outdoor(what);
}

lighting wall_lighting(position at, terrain shown) {
    if (!options.view_granite_lite || !is_lit_like_a_wall(shown)) return lighting::normal;
    const grid_cell& cell = cell_at(at);
    if (player.is(timed::blind)) return lighting::dark;
    if (cell.has(grid_flag::torch_lit)) return lighting::torch;
    if (!options.view_bright_lite) return lighting::normal;
    // Outdoor features out of the light dim in tiles and text alike, walls in text only.
    if (!cell.is_lit_in_view()) return is_outdoor(shown) ? lighting::dim : lighting::dim_text_only;
    return near_side_glows(at) ? lighting::normal : lighting::dim_text_only;
}

glyph terrain_look(position at) {
    const grid_cell& cell = cell_at(at);
    const bool remembered = cell.has(grid_flag::remembered);
    // Every feature up to the hidden trap is drawn as floor, so an undiscovered trap does not
    // show. Such ground appears when remembered or lit in view; anything else must be remembered.
    if (cell.feature <= terrain::hidden_trap || cell.feature == patterned_floor) {
        if (remembered || (cell.is_lit_in_view() && !player.is(timed::blind))) {
            const terrain shown = cell.feature == patterned_floor ? patterned_floor : terrain::floor;
            return under_lighting(feature_table[shown].shown_glyph(), floor_lighting(cell));
        }
    } else if (remembered) {
        // The light is judged by the mimic, not by the real feature, or the shading could give a
        // disguise away.
        const terrain shown = feature_table[cell.feature].mimic;
        return under_lighting(feature_table[shown].shown_glyph(), wall_lighting(at, shown));
    }
    return feature_table[terrain::nothing].shown_glyph();
}

colour random_visible_colour() { return static_cast<colour>(randint(to_int(colour::light_umber))); }

glyph random_text_look(std::string_view symbols) {
    const char symbol = random_element(symbols);
    return {random_visible_colour(), symbol};
}

/// A random defined entry among those from 1 to `last`; entry 0 when there is none.
template <typename Table>
const auto& random_defined_entry(const Table& table, int last) {
    int defined = 0;
    for (int index = 1; index <= last; ++index) defined += table[index].is_defined();
    // Counts down over defined entries only: with 1, 3 and 4 defined and one to skip, entry 3 is
    // returned.
    int to_skip = random_below(defined);
    for (int index = 1; index <= last; ++index) {
        if (table[index].is_defined() && to_skip-- == 0) return table[index];
    }
    return table[0];
}

/// The symbol of one random entry in the colour of another.
template <typename Table>
glyph random_table_look(const Table& table, int last) {
    const char symbol = random_defined_entry(table, last).shown_char;
    return {random_defined_entry(table, last).shown_attr, symbol};
}

// The range stops short of the ghost's slot.
glyph random_race_look() { return random_table_look(monster_race_table, ghost_race_slot - 1); }

// Goes a single step, so orange gives yellow and not white. A colour without a partner is returned
// as it is.
colour bright_partner(colour base) {
    constexpr std::pair<colour, colour> partners[] = {
        {colour::dark, colour::light_dark},   {colour::orange, colour::yellow},
        {colour::red, colour::light_red},     {colour::green, colour::light_green},
        {colour::blue, colour::light_blue},   {colour::umber, colour::light_umber},
        {colour::violet, colour::light_blue}, {colour::yellow, colour::white},
    };
    for (const auto& [plain, bright] : partners) {
        if (plain == base) return bright;
    }
    return base;
}

colour shimmering_colour(const monster_race& race) {
    constexpr colour hues[] = {colour::red,  colour::light_red,  colour::white, colour::light_green,
                               colour::blue, colour::light_dark, colour::green};
    // Only a race whose own colour is white runs through many hues; others flicker between their
    // colour and its partner.
    if (race.shown_attr != colour::white)
        return one_in(2) ? race.shown_attr : bright_partner(race.shown_attr);
    return race.has(race_flag::ATTR_ANY) ? random_visible_colour() : random_element(hues);
}

glyph shimmering_look(const monster_race& race) {
    char symbol = race.shown_char;
    if (race.has(race_flag::SHAPECHANGER)) {
        // With tiles a whole random look is taken, as a bare letter would not fit the race's tile
        // colour.
        if (tiles_in_use()) return random_race_look();
        symbol = random_element(one_in(25) ? object_symbols : monster_symbols);
    }
    return {shimmering_colour(race), symbol};
}

glyph race_look(const monster_race& race, glyph below) {
    const glyph own = race.shown_glyph();
    // Comes first, so that tiles and the plain display option bypass both shimmering and
    // transparency.
    if (options.avoid_other || is_tile(own)) return own;
    if (race.has(race_flag::ATTR_MULTI)) return shimmering_look(race);
    // Half of a tile cannot be mixed with a text symbol, so a see-through monster above a tile
    // shows its own look.
    if (((to_int(below.attr) | below.symbol) & tile_bit) != 0) return own;
    return {race.has(race_flag::ATTR_CLEAR) ? below.attr : own.attr,
            race.has(race_flag::CHAR_CLEAR) ? below.symbol : own.symbol};
}

const object* first_seen_object(position at) {
    for (const object& item : objects_at(at)) {
        if (item.seen) return &item;
    }
    return nullptr;
}

void draw_grid(position at) {
    grid_look look = grid_appearance(at);
    // Only the top layer takes the player's state colour; the ground keeps its own.
    look.top.attr = map_colour(look.top.attr);
    const position cell = screen_cell_of(at);
    term_store_cell(cell.x, cell.y, look.top, look.ground);
}

}  // namespace

grid_look grid_appearance(position at) {
    const grid_cell& cell = cell_at(at);
    const bool hallucinating = player.is(timed::hallucinating);
    const glyph ground = terrain_look(at);

    glyph top = ground;
    // The hallucination test stands before the roll, so a clear-headed player uses up no random
    // number here.
    if (hallucinating && one_in(256) && cell.feature < terrain::level_border) {
        top = percent_chance(75) ? hallucinated_monster_look() : hallucinated_object_look();
    }
    if (const object* item = cell.first_object != 0 ? first_seen_object(at) : nullptr) {
        top = hallucinating ? hallucinated_object_look() : object_glyph(*item);
    }
    // Slot 0 means no monster but is read all the same, so its entry must stay invisible. `top`
    // may by now be an object, which then shows through a transparent monster.
    if (const monster& creature = monster_list[cell.monster]; creature.visible) {
        top = hallucinating ? hallucinated_monster_look() : race_look(race_of(creature), top);
    }
    if (at == player_position()) top = monster_race_table[player_look_race].shown_glyph();
    return {top, ground};
}

colour map_colour(colour attr) {
    // A tile's colour byte helps to pick the picture and must not be changed.
    if (tiles_in_use()) return attr;
    // White for invulnerability wins over the dark shade of an incorporeal player.
    if (player.is(timed::invulnerable) || !options.use_colour) return colour::white;
    return player.is(timed::incorporeal) ? colour::light_dark : attr;
}

glyph hallucinated_object_look() {
    if (tiles_in_use()) return random_text_look(object_symbols);
    return random_table_look(object_kind_table, object_kind_count - 1);
}

glyph hallucinated_monster_look() {
    return tiles_in_use() ? random_text_look(monster_symbols) : random_race_look();
}

void grid_redraw(position at) {
    if (panel_contains(at)) draw_grid(at);
}

void map_redraw() {
    // The old cursor state is kept so that a cursor hidden beforehand stays hidden after the
    // redraw.
    const bool cursor_was_visible = term_cursor_is_visible();
    term_set_cursor_visible(false);
    for (position at : grids_in(panel_area())) draw_grid(at);
    grid_redraw(player_position());
    term_set_cursor_visible(cursor_was_visible);
}

void map_print_char(glyph look, position at) {
    if (!panel_contains(at)) return;
    const position cell = screen_cell_of(at);
    term_set_cell(cell.x, cell.y, map_colour(look.attr), look.symbol);
}

// Makes no panel test, unlike the drawing calls, so the grid must lie on the panel.
void map_cursor_move(position at) {
    const position cell = screen_cell_of(at);
    term_move_cursor(cell.x, cell.y);
}

}  // namespace duskmoor

/*
 * Chooses the symbol and colour, or the tile, with which a projection appears on the map. A table
 * gives each listed effect its tiles and its range of colours, and an effect without a row gets
 * the plain look. In flight the glyph follows the direction of the step; in a burst, or when there
 * is no clear direction, it is the area glyph. Colours are drawn at random on each call, so
 * neighbouring grids of one effect can differ.
 */
#include "magic/projection/glyphs.h"

#include <algorithm>
#include <optional>

#include "base/options.h"
#include "base/random/chance.h"
#include "world/map_display.h"

namespace duskmoor {
namespace {

using enum colour;

struct colour_chance {
    colour shade = colour::white;
    odds chance;
};

/// The first shade whose chance comes up, or one of the first `rainbow` colours of the flicker order.
struct flicker {
    colour_chance shades[3];
    int rainbow = 0;
};

// The default values are themselves the plain look, so changing one alters how unlisted effects
// appear. Table rows are filled by position, so the order of the members matters too.
struct effect_look {
    effect_type type = effect_type::harmless_flash;
    int explosion_tile = 151;
    int bolt_tile = 156;  ///< The first of four, in the order of `slant`.
    int bolt_attr = 144;
    flicker colours;
};

// Built from the defaults alone; its one shade is white unless `odds` decides otherwise, and the
// fallback for colours is white as well.
constexpr effect_look plain_look;
constexpr int explosion_attr = 145;

// clang-format off
constexpr effect_look looks[] = {
    {effect_type::lightning, 138, 136, 143, {{{white, {5, 7}}, {light_blue, {3, 4}}, {blue}}}},
    {effect_type::poison, 139, 140, 143, {{{light_green, {2, 5}}, {green}}}},
    {effect_type::acid, 140, 144, 143, {{{yellow, {2, 5}}, {light_green}}}},
    {effect_type::cold, 137, 132, 143, {{{white, {1, 2}}, {light_slate}}}},
    {effect_type::fire, 136, 128, 143, {{{yellow, {1, 2}}, {light_red, {3, 4}}, {red}}}},
    {effect_type::magic_missile, 151, 156, 144, {{{slate}}}},
    {effect_type::arrow, 151, 156, 144, {{{light_umber}}}},
    {effect_type::plasma, 147, 140, 144, {{{light_red, {4, 5}}, {red}}}},
    {effect_type::water, 140, 144, 143, {{{blue, {3, 4}}, {light_blue}}}},
    {effect_type::light, 142, 152, 143, {{{yellow, {3, 4}}, {orange}}}},
    {effect_type::darkness, 143, 156, 143, {{{light_dark, {3, 4}}, {dark}}}},
    {effect_type::weak_light, 142, 152, 143, {{{yellow, {2, 3}}, {orange}}}},
    {effect_type::weak_darkness, 143, 156, 143, {{{light_dark, {2, 3}}, {dark}}}},
    {effect_type::shards, 152, 128, 145, {{{umber, {2, 5}}, {slate}}}},
    {effect_type::sound, 146, 136, 144, {{{white, {3, 4}}, {violet}}}},
    {effect_type::confusion, 149, 148, 144, {.rainbow = 4}},
    {effect_type::force, 150, 152, 144, {{{light_slate, {2, 5}}, {orange}}}},
    {effect_type::inertia, 153, 132, 145, {{{slate, {2, 5}}, {light_slate}}}},
    {effect_type::mana, 141, 148, 143, {{{violet, {4, 5}}, {light_blue}}}},
    {effect_type::meteor, 152, 128, 145, {{{umber, {2, 3}}, {red}}}},
    {effect_type::ice, 137, 132, 143, {{{white, {3, 4}}, {light_blue}}}},
    {effect_type::chaos, 149, 148, 144, {.rainbow = 15}},
    {effect_type::nether, 143, 156, 143, {{{light_dark, {3, 4}}, {slate}}}},
    {effect_type::disenchantment, 141, 148, 143, {{{light_blue, {4, 5}}, {violet}}}},
    {effect_type::nexus, 150, 152, 144, {{{light_red, {2, 5}}, {violet}}}},
    {effect_type::time, 145, 132, 144, {{{light_dark, {1, 2}}, {white}}}},
    {effect_type::gravity, 153, 132, 145, {{{umber, {2, 3}}, {light_umber}}}},
    {effect_type::shard_ball, 152, 128, 145, {{{light_red, {1, 2}}, {light_umber, {3, 4}}, {red}}}},
    {effect_type::radiation, 147, 140, 144, {.rainbow = 2}},
    {effect_type::death, 8, 132, 144, {{{light_dark}}}},
    {effect_type::holy_fire, 147, 140, 144, {{{white, {4, 5}}, {orange}}}},
    {effect_type::hellfire, 148, 144, 144, {{{light_dark, {5, 6}}, {red}}}},
    {effect_type::disintegration, 145, 132, 144, {{{light_dark, {2, 3}}, {light_umber, {1, 2}}, {orange}}}},
    {effect_type::psi_blast, 144, 128, 144, {{{light_blue, {2, 3}}, {white}}}},
    {effect_type::psychic_drain, 144, 128, 144, {{{light_blue, {2, 3}}, {white}}}},
    {effect_type::telekinesis, 144, 128, 144, {{{light_blue, {2, 3}}, {white}}}},
    {effect_type::domination, 144, 128, 144, {{{light_blue, {2, 3}}, {white}}}},
    {effect_type::nameless, 141, 148, 143, {{{white}}}},
    {effect_type::goddess_glow, 142, 152, 143, {{{yellow, {3, 4}}, {orange}}}},
};
// clang-format on

constexpr colour flicker_order[] = {red,         green,     blue,        yellow,      orange,
                                    violet,      light_red, light_green, light_blue,  umber,
                                    light_umber, slate,     white,       light_slate, light_dark};

// The order carries meaning: it selects the symbol below and is added to an effect's first bolt
// tile.
enum class slant { vertical, horizontal, rising, falling };
constexpr enum_array<slant, char, 4> slant_symbols{{'|', '-', '/', '\\'}};

const effect_look& look_of(effect_type type) {
    // A linear search by the `type` member. No match yields the end pointer, which must not be
    // dereferenced, hence the test below.
    const auto* const row = std::ranges::find(looks, type, &effect_look::type);
    return row == std::end(looks) ? plain_look : *row;
}

std::optional<slant> slant_of(position offset) {
    // Has to come before the next test, which would take a step of no length for a horizontal one.
    if (offset == position{}) return std::nullopt;
    if (offset.y == 0) return slant::horizontal;
    if (offset.x == 0) return slant::vertical;
    // The signs differ because y grows downwards: x 1 with y -1 points up and to the right, as '/'
    // does.
    if (offset.y == -offset.x) return slant::rising;
    if (offset.y == offset.x) return slant::falling;
    // A step that is neither straight nor diagonal, such as x 2 with y 1, has no slant.
    return std::nullopt;
}

}  // namespace

colour random_projection_colour(int choices) {
    // Picks from the front of the order, so 4 choices mean red, green, blue or yellow. The order
    // holds 15 colours, and an index past them falls back to white.
    const int index = random_below(choices);
    return index < std::ssize(flicker_order) ? flicker_order[index] : white;
}

colour projection_colour_for_type(effect_type type) {
    // Checked first, so that without colour no random roll is made.
    if (!options.use_colour) return white;
    const flicker& colours = look_of(type).colours;
    if (colours.rainbow > 0) return random_projection_colour(colours.rainbow);
    // Later odds apply only to what earlier shades left over. Lightning is white 5 times in 7, and
    // light blue takes 3 in 4 of the remaining 2 in 7, or 3 in 14 overall.
    for (const colour_chance& choice : colours.shades) {
        if (choice.chance.come_up()) return choice.shade;
    }
    return white;
}

// Tile numbers above 127 turn negative where `char` is signed; the byte itself stays the same.
char projection_tile_for_type(effect_type type) { return static_cast<char>(look_of(type).explosion_tile); }

// With tiles, the colour half of a glyph carries an attribute number instead of a shade, hence the
// cast.
colour projection_tile_attr() { return static_cast<colour>(explosion_attr); }

glyph projection_area_glyph(effect_type type) {
    if (tiles_in_use()) return {projection_tile_attr(), projection_tile_for_type(type)};
    return {projection_colour_for_type(type), '*'};
}

glyph projection_path_glyph(effect_type type, position from, position to) {
    const std::optional<slant> way = slant_of(to - from);
    // Covers two equal positions as well as steps without a slant, and must precede the uses of
    // `*way` below.
    if (!way) return projection_area_glyph(type);
    if (!tiles_in_use()) return {projection_colour_for_type(type), slant_symbols[*way]};
    const effect_look& look = look_of(type);
    // The four bolt tiles of an effect are consecutive: fire starts at 128, so a rising step,
    // third in the order, shows tile 130.
    return {static_cast<colour>(look.bolt_attr), static_cast<char>(look.bolt_tile + to_int(*way))};
}

}  // namespace duskmoor

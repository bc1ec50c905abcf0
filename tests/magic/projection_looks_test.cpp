// How each kind of projection is drawn: the flicker of its text colour and its tiles.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "base/options.h"
#include "base/random/generator.h"
#include "magic/projection/glyphs.h"
#include "world/map_display.h"

namespace duskmoor {
namespace {

using enum colour;
using shares = std::map<colour, double>;

/// One link of a flicker: this colour with the chance `wins` in `out_of`, or else the next link.
struct shade {
    colour tint;
    // Left at 1 in 1, a link takes the whole rest. The chains in this table all end with such a
    // link, so their shares add up to 1.
    int wins = 1;
    int out_of = 1;
};

// Turns the links into overall shares by carrying along the chance that no earlier link has won.
// For lightning, white takes 5/7 and leaves 2/7, light_blue takes 3/4 of that, which is 3/14, and
// blue gets the remaining 1/14.
shares chain(std::initializer_list<shade> links) {
    shares expected;
    double left = 1.0;
    for (const shade& link : links) {
        const double share = left * link.wins / link.out_of;
        // Adding instead of assigning lets a colour stand in more than one link of a chain and
        // collect the sum of its shares.
        expected[link.tint] += share;
        left -= share;
    }
    return expected;
}

/// Each of the first `choices` colours of the flicker order, as often as the others.
shares rainbow(int choices) {
    // The order matters, since a smaller count uses a prefix: 2 gives red and green, and 4 adds
    // blue and yellow. It holds 15 colours, so `choices` must not go above 15, and `dark` is not
    // among them.
    constexpr colour order[] = {red,         green,     blue,        yellow,      orange,
                                violet,      light_red, light_green, light_blue,  umber,
                                light_umber, slate,     white,       light_slate, light_dark};
    shares expected;
    for (int place = 0; place < choices; ++place) expected[order[place]] = 1.0 / choices;
    return expected;
}

// One row of expectations. The tile numbers are plain ints because many lie above 127, and the
// tests cast them to char just before comparing.
struct look {
    effect_type type;
    int explosion_tile;
    // The first of four consecutive tiles, one for each line of flight, so fire with 128 takes up
    // 128 to 131.
    int bolt_tile;
    int bolt_attr;
    shares text;
};

// The expectation for a number that has no row in `looks`. Its type is not compared with anything,
// only its tiles and its text colour count.
const look plain{effect_type::harmless_flash, 151, 156, 144, chain({{white}})};

// clang-format off
const std::vector<look> looks = {
    {effect_type::lightning, 138, 136, 143, chain({{white, 5, 7}, {light_blue, 3, 4}, {blue}})},
    {effect_type::poison, 139, 140, 143, chain({{light_green, 2, 5}, {green}})},
    {effect_type::acid, 140, 144, 143, chain({{yellow, 2, 5}, {light_green}})},
    {effect_type::cold, 137, 132, 143, chain({{white, 1, 2}, {light_slate}})},
    {effect_type::fire, 136, 128, 143, chain({{yellow, 1, 2}, {light_red, 3, 4}, {red}})},
    {effect_type::magic_missile, 151, 156, 144, chain({{slate}})},
    {effect_type::arrow, 151, 156, 144, chain({{light_umber}})},
    {effect_type::plasma, 147, 140, 144, chain({{light_red, 4, 5}, {red}})},
    {effect_type::water, 140, 144, 143, chain({{blue, 3, 4}, {light_blue}})},
    {effect_type::light, 142, 152, 143, chain({{yellow, 3, 4}, {orange}})},
    {effect_type::darkness, 143, 156, 143, chain({{light_dark, 3, 4}, {dark}})},
    {effect_type::weak_light, 142, 152, 143, chain({{yellow, 2, 3}, {orange}})},
    {effect_type::weak_darkness, 143, 156, 143, chain({{light_dark, 2, 3}, {dark}})},
    {effect_type::shards, 152, 128, 145, chain({{umber, 2, 5}, {slate}})},
    {effect_type::sound, 146, 136, 144, chain({{white, 3, 4}, {violet}})},
    {effect_type::confusion, 149, 148, 144, rainbow(4)},
    {effect_type::force, 150, 152, 144, chain({{light_slate, 2, 5}, {orange}})},
    {effect_type::inertia, 153, 132, 145, chain({{slate, 2, 5}, {light_slate}})},
    {effect_type::mana, 141, 148, 143, chain({{violet, 4, 5}, {light_blue}})},
    {effect_type::meteor, 152, 128, 145, chain({{umber, 2, 3}, {red}})},
    {effect_type::ice, 137, 132, 143, chain({{white, 3, 4}, {light_blue}})},
    {effect_type::chaos, 149, 148, 144, rainbow(15)},
    {effect_type::nether, 143, 156, 143, chain({{light_dark, 3, 4}, {slate}})},
    {effect_type::disenchantment, 141, 148, 143, chain({{light_blue, 4, 5}, {violet}})},
    {effect_type::nexus, 150, 152, 144, chain({{light_red, 2, 5}, {violet}})},
    {effect_type::time, 145, 132, 144, chain({{light_dark, 1, 2}, {white}})},
    {effect_type::gravity, 153, 132, 145, chain({{umber, 2, 3}, {light_umber}})},
    {effect_type::stone_to_mud, 151, 156, 144, chain({{white}})},
    {effect_type::door_trap_destruction, 151, 156, 144, chain({{white}})},
    {effect_type::unlocking, 151, 156, 144, chain({{white}})},
    {effect_type::door_building, 151, 156, 144, chain({{white}})},
    {effect_type::trap_building, 151, 156, 144, chain({{white}})},
    {effect_type::clone, 151, 156, 144, chain({{white}})},
    {effect_type::polymorph, 151, 156, 144, chain({{white}})},
    {effect_type::heal, 151, 156, 144, chain({{white}})},
    {effect_type::haste, 151, 156, 144, chain({{white}})},
    {effect_type::slow, 151, 156, 144, chain({{white}})},
    {effect_type::confuse, 151, 156, 144, chain({{white}})},
    {effect_type::sleep, 151, 156, 144, chain({{white}})},
    {effect_type::drain_life, 151, 156, 144, chain({{white}})},
    {effect_type::teleport_undead, 151, 156, 144, chain({{white}})},
    {effect_type::teleport_evil, 151, 156, 144, chain({{white}})},
    {effect_type::teleport_away, 151, 156, 144, chain({{white}})},
    {effect_type::turn_undead, 151, 156, 144, chain({{white}})},
    {effect_type::turn_evil, 151, 156, 144, chain({{white}})},
    {effect_type::scare, 151, 156, 144, chain({{white}})},
    {effect_type::dispel_undead, 151, 156, 144, chain({{white}})},
    {effect_type::dispel_evil, 151, 156, 144, chain({{white}})},
    {effect_type::dispel_all, 151, 156, 144, chain({{white}})},
    {effect_type::dispel_demons, 151, 156, 144, chain({{white}})},
    {effect_type::dispel_living, 151, 156, 144, chain({{white}})},
    {effect_type::shard_ball, 152, 128, 145, chain({{light_red, 1, 2}, {light_umber, 3, 4}, {red}})},
    {effect_type::radiation, 147, 140, 144, rainbow(2)},
    {effect_type::glyph_building, 151, 156, 144, chain({{white}})},
    {effect_type::stasis, 151, 156, 144, chain({{white}})},
    {effect_type::wall_building, 151, 156, 144, chain({{white}})},
    {effect_type::death, 8, 132, 144, chain({{light_dark}})},
    {effect_type::stun, 151, 156, 144, chain({{white}})},
    {effect_type::holy_fire, 147, 140, 144, chain({{white, 4, 5}, {orange}})},
    {effect_type::hellfire, 148, 144, 144, chain({{light_dark, 5, 6}, {red}})},
    {effect_type::disintegration, 145, 132, 144, chain({{light_dark, 2, 3}, {light_umber, 1, 2}, {orange}})},
    {effect_type::charm, 151, 156, 144, chain({{white}})},
    {effect_type::enthral_undead, 151, 156, 144, chain({{white}})},
    {effect_type::tame_animal, 151, 156, 144, chain({{white}})},
    {effect_type::psi_blast, 144, 128, 144, chain({{light_blue, 2, 3}, {white}})},
    {effect_type::psychic_drain, 144, 128, 144, chain({{light_blue, 2, 3}, {white}})},
    {effect_type::telekinesis, 144, 128, 144, chain({{light_blue, 2, 3}, {white}})},
    {effect_type::door_jamming, 151, 156, 144, chain({{white}})},
    {effect_type::domination, 144, 128, 144, chain({{light_blue, 2, 3}, {white}})},
    {effect_type::dispel_good, 151, 156, 144, chain({{white}})},
    {effect_type::nameless, 141, 148, 143, chain({{white}})},
    {effect_type::goddess_glow, 142, 152, 143, chain({{yellow, 3, 4}, {orange}})},
    {effect_type::dispel_fallen, 151, 156, 144, chain({{white}})},
    {effect_type::crumbling_storm, 151, 156, 144, chain({{white}})},
    {effect_type::dispel_devils, 151, 156, 144, chain({{white}})},
};
// clang-format on

const look& look_of(int number) {
    // A linear search in which the first match wins, so a second row for the same type would have
    // no effect. The returned reference stays valid because both the table and `plain` live as
    // long as the program.
    for (const look& row : looks) {
        if (to_int(row.type) == number) return row;
    }
    return plain;
}

/// Every number a projection may carry, and one past them that does nothing.
std::vector<int> every_number() {
    std::vector<int> numbers;
    // The upper bound is included, so the number equal to effect_type_count is checked too.
    for (int number = 0; number <= effect_type_count; ++number) numbers.push_back(number);
    numbers.push_back(255);
    return numbers;
}

// Checks the glyphs in tile mode. The burst tile depends on the kind while its attribute does not,
// whereas a bolt has both its attribute and its tile from the kind, with the tile shifted by the
// direction of the step.
TEST(ProjectionLooks, EachKindHasItsTiles) {
    graphics_mode_in_use = 1;
    for (const int number : every_number()) {
        SCOPED_TRACE(number);
        const effect_type type{number};
        const look& expected = look_of(number);
        // Both sides have to be chars. Where char is signed, tile 153 is stored as -103 and would
        // not equal the int 153.
        EXPECT_EQ(projection_tile_for_type(type), static_cast<char>(expected.explosion_tile));
        // The attribute is 145 whatever the kind, even for those whose bolts use 143 or 144.
        EXPECT_EQ(projection_area_glyph(type),
                  (glyph{colour{145}, static_cast<char>(expected.explosion_tile)}));

        // The table holds an int, and brace initialisation refuses a narrowing conversion, so the
        // byte is made explicitly first.
        const colour bolt_attr{static_cast<std::uint8_t>(expected.bolt_attr)};
        // Positions are row first, then column. From {5, 5} the four steps below go up, left, up
        // and right, and down and right, which covers the vertical, the horizontal and both
        // diagonals.
        const auto bolt_step = [&](position to) { return projection_path_glyph(type, {5, 5}, to); };
        EXPECT_EQ(bolt_step({4, 5}), (glyph{bolt_attr, static_cast<char>(expected.bolt_tile)}));
        EXPECT_EQ(bolt_step({5, 4}), (glyph{bolt_attr, static_cast<char>(expected.bolt_tile + 1)}));
        EXPECT_EQ(bolt_step({4, 6}), (glyph{bolt_attr, static_cast<char>(expected.bolt_tile + 2)}));
        // The last of the four tiles. For cold, whose set starts at 132, this is 135.
        EXPECT_EQ(bolt_step({6, 6}), (glyph{bolt_attr, static_cast<char>(expected.bolt_tile + 3)}));
    }
    EXPECT_EQ(projection_tile_attr(), colour{145});
}

// Compares how often each colour is drawn with its computed share, and also makes sure that no
// other colour turns up.
TEST(ProjectionLooks, EachKindFlickersInItsColours) {
    // At a share of one half the standard error of 4000 draws is about 0.008, so the tolerance of
    // 0.035 below is more than four times as wide. Fewer draws would need a wider tolerance.
    constexpr int draws = 4000;
    // The draws are random, and a fixed seed keeps a rare unlucky run from failing the test now
    // and then.
    const seeded_sequence fixed(42);
    for (const int number : every_number()) {
        SCOPED_TRACE(number);
        std::map<colour, int> seen;
        for (int draw = 0; draw < draws; ++draw) ++seen[projection_colour_for_type(effect_type{number})];

        const shares& expected = look_of(number).text;
        // The tolerance alone would not notice a wrong colour that appears seldom, so membership
        // is checked separately.
        for (const auto& [tint, count] : seen) EXPECT_TRUE(expected.contains(tint)) << to_int(tint);
        for (const auto& [tint, share] : expected) {
            // Indexing the map gives 0 for a colour that was not drawn. The smallest share in the
            // table is 1/15, about 0.067, so a missing colour still falls outside the tolerance.
            EXPECT_NEAR(static_cast<double>(seen[tint]) / draws, share, 0.035) << to_int(tint);
        }
    }
}

TEST(ProjectionLooks, WithoutColourEveryGlyphIsWhite) {
    options.use_colour = false;
    for (const int number : every_number()) {
        // One draw would prove little for a kind whose flicker contains white. Lightning is white
        // 5 times in 7, but 20 white draws in a row would come up by chance only about once in 840
        // tries.
        for (int draw = 0; draw < 20; ++draw)
            EXPECT_EQ(projection_colour_for_type(effect_type{number}), white);
    }
    // The step goes one column to the right, so the text symbol is the horizontal stroke. A burst
    // has no direction and uses the same star for its grids.
    EXPECT_EQ(projection_path_glyph(effect_type::fire, {5, 5}, {5, 6}), (glyph{white, '-'}));
    EXPECT_EQ(projection_area_glyph(effect_type::chaos), (glyph{white, '*'}));
}

}  // namespace
}  // namespace duskmoor

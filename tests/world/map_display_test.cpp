/*
 * Checks which glyph a grid gets, and how the main and reduced maps put glyphs on the screen. The
 * fixture gives floor and walls known looks, and tests then compare either the result of
 * grid_appearance or the text of an in-memory terminal. A grid's look depends on what lies on it,
 * its light and memory flags, the options and whether tiles are in use, so those settings are
 * changed between otherwise equal looks. Random looks are gathered over many calls into sets.
 */
#include "world/map_display.h"

#include <set>

#include "base/options.h"
#include "base/terminal/saved_screen.h"
#include "data/feature.h"
#include "objects/creation.h"
#include "player/panel.h"
#include "support/dungeon_fixture.h"
#include "world/map_memory.h"
#include "world/reduced_map.h"

namespace duskmoor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class MapDisplay : public Dungeon {
protected:
    MapDisplay() {
        look_like(terrain::floor, {colour::white, '.'});
        look_like(terrain::granite, {colour::white, '#'});
        look_like(terrain::level_border, {colour::white, '#'});
        // The border is drawn by way of granite, so it needs this link as well as a look of its
        // own.
        feature_table[terrain::level_border].mimic = terrain::granite;
    }

    static void look_like(terrain what, glyph look) {
        feature_table[what].shown_attr = look.attr;
        feature_table[what].shown_char = look.symbol;
    }

    // An appearance has two layers; this takes the upper one, which equals the ground where
    // nothing lies on top.
    static glyph look_of(position at) { return grid_appearance(at).top; }

    // The map begins one row down and some columns in, so map row y is screen row y + 1 with the
    // left part cut off.
    std::string map_row(int y) const { return screen_row(y + 1).substr(panel_screen_origin.x); }
};

TEST_F(MapDisplay, ShowsWhatThePlayerKnowsTopmostFirst) {
    draw_level({"##########", "#@^1a.=.b#", "##########"});
    const object potion = init_object_from_kind(define_kind({object_type::potion, 1}, "& Potion~", "G:!:b"));
    for (char place : {'@', '1', 'a', 'b'}) put_on_floor(potion, spot(place));
    // The player and the monster cover their potions, the hidden trap looks like floor and the '='
    // like wall. Nothing beyond that is known, so the row ends there.
    EXPECT_EQ(map_row(1), "#@.!a.#");

    object_kind& kind = potion.kind_record();
    kind.aware = false;
    // The kind's record is changed, not the potion lying there, and the next look already follows
    // it: same symbol, different colour, ground untouched.
    kind.unaware_attr = colour::red;
    EXPECT_EQ(grid_appearance(spot('1')).top, (glyph{colour::red, '!'}));
    EXPECT_EQ(grid_appearance(spot('1')).ground, (glyph{colour::white, '.'}));
}

TEST_F(MapDisplay, LightTintsTextAndPicksTiles) {
    using enum grid_flag;
    struct light_case {
        terrain what;
        std::vector<grid_flag> flags;
        colour in_text;
        // How many places the tile lies past the base symbol 'a': 2 means 'c'.
        int tiles_further;
    };
    const light_case cases[] = {
        {terrain::floor, {glowing, in_view}, colour::white, 0},
        {terrain::floor, {glowing}, colour::slate, 1},
        {terrain::floor, {in_view}, colour::light_dark, 1},
        {terrain::floor, {torch_lit}, colour::yellow, 2},
        {terrain::granite, {torch_lit}, colour::yellow, 2},
        {terrain::granite, {glowing}, colour::slate, 0},
        {terrain::granite, {glowing, in_view}, colour::slate, 0},  // Lit on its far side only.
        {terrain::tree, {}, colour::slate, 1},
        {terrain::rubble, {torch_lit}, colour::white, 0},
    };
    // Stray light on neighbouring grids would change how a wall looks, so the level is darkened
    // first.
    darken_level();
    const position at{3, 3};
    for (const auto& [what, flags, in_text, tiles_further] : cases) {
        SCOPED_TRACE(testing::Message() << to_int(what) << " shown in colour " << to_int(in_text));
        look_like(what, {colour::white, 'a'});
        cell_at(at) = {.feature = what};
        // Most cases are out of view, and the grid's look then has to come from memory.
        cell_at(at).set(remembered);
        for (grid_flag flag : flags) cell_at(at).set(flag);

        EXPECT_EQ(look_of(at), (glyph{in_text, 'a'}));
        // Text is checked before this switch. With tiles, light moves the symbol and leaves the
        // colour white: torch-lit floor is a yellow 'a' as text but a white 'c' as a tile. The
        // mode returns at the end of each round.
        const scoped_value tiles(graphics_mode_in_use, 1);
        EXPECT_EQ(look_of(at), (glyph{colour::white, static_cast<char>('a' + tiles_further)}));
    }
}

TEST_F(MapDisplay, ClearAndShimmeringMonsters) {
    define_race('a', "shade", "G:a:r \n F:ATTR_CLEAR");
    define_race('b', "lurker", "G:b:r \n F:CHAR_CLEAR");
    define_race('c', "flame", "G:c:r \n F:ATTR_MULTI");
    draw_level({"######", "#@abc#", "######"});
    // One clear trait borrows the floor's colour and keeps the letter; the other borrows the
    // floor's symbol and keeps the red.
    EXPECT_EQ(look_of(spot('a')), (glyph{colour::white, 'a'}));
    EXPECT_EQ(look_of(spot('b')), (glyph{colour::red, '.'}));

    std::set<colour> colours;
    for (int looks = 0; looks < 50; ++looks) colours.insert(look_of(spot('c')).attr);
    // A set is sorted by enum value and drops repeats, so this asks for exactly these two colours
    // over 50 looks.
    EXPECT_THAT(colours, ElementsAre(colour::red, colour::light_red));

    options.avoid_other = true;
    EXPECT_EQ(look_of(spot('b')), (glyph{colour::red, 'b'}));
}

TEST_F(MapDisplay, HallucinationsAndShapechangersTakeOnlyDefinedLooks) {
    define_race('a', "changeling", "F:ATTR_MULTI | SHAPECHANGER");
    define_race('b', "beast");
    define_kind({object_type::potion, 1}, "& Potion~", "G:!:b");
    draw_level({"####", "#@a#", "####"});

    std::set<char> hallucinated;
    std::set<char> assumed;
    for (int looks = 0; looks < 50; ++looks) {
        // One monster look and one object look are added per round, so the set should hold both
        // races and the potion. The shapechanger may take on races only, never '!'.
        hallucinated.insert({hallucinated_monster_look().symbol, hallucinated_object_look().symbol});
        const scoped_value tiles(graphics_mode_in_use, 1);
        assumed.insert(look_of(spot('a')).symbol);
    }
    EXPECT_THAT(hallucinated, ElementsAre('!', 'a', 'b'));
    EXPECT_THAT(assumed, ElementsAre('a', 'b'));
}

TEST_F(MapDisplay, DrawsOnlyOnThePanelAndInThePlayersTint) {
    draw_hall(max_level_height, max_level_width);
    const std::string before = screen_text();
    // One row above the panel is enough to be refused, and the whole screen must stay as it was.
    map_print_char({colour::red, '*'}, {panel_row_min - 1, panel_col_min});
    EXPECT_EQ(screen_text(), before);

    const position corner{panel_row_min, panel_col_min};
    player.timed[timed::incorporeal] = 1;
    map_print_char({colour::red, '*'}, corner);
    EXPECT_EQ(terminal.cell(13, 1), (glyph{colour::light_dark, '*'}));
    // Both states are now active and the white tint wins; either one replaces the red but keeps
    // the symbol.
    player.timed[timed::invulnerable] = 1;
    map_print_char({colour::red, '*'}, corner);
    EXPECT_EQ(terminal.cell(13, 1), (glyph{colour::white, '*'}));
}

TEST_F(MapDisplay, ReducedMapKeepsTheMostTellingLookAndLeavesTheScreenAlone) {
    draw_level({"#########", "#.......#", "#....>..#", "#.......#", "#......@#", "#########"});
    const std::string before = screen_text();
    // The key is queued beforehand because the command waits for one before it puts the screen
    // back.
    type(" ");
    reduced_map_command();

    const std::string margin(38, ' ');
    // The 6 by 9 level shrinks by three to 2 by 3. The stairs at {2, 5} fall in cell {0, 1} and
    // the player at {4, 7} in {1, 2}; elsewhere wall outranks floor.
    EXPECT_THAT(screens_seen.at(0),
                HasSubstr(margin + "+---+\n" + margin + "|#>#|\n" + margin + "|##@|\n" + margin + "+---+\n"));
    EXPECT_THAT(screens_seen.at(0), HasSubstr("Hit any key to continue"));
    EXPECT_EQ(screen_text(), before);
    EXPECT_FALSE(screen_busy);
    // The result is the player's place on the screen: 38 columns of margin, 1 of frame and 2 map
    // cells give column 41. It is called last because it draws over the screen.
    EXPECT_EQ(reduced_map_draw(), (position{12, 41}));
}

TEST_F(MapDisplay, ReducedMapIsCutToFitASmallWindow) {
    draw_hall(max_level_height, max_level_width);
    memory_terminal small(1, {20, 2});
    // Declared after the terminal, so it is destroyed first, while the window it points to still
    // exists.
    const scoped_term in_small(&small.window);
    reduced_map_draw();
    EXPECT_EQ(small.text(), "      +-------------\n      |\n");
}

}  // namespace
}  // namespace duskmoor

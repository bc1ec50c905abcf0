/*
 * Checks that the glyphs given by graf-win.prf point at drawn tiles in the bitmap sheets, once for
 * each of three tile sizes. Before a test the fixture fills the shared game tables, loads the
 * preferences over them and then loads one sheet. The tests take a glyph from a table or from a
 * projection function, cut the tile it addresses out of the sheet and judge the pixels. The glyphs
 * in the tables are shared state that a reload overwrites, so the class test changes the player
 * first and reloads afterwards.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "data/feature.h"
#include "data/monster_race.h"
#include "data/object_kind.h"
#include "files/pref_file.h"
#include "frontend/win/bitmap_file.h"
#include "headless/definitions.h"
#include "headless/temporary_lib.h"
#include "magic/projection/glyphs.h"
#include "player/tables/classes.h"
#include "world/map_display.h"

namespace duskmoor {
namespace {

struct tile_set {
    int side;
    std::string tiles;
    std::string mask;
};

// GoogleTest finds this overload by argument-dependent lookup, so a failure names the sheet
// instead of dumping the bytes of the struct.
void PrintTo(const tile_set& set, std::ostream* out) { *out << set.tiles; }

using tile_pixels = std::vector<rgb>;

class ShippedTiles : public testing::TestWithParam<tile_set> {
protected:
    void SetUp() override {
        define_shipped_data();
        // Must come before the load, since the preferences look at the player: the class test
        // shows that level 0 gives a figure that belongs to no class.
        player.level = 1;
        graphics_mode_in_use = 1;
        ASSERT_EQ(load_pref_file("graf-win.prf"), call_result::ok);
        ASSERT_TRUE(bitmap_load(lib.path("xtra/graf/" + GetParam().tiles), sheet));
    }

    /// Empty when the glyph is text, or lies off the sheet.
    tile_pixels pixels_of(glyph look) const {
        const int side = GetParam().side;
        // The symbol picks the column and the attribute the row, both counted from 0x80. With a
        // side of 16, symbol 0x83 and attribute 0x81 give left 48 and top 16. The cast matters
        // where char is signed, as 0x83 would otherwise be negative.
        const int left = (static_cast<std::uint8_t>(look.symbol) - 0x80) * side;
        const int top = (to_int(look.attr) - 0x80) * side;
        // A text glyph has a byte below 0x80, which makes a coordinate negative and so ends here.
        if (!sheet.picture.bounds().contains(left, top)) return {};

        tile_pixels pixels;
        // Pixels are stored row by row, so the pixel at x, y has index y * side + x; the bolt test
        // relies on this order.
        for (int index = 0; index < side * side; ++index)
            pixels.push_back(sheet.picture.at(left + index % side, top + index / side));
        return pixels;
    }

    /// Whether an eighth of the tile, at the least, is not black.
    bool has_picture(glyph look) const {
        const tile_pixels pixels = pixels_of(look);
        // An 8 by 8 tile may have 56 black pixels at most, which leaves 8 in colour. The emptiness
        // check is needed because 0 <= 0 would let a missing tile pass.
        return !pixels.empty() && std::ranges::count(pixels, rgb_black) <= std::ssize(pixels) * 7 / 8;
    }

    temporary_lib lib;
    bitmap_record sheet;
};

TEST_P(ShippedTiles, EveryFeatureKindAndRaceHasAPicture) {
    for (const feature& record : feature_table) {
        if (!record.is_defined() || record.mimic == terrain::nothing) continue;
        EXPECT_TRUE(has_picture(record.shown_glyph())) << record.name();
        // A feature that mimics another must look exactly like it, or the disguise would show.
        EXPECT_EQ(record.shown_glyph(), feature_table[record.mimic].shown_glyph()) << record.name();
    }
    for (const object_kind& kind : object_kind_table) {
        EXPECT_TRUE(kind.tval == object_type::none || has_picture(kind.shown_glyph())) << kind.name();
    }

    std::set<colour> rows;
    std::set<char> columns;
    for (const monster_race& race : monster_race_table) {
        if (!race.is_defined() || index_of(race) == ghost_race_slot) continue;
        ASSERT_TRUE(has_picture(race.shown_glyph())) << race.name();
        // Entry 0 holds the player's own figure, so its row is kept out of the combinations below,
        // though its column still counts.
        if (index_of(race) != 0) rows.insert(race.shown_attr);
        columns.insert(race.shown_char);
    }
    // A shapechanger may show any of these.
    for (const colour row : rows) {
        // Rows and columns are crossed, so pairs that belong to no race are tested too: races at
        // row 1, column 5 and row 2, column 6 also require row 1, column 6.
        for (const char column : columns) EXPECT_TRUE(has_picture({row, column})) << to_int(row);
    }
}

TEST_P(ShippedTiles, TerrainIsFollowedByItsDarkAndTorchLitForms) {
    // Adds up the red parts of the tile that lies `step` columns to the right of the plain one. A
    // tile off the sheet adds up to 0.
    const auto redness = [&](terrain what, int step) {
        const glyph plain = feature_table[what].shown_glyph();
        int sum = 0;
        for (const rgb pixel : pixels_of({plain.attr, static_cast<char>(plain.symbol + step)}))
            sum += pixel >> 16;
        return sum;
    };
    using enum terrain;
    for (const terrain what : {floor, terrain{8}, magma, quartz, granite, water, tree, bush}) {
        // Guards the next check: a missing or black tile has a sum of 0 and would pass as darker.
        EXPECT_GT(redness(what, 1), 0) << to_int(what);
        EXPECT_LT(redness(what, 1), redness(what, 0)) << to_int(what);
        EXPECT_GT(redness(what, 2), redness(what, 0)) << to_int(what);
    }
    EXPECT_THAT(pixels_of(feature_table[nothing].shown_glyph()),
                testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(rgb_black)));
}

TEST_P(ShippedTiles, UnknownKindsOfATypeLookAlike) {
    using enum object_type;
    std::map<object_type, glyph> looks;
    for (const object_kind& kind : object_kind_table) {
        if (!is_one_of(kind.tval, amulet, ring, staff, wand, rod, scroll, potion, food)) continue;
        EXPECT_TRUE(has_picture(kind.unaware_glyph())) << kind.name();
        // emplace keeps the first glyph stored for a type and returns that entry, so later kinds
        // are compared with the first one.
        EXPECT_EQ(looks.emplace(kind.tval, kind.unaware_glyph()).first->second, kind.unaware_glyph());
    }
}

TEST_P(ShippedTiles, EachClassHasAFigureOfItsOwn) {
    std::set<tile_pixels> figures;
    for (const class_id vocation : enum_values<class_id, class_count>()) {
        player.player_class = vocation;
        ASSERT_EQ(load_pref_file("graf-win.prf"), call_result::ok);
        // insert reports false when an identical tile is already in the set, which is how two
        // classes sharing a figure are caught.
        EXPECT_TRUE(figures.insert(pixels_of(monster_race_table[0].shown_glyph())).second);
    }
    player.level = 0;
    ASSERT_EQ(load_pref_file("graf-win.prf"), call_result::ok);
    EXPECT_FALSE(figures.contains(pixels_of(monster_race_table[0].shown_glyph()))) << "a class has none";
}

TEST_P(ShippedTiles, BoltsPointTheWayTheyFlyAndBallsAreSeen) {
    const int side = GetParam().side;
    // Tells whether one pixel is lit in the tile for a fire bolt that leaves 5, 5 by the given
    // step. Steps are row first, so {1, 0} is a vertical flight and must reach the middle of the
    // top edge, while {-1, 1} climbs to the right and must reach the top right corner. An empty
    // tile makes at() throw.
    const auto is_inked = [&](position step, int x, int y) {
        return pixels_of(projection_path_glyph(effect_type::fire, {5, 5}, position{5, 5} + step))
                   .at(y * side + x) != 0;
    };
    EXPECT_TRUE(is_inked({1, 0}, side / 2, 0));
    EXPECT_TRUE(is_inked({0, 1}, 0, side / 2));
    EXPECT_TRUE(is_inked({-1, 1}, side - 1, 0));
    EXPECT_TRUE(is_inked({1, 1}, 0, 0));

    for (const effect_type type : enum_values<effect_type, 96>()) {
        EXPECT_TRUE(has_picture(projection_path_glyph(type, {5, 5}, {6, 6}))) << to_int(type);
        EXPECT_TRUE(type == effect_type::death || has_picture(projection_area_glyph(type))) << to_int(type);
    }
}

TEST_P(ShippedTiles, TheSheetIsBlackWhereItsMaskLetsTheGroundShow) {
    if (GetParam().mask.empty()) return;
    bitmap_record mask;
    ASSERT_TRUE(bitmap_load(lib.path("xtra/graf/" + GetParam().mask), mask));
    ASSERT_TRUE(mask.picture.size() == sheet.picture.size());

    // Mismatches are counted and reported once, as an expectation per pixel could print thousands
    // of failures. The mask must be pure white where the sheet is black and pure black elsewhere;
    // other values count as wrong.
    int wrong_pixels = 0;
    for (int y = 0; y < mask.picture.size().height; ++y) {
        for (int x = 0; x < mask.picture.size().width; ++x)
            wrong_pixels += mask.picture.at(x, y) != (sheet.picture.at(x, y) == rgb_black ? 0xFFFFFFu : 0u);
    }
    EXPECT_EQ(wrong_pixels, 0);
}

INSTANTIATE_TEST_SUITE_P(AllModes, ShippedTiles,
                         testing::Values(tile_set{8, "8X8.BMP", ""}, tile_set{16, "16X16.BMP", "mask.bmp"},
                                         tile_set{32, "32x32.bmp", "mask32.bmp"}));

}  // namespace
}  // namespace duskmoor

/*
 * Builds rooms, vaults, pits and nests in solid granite and checks the grids, monsters and
 * messages that result. The fixture constructor fills the level with rock before each test, and a
 * test then calls either try_room_type, which also claims blocks in a level_build_scratch, or one
 * of the room builders directly at a fixed centre. Results are read back from shared level state
 * such as grid features, live_monster_count and level_rating, so tests that build repeatedly reset
 * whatever would carry over.
 */
#include "base/options.h"
#include "base/text/format.h"
#include "data/vault.h"
#include "objects/object_list.h"
#include "support/dungeon_fixture.h"
#include "world/generation/carving.h"
#include "world/generation/nests_and_pits.h"
#include "world/generation/room_layout.h"
#include "world/generation/vaults.h"
#include "world/level.h"

namespace duskmoor {
namespace {

using testing::Contains;
using testing::ElementsAre;

/// Solid rock to build in, with the player out of the way.
class Rooms : public Dungeon {
protected:
    Rooms() {
        options.debug_room = true;
        fill_with_rock();
    }

    // The order matters: the hall sets the size to 44 by 66, its interior is then turned to
    // granite, and the player is put in the last interior corner, where rooms built around centre
    // do not reach.
    void fill_with_rock() {
        draw_hall(44, 66);
        carve_block(level_interior(), terrain::granite);
        set_player_position({42, 64});
    }

    // Both edges of the area are inclusive, and it must lie within the level, since rows are
    // indexed without a check.
    static std::vector<std::string> picture_of(const rectangle& area) {
        std::vector<std::string> rows;
        const std::vector<std::string> level = level_picture();
        for (int y = area.top; y <= area.bottom; ++y)
            rows.push_back(level[y].substr(area.left, area.width()));
        return rows;
    }

    // The text is stored as given even when its length differs from height times width, which the
    // test of bad plans relies on.
    static void make_plan(int height, int width, std::string text) {
        vault& plan = vault_table[1];
        plan.type = vault_type::lesser;
        plan.rating = 7;
        plan.height = height;
        plan.width = width;
        plan.set_text(std::move(text));
    }

    static constexpr position centre{16, 27};
};

TEST_F(Rooms, NeedDepthAndFreeBlocksAndOnlyOneIsCrowded) {
    level_build_scratch scratch;
    current_depth = 4;
    EXPECT_FALSE(try_room_type(scratch, {0, 1}, room_type::nest));
    current_depth = 10;
    EXPECT_FALSE(try_room_type(scratch, {1, 1}, room_type::greater_vault));
    // A simple room spreads one block to either side, so from block column 5 it would need column
    // 6, but 66 columns hold only blocks 0 to 5.
    EXPECT_FALSE(try_room_type(scratch, {3, 5}, room_type::simple));

    EXPECT_TRUE(try_room_type(scratch, {0, 1}, room_type::nest));
    // This room would need blocks 2 to 4, and block 2 already belongs to the nest.
    EXPECT_FALSE(try_room_type(scratch, {0, 3}, room_type::simple));
    // Blocks 3 to 5 are free here, so the refusal comes from the nest already built: a second
    // crowded room is not allowed.
    EXPECT_FALSE(try_room_type(scratch, {0, 4}, room_type::pit));
    EXPECT_TRUE(try_room_type(scratch, {1, 4}, room_type::lesser_vault));
    // Refused rooms leave no centre behind. Blocks are 11 grids wide, so block column 4 spans 44
    // to 54 and has its middle at 49; the vault's row 22 lies where its two block rows meet.
    EXPECT_THAT(scratch.room_centres, ElementsAre(position{5, 16}, position{22, 49}));
}

TEST_F(Rooms, StayInTheirBlocksBehindAnUnbrokenOuterWall) {
    current_depth = 5;
    const rectangle blocks{11, 11, 21, 43};
    for (int room = 0; room < 200; ++room) {
        // Assigning a whole cell clears its flags along with its feature, so no room flag survives
        // from the previous round.
        for (position at : grids_in(blocks)) cell_at(at) = {.feature = terrain::granite};
        // A fresh scratch is needed each round, or the blocks would still count as taken.
        level_build_scratch scratch;
        ASSERT_TRUE(try_room_type(scratch, {1, 2}, static_cast<room_type>(room % 4)));
        for (position at : grids_in(blocks.grown(2))) {
            const bool in_room = cell_at(at).has(grid_flag::room);
            ASSERT_EQ(in_room, feature_at(at) != terrain::granite);
            ASSERT_TRUE(!in_room || blocks.contains(at));
            if (!in_room || feature_at(at) == terrain::outer_wall) continue;
            // A room grid that is not outer wall may touch only room grids; a neighbour without
            // the flag would mean a gap in the wall.
            for (position beside : neighbours(at)) ASSERT_TRUE(cell_at(beside).has(grid_flag::room));
        }
    }
}

TEST_F(Rooms, VaultFollowsItsPlan) {
    current_depth = 5;
    define_race('a', "beast", "W:5:1:0:1");
    define_kind({object_type::sword, 1}, "& Sword~", "A:1/1");
    make_plan(3, 6,
              " %X#+ "
              "q^&Ap "
              "abcdPB");
    lesser_vault_room(centre);

    // The plan is centred by halving its size: 3 / 2 = 1 row and 6 / 2 = 3 columns, so its row 0,
    // column 0 lands on {15, 24}.
    const auto at = [](int row, int column) { return centre + position{row - 1, column - 3}; };
    const auto features_of_row = [&](int row) {
        std::vector<int> numbers;
        for (int column = 0; column < 6; ++column) numbers.push_back(to_int(feature_at(at(row, column))));
        return numbers;
    };
    // Blanks in the plan leave the rock alone, which is why both ends of this row still read 56,
    // the number of untouched granite.
    EXPECT_THAT(features_of_row(0), ElementsAre(56, 58, 61, 57, 48, 56));
    EXPECT_THAT(features_of_row(1), ElementsAre(1, 2, 1, 1, 65, 56));
    EXPECT_THAT(features_of_row(2), ElementsAre(66, 67, 68, 69, 70, 72));
    EXPECT_FALSE(cell_at(at(0, 0)).has(grid_flag::vault));
    EXPECT_TRUE(cell_at(at(1, 0)).has(grid_flag::vault));
    EXPECT_NE(monster_at(at(1, 2)), nullptr);
    EXPECT_FALSE(objects_at(at(1, 3)).empty());
    EXPECT_GE(level_rating, 7);
    EXPECT_TRUE(level_is_special);
    EXPECT_EQ(monster_level, 1) << "put back as it was";
}

TEST_F(Rooms, VaultWithAShortOrOversizedPlanIsNeverBuilt) {
    // The first plan is one character short of 3 x 3 = 9. The others have texts of the right
    // length but exceed 22 rows or 33 columns, the size of two by three blocks.
    for (const auto& [height, width, length] : {std::tuple{3, 3, 8}, {23, 1, 23}, {1, 34, 34}}) {
        make_plan(height, width, std::string(length, '.'));
        lesser_vault_room(centre);
    }
    // The three identical warnings are folded into one line with a count, so a single element is
    // expected.
    EXPECT_THAT(messages(), ElementsAre("Warning! Could not place lesser vault! <3x>"));
    EXPECT_EQ(feature_at(centre), terrain::granite);
}

TEST_F(Rooms, PitRanksItsDemonsTowardTheMiddle) {
    current_depth = 5;
    // Five races share one name and look and differ in level, from 1 for 'a' to 5 for 'e', so that
    // rank can be told by level alone.
    for (char letter = 'a'; letter <= 'e'; ++letter) {
        define_race(letter, "imp", format_text("G:u:r\nW:%d:1:0:1", letter - 'a' + 1));
    }
    define_race('f', "Imp King", "G:u:r \n W:5:1:0:1 \n F:UNIQUE");
    define_race('g', "beast", "W:5:1:0:1");
    pit_room(centre);

    EXPECT_THAT(messages(), Contains("Monster pit (minor demon)"));
    // The inner room is 5 rows by 19 columns, and 5 x 19 = 95 fills it completely.
    EXPECT_EQ(live_monster_count, 95);
    EXPECT_EQ(level_rating, 10);
    const auto level_at = [](position offset) { return race_of(*monster_at(centre + offset)).level; };
    // Columns start at 1 because each grid is compared with the one a column nearer the middle.
    // The mirrored offset covers the opposite quarter.
    for (position offset : grids_in({0, 1, 2, 9})) {
        EXPECT_EQ(race_of(*monster_at(centre + offset)).name(), "imp");
        EXPECT_EQ(level_at(offset), level_at(offset * -1));
        EXPECT_LE(level_at(offset), level_at(offset - position{0, 1}));
    }
    // Equal levels everywhere would pass the comparisons above, so one strict difference is
    // required.
    EXPECT_LT(level_at({2, 0}), level_at({0, 0}));
}

TEST_F(Rooms, CloneNestTakesADefinedModelOrStaysEmpty) {
    current_depth = 5;
    define_race('z', "wyrm", "W:60:1:0:1");
    for (int nest = 0; nest < 10; ++nest) nest_room(centre);
    EXPECT_EQ(live_monster_count + level_rating, 0);
    // The top left corner shows the outer wall, a one-grid passage and the inner wall, whose floor
    // begins 2 rows and 9 columns from the centre.
    EXPECT_THAT(picture_of({centre.y - 5, centre.x - 12, centre.y - 2, centre.x - 8}),
                ElementsAre("#####", "#....", "#.###", "#.#.."));

    define_race('a', "beast");
    define_race('J', "adder");
    for (int nest = 0; nest < 10; ++nest) {
        // Redrawing the level also removes the last nest's monsters; otherwise the count would
        // grow past 95.
        fill_with_rock();
        nest_room(centre);
        EXPECT_EQ(live_monster_count, 95);
    }
    EXPECT_THAT(messages(), Contains(testing::StartsWith("Monster nest (clone)")));
}

}  // namespace
}  // namespace duskmoor

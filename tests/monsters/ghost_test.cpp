/*
 * Checks how a dead character's bone file turns into a ghost monster. The helper raise() writes
 * the file for a depth and calls the loader until a ghost rises or the tries run out;
 * shape_ghost_race() is also called directly to check names, dice and flags. The ghost always
 * occupies one fixed race slot, so its fields are overwritten by each rising, and a living ghost
 * blocks the next.
 */
#include "monsters/ghost.h"

#include "base/text/format.h"
#include "headless/temporary_lib.h"
#include "monsters/ghost_forms.h"
#include "player/monster_damage.h"
#include "support/dungeon_fixture.h"
#include "support/odd_files.h"

namespace duskmoor {
namespace {

class Ghost : public Dungeon {
protected:
    Ghost() { ghost.max_alive = 1; }

    /// Gives the bones every chance to rise.
    bool raise(int depth, std::string_view bones) {
        current_depth = depth;
        lib.write(format_text("bone/bone.%03d", depth), bones);
        for (int attempt = 0; attempt < 100; ++attempt) {
            if (raise_ghost_from_bone_file()) return true;
        }
        return false;
    }

    temporary_lib lib;
    monster_race& ghost = monster_race_table[ghost_race_slot];
};

TEST_F(Ghost, RisesOnceFarAwayAndTakesItsBonesWithItWhenSlain) {
    ASSERT_TRUE(raise(40, "ugolino, the Hungry\n50\n2\n0\n"));
    EXPECT_THAT(ghost.name(),
                testing::AnyOf("Ugolino, the Ghost", "Ugolino, the Vampire", "Ugolino, the Wraith"));
    EXPECT_GT(monster_list[1].distance, 25);
    EXPECT_EQ(ghost.shown_glyph(), ghost.default_glyph());
    // The first ghost is still alive and the race allows one at a time. This call has also put new
    // text in the file, so the empty file found below is the work of the killing.
    EXPECT_FALSE(raise(40, "Another\n50\n2\n0\n"));

    damage_monster(monster_list[1], 30000);
    EXPECT_EQ(lib.read("bone/bone.040"), "");
    EXPECT_TRUE(raise(41, "Another\n50\n2\n0\n"));
}

TEST_F(Ghost, FormFollowsTheRungAndTheDead) {
    shape_ghost_race({"Pia", 50, race_id::nordic}, 8, 3);
    EXPECT_EQ(ghost.name(), "Pia, the Skeleton Nordic");
    // The dice follow the dead character's hit points, within bounds: 50 give 8d8, 1 still gives
    // 1d2, and two thousand million stop at 146d219, at most 31974 points.
    EXPECT_EQ(ghost.hit_point_dice(), (dice{8, 8}));

    shape_ghost_race({"Pia", 1, race_id::troll}, 20, 6);
    EXPECT_EQ(ghost.name(), "Pia, the Mummified ");
    EXPECT_EQ(ghost.hit_point_dice(), (dice{1, 2}));
    EXPECT_EQ(ghost.experience, 157);
    EXPECT_TRUE(ghost.has(race_flag::TROLL));

    shape_ghost_race({"Pia", 2'000'000'000, race_id::troll}, 60, 17);
    EXPECT_EQ(ghost.name(), "Pia, the Lich");
    EXPECT_EQ(ghost.hit_point_dice(), (dice{146, 219}));
    // The troll flag from the shape before must be gone, so reshaping the shared slot may not keep
    // old flags.
    EXPECT_FALSE(ghost.has(race_flag::TROLL));

    shape_ghost_race({"Pia", 100, {}}, 100, 27);
    EXPECT_EQ(ghost.name(), "Pia, the Ghost");
    EXPECT_EQ(ghost.freq_spell, 50);
}

TEST_F(Ghost, DamagedBonesRaiseNothingOrSomethingSound) {
    // An empty file, a missing line and a word in place of a number each stop the rising with a
    // warning.
    for (const char* bones : {"", "Pia\n50\n2\n", "Pia\nmany\n2\n0\n"}) {
        EXPECT_FALSE(raise(40, bones));
        EXPECT_THAT(last_message(), testing::StartsWith("Warning -- corrupt 'ghost' file!"));
    }

    // Numbers out of range do not stop the rising but are brought within bounds. The long name
    // loses its control characters and its tail, while its percent sign stays plain text and is
    // not taken as a format.
    const std::pair<const char*, const char*> cases[] = {
        {"x\n-5\n-1\n0\n", "Nobody, the "},
        {"\x1b%s\x07 of a name far too long\n99999999999999999999\n9999\n77", "%s of a name far, the "},
    };
    for (const auto& [bones, name] : cases) {
        ASSERT_TRUE(raise(20, bones));
        EXPECT_THAT(ghost.name(), testing::StartsWith(name));
        EXPECT_GT(monster_at(monster_list[last_created_monster].at())->max_hp, 0);
        // The slot allows one living ghost, so this one has to go before the next bones can rise.
        remove_monster(monster_list[last_created_monster]);
    }
}

TEST_F(Ghost, BonesLongerThanAnyBoneFileAreLeftUnread) {
    current_depth = 40;
    for (const overlong_file kind : overlong_files) {
        const overlong_file_at overlong(kind, bone_file_path(current_depth));
        const auto raise_none = [] {
            for (int attempt = 0; attempt < 100; ++attempt) {
                if (raise_ghost_from_bone_file()) return false;
            }
            return messages().empty();
        };
        // The matcher wants an answer within the time as well as a true one, so a read that never
        // ends fails too. Unlike corrupt bones, these must leave no message.
        EXPECT_THAT(holds_in_time(raise_none), testing::Optional(true)) << name_of(kind);
    }
}

TEST_F(Ghost, NeverRisesNearTheSurfaceOrOnACrampedLevel) {
    EXPECT_FALSE(raise(5, "Pia\n50\n2\n0\n"));
    // No grid in so small a hall lies more than 25 away from the player, the distance a ghost
    // keeps.
    draw_hall(10, 10);
    EXPECT_FALSE(raise(40, "Pia\n50\n2\n0\n"));
}

}  // namespace
}  // namespace duskmoor

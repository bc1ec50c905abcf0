#include <optional>

#include "base/text/format.h"
#include "monsters/monster_list.h"
#include "support/game_fixture.h"
#include "world/game_state.h"
#include "world/geometry.h"
#include "world/grid.h"
#include "world/quests.h"

namespace duskmoor {
namespace {

/// A whole game by keys alone. Debug commands take no time, so the guardians never get a turn.
class Victory : public Game {
protected:
    static const monster* guardian_here() {
        for (const monster& creature : live_monsters()) {
            if (race_of(creature).is_guardian()) return &creature;
        }
        return nullptr;
    }

    static std::optional<direction> line_of_fire_to(position target) {
        const int distance = std::max(std::abs(target.y - player_y), std::abs(target.x - player_x));
        for (const direction way : compass_directions) {
            const bool in_line = player_position() + offset_of(way) * distance == target;
            if (in_line && bolt_path_clear(player_position(), target)) return way;
        }
        return std::nullopt;
    }

    /// Teleports about until the guardian is in line, and zaps it. One that is walled in gets a new level.
    void slay_guardian_of(int depth) {
        for (int visit = 0; visit < 20 && depth_has_quest(depth); ++visit) {
            play(format_text("\001j%d\r", depth));
            for (int hop = 0; hop < 500 && guardian_here(); ++hop) {
                const std::optional<direction> way = line_of_fire_to(guardian_here()->at());
                play(way ? format_text("\001z%d", to_int(*way)) : "\001t");
            }
        }
        ASSERT_FALSE(depth_has_quest(depth));
    }
};

TEST_F(Victory, BothGuardiansFallAndTheWinnerRetires) {
    // Lucifer dies with a curse on his lips, and a Gnome is hard to paralyse.
    start_as(race_id::gnome, class_id::warrior);
    play("Ccquorly\r\033");
    play("\001e118\r118\r118\r118\r118\r118\r\r99999999\r");

    slay_guardian_of(60);
    EXPECT_TRUE(was_told("A magical stairway appears..."));
    EXPECT_FALSE(victory_flag);

    slay_guardian_of(100);
    EXPECT_TRUE(was_told("You have won the game!"));

    press("Q");
    answer("Do you want to retire?", "y");
    EXPECT_TRUE(shows("L U C I F E R   I S   F A L L E N")) << screen_text();
}

}  // namespace
}  // namespace duskmoor

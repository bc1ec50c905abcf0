#include <gmock/gmock.h>

#include "game/game_reset.h"

namespace duskmoor {
namespace {

/// The game's state is global, and the tests share one process: each begins as if the program had
/// just started, whatever the tests before it did or left behind.
class fresh_game_state : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { reset_game_state(); }
};

}  // namespace
}  // namespace duskmoor

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new duskmoor::fresh_game_state);
    return RUN_ALL_TESTS();
}

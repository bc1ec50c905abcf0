#include <gmock/gmock.h>

#include <iostream>

#include "game/game_reset.h"

namespace duskmoor {
namespace {

/// The game's state is global, and the tests share one process: each begins as if the program had
/// just started, whatever the tests before it did or left behind.
class fresh_game_state : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { reset_game_state(); }
};

/// Brief output leaves out the seed of a shuffled order, and without it a failure that depends on
/// the order cannot be run again. Printed before the first test, it survives a crash too.
class shuffle_seed_note : public testing::EmptyTestEventListener {
    void OnTestIterationStart(const testing::UnitTest& tests, int) override {
        if (!GTEST_FLAG_GET(shuffle) || !GTEST_FLAG_GET(brief)) return;
        const int seed = tests.random_seed();
        std::cout << "Shuffled with seed " << seed
                  << ": run again with --gtest_shuffle --gtest_random_seed=" << seed << std::endl;
    }
};

}  // namespace
}  // namespace duskmoor

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    listeners.Append(new duskmoor::shuffle_seed_note);
    listeners.Append(new duskmoor::fresh_game_state);
    return RUN_ALL_TESTS();
}

/*
 * Checks that a window of the in-memory desktop puts off sizing its canvas and painting while it
 * is hidden, and on being shown again paints only if something changed meanwhile.
 */
#include "frontend/front_end_fixture.h"

namespace duskmoor {
namespace {

using testing::ElementsAre;

TEST(DesktopWindow, HiddenWindowIsSizedAndPaintedOnceShownAndOnlyForWhatItMissed) {
    memory_desktop screen;
    std::vector<pixel_rect> paints;
    const auto window = screen.create_window({.procedure = [&](const window_message& message) {
        if (const auto* paint = std::get_if<paint_request>(&message)) paints.push_back(paint->area);
    }});

    // The resizing and the invalidation are both held back, and end in a single paint of the whole
    // area.
    window->set_client_size({30, 20}, {});
    window->invalidate();
    screen.pump_all_messages();
    EXPECT_THAT(paints, ElementsAre());
    EXPECT_EQ(window->canvas().size(), (pixel_size{}));

    window->set_visible(true);
    screen.pump_all_messages();
    EXPECT_THAT(paints, ElementsAre(pixel_rect{0, 0, 30, 20}));
    EXPECT_EQ(window->canvas().size(), (pixel_size{30, 20}));

    window->set_visible(false);
    window->set_visible(true);
    screen.pump_all_messages();
    EXPECT_EQ(paints.size(), 1);

    // The canvas keeps its old size until the window is shown, and then all 40 columns are
    // painted, not just the 10 new ones.
    window->set_visible(false);
    window->set_client_size({40, 20}, {});
    screen.pump_all_messages();
    EXPECT_EQ(paints.size(), 1);
    EXPECT_EQ(window->canvas().size(), (pixel_size{30, 20}));
    window->set_visible(true);
    screen.pump_all_messages();
    EXPECT_THAT(paints, ElementsAre(pixel_rect{0, 0, 30, 20}, pixel_rect{0, 0, 40, 20}));
}

}  // namespace
}  // namespace duskmoor

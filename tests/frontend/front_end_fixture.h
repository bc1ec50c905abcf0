#pragma once

#include <gmock/gmock.h>

#include "frontend/platform/memory/memory_desktop.h"
#include "frontend/win/main_menu.h"
#include "frontend/win/window_record.h"
#include "headless/temporary_lib.h"

namespace duskmoor {

/// Has ImageMagick write a file, given the arguments that describe the picture and a format such as "BMP3".
void make_picture(const std::string& description, const std::string& format, const std::string& path);

/// The front end on a desktop in memory, installed beside a lib tree of its own that has no tiles.
class FrontEnd : public testing::Test {
protected:
    FrontEnd();
    ~FrontEnd() override;

    /// Starts the program with an INI file, and lets its windows settle.
    void start(std::string_view ini = "");

    /// The status with which `action` ends the process; nothing when it does not.
    std::optional<int> exit_status_of(const std::function<void()>& action);

    memory_window& window(int index = 0) {
        return static_cast<memory_window&>(*window_records[index].window);
    }

    /// Posts a message and delivers all that follow from it.
    void tell(int index, const window_message& message);

    void choose(menu_id first, int member = 0) { tell(0, menu_choice{to_int(first) + member}); }

    /// How an item looks when the menu is opened now.
    menu_item_state item(menu_id first, int member = 0);

    /// The texts of the boxes shown since the last call.
    std::vector<std::string> take_boxes();

    /// Empties the main terminal's key queue.
    std::string take_keys();

    std::string ini_text() const { return lib.read("game/duskmoor.INI"); }

    /// The smallest block that holds every pixel of a colour in a window.
    pixel_rect extent_of(rgb wanted, int index = 0);

    temporary_lib lib;
    memory_desktop screen;
};

inline void PrintTo(const pixel_point& point, std::ostream* out) { *out << point.x << ',' << point.y; }

inline void PrintTo(const pixel_size& size, std::ostream* out) { *out << size.width << 'x' << size.height; }

inline void PrintTo(const pixel_rect& area, std::ostream* out) {
    *out << area.left << ',' << area.top << " to " << area.right << ',' << area.bottom;
}

}  // namespace duskmoor

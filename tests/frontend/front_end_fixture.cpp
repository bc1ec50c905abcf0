/*
 * Sets up and drives the whole front end for the tests, on a desktop in memory and a lib tree of
 * its own. Actions post a message and pump until the desktop is quiet, so results can be checked
 * right after the call.
 */
#include "frontend/front_end_fixture.h"

#include <cstdlib>
#include <filesystem>

#include "frontend/win/front_end.h"

namespace duskmoor {

// The description goes to the shell as it stands, so it may hold options and quoted arguments. A
// failed assertion leaves only this function, and the caller runs on.
void make_picture(const std::string& description, const std::string& format, const std::string& path) {
    const std::string command = "convert " + description + " '" + format + ":" + path + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

FrontEnd::FrontEnd() {
    front_end_reset();
    lib.remove("xtra/graf");
    std::filesystem::create_directory(lib.path("xtra/graf"));
    std::filesystem::create_directory(lib.path("game"));
    // The link leads back to the tree above, so the program finds a lib folder beside itself.
    std::filesystem::create_directory_symlink(lib.path(), lib.path("game/lib"));
    screen.location.path = lib.path("game/duskmoor");
}

// Runs before the members are destroyed, so the front end is reset while its desktop still exists.
FrontEnd::~FrontEnd() { front_end_reset(); }

void FrontEnd::start(std::string_view ini) {
    if (!ini.empty()) lib.write("game/duskmoor.INI", ini);
    front_end_start(screen);
    screen.pump_all_messages();
}

std::optional<int> FrontEnd::exit_status_of(const std::function<void()>& action) {
    try {
        action();
    } catch (const process_ended& end) {
        return end.status;
    } catch (const user_has_left&) {
    }
    return std::nullopt;
}

void FrontEnd::tell(int index, const window_message& message) {
    window(index).post(message);
    screen.pump_all_messages();
}

menu_item_state FrontEnd::item(menu_id first, int member) {
    // The states are brought up to date when the menu opens, so that has to be played first.
    window().send(menu_opening{});
    return window().menu_states[to_int(first) + member];
}

std::vector<std::string> FrontEnd::take_boxes() {
    std::vector<std::string> texts;
    for (const message_box& box : std::exchange(screen.boxes, {})) texts.push_back(box.text);
    return texts;
}

std::string FrontEnd::take_keys() {
    const scoped_term keyboard(main_term());
    std::string keys;
    while (const auto next = term_take_key(key_wait::poll)) keys += *next;
    return keys;
}

pixel_rect FrontEnd::extent_of(rgb wanted, int index) {
    const surface& canvas = window(index).canvas();
    pixel_rect extent;
    for (int y = 0; y < canvas.size().height; ++y) {
        for (int x = 0; x < canvas.size().width; ++x) {
            if (canvas.at(x, y) != wanted) continue;
            const pixel_rect pixel{x, y, x + 1, y + 1};
            // The first match replaces the empty block instead of joining it, which keeps the
            // origin out. Right and bottom are exclusive: a lone pixel 5,7 gives 5,7 to 6,8.
            extent = extent.empty() ? pixel : extent.joined_with(pixel);
        }
    }
    return extent;
}

}  // namespace duskmoor

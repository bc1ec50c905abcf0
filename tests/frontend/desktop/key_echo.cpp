// Opens a real window and prints, a line for each key, what the game would get for it.

#include <cstdio>

#include "base/input/keys.h"
#include "frontend/platform/qt/qt_desktop.h"
#include "frontend/win/keyboard.h"
#include "frontend/win/main_menu.h"

namespace duskmoor {
namespace {

void echo(const key_press& press) {
    const std::string keys = keys_for(press);
    if (keys.empty()) return;
    for (const char typed : keys) {
        if (key::is_control(typed)) std::putchar('^');
        std::putchar(key::is_control(typed) ? key::control_letter(typed) : typed);
    }
    std::putchar('\n');
    std::fflush(stdout);
}

}  // namespace
}  // namespace duskmoor

int main() {
    using namespace duskmoor;

    bool done = false;
    const auto procedure = [&](const window_message& message) {
        if (const auto* press = std::get_if<key_press>(&message)) echo(*press);
        done = done || std::holds_alternative<menu_choice>(message);
    };

    const std::unique_ptr<desktop> screen = open_qt_desktop();
    // A class of its own tells the window from its open menus.
    const auto window = screen->create_window(
        {.title = "Keys", .class_name = "Keys", .menu = main_menu(), .procedure = procedure});
    window->set_client_size({400, 100}, {});
    window->set_visible(true);
    while (!done) screen->pump_one_message(true);
}

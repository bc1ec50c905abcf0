#pragma once

// What the desktop tells a window.

#include <functional>
#include <variant>

#include "frontend/platform/pixels.h"

namespace duskmoor {

/// The keys that type no character.
enum class virtual_key {
    other = 0,
    clear = 0x0C,  ///< The middle of the keypad.
    pause = 0x13,
    page_up = 0x21,
    page_down,
    end,
    home,
    left,
    up,
    right,
    down,
    select,
    print,
    execute,
    print_screen,
    insert,
    del,
    help,
    f1 = 0x70,
    f24 = 0x87,
};

struct key_press {
    virtual_key key = virtual_key::other;
    int scan_code = 0;      ///< Its place on the keyboard, which an arrow shares with its twin on the keypad.
    char character = '\0';  ///< What it types, if anything.
    bool control = false;
    bool shift = false;
    bool alt = false;
};

/// The window has a new size, or has been minimised or restored.
struct size_change {
    pixel_size client;
    bool minimised = false;
};

/// The window has become the active one, or has ceased to be.
struct activation_change {
    bool active = false;
    bool minimised = false;
};

/// A block of the canvas must be drawn afresh.
struct paint_request {
    pixel_rect area;
};

/// The player wants the window closed. It stays open unless its procedure does something about it.
struct close_request {};

/// A menu is about to show its items.
struct menu_opening {};

struct menu_choice {
    int id = 0;
};

/// A palette display has changed its colours, or offers the window to choose them.
struct palette_change {
    bool caused_here = false;
};

using window_message = std::variant<key_press, size_change, activation_change, paint_request, close_request,
                                    menu_opening, menu_choice, palette_change>;

using window_procedure = std::function<void(const window_message&)>;

}  // namespace duskmoor

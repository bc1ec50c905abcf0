#pragma once

// A desktop without a display. A test plays the user's role, and reads back all that was asked of it.

#include <functional>
#include <map>

#include "frontend/platform/desktop.h"

namespace duskmoor {

class memory_desktop;

/// Thrown in place of ending the process.
struct process_ended {
    int status = 0;
};

/// Thrown when the program waits for a user who has nothing left to do.
struct user_has_left {};

class memory_window final : public desktop_window {
public:
    memory_window(memory_desktop& owner, const window_description& wanted);
    ~memory_window() override;

    void activate() override;
    void place_behind(desktop_window& front) override;
    void set_client_size(pixel_size size, pixel_size minimum) override;
    window_placement placement() const override { return description.placement; }
    void move_to(pixel_point corner) override { description.placement.position = corner; }
    frame_margins margins() override;
    void set_menu_item(int id, menu_item_state state) override { menu_states[id] = state; }
    void select_palette(const logical_palette& colours) override { palette = colours; }
    int realize_palette() override;

    /// The user drags the frame, to any size at all.
    void drag_to(pixel_size size) { report_size(size, false); }

    /// The user minimises or restores the window.
    void set_minimised(bool minimised) { report_size(client_size(), minimised); }

    window_description description;
    bool visible = false;
    pixel_size minimum_size;
    std::map<int, menu_item_state> menu_states;
    logical_palette palette;

private:
    void show_or_hide(bool shown, bool activating) override;

    memory_desktop& desktop_;
};

/// What can be made to go wrong.
enum class desktop_fault { none, main_window, sub_window, palette_creation, palette_mapping };

class memory_desktop final : public desktop {
public:
    std::unique_ptr<desktop_window> create_window(const window_description& description) override;
    void set_icon(const surface& picture) override { icon = picture; }
    display_kind display() const override { return posing_as; }
    pixel_rect work_area(const pixel_rect&) const override { return screen_area; }
    std::optional<logical_palette> create_palette(const std::vector<rgb>& colours) override;
    bitmap_font stock_font() override;
    void show_box(const message_box& box) override;
    std::optional<std::string> ask_for_file(const file_question& question) override;
    void open_document(const std::string& path, desktop_window*) override { documents.push_back(path); }
    void beep() override { ++beeps; }
    void sleep(int milliseconds) override { time_slept += milliseconds; }
    void set_low_priority(bool low) override { runs_at_low_priority = low; }
    program_location locate_program() const override { return location; }

    /// The size of the stock font, whose characters are solid blocks.
    static constexpr pixel_size stock_font_cell{7, 11};

    // What the test sets up.
    program_location location;
    display_kind posing_as = display_kind::true_colour;
    desktop_fault fault = desktop_fault::none;
    std::optional<std::string> chosen_file;

    /// The one screen, less its panels; no window is too large for it unless the test makes it smaller.
    pixel_rect screen_area{0, 0, largest_surface_side, largest_surface_side};

    /// What the frame of every window takes, and what the main window's menu bar adds above.
    frame_margins frame;
    int menu_height = 0;

    /// The user takes one of these steps each time that the program waits.
    std::deque<std::function<void()>> user_steps;

    /// Taken, once, the next time that the program looks for events without waiting.
    std::function<void()> at_next_look;

    /// What the user does to the windows while the next box or file dialog waits for him, one step after
    /// another.
    std::deque<std::function<void()>> steps_while_asked;

    // What the program did.
    std::vector<memory_window*> front_to_back;
    /// The active window, to which the user's keys go. A window that appears comes to the front, and takes
    /// the keyboard unless it asks not to, as under a window manager that gives it to every new window.
    memory_window* keyboard_holder = nullptr;
    surface icon;
    logical_palette shown_palette;
    std::vector<message_box> boxes;
    std::vector<file_question> file_questions;
    std::vector<std::string> documents;
    int beeps = 0;
    int time_slept = 0;
    bool runs_at_low_priority = false;

private:
    void shut_down(int status) override { throw process_ended{status}; }
    void collect_events(bool wait) override;
    void wait_for_answer();
};

}  // namespace duskmoor

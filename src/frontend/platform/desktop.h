#pragma once

// All that the front end needs of a windowing system.
//
// Events wait in one queue and reach a window's procedure only from `pump_one_message` and
// `pump_all_messages`, never from inside the system's own code. So a procedure may run a whole game or end
// the process, and none is interrupted by the effects of creating, showing or sizing a window. `menu_opening`
// alone cannot wait, and is delivered at once. While a box or a dialog waits for the player, the platform
// delivers the sizes and paints of the windows behind it by `deliver_window_changes`, and the rest waits.

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/platform/bitmap_font.h"
#include "frontend/platform/display.h"
#include "frontend/platform/menu.h"
#include "frontend/platform/surface.h"
#include "frontend/platform/window_message.h"

namespace duskmoor {

class desktop;

enum class window_frame {
    full,  ///< It can be minimised and maximised.
    tool,  ///< It can only be moved, resized and closed.
};

/// How far a window reaches beyond its client area on each side: its frame, and a menu bar above.
struct frame_margins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct window_placement {
    pixel_point position;  ///< Of the frame's top left corner, when the window is not maximised.
    bool maximized = false;
};

struct window_description {
    std::string title;
    std::string class_name;  ///< The kind of window, by which a desktop's task bar groups it.
    window_frame frame = window_frame::full;
    window_placement placement;
    std::vector<menu_item> menu;
    window_procedure procedure;
};

/// A window, hidden at first. Its client area, below the menu, shows whatever is on its canvas.
class desktop_window {
public:
    virtual ~desktop_window();
    desktop_window(const desktop_window&) = delete;
    desktop_window& operator=(const desktop_window&) = delete;

    surface& canvas() { return canvas_; }

    /// Asks for a `paint_request` that covers the whole canvas, at once or, when hidden, once shown.
    void invalidate();

    /// Queues a message.
    void post(const window_message& message);

    /// Hands a message to the procedure now.
    void send(const window_message& message) const { procedure_(message); }

    /// Shows or hides the window. A hidden window keeps the canvas that it had and is not painted, which
    /// saves the start of the program sizing and painting sub-windows that nobody looks at. A window shown
    /// here may take the keyboard, as the window manager gives it to a window that appears.
    void set_visible(bool visible);

    /// Shows the window and leaves the keyboard with the window that has it.
    void show_without_activating();

    /// Brings the window to the front and gives it the keyboard.
    virtual void activate() = 0;

    /// Puts the window directly behind another without activating it.
    virtual void place_behind(desktop_window& front) = 0;

    /// Sizes the client area, and limits how small the player can make it.
    virtual void set_client_size(pixel_size size, pixel_size minimum) = 0;

    virtual window_placement placement() const = 0;

    /// Moves the frame's top left corner of a window that is not maximised.
    virtual void move_to(pixel_point corner) = 0;

    /// Before the window is first shown, those that the window manager means to give it.
    virtual frame_margins margins() = 0;

    virtual void set_menu_item(int id, menu_item_state state) = 0;

    /// On a palette display, names the colours that the window draws with.
    virtual void select_palette(const logical_palette&) {}

    /// Makes the display show the selected palette; the number of its colours that had to be mapped.
    virtual int realize_palette() { return 0; }

protected:
    desktop_window(desktop& owner, window_procedure procedure)
        : owner_(owner), procedure_(std::move(procedure)) {}

    /// Tells the procedure, and fits the canvas to the client area unless the window is hidden.
    void report_size(pixel_size client, bool minimised);

    pixel_size client_size() const { return client_; }

    virtual void show_or_hide(bool visible, bool activating) = 0;

private:
    void change_visibility(bool visible, bool activating);
    void fit_canvas();

    desktop& owner_;
    window_procedure procedure_;
    surface canvas_;
    pixel_size client_;
    bool visible_ = false;
    bool missed_paint_ = true;  ///< A new window has never been painted.
};

enum class box_icon { information, warning };

struct message_box {
    std::string title;
    std::string text;
    box_icon icon = box_icon::warning;
    desktop_window* owner = nullptr;
};

/// What a dialog for choosing an existing file starts with.
struct file_question {
    desktop_window* owner = nullptr;
    std::string filter_name;
    std::string pattern;  ///< Such as "*.fon"; case does not matter.
    std::string default_extension;
    std::string directory;
    std::string file_name;
};

/// The full path of the running program, or else the system's reason for not giving it.
struct program_location {
    std::optional<std::string> path;
    std::string failure;
};

class desktop {
public:
    desktop() = default;
    virtual ~desktop() = default;
    desktop(const desktop&) = delete;
    desktop& operator=(const desktop&) = delete;

    /// Delivers one message. Without `wait` it returns at once when there is none.
    void pump_one_message(bool wait);

    /// Delivers every message that is waiting.
    void pump_all_messages();

    /// Null when the window cannot be made.
    virtual std::unique_ptr<desktop_window> create_window(const window_description& description) = 0;

    /// Gives all windows their icon.
    virtual void set_icon(const surface& picture) = 0;

    virtual display_kind display() const { return display_kind::true_colour; }

    /// Where windows may lie on the screen that has the most of `area`, or else on the main screen: the
    /// whole screen less the desktop's panels, in the coordinates of a frame's corner.
    virtual pixel_rect work_area(const pixel_rect& area) const = 0;

    /// A palette of these colours; nothing when the display cannot make one.
    virtual std::optional<logical_palette> create_palette(const std::vector<rgb>& colours) { return colours; }

    /// The system's own fixed-pitch font.
    virtual bitmap_font stock_font() = 0;

    /// Shows a box until the player dismisses it.
    virtual void show_box(const message_box& box) = 0;

    /// The path that the player chose; nothing when the dialog was cancelled.
    virtual std::optional<std::string> ask_for_file(const file_question& question) = 0;

    /// Puts a text file before the player, who may go on playing meanwhile.
    virtual void open_document(const std::string& path, desktop_window* owner) = 0;

    virtual void beep() = 0;

    /// Shows what has been drawn, and lets time pass.
    virtual void sleep(int milliseconds) = 0;

    virtual void set_low_priority(bool low) = 0;
    virtual program_location locate_program() const = 0;

    /// Every window must have been destroyed by now.
    [[noreturn]] void end_process(int status);

    /// Called when the connection to the display breaks, from inside the wait for events. The toolkit
    /// ends the process right after, and cannot be shut down, so this must end it by itself.
    std::function<void()> on_display_lost;

protected:
    /// Lets go of the display, as the last thing before the process ends with `status`.
    virtual void shut_down(int status) = 0;

    /// Shows what has been drawn and queues what the system has to tell; with `wait`, blocks until it
    /// tells something, which need not make a message.
    virtual void collect_events(bool wait) = 0;

    /// Called for each queued message, so that a `collect_events` in progress does not go on to block.
    virtual void stop_waiting() {}

    /// Hands the procedures what the desktop has done to their windows' sizes and canvases, as a box or a
    /// dialog waits: the player may minimise, restore or resize the windows behind it meanwhile.
    void deliver_window_changes();

private:
    friend class desktop_window;

    struct queued_message {
        const desktop_window* window = nullptr;
        window_message message;
    };

    void deliver_first();

    std::deque<queued_message> queue_;
};

}  // namespace duskmoor

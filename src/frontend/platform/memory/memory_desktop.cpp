/*
 * Plays a desktop in memory: requests are recorded in public fields, and queued functions stand
 * for what the user does. The windows keep `front_to_back` in stacking order themselves, from
 * their construction to their destruction. A blocking look for events runs one of `user_steps`,
 * while a box or file dialog runs through all of `steps_while_asked` before it returns.
 */
#include "frontend/platform/memory/memory_desktop.h"

#include <utility>

namespace duskmoor {

memory_window::memory_window(memory_desktop& owner, const window_description& wanted)
    : desktop_window(owner, wanted.procedure), description(wanted), desktop_(owner) {
    desktop_.front_to_back.push_back(this);
}

// The desktop is still used here, so it must outlive its windows.
memory_window::~memory_window() {
    std::erase(desktop_.front_to_back, this);
    if (desktop_.keyboard_holder == this) desktop_.keyboard_holder = nullptr;
}

void memory_window::activate() {
    std::erase(desktop_.front_to_back, this);
    desktop_.front_to_back.insert(desktop_.front_to_back.begin(), this);
    desktop_.keyboard_holder = this;
}

void memory_window::show_or_hide(bool shown, bool activating) {
    // `visible` still holds the old state, so showing a window that is already shown neither
    // raises it nor moves the keyboard.
    if (shown && !visible) {
        auto& stack = desktop_.front_to_back;
        std::erase(stack, this);
        stack.insert(stack.begin(), this);
        if (activating) desktop_.keyboard_holder = this;
    }
    if (!shown && desktop_.keyboard_holder == this) desktop_.keyboard_holder = nullptr;
    visible = shown;
}

void memory_window::place_behind(desktop_window& front) {
    auto& stack = desktop_.front_to_back;
    std::erase(stack, this);
    // `front` must be another window of this desktop, since the place after it exists only if the
    // search finds it.
    stack.insert(std::find(stack.begin(), stack.end(), &front) + 1, this);
}

void memory_window::set_client_size(pixel_size size, pixel_size minimum) {
    minimum_size = minimum;
    if (size != client_size()) report_size(size, false);
}

frame_margins memory_window::margins() {
    frame_margins margins = desktop_.frame;
    if (!description.menu.empty()) margins.top += desktop_.menu_height;
    return margins;
}

int memory_window::realize_palette() {
    if (desktop_.fault == desktop_fault::palette_mapping) return 0;
    desktop_.shown_palette = palette;
    return static_cast<int>(palette.size());
}

std::unique_ptr<desktop_window> memory_desktop::create_window(const window_description& description) {
    // The kind of frame decides which of the two window faults applies.
    const bool is_main = description.frame == window_frame::full;
    if (fault == (is_main ? desktop_fault::main_window : desktop_fault::sub_window)) return nullptr;
    return std::make_unique<memory_window>(*this, description);
}

std::optional<logical_palette> memory_desktop::create_palette(const std::vector<rgb>& colours) {
    if (fault == desktop_fault::palette_creation) return std::nullopt;
    return colours;
}

bitmap_font memory_desktop::stock_font() {
    // The ascent equals the cell's height, which puts the baseline at the bottom edge. Codes
    // outside '!' to '~', the space among them, stay blank.
    bitmap_font font(stock_font_cell, stock_font_cell.height);
    for (int code = '!'; code <= '~'; ++code) {
        for (int y = 0; y < stock_font_cell.height; ++y) {
            for (int x = 0; x < stock_font_cell.width; ++x) font.put_ink(code, x, y);
        }
    }
    return font;
}

void memory_desktop::show_box(const message_box& box) {
    boxes.push_back(box);
    wait_for_answer();
}

std::optional<std::string> memory_desktop::ask_for_file(const file_question& question) {
    file_questions.push_back(question);
    wait_for_answer();
    return chosen_file;
}

void memory_desktop::wait_for_answer() {
    // Waiting changes are delivered now and again after each step, so that a step finds the
    // windows as the previous one left them.
    deliver_window_changes();
    while (!steps_while_asked.empty()) {
        // The step leaves the queue before it runs, because it may add steps or open another box
        // that takes the next ones.
        const std::function<void()> step = std::move(steps_while_asked.front());
        steps_while_asked.pop_front();
        step();
        deliver_window_changes();
    }
}

void memory_desktop::collect_events(bool wait) {
    if (!wait) {
        // The field is emptied before the call, so the function may set a new one for the next
        // look.
        if (at_next_look) std::exchange(at_next_look, nullptr)();
        return;
    }
    // The exception breaks the loop in `pump_one_message`, which would otherwise wait on for a
    // message.
    if (user_steps.empty()) throw user_has_left{};

    const std::function<void()> step = std::move(user_steps.front());
    user_steps.pop_front();
    step();
}

}  // namespace duskmoor

#include "frontend/win/window_procedures.h"

#include "base/program_state.h"
#include "frontend/win/colours.h"
#include "frontend/win/file_menu.h"
#include "frontend/win/host.h"
#include "frontend/win/keyboard.h"
#include "frontend/win/main_menu.h"
#include "frontend/win/window_record.h"
#include "player/pending_work.h"

namespace duskmoor {
namespace {

void window_paint(window_record& record, pixel_rect area) {
    const scoped_term painted(&record.terminal);
    record.window->canvas().fill(area, rgb_black);
    // The margin of one cell makes up for the border.
    const auto [width, height] = record.cell;
    term_repaint_rect(area.left / width - 1, area.top / height - 1, area.right / width + 1,
                      area.bottom / height + 1);
}

/// Gives the terminal as many cells as the client area holds, and tells whether that changed it.
bool fit_cells_to_client(window_record& record, pixel_size client) {
    const auto before = std::pair(record.columns, record.rows);
    window_set_cell_counts(record, (client.width - record.border) / record.cell.width,
                           (client.height - record.border) / record.cell.height);
    if (std::pair(record.columns, record.rows) == before) return false;

    const scoped_term resized(&record.terminal);
    term_change_size(record.columns, record.rows);
    record.window->invalidate();
    return true;
}

void refill_sub_windows() {
    if (!character_exists) return;
    player.window_flags = flag_set<window_flag>::from_word(~0U);
    refresh_subwindows();
}

/// What every window does alike.
struct any_window {
    window_record& record;

    void operator()(const key_press& press) const { queue_key_press(press); }
    void operator()(const paint_request& request) const { window_paint(record, request.area); }

    void operator()(const palette_change& change) const {
        if (change.caused_here || host->display() != display_kind::palette) return;
        record.window->select_palette(current_palette);
        if (record.window->realize_palette() > 0) record.window->invalidate();
    }

    void operator()(const auto&) const {}
};

struct as_main_window : any_window {
    using any_window::operator();

    void operator()(const size_change& change) const {
        if (!change.minimised) fit_cells_to_client(record, change.client);
        for (window_record& other : sub_windows()) {
            if (!other.visible) continue;
            if (change.minimised) {
                other.window->set_visible(false);
                continue;
            }
            // The player has brought back the main window to play in it, and need not activate it anew.
            other.window->show_without_activating();
            other.window->place_behind(*record.window);
        }
    }

    void operator()(const activation_change& change) const {
        if (!change.active || change.minimised) return;
        for (window_record& other : sub_windows()) other.window->place_behind(*record.window);
        // The menu's keys work only here, whichever window the desktop gave the keyboard meanwhile.
        record.window->activate();
    }

    void operator()(const close_request&) const { exit_chosen(); }
    void operator()(const menu_opening&) const { set_menu_states(); }
    void operator()(const menu_choice& choice) const { run_menu_command(choice.id); }
};

struct as_sub_window : any_window {
    using any_window::operator();

    void operator()(const size_change& change) const {
        if (fit_cells_to_client(record, change.client)) refill_sub_windows();
    }

    /// The game goes on drawing into the terminal of a hidden window.
    void operator()(const close_request&) const {
        record.visible = false;
        record.window->set_visible(false);
    }
};

}  // namespace

void main_window_proc(window_record& record, const window_message& message) {
    std::visit(as_main_window{{record}}, message);
}

void subwindow_proc(window_record& record, const window_message& message) {
    std::visit(as_sub_window{{record}}, message);
}

}  // namespace duskmoor

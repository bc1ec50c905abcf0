// The life of a terminal, its hooks, its saved screens and its keys.

#include "base/terminal/term.h"

#include <utility>

#include "base/terminal/term_record.h"
#include "base/termination_signals.h"

namespace duskmoor {
namespace {

constexpr int no_hook = -1;

// All the screens change size together, because they are copied and swapped whole. The dirty marks
// are rebuilt for the new number of rows, and everything is drawn afresh.
void take_size(term& window, int width, int height) {
    window.width = std::clamp(width, 1, largest_term_side);
    window.height = std::clamp(height, 1, largest_term_side);
    window.shown.resize(window.width, window.height);
    window.wanted.resize(window.width, window.height);
    if (window.spare) window.spare->resize(window.width, window.height);
    if (window.snapshot) window.snapshot->resize(window.width, window.height);

    window.dirty_rows = {};
    window.dirty_columns.assign(window.height, {});
    window.mark_all_dirty();
    window.full_redraw = true;
}

/// False when the program is ending for a signal, and no key may be waited for.
bool wait_for_queued_key(const term& window) {
    // A signal is answered even with keys queued, lest a held key put it off.
    while (!ending_for_signal()) {
        // Without a control hook no key could ever arrive.
        if (!window.key_queue.empty() || !window.hook_control) return true;
        // The hook may come back without a key, hence the loop.
        window.hook_control(term_control::process_events, true);
    }
    return false;
}

// Needs a current terminal, which the callers check. A snapshot restored before one was taken is
// thus a new screen of the window's size.
term_screen& made_on_first_use(std::optional<term_screen>& screen) {
    return screen ? *screen : screen.emplace(current_term->width, current_term->height);
}

}  // namespace

// The terminal starts from its defaults, so hooks or flags set before this call are lost. A queue
// size of n leaves room for n - 1 keys.
void term_setup(term& window, int width, int height, int key_queue_size) {
    window = term{};
    window.key_queue = key_ring(key_queue_size);
    take_size(window, width, height);
}

// The hook sees the window while it is still intact, and only if it was ever made current.
// `current_term` is cleared so that later calls do not act on the emptied terminal.
void term_release(term& window) {
    if (window.active && window.hook_release) window.hook_release(window);
    if (current_term == &window) current_term = nullptr;
    window = term{};
}

call_result term_make_current(term* window) {
    if (window == current_term) return call_result::not_done;

    // The old terminal is told while it is still current, for the control hook is always that of
    // `current_term`. The new one hears of it only after the switch, and its activation hook runs
    // just the first time.
    term_call_control_hook(term_control::activation, false);
    if (window && !window->active) {
        if (window->hook_activate) window->hook_activate(*window);
        window->active = true;
        window->mapped = true;
    }
    current_term = window;
    term_call_control_hook(term_control::activation, true);
    return call_result::ok;
}

call_result term_change_size(int width, int height) {
    if (!current_term || current_term->fixed_size || width <= 0 || height <= 0) {
        return call_result::bad_argument;
    }
    // The sizes are compared after the cap that `take_size` applies, so asking for more than the
    // largest side changes nothing on a terminal that already has it.
    if (std::min(width, largest_term_side) == current_term->width &&
        std::min(height, largest_term_side) == current_term->height) {
        return call_result::not_done;
    }
    take_size(*current_term, width, height);
    return call_result::ok;
}

term_size term_dimensions() {
    return current_term ? term_size{current_term->width, current_term->height} : term_size{};
}

int term_call_control_hook(term_control code, int value) {
    return current_term && current_term->hook_control ? current_term->hook_control(code, value) : no_hook;
}

int term_call_user_command_hook(int number) {
    return current_term && current_term->hook_user_command ? current_term->hook_user_command(number)
                                                           : no_hook;
}

call_result term_take_snapshot() {
    if (!current_term) return call_result::bad_argument;
    current_term->snapshot = current_term->wanted;
    return call_result::ok;
}

call_result term_restore_snapshot() {
    if (!current_term) return call_result::bad_argument;
    // This is a copy, so the same snapshot can be restored again.
    current_term->wanted = made_on_first_use(current_term->snapshot);
    current_term->mark_all_dirty();
    return call_result::ok;
}

call_result term_swap_spare() {
    if (!current_term) return call_result::bad_argument;
    // A second swap brings the first screen back.
    std::swap(current_term->wanted, made_on_first_use(current_term->spare));
    current_term->mark_all_dirty();
    return call_result::ok;
}

call_result term_enqueue_key(char key) {
    if (!current_term || key == '\0') return call_result::bad_argument;
    return current_term->key_queue.push_back(key) ? call_result::ok : call_result::not_done;
}

call_result term_requeue_key(char key) {
    if (!current_term || key == '\0') return call_result::bad_argument;
    return current_term->key_queue.push_front(key) ? call_result::ok : call_result::not_done;
}

// Polling turns to the front end only when the queue is empty, whereas waiting goes on until a key
// is there, a signal ends the program or there is no control hook. In the last case the queue may
// still be empty, so it is looked at once more.
std::optional<char> term_peek_key(key_wait patience) {
    if (!current_term) return std::nullopt;
    const term& window = *current_term;

    if (!window.no_idle_calls) term_call_control_hook(term_control::idle);
    if (patience == key_wait::wait) {
        if (!wait_for_queued_key(window)) return std::nullopt;
    } else if (window.key_queue.empty()) {
        term_call_control_hook(term_control::process_events, false);
    }
    if (window.key_queue.empty()) return std::nullopt;
    return window.key_queue.front();
}

std::optional<char> term_take_key(key_wait patience) {
    // A hook that runs during the wait could make another terminal current, and the key must leave
    // the queue in which it was seen. With no terminal there is no key, so the null pointer is not
    // used.
    term* const window = current_term;
    const std::optional<char> key = term_peek_key(patience);
    if (key) window->key_queue.pop_front();
    return key;
}

call_result term_discard_keys() {
    term* const window = current_term;
    if (!window) return call_result::bad_argument;
    // Events go first, so that keys which the hook queues while dropping them are cleared too.
    term_call_control_hook(term_control::discard_events);
    window->key_queue.clear();
    return call_result::ok;
}

}  // namespace duskmoor

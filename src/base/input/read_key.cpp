/*
 * Delivers one key at a time, first from a pending keymap text and otherwise from the main
 * window's queue. Keys from the queue pass through macro expansion and the filter for special-key
 * sequences, which may swallow them and make the loop fetch another. Macro actions go back into
 * the same queue, followed by a marker that turns macros on again. The request flags must be set
 * anew before each read, because the read clears them on its way out.
 */
#include "base/input/read_key.h"

#include "base/input/macros.h"
#include "base/options.h"
#include "base/program_state.h"
#include "base/scoped_value.h"
#include "base/terminal/saved_screen.h"
#include "base/terminal/term.h"

namespace duskmoor {
namespace {

/// The keys of a macro's action are being delivered, and trigger no further macros.
bool macro_expansion_active = false;

/// A front end's report of a special key that no macro claimed is being swallowed.
bool special_key_sequence = false;

/// A key that comes within about half a second.
std::optional<char> take_key_soon() {
    constexpr int delay_step = 10;
    constexpr int longest_delay = 90;

    std::optional<char> typed = term_take_key(key_wait::poll);
    // The delays grow from 10 to 90 in steps of 10, 450 in total, with a look at the queue after
    // each.
    for (int delay = delay_step; !typed && delay <= longest_delay; delay += delay_step) {
        term_delay(delay);
        typed = term_take_key(key_wait::poll);
    }
    return typed;
}

/// Without a keyboard every question is cancelled.
char wait_for_key() { return term_take_key(key_wait::wait).value_or(key::escape); }

void put_back(std::string_view keys) {
    // Requeued keys come out last in, first out, so going backwards restores their order.
    for (auto last = keys.rbegin(); last != keys.rend(); ++last) term_requeue_key(*last);
}

/// Queues the action of the macro whose trigger begins with `first`, if the rest of it follows.
bool expand_macro(char first) {
    if (!macro_begins_with(first)) return false;

    std::string keys(1, first);
    // Reading on while a longer trigger is possible lets the longest one win; a pause in the
    // typing settles for what has come so far.
    while (macro_could_extend(keys)) {
        const std::optional<char> next = take_key_soon();
        if (!next) break;
        keys += *next;
    }

    const macro* const found = macro_at_start_of(keys);
    // If no trigger matches, the first key stays with the caller and the others return to the
    // queue: for the trigger abc and the typed keys abx, b and x go back.
    put_back(std::string_view(keys).substr(found ? found->trigger.size() : 1));
    if (!found) return false;

    macro_expansion_active = true;
    // The marker is queued before the action so that it comes out after it, and ahead of the
    // surplus keys put back above, which may trigger macros again.
    term_requeue_key(key::macro_end);
    put_back(found->action);
    return true;
}

/// What the game gets for a key from the queue; nothing when the key is swallowed.
std::optional<char> interpret(char typed) {
    if (typed == key::macro_end) {
        macro_expansion_active = false;
        return std::nullopt;
    }
    // Macros get the key before the filter below, so a trigger may begin with special_start and
    // claim a front end's sequence.
    if (!macro_expansion_active && !special_key_sequence && expand_macro(typed)) return std::nullopt;
    if (typed == key::ignored) return std::nullopt;
    if (typed == '`') typed = key::escape;

    if (special_key_sequence) {
        // The first key not above a space ends the sequence and is swallowed with it. The signed
        // cast makes codes from 128 up negative, so they end it too.
        special_key_sequence = static_cast<signed char>(typed) > ' ';
        return std::nullopt;
    }
    special_key_sequence = typed == key::special_start;
    if (special_key_sequence) return std::nullopt;
    return typed;
}

char read_from_main_window() {
    // The window must be noted before the main one becomes current, because the refresh below is
    // for the window that was written to.
    term* const written_to = current_term;
    const scoped_term keyboard(main_term());
    const scoped_value waiting(key_wait_under_way, !key_no_wait);

    bool refreshed = false;
    while (true) {
        // Tested on each pass, so that a poll whose waiting keys were all swallowed ends here
        // instead of blocking.
        if (key_no_wait && !key_raw && !term_peek_key(key_wait::poll)) return key::none;
        // Keys typed ahead put off the refresh until the queue is empty, and it happens at most
        // once per call.
        if (!refreshed && !term_peek_key(key_wait::poll)) {
            const scoped_term display(written_to);
            term_refresh();
            saved_since_last_key = false;
            refreshed = true;
        }
        if (key_raw) return key_no_wait ? take_key_soon().value_or(key::none) : wait_for_key();
        if (const std::optional<char> result = interpret(wait_for_key())) return *result;
    }
}

char read_from_keyboard() {
    if (input_flush_pending) {
        // The end marker of a running macro is discarded with the queue, so this flag has to be
        // cleared here or macros would stay off.
        macro_expansion_active = false;
        special_key_sequence = false;
        term_discard_keys();
    }

    const bool cursor_was_visible = term_cursor_is_visible();
    const bool cursor_would_hide_player = waiting_for_command && !options.hilite_player && !screen_busy;
    if (!key_no_wait && !cursor_would_hide_player) term_set_cursor_visible(true);

    const char result = read_from_main_window();
    term_set_cursor_visible(cursor_was_visible);
    return result;
}

std::optional<char> take_keymap_key() {
    if (!keymap_pending || keymap_pending->empty() || input_flush_pending) {
        // A requested flush drops the keymap text too, but leaves the flag set so that the
        // keyboard queue is discarded next.
        keymap_pending.reset();
        return std::nullopt;
    }
    const char next = keymap_pending->front();
    keymap_pending->erase(0, 1);
    return next;
}

}  // namespace

char read_key() {
    const std::optional<char> mapped = take_keymap_key();
    const char result = mapped ? *mapped : read_from_keyboard();
    key_no_wait = key_raw = waiting_for_command = input_flush_pending = false;
    return result;
}

void reset_key_reading() {
    key_no_wait = key_raw = waiting_for_command = input_flush_pending = false;
    keymap_pending.reset();
    macro_expansion_active = special_key_sequence = false;
}

std::optional<char> poll_key() {
    // A pending keymap key is still delivered first, and read_key clears the flag again.
    key_no_wait = true;
    const char typed = read_key();
    if (typed == key::none) return std::nullopt;
    return typed;
}

}  // namespace duskmoor

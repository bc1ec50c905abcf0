#pragma once

// The message line. Messages follow each other on the top row; when it is full, "-more-" waits.

#include <string_view>

#include "base/text/format.h"

namespace duskmoor {

/// A message stands on the top row that the player may not have read. Clearing this spares the "-more-".
inline bool message_pending = false;

/// Shows a message and, once there is a character, logs it.
void message_show(std::string_view text);

template <typename... Args>
void message_show_formatted(format_for<Args...> format, const Args&... args) {
    message_show(format_text(format, args...));
}

/// Lets the player read what stands on the top row, behind a "-more-", and blanks it.
void message_flush();

/// Shows a message and waits until it is dismissed.
void message_show_flush(std::string_view text);

/// Shows a message and rings the bell.
void message_show_bell(std::string_view text);

/// Shows "-more-" at a column of the top row, waits, and blanks the row.
void show_more_prompt(int column);

/// Waits for Return, Escape or Space, or with `quick_messages` for any key, and returns it.
char wait_for_dismiss_key();

/// Signals a wrong key or a danger, and drops whatever was typed ahead.
void bell_request();

/// The events that have a sound.
enum class sound {
    hit = 1,
    miss = 2,
    flee = 3,
    drop = 4,
    kill = 5,
    level_gain = 6,
    death = 7,
    study = 8,
    teleport = 9,
    shoot = 10,
    quaff = 11,
    use_device = 12,
    teleport_monster = 14,
    bump = 15,
    eat = 16,
    owner_cheated = 17,
    owner_annoyed = 18,
    owner_pleased = 19,
    owner_delighted = 20,
    dig = 21,
    open_door = 22,
    close_door = 23,
    teleport_level = 24,
    purchase = 26,
    sale = 27,
    low_hit_points = 28,
};

/// Marks where a sound belongs. No front end plays sounds, so nothing is sent.
inline void sound_request(sound) {}

/// The developers' traces, which appear only while `fiddle_flag` is set: as a message that waits
/// to be dismissed, or through `error_print`.
void debug_message(std::string_view text);
void debug_error(std::string_view text);

template <typename... Args>
void debug_message_formatted(format_for<Args...> format, const Args&... args) {
    debug_message(format_text(format, args...));
}

template <typename... Args>
void debug_error_print(format_for<Args...> format, const Args&... args) {
    debug_error(format_text(format, args...));
}

}  // namespace duskmoor

#pragma once

#include <optional>

#include "base/scoped_value.h"
#include "base/terminal/term.h"

namespace duskmoor {

/// A full-screen display covers the map, so redraws of the map and the status must wait.
inline bool screen_busy = false;

/// Takes the current terminal's snapshot, and restores it at the end of the scope.
/// Such scopes nest: the snapshot that was there before comes back as well.
class [[nodiscard]] screen_snapshot {
public:
    screen_snapshot();
    ~screen_snapshot();

    screen_snapshot(const screen_snapshot&) = delete;
    screen_snapshot& operator=(const screen_snapshot&) = delete;

private:
    term* window_ = current_term;
    std::optional<term_screen> outer_;
};

/// The scope of a full-screen display: `screen_busy` is set, and the screen comes back at its end.
class [[nodiscard]] saved_screen {
    scoped_value<bool> busy_{screen_busy, true};
    screen_snapshot snapshot_;

public:
    saved_screen() = default;
};

}  // namespace duskmoor

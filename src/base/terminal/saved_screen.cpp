/*
 * Lets snapshots nest on a terminal that holds only one, by setting the earlier one aside until
 * the scope ends.
 */
#include "base/terminal/saved_screen.h"

#include <utility>

#include "base/terminal/term_record.h"

namespace duskmoor {

screen_snapshot::screen_snapshot() {
    if (!window_) return;
    outer_ = std::exchange(window_->snapshot, std::nullopt);
    term_take_snapshot();
}

screen_snapshot::~screen_snapshot() {
    if (!window_) return;
    const scoped_term on_window(window_);
    term_restore_snapshot();
    if (!outer_) return;
    // While set aside, it missed any change of the window's size.
    outer_->resize(window_->width, window_->height);
    window_->snapshot = std::move(outer_);
}

}  // namespace duskmoor

#include "frontend/platform/desktop.h"

#include <algorithm>
#include <cstdlib>

#include "base/termination_signals.h"

namespace duskmoor {
namespace {

/// Whether the message describes a window's state, so that an earlier one of its kind no longer matters.
bool supersedes_its_kind(const window_message& message) {
    return std::holds_alternative<size_change>(message) || std::holds_alternative<paint_request>(message);
}

}  // namespace

desktop_window::~desktop_window() {
    std::erase_if(owner_.queue_, [this](const auto& queued) { return queued.window == this; });
}

void desktop_window::invalidate() {
    missed_paint_ = !visible_;
    if (visible_) post(paint_request{canvas_.bounds()});
}

void desktop_window::set_visible(bool visible) { change_visibility(visible, true); }

void desktop_window::show_without_activating() { change_visibility(true, false); }

void desktop_window::change_visibility(bool visible, bool activating) {
    show_or_hide(visible, activating);
    visible_ = visible;
    fit_canvas();
    if (visible_ && missed_paint_) invalidate();
}

void desktop_window::post(const window_message& message) {
    if (supersedes_its_kind(message)) {
        std::erase_if(owner_.queue_, [&](const auto& queued) {
            return queued.window == this && queued.message.index() == message.index();
        });
    }
    owner_.queue_.push_back({this, message});
    owner_.stop_waiting();
}

void desktop_window::report_size(pixel_size client, bool minimised) {
    post(size_change{client, minimised});
    if (minimised) return;
    client_ = client;
    fit_canvas();
}

void desktop_window::fit_canvas() {
    if (!visible_ || canvas_.size() == client_) return;
    canvas_.resize(client_);
    invalidate();
}

void desktop::pump_one_message(bool wait) {
    if (queue_.empty()) collect_events(false);
    // A signal that asks the program to end must reach the game, which waits for a key.
    while (wait && queue_.empty() && !termination_requested()) collect_events(true);
    if (!queue_.empty()) deliver_first();
}

void desktop::pump_all_messages() {
    collect_events(false);
    while (!queue_.empty()) deliver_first();
}

// A key, a command or a close that came before the box waits for the game, which waits for the box.
void desktop::deliver_window_changes() {
    const auto is_change = [](const queued_message& queued) { return supersedes_its_kind(queued.message); };
    // A procedure may queue more of them as it goes.
    for (auto change = std::ranges::find_if(queue_, is_change); change != queue_.end();
         change = std::ranges::find_if(queue_, is_change)) {
        const queued_message taken = *change;
        queue_.erase(change);
        taken.window->send(taken.message);
    }
}

void desktop::end_process(int status) {
    shut_down(status);
    std::exit(status);
}

void desktop::deliver_first() {
    const queued_message first = queue_.front();
    queue_.pop_front();
    first.window->send(first.message);
}

}  // namespace duskmoor

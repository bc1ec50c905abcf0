#include "base/message_log.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <numeric>
#include <optional>
#include <span>

#include "base/text/strings.h"

namespace duskmoor {
namespace {

constexpr int most_messages = 2047;
constexpr int text_ring_size = 32768;
constexpr int longest_logged_text = 8191;
constexpr int largest_repeat_count = 1000;

// A new message shares the text of an equal one that is not too far back, nor about to be overwritten.
constexpr int most_messages_searched = 64;
constexpr int farthest_shared_text = text_ring_size / 2;

/// Where the text of a message lies in the ring.
struct log_slot {
    int start;
    int length;
};

std::deque<log_slot> slots;  // The newest comes first.
std::array<char, text_ring_size> text_ring;
int write_position = 0;

/// How many slots hold the text that begins at each place of the ring, so that storing a text finds
/// whether it overwrites any without looking at every slot.
std::array<std::uint16_t, text_ring_size> slots_starting_at{};

void take_newest_slot(log_slot slot) {
    slots.push_front(slot);
    ++slots_starting_at[slot.start];
}

void drop_newest_slot() {
    --slots_starting_at[slots.front().start];
    slots.pop_front();
}

void drop_oldest_slot() {
    --slots_starting_at[slots.back().start];
    slots.pop_back();
}

std::string_view text_of(log_slot slot) {
    return {&text_ring[slot.start], static_cast<std::size_t>(slot.length)};
}

/// How often in a row `text` has been logged, if the newest message is that text.
std::optional<int> repeats_so_far(std::string_view text) {
    constexpr int shortest_with_count = length_of("a <2x>");

    if (slots.empty()) return std::nullopt;
    const std::string_view newest = text_of(slots.front());
    const std::size_t bracket = newest.find('<');
    if (bracket == std::string_view::npos || bracket == 0) {
        return newest == text ? std::optional(1) : std::nullopt;
    }
    if (length_of(newest) < shortest_with_count || newest.substr(0, bracket - 1) != text) return std::nullopt;
    return leading_number(newest.substr(bracket + 1));
}

std::optional<log_slot> find_shared_text(std::string_view text, int messages_to_search) {
    const auto searched_to = slots.begin() + std::min(messages_to_search, message_log_count());
    for (auto slot = slots.begin(); slot != searched_to; ++slot) {
        const int distance = (write_position - slot->start + text_ring_size) % text_ring_size;
        if (distance <= farthest_shared_text && text_of(*slot) == text) return *slot;
    }
    return std::nullopt;
}

/// Drops each message whose text begins in a stretch of the ring, and all that are older. Only as many
/// slots are visited as are dropped, so a log that is read back whole costs no more than its texts.
void drop_messages_in(int start, int end) {
    const auto counts = std::span(slots_starting_at).subspan(start, end - start);
    int left_in_stretch = std::accumulate(counts.begin(), counts.end(), 0);
    while (left_in_stretch > 0) {
        const int oldest_start = slots.back().start;
        if (oldest_start >= start && oldest_start < end) --left_in_stretch;
        drop_oldest_slot();
    }
}

log_slot store_text(std::string_view text) {
    const int room = length_of(text) + 1;  // So that even an empty text has a place of its own.
    if (write_position + room >= text_ring_size) {
        drop_messages_in(write_position, text_ring_size);
        write_position = 0;
    }
    drop_messages_in(write_position, write_position + room);

    const log_slot slot{write_position, length_of(text)};
    std::ranges::copy(text, &text_ring[write_position]);
    write_position += room;
    return slot;
}

}  // namespace

void message_log_add(std::string_view text) {
    if (length_of(text) > longest_logged_text) return;
    const int messages_to_search = std::min(message_log_count() / 4, most_messages_searched);

    std::string entry(text);
    const std::optional<int> repeats = repeats_so_far(text);
    if (repeats && *repeats < largest_repeat_count) {
        drop_newest_slot();
        entry += " <" + std::to_string(*repeats + 1) + "x>";
    }

    const std::optional<log_slot> shared = find_shared_text(entry, messages_to_search);
    const log_slot slot = shared ? *shared : store_text(entry);
    take_newest_slot(slot);
    if (message_log_count() > most_messages) drop_oldest_slot();
}

void clear_message_log() {
    slots.clear();
    slots_starting_at = {};
    write_position = 0;
}

int message_log_count() { return static_cast<int>(slots.size()); }

std::string message_log_text(int age) {
    return std::string(age >= 0 && age < message_log_count() ? text_of(slots[age]) : "");
}

}  // namespace duskmoor

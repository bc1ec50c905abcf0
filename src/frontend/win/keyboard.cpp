/*
 * Turns key presses into the characters that the game reads. An ordinary key gives its character
 * or nothing, a special key a whole sequence, and both end up in the main terminal's queue.
 */
#include "frontend/win/keyboard.h"

#include "base/input/keys.h"
#include "base/terminal/term.h"
#include "base/text/format.h"

namespace duskmoor {
namespace {

struct key_range {
    virtual_key first;
    virtual_key last;
};

constexpr key_range special_key_list[] = {
    {virtual_key::clear, virtual_key::clear},
    {virtual_key::pause, virtual_key::pause},
    {virtual_key::page_up, virtual_key::help},
    {virtual_key::f1, virtual_key::f24},
};

bool is_special(virtual_key pressed) {
    return std::ranges::any_of(
        special_key_list, [&](key_range range) { return pressed >= range.first && pressed <= range.last; });
}

}  // namespace

std::string keys_for(const key_press& press) {
    if (!is_special(press.key)) return press.character == key::none ? "" : std::string(1, press.character);
    // Control and shift with scan code 0x3B give the start character, "CSx3B" and the enter
    // character. The letters keep this order, so one combination has one spelling.
    return format_text("%c%s%s%sx%02X%c", key::special_start, press.control ? "C" : "",
                       press.shift ? "S" : "", press.alt ? "A" : "", press.scan_code, key::enter);
}

void queue_key_press(const key_press& press) {
    const scoped_term keyboard(main_term());
    for (const char typed : keys_for(press)) term_enqueue_key(typed);
}

}  // namespace duskmoor

/*
 * Holds one optional action text for each key of each keyset, in a table indexed by the key's
 * unsigned code. Setting a keymap overwrites the earlier action.
 */
#include "base/input/keymaps.h"

#include <string>

#include "base/input/key_notation.h"
#include "base/input/keys.h"
#include "base/options.h"

namespace duskmoor {
namespace {

enum_array<keyset, checked_array<std::optional<std::string>, key::count>, keyset_count> keymap_table;

}  // namespace

keyset active_keyset() { return options.rogue_like_commands ? keyset::roguelike : keyset::standard; }

void keymap_set(keyset set, char key, std::string_view action) { keymap_table[set][key::code(key)] = action; }

void keymap_remove(keyset set, char key) { keymap_table[set][key::code(key)].reset(); }

void clear_keymaps() { keymap_table = {}; }

// The view points into the table, so it must not be kept across a change to that keymap.
std::optional<std::string_view> keymap_action(keyset set, char key) {
    return keymap_table[set][key::code(key)];
}

direction keymap_direction_of_key(char key) {
    // An action such as ;14 gives 4, and one without digits gives 0.
    int last_digit = 0;
    for (const char c : keymap_action(active_keyset(), key).value_or("")) {
        if (is_digit(c)) last_digit = decimal_digit_value(c);
    }
    return static_cast<direction>(last_digit);
}

}  // namespace duskmoor

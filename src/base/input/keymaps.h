#pragma once

// A keymap replaces one key by an action text, but only where a command is expected.

#include <optional>
#include <string_view>

#include "base/position.h"

namespace duskmoor {

enum class keyset { standard, roguelike };
inline constexpr int keyset_count = 2;

/// The keyset that the option `rogue_like_commands` selects.
keyset active_keyset();

void keymap_set(keyset set, char key, std::string_view action);
void keymap_remove(keyset set, char key);

/// Forgets the keymaps of both keysets.
void clear_keymaps();

/// The action text of a key, if it has one.
std::optional<std::string_view> keymap_action(keyset set, char key);

/// The direction for which a key stands in the active keyset: the last digit of its action text.
direction keymap_direction_of_key(char key);

}  // namespace duskmoor

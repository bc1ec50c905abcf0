#pragma once

// A macro replaces a sequence of keys wherever it is typed.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/call_result.h"

namespace duskmoor {

inline constexpr int most_macros = 256;

struct macro {
    std::string trigger;
    std::string action;
};

/// The action that the next macro or keymap will get, shared by preference files and the editor.
inline std::string macro_action_buffer;

/// Every macro, oldest first.
std::span<const macro> macro_table();

/// Adds a macro or replaces its action; `refused` when the table is full.
call_result macro_set(std::string_view trigger, std::string_view action);

/// Forgets every macro, and the action kept for the next one.
void clear_macros();

/// The place in the table of the macro with exactly this trigger.
std::optional<int> macro_index_of(std::string_view trigger);

/// Whether some trigger begins with a key.
bool macro_begins_with(char first_key);

/// Whether further keys could make `keys` a trigger.
bool macro_could_extend(std::string_view keys);

/// The macro with the longest trigger that `keys` begins with, or null.
const macro* macro_at_start_of(std::string_view keys);

}  // namespace duskmoor

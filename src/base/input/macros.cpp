/*
 * Stores macros in the order they were added and matches typed keys against their triggers. A bit
 * for each possible first key lets a lookup fail early, and the setter and the clearing function
 * keep those bits in step with the table. Indexes stay valid until the table is cleared, but
 * pointers and spans may not outlast the next addition.
 */
#include "base/input/macros.h"

#include <algorithm>
#include <bitset>
#include <vector>

#include "base/input/keys.h"

namespace duskmoor {
namespace {

std::vector<macro> macros;

// Spares most keys a search of the table.
std::bitset<key::count> macro_first_chars;

}  // namespace

std::span<const macro> macro_table() { return macros; }

call_result macro_set(std::string_view trigger, std::string_view action) {
    if (trigger.empty()) return call_result::bad_argument;
    // Looking for the trigger before testing for room lets a full table still take a new action
    // for a trigger it has.
    if (const std::optional<int> index = macro_index_of(trigger)) {
        macros[*index].action = action;
        return call_result::ok;
    }
    if (std::ssize(macros) == most_macros) return call_result::refused;

    macro_first_chars.set(key::code(trigger.front()));
    macros.push_back({std::string(trigger), std::string(action)});
    return call_result::ok;
}

void clear_macros() {
    macros.clear();
    macro_first_chars.reset();
    macro_action_buffer.clear();
}

std::optional<int> macro_index_of(std::string_view trigger) {
    if (trigger.empty() || !macro_begins_with(trigger.front())) return std::nullopt;
    const auto found = std::ranges::find(macros, trigger, &macro::trigger);
    if (found == macros.end()) return std::nullopt;
    return static_cast<int>(found - macros.begin());
}

bool macro_begins_with(char first_key) { return macro_first_chars[key::code(first_key)]; }

bool macro_could_extend(std::string_view keys) {
    return std::ranges::any_of(macros, [keys](const macro& candidate) {
        // The trigger must be strictly longer: with the trigger abc, ab could be extended but abc
        // could not.
        return candidate.trigger.size() > keys.size() && candidate.trigger.starts_with(keys);
    });
}

const macro* macro_at_start_of(std::string_view keys) {
    const macro* longest = nullptr;
    // With the triggers a and abc, the keys abx give the macro for a.
    for (const macro& candidate : macros) {
        if (!keys.starts_with(candidate.trigger)) continue;
        if (!longest || candidate.trigger.size() > longest->trigger.size()) longest = &candidate;
    }
    return longest;
}

}  // namespace duskmoor

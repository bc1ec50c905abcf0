#pragma once

// The expressions of the "?:" lines of preference files, such as [AND [EQU $SYS win] [EQU $RACE Gypsy]].

#include <string>
#include <string_view>

namespace duskmoor {

struct pref_value {
    std::string text;
    char terminator = '\0';  ///< The character that ended the expression.

    /// Every text but "0" is true, even those that stand for an error.
    bool is_true() const { return text != "0"; }
};

/// Evaluates the expression at the front of `cursor`, and takes it off with its terminator.
pref_value evaluate_pref_condition(std::string_view& cursor);

}  // namespace duskmoor

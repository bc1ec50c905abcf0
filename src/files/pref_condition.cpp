/*
 * Evaluates bracketed expressions by recursion over a cursor that shrinks as text is read.
 * evaluate_pref_condition takes a word or, after an opening bracket, calls take_operation, which
 * calls it back for the operator's name and each argument. Each value carries the character that
 * ended it, which is how take_operation notices the closing bracket.
 */
#include "files/pref_condition.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "base/program_state.h"
#include "base/text/strings.h"
#include "files/file_stem.h"
#include "player/tables/classes.h"
#include "player/tables/races.h"

namespace duskmoor {
namespace {

constexpr std::string_view unknown_name = "?o?o?";
constexpr std::string_view unclosed_bracket = "?x?x?";

using argument_list = std::vector<pref_value>;

// Empty texts are passed over because a space before the closing bracket adds an empty argument,
// which is_true would accept: [NOT 0 ] must still give 1.
bool any_is_true(const argument_list& arguments) {
    return std::ranges::any_of(
        arguments, [](const pref_value& value) { return !value.text.empty() && value.is_true(); });
}

/// Whether each argument that is not empty stands in this relation to the one before it.
template <typename Relation>
bool all_in_order(const argument_list& arguments, Relation holds) {
    // Values are compared as text, not as numbers: [LEQ 10 9] holds, since the character 1 sorts
    // before 9. Fewer than two arguments are always in order.
    const auto breaks_order = [&](const pref_value& before, const pref_value& after) {
        return !after.text.empty() && !holds(before.text, after.text);
    };
    return std::ranges::adjacent_find(arguments, breaks_order) == arguments.end();
}

// Returns only constant texts, as the name and arguments are gone once take_operation returns.
std::string_view apply_operator(std::string_view name, const argument_list& arguments) {
    const auto truth = [](bool holds) { return holds ? "1" : "0"; };
    if (name == "IOR") return truth(any_is_true(arguments));
    if (name == "AND") return truth(std::ranges::all_of(arguments, &pref_value::is_true));
    if (name == "NOT") return truth(!any_is_true(arguments));
    if (name == "EQU") return truth(all_in_order(arguments, std::equal_to{}));
    // Despite their names these two are strict, and players' files may count on it.
    if (name == "LEQ") return truth(all_in_order(arguments, std::less{}));
    if (name == "GEQ") return truth(all_in_order(arguments, std::greater{}));
    return unknown_name;
}

std::string_view value_of_word(std::string_view word) {
    if (!word.starts_with('$')) return word;
    if (word == "$SYS") return system_name;
    if (word == "$PLAYER") return character_file_stem;
    // Until the player's identity is known, this word and $CLASS fall through to the unknown name,
    // so neither table row is asked for too early.
    if (word == "$RACE" && player_identity_known()) return player_race_row().name;
    if (word == "$CLASS" && player_identity_known()) return player_class_row().name;
    return unknown_name;
}

std::string_view take_word(std::string_view& cursor) {
    const auto ends_word = [](char c) { return !is_printable(c) || is_one_of(c, ' ', '[', ']'); };
    const std::string_view word(cursor.begin(), std::ranges::find_if(cursor, ends_word));
    cursor.remove_prefix(word.size());
    return word;
}

/// Evaluates what follows an opening bracket, up to and with the closing one.
std::string_view take_operation(std::string_view& cursor) {
    const pref_value name = evaluate_pref_condition(cursor);
    argument_list arguments;
    char terminator = name.terminator;
    // Each pass takes at least one character off the cursor, so the loop ends even when the
    // bracket is never closed.
    while (terminator != ']' && !cursor.empty() && !name.text.empty()) {
        arguments.push_back(evaluate_pref_condition(cursor));
        terminator = arguments.back().terminator;
    }
    return terminator == ']' ? apply_operator(name.text, arguments) : unclosed_bracket;
}

}  // namespace

pref_value evaluate_pref_condition(std::string_view& cursor) {
    while (!cursor.empty() && is_space(cursor.front())) cursor.remove_prefix(1);

    pref_value result;
    if (cursor.starts_with('[')) {
        cursor.remove_prefix(1);
        result.text = take_operation(cursor);
    } else {
        result.text = value_of_word(take_word(cursor));
    }
    // An operation has already taken its own closing bracket, so this takes the character behind
    // it: in [AND [NOT 0] 1] the inner value ends with the space.
    if (!cursor.empty()) {
        result.terminator = cursor.front();
        cursor.remove_prefix(1);
    }
    return result;
}

}  // namespace duskmoor

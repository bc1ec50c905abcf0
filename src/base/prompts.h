#pragma once

// Questions on the top line. Each first lets the player read the messages there, and leaves the
// line blank. Escape gives no answer.

#include <optional>
#include <string>
#include <string_view>

namespace duskmoor {

/// Asks for one key.
std::optional<char> prompt_key(std::string_view prompt);

/// `prompt_key` for an answer that a repeated command gives again without asking.
std::optional<char> prompt_key_repeatable(std::string_view prompt);

/// Asks a question, to which it adds "[y/n] "; true only for a yes.
bool ask_yes_no(std::string_view question);

/// Asks for a text of at most `longest` characters; Return alone accepts `offered`.
std::optional<std::string> prompt_text(std::string_view prompt, std::string_view offered, int longest);

/// The line editor of `prompt_text`, at the cursor and without a prompt.
std::optional<std::string> edit_text_line(std::string_view offered, int longest);

/// What Return alone answers to `prompt_quantity`.
enum class quantity_offer { one, all };

/// Asks for a number from 0 to `maximum`, unless the command has a count or is being repeated.
/// Escape gives 0. An empty prompt stands for "Quantity (1-N): ".
int prompt_quantity(std::string_view prompt, int maximum, quantity_offer offer = quantity_offer::one);

/// Shows "[Press any key to continue]" on a row until a key is pressed.
void pause_for_key(int row);

}  // namespace duskmoor

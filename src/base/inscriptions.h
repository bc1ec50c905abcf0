#pragma once

// Objects hold their inscriptions and random names as handles to shared texts. Equal texts have
// equal handles, which hold only for one run of the program.

#include <string_view>

namespace duskmoor {

/// A text of the inscription store; 0 means none.
using inscription_handle = int;

/// The handle of a text, which is stored if it is new; 0 when the store is full.
inscription_handle inscription_intern(std::string_view text);

/// The text of a handle, valid as long as the handle; empty for 0 or an unknown handle.
std::string_view inscription_text(inscription_handle handle);

/// Drops every text but those that the game itself uses, with their handles.
void forget_inscriptions();

/// The texts that are first stored within its scope are dropped at the end, with their handles.
class [[nodiscard]] temporary_inscriptions {
public:
    temporary_inscriptions();
    ~temporary_inscriptions();
    temporary_inscriptions(const temporary_inscriptions&) = delete;
    temporary_inscriptions& operator=(const temporary_inscriptions&) = delete;

private:
    int slots_before_;
};

/// How often an inscription holds `mark` followed by a command's key or by "*", which stands for any.
int count_inscribed_guards(inscription_handle handle, char mark, char command);

}  // namespace duskmoor

/*
 * Gives each inscription text a small handle, its index in a shared table, so that equal texts can
 * share one. The fixed texts fill the first slots and new texts are appended behind them. The
 * table shrinks from the end, which leaves earlier handles as they were.
 */
#include "base/inscriptions.h"

#include <deque>
#include <iterator>
#include <string>
#include <string_view>

namespace duskmoor {
namespace {

constexpr int inscription_slots = 768;

// The texts that the game itself gives objects, which always have the same handles.
constexpr std::string_view fixed_inscriptions[] = {"",        "cursed",   "broken",    "average",
                                                   "good",    "great",    "excellent", "worthless",
                                                   "special", "terrible", "uncursed",  "on sale"};

// A deque never moves its elements, so the views that were handed out stay valid.
std::deque<std::string> inscription_table{std::begin(fixed_inscriptions), std::end(fixed_inscriptions)};

int slots_in_use() { return static_cast<int>(inscription_table.size()); }

}  // namespace

inscription_handle inscription_intern(std::string_view text) {
    // Slot 0 is left out of the search, as it also answers for a full table and for handles out of
    // range.
    for (inscription_handle handle = 1; handle < slots_in_use(); ++handle) {
        if (inscription_table[handle] == text) return handle;
    }
    if (slots_in_use() == inscription_slots) return 0;
    inscription_table.emplace_back(text);
    // The 12 fixed texts hold handles 0 to 11, so the first new text gets 12.
    return slots_in_use() - 1;
}

std::string_view inscription_text(inscription_handle handle) {
    return inscription_table[handle > 0 && handle < slots_in_use() ? handle : 0];
}

void forget_inscriptions() { inscription_table.resize(std::size(fixed_inscriptions)); }

temporary_inscriptions::temporary_inscriptions() : slots_before_(slots_in_use()) {}

// Drops the texts interned during this object's life; their handles and views must not be used
// afterwards, and such objects must end in reverse order of creation.
temporary_inscriptions::~temporary_inscriptions() { inscription_table.resize(slots_before_); }

int count_inscribed_guards(inscription_handle handle, char mark, char command) {
    const std::string_view text = inscription_text(handle);
    int guards = 0;
    // Comparing i + 1 avoids the unsigned wrap of size() - 1 for an empty text. With the mark '^'
    // and the command 'd', ^d^* counts 2.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == mark && (text[i + 1] == command || text[i + 1] == '*')) ++guards;
    }
    return guards;
}

}  // namespace duskmoor

#pragma once

namespace duskmoor {

/// Casts a spell or recites a prayer from a book.
void cast_spell_command();

}  // namespace duskmoor

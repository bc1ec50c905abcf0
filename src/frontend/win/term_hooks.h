#pragma once

namespace duskmoor {

struct window_record;

/// Sets up the record's terminal to draw into its window, and enters it in `term_table`.
void window_attach_term(window_record& record);

}  // namespace duskmoor

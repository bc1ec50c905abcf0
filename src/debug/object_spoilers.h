#pragma once

#include "base/text_stream.h"

namespace duskmoor {

/// Writes a table of the object kinds, by group and the cheapest first.
void write_kind_spoiler(const text_stream& file);

/// Writes the description of each fixed artefact, by group.
void write_artefact_spoiler(const text_stream& file);

}  // namespace duskmoor

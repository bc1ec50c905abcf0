#pragma once

#include <span>
#include <string_view>

#include "base/text_stream.h"

namespace duskmoor {

struct object;

/// Writes the name of a fixed artefact and, indented under it, all its powers, known or not.
void write_artefact_description(const text_stream& file, const object& item);

/// Writes an indented list behind its label, which may be empty, over as many lines as it takes.
void write_flag_list(const text_stream& file, std::string_view label, std::span<const std::string_view> items,
                     char separator);

}  // namespace duskmoor

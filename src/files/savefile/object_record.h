#pragma once

#include "objects/object.h"

namespace duskmoor {

class section_stream;

void write_object_record(section_stream& file, object item);

/// Reads an object and brings it into line with the present definitions of its kind, artefact and ego.
object read_object_record(section_stream& file);

}  // namespace duskmoor

#pragma once

namespace duskmoor {

/// An entry of the artefact table. Those that the rules single out have names.
enum class artefact_id {
    none = 0,
};

}  // namespace duskmoor

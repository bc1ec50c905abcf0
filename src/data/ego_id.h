#pragma once

namespace duskmoor {

/// An entry of the ego item table. Those that the rules single out have names.
enum class ego_id {
    none = 0,
};

}  // namespace duskmoor

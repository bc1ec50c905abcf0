#pragma once

namespace duskmoor {

/// How a call on a file or a terminal went.
enum class call_result {
    refused = -2,       ///< A value that the call does not take.
    bad_argument = -1,  ///< No such file or terminal, or a position outside it.
    ok = 0,
    not_done = 1,  ///< Nothing was done, or only some of it.
};

/// Whether the call did all that was asked.
constexpr bool succeeded(call_result result) { return result == call_result::ok; }

}  // namespace duskmoor

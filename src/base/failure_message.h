#pragma once

#include <string_view>

#include "base/input/read_key.h"
#include "base/messages.h"
#include "base/options.h"

namespace duskmoor {

/// Tells of a failed attempt. With `flush_failure`, the keys typed in the hope of success are dropped.
inline void message_show_failure(std::string_view text) {
    if (options.flush_failure) input_flush_request();
    message_show(text);
}

}  // namespace duskmoor

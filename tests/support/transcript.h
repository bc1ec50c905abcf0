#pragma once

#include <string>
#include <vector>

#include "base/messages.h"

namespace duskmoor {

/// Starts afresh what `transcript_of` returns.
inline void start_transcript() { message_show("---"); }

/// The logged messages since `start_transcript` as one text, each followed by a blank.
inline std::string transcript_of(const std::vector<std::string>& log) {
    std::string text;
    for (const std::string& line : log) text = line.starts_with("---") ? "" : text + line + " ";
    return text;
}

}  // namespace duskmoor

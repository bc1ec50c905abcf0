#pragma once

#include <string>
#include <string_view>

namespace duskmoor {

/// Logs a text. One that repeats the newest only raises its count: "You miss. <3x>".
void message_log_add(std::string_view text);

/// Forgets every message.
void clear_message_log();

/// How many messages are held. The oldest make way when the slots or the room for text run out.
int message_log_count();

/// The message of an age, 0 being the newest; empty when there is none.
std::string message_log_text(int age);

}  // namespace duskmoor

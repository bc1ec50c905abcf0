/*
 * Keeps a command and the answers that followed it, so that a repeat can take them in the same
 * order. Processing a command rewinds read_position, a get moves it forward, and a put appends and
 * moves it too. A put belongs after a get that found nothing left, since it appends at the end
 * wherever read_position stands.
 */
#include "base/input/command_repeat.h"

#include <cstddef>
#include <vector>

#include "base/input/command_request.h"

namespace duskmoor {
namespace {

constexpr char repeat_command = 'n';
constexpr std::size_t longest_record = 20;

/// The command, then the answers to its prompts.
std::vector<int> cmd_repeat_record;
std::size_t read_position = 0;

}  // namespace

void cmd_repeat_process() {
    if (is_one_of(command_key, key::escape, ' ', key::enter, key::newline)) return;

    read_position = 0;
    if (command_key == repeat_command) {
        // With nothing recorded, command_key stays 'n'.
        command_key = cmd_repeat_get_key().value_or(repeat_command);
    } else {
        cmd_repeat_record.clear();
        cmd_repeat_put_key(command_key);
    }
}

void cmd_repeat_clear() {
    cmd_repeat_record.clear();
    read_position = 0;
}

void cmd_repeat_put_number(int number) {
    if (cmd_repeat_record.size() == longest_record) return;
    cmd_repeat_record.push_back(number);
    ++read_position;
}

void cmd_repeat_put_key(char key) { cmd_repeat_put_number(key); }

std::optional<int> cmd_repeat_get_number() {
    if (read_position == cmd_repeat_record.size()) return std::nullopt;
    return cmd_repeat_record[read_position++];
}

std::optional<char> cmd_repeat_get_key() {
    const std::optional<int> entry = cmd_repeat_get_number();
    if (!entry) return std::nullopt;
    return static_cast<char>(*entry);
}

// With 'd', 3, 1 recorded and the 3 just read, read_position drops from 2 to 1 and 'd' alone
// remains, so a new answer follows it.
void cmd_repeat_step_back() {
    if (read_position > 0) --read_position;
    cmd_repeat_record.resize(read_position);
}

}  // namespace duskmoor

/*
 * Turns values into the chained bytes of a savefile and back again. Writer and reader each keep
 * their own `byte_chain`, and numbers, texts and sums go through `savefile_put_byte` and
 * `savefile_get_byte`, which advance it alike, so both ends agree as long as fields are read in
 * the order they were written. The sums have to come last, since they cover what went before. A
 * read beyond the end does not stop the reader but marks the input, and the check of the sums then
 * fails.
 */
#include "files/savefile/byte_layer.h"

#include <cassert>

#include "base/program_state.h"

namespace duskmoor {
namespace {

constexpr int bits_per_byte = 8;
constexpr int sum_size = savefile_sums_size / 2;

// `sum` is taken by value, so it is the total from before these bytes are read, although reading
// them moves the chain on. The overrun is tested after the read, because the zeros of a file cut
// short could equal a sum of 0.
bool next_number_is(savefile_input& input, std::uint32_t sum) {
    return savefile_get_number(input, sum_size) == sum && !input.overrun;
}

}  // namespace

savefile_version version_of_savefile(byte_view file) {
    assert(file.size() >= savefile_version_size);
    return {file[0], file[1], file[2], file[3]};
}

savefile_output::savefile_output(std::uint8_t chain_seed)
    : bytes{version_major, version_minor, version_patch, chain_seed}, chain{.previous = chain_seed} {}

void savefile_put_byte(savefile_output& output, std::uint8_t value) {
    // With 5 as the previous byte, the value 3 is stored as 6, and a second 3 as 5. The reader
    // gets 3 back from 6 ^ 5.
    const std::uint8_t stored = value ^ output.chain.previous;
    output.bytes.push_back(stored);
    output.chain.advance(value, stored);
}

void savefile_put_number(savefile_output& output, std::uint32_t value, int size) {
    for (int place = 0; place < size; ++place) {
        savefile_put_byte(output, static_cast<std::uint8_t>(value >> place * bits_per_byte));
    }
}

void savefile_put_string(savefile_output& output, std::string_view text) {
    // A NUL inside the text would end it early for the reader, which would then take the remaining
    // letters for the next fields. Without one, `find` gives `npos` and the whole text is written.
    for (char letter : text.substr(0, text.find('\0')))
        savefile_put_byte(output, static_cast<std::uint8_t>(letter));
    savefile_put_byte(output, 0);
}

void savefile_put_sums(savefile_output& output) {
    // The second sum takes in the stored bytes of the first.
    savefile_put_number(output, output.chain.plain_sum, sum_size);
    savefile_put_number(output, output.chain.stored_sum, sum_size);
}

savefile_input::savefile_input(byte_view file)
    : rest(file.subspan(savefile_version_size)), chain{.previous = version_of_savefile(file).chain_seed} {}

std::uint8_t savefile_get_byte(savefile_input& input) {
    if (input.rest.empty()) {
        // The chain stays as it is, so the sums count only bytes that the file has.
        input.overrun = true;
        return 0;
    }
    const std::uint8_t stored = input.rest.front();
    const std::uint8_t value = stored ^ input.chain.previous;
    input.rest = input.rest.subspan(1);
    input.chain.advance(value, stored);
    return value;
}

std::uint32_t savefile_get_number(savefile_input& input, int size) {
    std::uint32_t value = 0;
    for (int place = 0; place < size; ++place) {
        // The byte is widened before the shift, so that a fourth byte of 128 or more does not
        // reach the sign bit of an `int`. The bytes 0x34, 0x12 give 0x1234.
        value |= std::uint32_t{savefile_get_byte(input)} << place * bits_per_byte;
    }
    return value;
}

std::string savefile_get_string(savefile_input& input, std::size_t longest) {
    std::string text;
    // The 0 given beyond the end also ends the loop, so a text without its NUL cannot keep it
    // running.
    while (const std::uint8_t letter = savefile_get_byte(input)) {
        // Letters past `longest` are dropped but still read, so that the next field begins in the
        // right place.
        if (text.size() < longest) text += static_cast<char>(letter);
    }
    return text;
}

sums_verdict savefile_check_sums(savefile_input& input) {
    if (!next_number_is(input, input.chain.plain_sum)) return sums_verdict::wrong_plain_sum;
    return next_number_is(input, input.chain.stored_sum) ? sums_verdict::right
                                                         : sums_verdict::wrong_stored_sum;
}

byte_string seal_savefile_body(byte_view body, std::uint8_t chain_seed) {
    savefile_output output(chain_seed);
    for (std::uint8_t value : body) savefile_put_byte(output, value);
    savefile_put_sums(output);
    // A member is not moved from by a plain `return`, which would copy all the bytes.
    return std::move(output.bytes);
}

byte_string unsealed_savefile_body(byte_view file) {
    byte_string body;
    if (file.size() < savefile_version_size) return body;
    // The sums are left unread and unchecked. A file of 15 bytes has 11 behind the version, and so
    // gives 3; one of 12 or fewer gives none.
    for (savefile_input input(file); input.rest.size() > savefile_sums_size;) {
        body.push_back(savefile_get_byte(input));
    }
    return body;
}

}  // namespace duskmoor

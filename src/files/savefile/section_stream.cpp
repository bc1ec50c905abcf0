/*
 * Turns variables into stored numbers and texts or back, depending on whether the stream has an
 * input. Nearly everything passes through `number`, which clamps when writing and checks the range
 * when reading. The first refusal sticks, and from then on reads hand back the value they were
 * given.
 */
#include "files/savefile/section_stream.h"

#include <algorithm>
#include <utility>

namespace duskmoor {
namespace {

std::int64_t value_of(std::uint32_t bits, stored_type type) {
    if (!type.is_signed) return bits;
    // The 16 bits 0xFFFF become -1 as s16, but 65535 as u16.
    return type.size == s16.size ? static_cast<std::int16_t>(bits) : static_cast<std::int32_t>(bits);
}

}  // namespace

void section_stream::refuse(std::string_view reason) {
    // The first reason is kept, as later ones may only follow from it. While writing, this does
    // nothing.
    if (reading() && ok()) refusal_ = reason;
}

void section_stream::bit_pair(bool& first, bool& second) {
    const std::int64_t bits = number(u8, (first ? 1 : 0) | (second ? 2 : 0));
    first = (bits & 1) != 0;
    second = (bits & 2) != 0;
}

void section_stream::text(std::string& value, std::size_t longest) {
    if (!reading()) return savefile_put_string(*output_, value);
    std::string stored = savefile_get_string(*input_, longest);
    if (read_went_well()) value = std::move(stored);
}

void section_stream::reserved(int size) {
    for (int skipped = 0; skipped < size; ++skipped) number(u8, 0);
}

int section_stream::count(int written, int most, format_for<int> too_many) {
    // When reading, this is only a starting value that the stored count replaces, so the limit is
    // tested again below.
    int records = std::clamp(written, 0, most);
    fields(u16, records);
    if (records > most) refuse(format_text(too_many, records));
    return ok() ? records : 0;
}

std::int64_t section_stream::number(stored_type type, std::int64_t value) {
    if (!reading()) {
        const std::int64_t held = std::clamp(value, type.lowest, type.highest);
        savefile_put_number(*output_, static_cast<std::uint32_t>(held), type.size);
        // Returns the value unclamped, so saving does not alter the variable: 300 as u8 is stored
        // as 255 but stays 300 in the game.
        return value;
    }

    const std::int64_t stored = value_of(savefile_get_number(*input_, type.size), type);
    if (!read_went_well()) return value;
    if (stored >= type.lowest && stored <= type.highest) return stored;
    refuse(format_text("A value (%ld) is out of range!", stored));
    return value;
}

bool section_stream::read_went_well() {
    if (input_->overrun) refuse("The file ends too soon!");
    return ok();
}

}  // namespace duskmoor

#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "base/flag_set.h"
#include "base/text/format.h"
#include "files/savefile/byte_layer.h"

namespace duskmoor {

/// How a number is stored, and which values it may have.
struct stored_type {
    int size;
    bool is_signed;
    std::int64_t lowest;
    std::int64_t highest;

    template <typename Integer>
    static constexpr stored_type of() {
        using limits = std::numeric_limits<Integer>;
        return {sizeof(Integer), limits::is_signed, limits::min(), limits::max()};
    }

    constexpr stored_type within(int first, int last) const { return {size, is_signed, first, last}; }
    constexpr stored_type at_least(int first) const { return {size, is_signed, first, highest}; }

    /// An index of a table of `count` entries.
    constexpr stored_type below(int count) const { return within(0, count - 1); }
};

inline constexpr stored_type u8 = stored_type::of<std::uint8_t>();
inline constexpr stored_type u16 = stored_type::of<std::uint16_t>();
inline constexpr stored_type s16 = stored_type::of<std::int16_t>();
inline constexpr stored_type u32 = stored_type::of<std::uint32_t>();
inline constexpr stored_type s32 = stored_type::of<std::int32_t>();

/// Carries variables into a savefile or out of one, so that a section lists its fields only once.
///
/// The writer holds each value to the range of its stored type and the reader refuses a value outside
/// it, so whatever was written can be read. After a refusal, or past the end, no variable is changed.
class section_stream {
public:
    explicit section_stream(savefile_output& output) : output_(&output) {}
    explicit section_stream(savefile_input& input) : input_(&input) {}

    bool reading() const { return input_ != nullptr; }
    bool ok() const { return !refusal_; }

    /// Why the file was refused.
    const std::optional<std::string>& refusal() const { return refusal_; }

    /// Refuses the file that is being read, unless that has happened already.
    void refuse(std::string_view reason);

    /// Integers, truth values, enumerators and characters, all of one stored type.
    template <typename... Fields>
    void fields(stored_type type, Fields&... values) {
        (field(type, values), ...);
    }

    /// Each element of an array.
    template <typename Array>
    void each(stored_type type, Array& values) {
        for (auto& value : values) field(type, value);
    }

    /// Each word of a set of flags.
    template <typename Flag, int Words>
    void flags(stored_type type, flag_set<Flag, Words>& set) {
        for (int index = 0; index < Words; ++index) {
            set.set_word(index, static_cast<std::uint32_t>(number(type, set.word(index))));
        }
    }

    /// Two truth values as the lowest bits of a byte.
    void bit_pair(bool& first, bool& second);

    /// A text, of which the reader keeps `longest` characters.
    void text(std::string& value, std::size_t longest);

    /// Bytes that are written as 0 and skipped by the reader.
    void reserved(int size);

    /// The number of records that follow; 0 once the file is refused, as it is for more than `most`.
    int count(int written, int most, format_for<int> too_many);

    /// One number that is no variable. Returns the one read, or else `value` itself.
    std::int64_t number(stored_type type, std::int64_t value);

private:
    template <typename Field>
    void field(stored_type type, Field& value) {
        value = static_cast<Field>(number(type, static_cast<std::int64_t>(value)));
    }

    void field(stored_type type, char& value) {
        value = static_cast<char>(number(type, static_cast<unsigned char>(value)));
    }

    /// Whether what was just read can be used.
    bool read_went_well();

    savefile_output* output_ = nullptr;
    savefile_input* input_ = nullptr;
    std::optional<std::string> refusal_;
};

}  // namespace duskmoor

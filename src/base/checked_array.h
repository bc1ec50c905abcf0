#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <type_traits>

namespace duskmoor {

/// The stored number of an enumerator.
template <typename Enum>
requires std::is_enum_v<Enum>
constexpr int to_int(Enum value) { return static_cast<int>(value); }

/// A fixed array addressed by `Index` (an int or an enum), bounds-checked in the test build.
template <typename Index, typename T, int Size>
struct indexed_array {
    std::array<T, Size> elements{};

    /// Whether `index` addresses an element; for numbers that come from a file or the player.
    static constexpr bool holds(Index index) {
        return static_cast<int>(index) >= 0 && static_cast<int>(index) < Size;
    }

    constexpr T& operator[](Index index) {
        assert(holds(index));
        return elements.data()[static_cast<int>(index)];
    }
    constexpr const T& operator[](Index index) const {
        assert(holds(index));
        return elements.data()[static_cast<int>(index)];
    }

    static constexpr int size() { return Size; }
    constexpr T* data() { return elements.data(); }
    constexpr const T* data() const { return elements.data(); }
    constexpr T* begin() { return data(); }
    constexpr T* end() { return data() + Size; }
    constexpr const T* begin() const { return data(); }
    constexpr const T* end() const { return data() + Size; }
    constexpr void fill(const T& value) { elements.fill(value); }

    bool operator==(const indexed_array&) const = default;
};

/// An array addressed by int.
template <typename T, int Size>
using checked_array = indexed_array<int, T, Size>;

/// An array with one element for each value of an enum that counts from 0.
template <typename Enum, typename T, int Size>
using enum_array = indexed_array<Enum, T, Size>;

/// The `Count` consecutive values of an enum from `first` on, to loop over.
template <typename Enum, int Count>
constexpr std::array<Enum, Count> enum_values(Enum first = Enum{}) {
    std::array<Enum, Count> values{};
    for (int i = 0; i < Count; ++i) values[i] = static_cast<Enum>(to_int(first) + i);
    return values;
}

/// Whether `value` equals any of `candidates`.
template <typename T, typename... Candidates>
constexpr bool is_one_of(const T& value, const Candidates&... candidates) {
    return ((value == candidates) || ...);
}

}  // namespace duskmoor

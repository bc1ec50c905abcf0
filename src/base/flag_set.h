/*
 * Keeps a fixed number of flags as bits in an array of 32-bit words, usable in constant
 * expressions. Single flags go through `word_of` and `mask_of`, which turn a flag into its word
 * and bit, while whole sets are combined word by word in the compound operators, on which the
 * binary ones rest. Iteration walks the bit numbers and tests each with `has`.
 */
#pragma once

#include <bit>
#include <cassert>
#include <cstdint>
#include <initializer_list>

namespace duskmoor {

/// A set of flags kept in 32-bit words. A flag's value is its bit number: 32 x word + bit.
template <typename Flag, int Words = 1>
class flag_set {
public:
    static constexpr int word_bits = 32;
    static constexpr int word_count = Words;

    constexpr flag_set() = default;
    // Not explicit, so that a lone flag converts where a set is wanted, as in `flags | flag`.
    constexpr flag_set(Flag flag) { set(flag); }
    constexpr flag_set(std::initializer_list<Flag> flags) {
        for (Flag flag : flags) set(flag);
    }

    /// The set whose first word is `bits`.
    static constexpr flag_set from_word(std::uint32_t bits) {
        flag_set result;
        result.set_word(0, bits);
        return result;
    }

    constexpr bool has(Flag flag) const { return (words_[word_of(flag)] & mask_of(flag)) != 0; }
    constexpr bool has_any(const flag_set& flags) const { return (*this & flags).any(); }
    // What `flags` has and this set lacks must be empty; an empty `flags` thus gives true here,
    // but false in `has_any`.
    constexpr bool has_all(const flag_set& flags) const { return (flags - *this).none(); }
    constexpr bool any() const { return *this != flag_set{}; }
    constexpr bool none() const { return !any(); }

    constexpr int count() const {
        int total = 0;
        for (std::uint32_t bits : words_) total += std::popcount(bits);
        return total;
    }

    constexpr void set(Flag flag) { words_[word_of(flag)] |= mask_of(flag); }
    constexpr void set(const flag_set& flags) { *this |= flags; }
    constexpr void set(Flag flag, bool on) { on ? set(flag) : clear(flag); }
    constexpr void clear(Flag flag) { words_[word_of(flag)] &= ~mask_of(flag); }
    constexpr void clear(const flag_set& flags) { *this -= flags; }

    /// Clears a flag and tells whether it was set.
    constexpr bool take(Flag flag) {
        const bool was_set = has(flag);
        clear(flag);
        return was_set;
    }

    /// One word as files store it.
    constexpr std::uint32_t word(int index = 0) const {
        assert(index >= 0 && index < Words);
        return words_[index];
    }
    // Replaces all 32 bits of the word, where `set` only adds to them.
    constexpr void set_word(int index, std::uint32_t bits) {
        assert(index >= 0 && index < Words);
        words_[index] = bits;
    }

    constexpr flag_set& operator|=(const flag_set& other) {
        for (int i = 0; i < Words; ++i) words_[i] |= other.words_[i];
        return *this;
    }
    constexpr flag_set& operator&=(const flag_set& other) {
        for (int i = 0; i < Words; ++i) words_[i] &= other.words_[i];
        return *this;
    }
    constexpr flag_set& operator-=(const flag_set& other) {
        for (int i = 0; i < Words; ++i) words_[i] &= ~other.words_[i];
        return *this;
    }
    friend constexpr flag_set operator|(flag_set a, const flag_set& b) { return a |= b; }
    friend constexpr flag_set operator&(flag_set a, const flag_set& b) { return a &= b; }
    friend constexpr flag_set operator-(flag_set a, const flag_set& b) { return a -= b; }
    constexpr bool operator==(const flag_set&) const = default;

    /// Visits the flags that are set, lowest bit first.
    class iterator {
    public:
        // The starting bit may be unset, so the first set flag is sought at once; for an empty set
        // the result equals `end()`.
        constexpr iterator(const flag_set& flags, int bit) : flags_(&flags), bit_(bit) { skip_unset(); }
        constexpr Flag operator*() const { return static_cast<Flag>(bit_); }
        constexpr iterator& operator++() {
            ++bit_;
            skip_unset();
            return *this;
        }
        constexpr bool operator==(const iterator&) const = default;

    private:
        // The bound is tested first, since `has` must not be asked for a bit past the last word.
        constexpr void skip_unset() {
            while (bit_ < Words * word_bits && !flags_->has(static_cast<Flag>(bit_))) ++bit_;
        }

        // The set is read in place, so it must outlive the iterator.
        const flag_set* flags_;
        int bit_;
    };

    constexpr iterator begin() const { return {*this, 0}; }
    constexpr iterator end() const { return {*this, Words * word_bits}; }

private:
    // A negative flag turns into a huge unsigned number, so one assertion covers both ends. In a
    // two-word set, flag 37 is in word 37 / 32 = 1, and its mask is 1 << 5.
    static constexpr unsigned word_of(Flag flag) {
        assert(static_cast<unsigned>(flag) < Words * word_bits);
        return static_cast<unsigned>(flag) / word_bits;
    }
    static constexpr std::uint32_t mask_of(Flag flag) {
        return std::uint32_t{1} << (static_cast<unsigned>(flag) % word_bits);
    }

    std::uint32_t words_[Words]{};
};

}  // namespace duskmoor

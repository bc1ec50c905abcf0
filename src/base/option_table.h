#pragma once

// The options as the menus, the preference files and the savefile know them.

#include <cstdint>
#include <span>
#include <string_view>

#include "base/checked_array.h"
#include "base/options.h"

namespace duskmoor {

enum class option_page {
    none = 0,
    interface = 1,
    disturbance = 2,
    creature = 3,
    object = 4,
    performance = 5,
    miscellaneous = 6,
    startup = 7,
    squelch_inscription = 8,
    squelch_sanity = 9,
    debug = 255,
};

struct option_entry {
    bool option_values::*field;
    option_page page;
    int save_word;
    int save_bit;
    std::string_view name;
    std::string_view description;

    /// The option itself.
    bool& value() const { return options.*field; }
    bool default_value() const { return option_values{}.*field; }

    /// For a debug option: what it adds to the character's cheat marks.
    int cheat_mark() const { return save_word * 256 + save_bit; }
};

/// The options that are folded into `option_words`.
std::span<const option_entry> option_table();

/// The debug options, which the savefile keeps as their cheat marks.
std::span<const option_entry> cheat_option_table();

/// The two autosave options.
std::span<const option_entry> autosave_option_table();

/// The row of `option_table` with a name, or null.
const option_entry* option_named(std::string_view name);

/// The heading of one of the pages from `interface` to `startup`; empty for the others.
std::string_view option_page_title(option_page page);

inline constexpr int option_word_count = 8;
using option_bits = checked_array<std::uint32_t, option_word_count>;

/// The bits that stand for some option.
option_bits option_valid_masks();

/// The bits of the options that are on by default.
option_bits default_option_words();

/// The options as the savefile holds them, and as the game start will set them.
inline option_bits option_words = default_option_words();

/// Gives every option, and every value among the options, its default.
void reset_options();

/// Stores every option in its bit of `option_words`.
void fold_options();

/// Takes from a savefile's words each bit that stands for an option both there and here.
void load_option_words(const option_bits& saved_words, const option_bits& saved_masks);

/// Sets every option from its bit of `option_words`.
void unfold_options();

}  // namespace duskmoor

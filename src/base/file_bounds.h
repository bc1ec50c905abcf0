#pragma once

// The most that a sound file of each kind holds. A file that goes past its bound is refused at once,
// as one that cannot be read: nothing of it is used, and a file that never ends, or one that is
// gigabytes of holes, costs no more than a sound one of its kind.

#include <cstddef>

namespace duskmoor {

inline constexpr std::size_t kibibyte = 1024;
inline constexpr std::size_t mebibyte = 1024 * kibibyte;

/// 2047 messages of up to 8191 characters, with a count after each, are most of it; a level, its
/// objects and monsters, the lore and the stores take less than one mebibyte.
inline constexpr std::size_t largest_savefile = 32 * mebibyte;

/// A definition file: the monster races, the largest, take a fifth of a mebibyte. Each of the six
/// at this bound is parsed in a tenth of a second, so that a start that rebuilds every cache from the
/// worst of them is still quick.
inline constexpr std::size_t largest_definition_file = 2 * mebibyte;

/// The cache of one definition file: fixed records and the texts of a sound definition file.
inline constexpr std::size_t largest_definition_cache = 8 * mebibyte;

/// One preference file: the editors write every keymap of both keysets, the macros, the colours and
/// the look of every race, kind and feature in well under this.
inline constexpr std::size_t largest_pref_file = 2 * mebibyte;

/// A text that the game shows or draws lines from: news, help, the screens and lists of the file folder.
inline constexpr std::size_t largest_text_file = mebibyte;

/// A bone file: a name and three numbers, each on a line of its own.
inline constexpr std::size_t largest_bones_file = 4 * kibibyte;

/// The settings of the windows: a dozen for each of eight windows, and a few of the game's, take a
/// few kibibytes. Each setting read or written looks through the whole file, so that a much longer
/// one would hold up the start and the end of the program.
inline constexpr std::size_t largest_ini_file = 32 * kibibyte;

/// A font of 256 characters, each at most 100 pixels a side.
inline constexpr std::size_t largest_font_file = 4 * mebibyte;

/// A picture of the largest surface, 8192 pixels a side in true colour, after the longest head and
/// colour table; a packed one, at most two bytes a pixel, is smaller.
inline constexpr std::size_t largest_bitmap_file = 14 + 40 + 256 * 4 + 8192 * std::size_t{8192} * 3;

}  // namespace duskmoor

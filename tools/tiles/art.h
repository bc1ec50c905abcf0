#pragma once

// What the files of the art folder hold. A fault in them ends the tool with a message.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "image.h"

namespace duskmoor {

/// Pictures are drawn so many pixels wide and high.
inline constexpr int picture_side = 16;

inline constexpr char clear_ink = '.';

struct picture {
    bool is_figure = false;  ///< It stands out from the ground, with relief and an outline.
    std::optional<int> top;  ///< Where its first row lies; without one it is centred.
    std::vector<std::string> rows;

    char ink_at(int x, int y) const;
};

/// Gives a look, such as "knight/b+held_sword", to the entries with a key and one of some words in their
/// name.
struct look_rule {
    std::string subject;
    std::string key;
    std::string look;
    std::vector<std::string> words;  ///< Without any, the key is enough.
};

struct art_collection {
    std::map<char, paint> inks;
    std::map<char, paint> tints;  ///< By colour letter.
    std::map<std::string, picture> pictures;
    std::vector<look_rule> rules;

    /// The look of the last rule that fits.
    std::optional<std::string> look_for(std::string_view subject, std::string_view key,
                                        std::string_view name = "") const;
};

/// Adds what a file holds to a collection.
void read_art_file(std::string_view path, art_collection& art);

}  // namespace duskmoor

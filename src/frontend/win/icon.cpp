/*
 * Draws the program's icon from a picture in letters: each letter of the sixteen rows becomes one
 * pixel, whose colour comes from a small table.
 */
#include "frontend/win/icon.h"

#include <string_view>

namespace duskmoor {
namespace {

constexpr int icon_side = 16;

// Each row needs sixteen letters, as the drawing loop reads that many without looking at the row's
// length.
constexpr std::string_view icon_rows[icon_side] = {
    ".h............h.",  //
    ".h............h.",  //
    ".hh...SSSS...hh.",  //
    "..hhSSSssSSShh..",  //
    "...SSss  ssSS...",  //
    "..SSs      sSS..",  //
    "..Ss    r   sS..",  //
    "..Ss   rr   sS..",  //
    "..Ss r rrr  sS..",  //
    "..Ss rrror rsS..",  //
    "..Ssrrroorr sS..",  //
    "..SsrrooyorrsS..",  //
    "..SsrooyyoorsS..",  //
    "..SsroyyyyorsS..",  //
    ".SSSSSSSSSSSSSS.",  //
    "ssssssssssssssss",
};

rgb colour_of(char letter) {
    switch (letter) {
        case '.': return 0x2A1438;  // Dusk.
        case 'h': return 0xE8DCC0;  // Horn.
        case 'S': return 0x9A94A4;  // Stone.
        case 's': return 0x58525F;  // Stone in shadow.
        case 'r': return 0xC81E14;
        case 'o': return 0xFF8000;
        case 'y': return 0xFFE45A;
        // The spaces in the rows end up here, which makes the inside of the gate black around the
        // fire.
        default: return rgb_black;
    }
}

}  // namespace

surface program_icon() {
    surface icon({icon_side, icon_side});
    for (int y = 0; y < icon_side; ++y) {
        for (int x = 0; x < icon_side; ++x) icon.at(x, y) = colour_of(icon_rows[y][x]);
    }
    return icon;
}

}  // namespace duskmoor

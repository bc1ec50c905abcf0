// Prints the text in a screenshot of the main window, by finding the best character for each cell.

#include <cstdio>

#include "base/exits.h"
#include "frontend/platform/bitmap_font.h"
#include "frontend/win/bitmap_file.h"

namespace duskmoor {
namespace {

constexpr int border = 2;

/// The client area begins with a black border, and the menu bar above it has no black row.
int client_top(const surface& picture) {
    int top = 0;
    while (top < picture.size().height && picture.at(0, top) != rgb_black) ++top;
    return top;
}

/// The cell's outermost pixels are left out, since the cursor may lie on them.
int wrong_pixels(const surface& picture, pixel_point corner, const bitmap_font& font, int code) {
    int count = 0;
    for (int y = 1; y < font.cell().height - 1; ++y) {
        for (int x = 1; x < font.cell().width - 1; ++x) {
            count += font.has_ink(code, x, y) != (picture.at(corner.x + x, corner.y + y) != rgb_black);
        }
    }
    return count;
}

char character_at(const surface& picture, pixel_point corner, const bitmap_font& font) {
    char best = ' ';
    int fewest = wrong_pixels(picture, corner, font, best);
    for (char code = '!'; code <= '~' && fewest > 0; ++code) {
        const int wrong = wrong_pixels(picture, corner, font, code);
        if (wrong >= fewest) continue;
        best = code;
        fewest = wrong;
    }
    return best;
}

void print_text(const surface& picture, const bitmap_font& font) {
    const auto [width, height] = font.cell();
    for (int y = client_top(picture) + border; y + height <= picture.size().height; y += height) {
        for (int x = border; x + width <= picture.size().width; x += width)
            std::putchar(character_at(picture, {x, y}, font));
        std::putchar('\n');
    }
}

}  // namespace
}  // namespace duskmoor

int main(int argc, char** argv) {
    using namespace duskmoor;

    program_name = "screen_text";
    if (argc != 3) quit_program("Usage: screen_text FONT.FON SCREENSHOT.BMP");
    const std::optional<bitmap_font> font = read_bitmap_font(argv[1]);
    bitmap_record screenshot;
    if (!font || !bitmap_load(argv[2], screenshot)) quit_program("Cannot read the font or the screenshot");
    print_text(screenshot.picture, *font);
}

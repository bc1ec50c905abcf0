// Turns a bitmap font of any kind into a .FON file whose face is named after it.

#include <filesystem>

#include "base/exits.h"
#include "base/file_handle.h"
#include "base/paths.h"
#include "font_writer.h"

namespace duskmoor {
namespace {

// Each dot of the source becomes a square of `scale` by `scale` dots. At scale 3, columns 0 to 2
// of the result read column 0 of the source, and columns 3 to 5 read column 1.
bitmap_font enlarged(const bitmap_font& font, int scale) {
    bitmap_font result({font.cell().width * scale, font.cell().height * scale}, font.ascent() * scale);
    for (int code = 0; code < bitmap_font::character_count; ++code) {
        for (int y = 0; y < result.cell().height; ++y) {
            for (int x = 0; x < result.cell().width; ++x) {
                if (font.has_ink(code, x / scale, y / scale)) result.put_ink(code, x, y);
            }
        }
    }
    return result;
}

void make_font(std::string_view source, int scale, std::string_view result) {
    const std::optional<bitmap_font> font = read_bitmap_font(source);
    if (!font) quit_formatted("Cannot read the font %s", source);
    // Dividing the limit, rather than multiplying the height, keeps a huge scale from overflowing.
    if (scale < 1 || scale > largest_font_side / font->cell().height)
        quit_formatted("Cannot enlarge %d times", scale);

    // The face is named after the result without folder or extension: `out/small.fon` gives
    // `small`.
    const auto bytes = font_file_bytes(enlarged(*font, scale), std::filesystem::path(result).stem().string());
    if (!bytes) quit_program("The characters are too large for a .FON file");

    // Removed only once the new bytes are ready, so that a failure above leaves an earlier result
    // in place.
    path_remove(result);
    file_handle file = handle_create(result);
    // Closing counts too, and a failure at any step leaves no partial file behind.
    if (!file || !succeeded(handle_write(file, *bytes)) || !succeeded(handle_close(file))) {
        path_remove(result);
        quit_formatted("Cannot write %s", result);
    }
}

}  // namespace
}  // namespace duskmoor

int main(int argc, char** argv) {
    duskmoor::program_name = "make_font";
    if (argc != 4) duskmoor::quit_program("Usage: make_font SOURCE SCALE RESULT.FON");
    duskmoor::make_font(argv[1], duskmoor::leading_number(argv[2]), argv[3]);
}

/*
 * Turns the first face of a font file into a `bitmap_font` by having FreeType render the codes 0
 * to 255 in monochrome. The file is read whole into memory, and the face's first fixed size and
 * first character map are used. A failure before the copying starts gives nothing, while a code
 * that fails later just stays blank.
 */
#include "frontend/platform/bitmap_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>

#include "base/file_handle.h"

namespace duskmoor {
namespace {

/// FreeType measures in 64ths of a pixel.
int whole_pixels(FT_Pos length) { return static_cast<int>(length / 64); }

bool is_possible_side(int pixels) { return pixels >= 1 && pixels <= largest_font_side; }

bool load_character(FT_Face face, int code) {
    return FT_Load_Char(face, code, FT_LOAD_MONOCHROME) == 0 &&
           face->glyph->bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
}

void copy_character(const FT_GlyphSlotRec& slot, int code, bitmap_font& font) {
    const FT_Bitmap& bits = slot.bitmap;
    // FreeType counts `bitmap_top` upwards from the baseline: with an ascent of 11 and a top of 8,
    // the first row lands on row 3.
    const int top = font.ascent() - slot.bitmap_top;
    for (int y = 0; y < static_cast<int>(bits.rows); ++y) {
        for (int x = 0; x < static_cast<int>(bits.width); ++x) {
            // The leftmost pixel is the highest bit of a byte, so x = 10 tests 0x20 in the row's
            // second byte.
            if (bits.buffer[y * bits.pitch + x / 8] & (0x80 >> x % 8)) {
                font.put_ink(code, slot.bitmap_left + x, top + y);
            }
        }
    }
}

std::optional<bitmap_font> read_face(FT_Face face) {
    if (face->num_fixed_sizes < 1 || face->num_charmaps < 1) return std::nullopt;
    if (FT_Select_Size(face, 0) != 0 || FT_Set_Charmap(face, face->charmaps[0]) != 0) return std::nullopt;
    if (!load_character(face, 'x')) return std::nullopt;

    const pixel_size cell{whole_pixels(face->glyph->advance.x), face->available_sizes[0].height};
    if (!is_possible_side(cell.width) || !is_possible_side(cell.height)) return std::nullopt;

    bitmap_font font(cell, whole_pixels(face->size->metrics.ascender));
    for (int code = 0; code < bitmap_font::character_count; ++code) {
        // Index 0 means that the face lacks the code; unchecked, its replacement glyph would be
        // copied instead.
        if (FT_Get_Char_Index(face, code) != 0 && load_character(face, code)) {
            copy_character(*face->glyph, code, font);
        }
    }
    return font;
}

}  // namespace

std::optional<bitmap_font> read_bitmap_font(std::string_view path) {
    // The face goes on reading from these bytes, so they are declared before `owner` and outlive
    // the library.
    const auto bytes = read_whole_file(path, largest_font_file);
    FT_Library library = nullptr;
    if (!bytes || bytes->empty() || FT_Init_FreeType(&library) != 0) return std::nullopt;
    // The library takes its faces with it.
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library, FT_Done_FreeType);

    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library, bytes->data(), static_cast<FT_Long>(bytes->size()), 0, &face) != 0) {
        return std::nullopt;
    }
    return read_face(face);
}

}  // namespace duskmoor

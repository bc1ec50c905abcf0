/*
 * Mixes paints, lays images over each other and turns them into masks or BMP bytes. Clear pixels
 * stay distinct from black until the bytes are written, so a mask has to be taken from the image
 * itself.
 */
#include "image.h"

namespace duskmoor {
namespace {

void append_number(std::vector<std::uint8_t>& bytes, int size, int value) {
    // Lowest byte first, as BMP wants it: 54 in four bytes is 54, 0, 0, 0.
    for (int index = 0; index < size; ++index) bytes.push_back(static_cast<std::uint8_t>(value >> 8 * index));
}

}  // namespace

paint mixed(paint from, paint to, int percent) {
    // Whole numbers, cut towards the start: 42 percent from 0 to 255 is 107, and from 255 to 0 it
    // is 148.
    const auto between = [&](int start, int end) { return start + (end - start) * percent / 100; };
    return {between(from.red, to.red), between(from.green, to.green), between(from.blue, to.blue)};
}

pixel image::at(int x, int y) const {
    if (x < 0 || x >= width_ || y < 0 || y >= height_) return std::nullopt;
    return pixels_[y * width_ + x];
}

void image::overlay(const image& top, int left, int upper) {
    for (int y = 0; y < top.height(); ++y) {
        for (int x = 0; x < top.width(); ++x) {
            if (const pixel value = top.at(x, y)) set(left + x, upper + y, value);
        }
    }
}

image mask_of(const image& source) {
    return image_from(source.width(), source.height(),
                      [&](int x, int y) { return source.at(x, y) ? black_paint : white_paint; });
}

std::vector<std::uint8_t> bitmap_file_bytes(const image& source) {
    constexpr int info_header_size = 40;
    constexpr int headers_size = 14 + info_header_size;
    // Rows fill up to a multiple of four bytes: three pixels take 9 bytes, stored as 12.
    const int row_size = (source.width() * 3 + 3) / 4 * 4;

    std::vector<std::uint8_t> bytes{'B', 'M'};
    append_number(bytes, 4, headers_size + row_size * source.height());
    append_number(bytes, 4, 0);
    append_number(bytes, 4, headers_size);
    append_number(bytes, 4, info_header_size);
    append_number(bytes, 4, source.width());
    append_number(bytes, 4, source.height());
    append_number(bytes, 2, 1);   // planes
    append_number(bytes, 2, 24);  // bits a pixel
    bytes.resize(headers_size);   // No compression, resolution or colour table.

    // A positive height in the header means that the bottom row comes first.
    for (int y = source.height() - 1; y >= 0; --y) {
        const std::size_t row_end = bytes.size() + row_size;
        for (int x = 0; x < source.width(); ++x) {
            const paint value = source.at(x, y).value_or(black_paint);
            // With the lowest byte first, this comes out as blue, green, red.
            append_number(bytes, 3, value.red << 16 | value.green << 8 | value.blue);
        }
        bytes.resize(row_end);
    }
    return bytes;
}

}  // namespace duskmoor

#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace duskmoor {

struct paint {
    int red = 0;
    int green = 0;
    int blue = 0;

    bool operator==(const paint&) const = default;
};

inline constexpr paint black_paint{0, 0, 0};
inline constexpr paint white_paint{255, 255, 255};

/// The paint that lies `percent` of the way from one to the other.
paint mixed(paint from, paint to, int percent);

/// A pixel without paint is clear.
using pixel = std::optional<paint>;

/// A block of pixels, at first all clear.
class image {
public:
    image(int width, int height) : width_(width), height_(height), pixels_(width * height) {}

    int width() const { return width_; }
    int height() const { return height_; }

    /// Everything beyond the edges is clear.
    pixel at(int x, int y) const;

    void set(int x, int y, pixel value) { pixels_.at(y * width_ + x) = value; }

    /// Lays the painted pixels of another image over this one.
    void overlay(const image& top, int left = 0, int upper = 0);

private:
    int width_;
    int height_;
    std::vector<pixel> pixels_;
};

/// An image in which each pixel is what `pixel_at(x, y)` gives.
template <typename Function>
image image_from(int width, int height, Function pixel_at) {
    image result(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) result.set(x, y, pixel_at(x, y));
    }
    return result;
}

/// Black where the image is painted, and white where it is clear.
image mask_of(const image& source);

/// The bytes of a BMP file of 24 bits a pixel, with black for the clear ones.
std::vector<std::uint8_t> bitmap_file_bytes(const image& source);

}  // namespace duskmoor

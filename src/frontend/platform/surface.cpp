/*
 * Keeps a picture's pixels in memory and draws blocks, frames, text and scaled copies on it,
 * noting where it did so. Each drawing method first passes its area through `begin_change`, which
 * clips it to the surface and records it; the loops then run over the clipped area alone. Whoever
 * shows the picture collects the record with `take_changes`.
 */
#include "frontend/platform/surface.h"

#include "base/text/strings.h"
#include "frontend/platform/bitmap_font.h"

namespace duskmoor {
namespace {

/// Beyond so many blocks it is quicker to show one that holds them all.
constexpr std::size_t most_separate_changes = 64;

rgb blended(rgb under, rgb over, pixel_blend blend) {
    switch (blend) {
        case pixel_blend::bitwise_and: return under & over;
        case pixel_blend::bitwise_or: return under | over;
        case pixel_blend::replace: break;
    }
    return over;
}

/// The source pixel under the middle of pixel `offset` of the target.
int nearest_source(int offset, int target_length, int source_length) {
    // Stretching 2 pixels to 4 takes source pixels 0, 0, 1, 1; shrinking 4 to 2 takes 1 and 3.
    if (target_length == source_length) return offset;
    return (2 * offset + 1) * source_length / (2 * target_length);
}

}  // namespace

void surface::resize(pixel_size size) {
    // Changes not yet taken leave with the old pixels, as their blocks may lie outside the new
    // size.
    surface old = std::exchange(*this, {});
    size_ = {std::clamp(size.width, 0, largest_surface_side),
             std::clamp(size.height, 0, largest_surface_side)};
    pixels_.assign(static_cast<std::size_t>(size_.width) * size_.height, rgb_black);
    copy(old.bounds(), old, old.bounds());
}

void surface::fill(pixel_rect area, rgb colour) {
    area = begin_change(area);
    for (int y = area.top; y < area.bottom; ++y) std::fill_n(&at(area.left, y), area.width(), colour);
}

void surface::frame(pixel_rect area, rgb colour) {
    // Noting the whole area first puts the four strips below within the last change, so they add
    // none of their own.
    begin_change(area);
    fill({area.left, area.top, area.right, area.top + 1}, colour);
    fill({area.left, area.bottom - 1, area.right, area.bottom}, colour);
    fill({area.left, area.top, area.left + 1, area.bottom}, colour);
    fill({area.right - 1, area.top, area.right, area.bottom}, colour);
}

void surface::draw_text(pixel_point corner, std::string_view text, const bitmap_font& font, rgb colour,
                        pixel_rect clip) {
    const auto [width, height] = font.cell();
    const pixel_rect area =
        begin_change(pixel_rect::at(corner, {width * length_of(text), height}).clipped_to(clip));
    for (int x = area.left; x < area.right; ++x) {
        // `area` lies within the text's own cells, so the index stays inside `text`. The cast
        // keeps characters above 127 from turning negative.
        const int code = static_cast<unsigned char>(text[(x - corner.x) / width]);
        const int column = (x - corner.x) % width;
        for (int y = area.top; y < area.bottom; ++y) {
            if (font.has_ink(code, column, y - corner.y)) at(x, y) = colour;
        }
    }
}

void surface::copy(pixel_rect target, const surface& source, pixel_rect from, pixel_blend blend) {
    const pixel_rect area = begin_change(target);
    const pixel_rect available = source.bounds();
    for (int y = area.top; y < area.bottom; ++y) {
        // Scaling counts from the unclipped target, so cutting part of it off does not shift the
        // rest.
        const int source_y = from.top + nearest_source(y - target.top, target.height(), from.height());
        for (int x = area.left; x < area.right; ++x) {
            const int source_x = from.left + nearest_source(x - target.left, target.width(), from.width());
            if (available.contains(source_x, source_y)) {
                at(x, y) = blended(at(x, y), source.at(source_x, source_y), blend);
            }
        }
    }
}

pixel_rect surface::begin_change(pixel_rect area) {
    area = area.clipped_to(bounds());
    if (area.empty()) return {};

    if (!changes_.empty() && area.clipped_to(changes_.back()) == area) return area;
    if (changes_.size() < most_separate_changes) {
        changes_.push_back(area);
    } else {
        // The last block grows to hold the newcomer, so the list never exceeds its limit.
        changes_.back() = changes_.back().joined_with(area);
    }
    return area;
}

}  // namespace duskmoor

#include "painter.h"

#include <algorithm>
#include <sstream>

#include "base/exits.h"

namespace duskmoor {
namespace {

constexpr paint shadow_paint{16, 8, 32};
constexpr paint light_paint{255, 250, 230};
constexpr paint outline_paint{8, 6, 10};

template <typename Key, typename Value>
const Value& require(const std::map<Key, Value>& table, const Key& key, std::string_view what) {
    const auto found = table.find(key);
    if (found == table.end()) quit_formatted("There is no %s '%s'", what, std::string() + key);
    return found->second;
}

pixel pixel_of_ink(const art_collection& art, char ink, paint tint) {
    switch (ink) {
        case clear_ink: return std::nullopt;
        case '1': return mixed(tint, shadow_paint, 42);
        case '2': return tint;
        case '3': return mixed(tint, light_paint, 28);
        case '4': return mixed(tint, light_paint, 70);
        default: return require(art.inks, ink, "ink");
    }
}

/// The flat pictures of a look, and the figures that stand on them.
struct scene {
    image ground{picture_side, picture_side};
    image figure{picture_side, picture_side};
};

/// A layer is the name of a picture, with "-" before it to turn it over and "/x" after it for a tint.
void add_layer(const art_collection& art, const tile_design& design, std::string layer, scene& result) {
    const bool turned_over = layer.starts_with('-');
    if (turned_over) layer.erase(0, 1);
    const std::size_t slash = layer.find('/');
    const char letter = slash == std::string::npos ? colour_letter(design.tint) : layer[slash + 1];

    const paint tint = require(art.tints, letter, "tint");
    const picture& drawn = require(art.pictures, layer.substr(0, slash), "picture");
    image& target = drawn.is_figure ? result.figure : result.ground;
    target.overlay(image_from(picture_side, picture_side, [&](int x, int y) {
        if (design.transposed) std::swap(x, y);
        return pixel_of_ink(art, drawn.ink_at(turned_over ? picture_side - 1 - x : x, y), tint);
    }));
}

scene scene_of(const art_collection& art, const tile_design& design) {
    scene result;
    std::istringstream layers(design.look);
    for (std::string layer; std::getline(layers, layer, '+');) add_layer(art, design, layer, result);
    return result;
}

/// Twice the size. A corner that lies between two like neighbours takes their paint, which smooths slopes.
image enlarged(const image& source) {
    const auto near = [&](int x, int y) {
        return source.at(std::clamp(x, 0, source.width() - 1), std::clamp(y, 0, source.height() - 1));
    };
    return image_from(source.width() * 2, source.height() * 2, [&](int large_x, int large_y) {
        const int x = large_x / 2;
        const int y = large_y / 2;
        const int across = large_x % 2 ? 1 : -1;
        const int down = large_y % 2 ? 1 : -1;
        const pixel beside = near(x + across, y);
        const bool on_slope =
            beside == near(x, y + down) && beside != near(x - across, y) && beside != near(x, y - down);
        return on_slope ? beside : near(x, y);
    });
}

/// The paint of which each channel is what `level_of(channel)` gives, as far as that can be shown.
template <typename Function>
paint paint_from(Function level_of) {
    const auto level = [&](int paint::*channel) { return std::clamp(level_of(channel), 0, 255); };
    return {level(&paint::red), level(&paint::green), level(&paint::blue)};
}

/// Half the size, on black.
image reduced(const image& source) {
    return image_from(source.width() / 2, source.height() / 2, [&](int x, int y) {
        return paint_from([&](int paint::*channel) {
            int sum = 0;
            for (int corner = 0; corner < 4; ++corner)
                sum += source.at(2 * x + corner % 2, 2 * y + corner / 2).value_or(black_paint).*channel;
            return sum / 4;
        });
    });
}

/// Sets each pixel further apart from its neighbours, which gives a reduced picture back its lines and gaps.
image sharpened(const image& source) {
    return image_from(source.width(), source.height(), [&](int x, int y) {
        const paint own = *source.at(x, y);
        return paint_from([&](int paint::*channel) {
            const auto lead_over = [&](pixel other) { return own.*channel - other.value_or(own).*channel; };
            const int lead = lead_over(source.at(x - 1, y)) + lead_over(source.at(x + 1, y)) +
                             lead_over(source.at(x, y - 1)) + lead_over(source.at(x, y + 1));
            return own.*channel + lead / 5;
        });
    });
}

/// Lights a figure from the upper left, and draws a dark line round it.
image in_relief(const image& figure) {
    return image_from(figure.width(), figure.height(), [&](int x, int y) -> pixel {
        const int covered_above = figure.at(x - 1, y).has_value() + figure.at(x, y - 1).has_value();
        const int covered_below = figure.at(x + 1, y).has_value() + figure.at(x, y + 1).has_value();
        const pixel own = figure.at(x, y);
        if (!own) return covered_above + covered_below > 0 ? pixel(outline_paint) : std::nullopt;
        if (covered_above < covered_below) return mixed(*own, light_paint, 14);
        if (covered_above > covered_below) return mixed(*own, shadow_paint, 24);
        return own;
    });
}

paint under_light(paint plain, tile_light light) {
    const auto scaled = [&](int red, int green, int blue) {
        const auto part = [](int value, int percent) { return std::min(255, value * percent / 100); };
        return paint{part(plain.red, red), part(plain.green, green), part(plain.blue, blue)};
    };
    if (light == tile_light::dark) return scaled(52, 56, 70);
    if (light == tile_light::torch) return scaled(145, 120, 72);
    return plain;
}

image at_side(const scene& drawn, int side) {
    const auto sized = [&](const image& layer) { return side > picture_side ? enlarged(layer) : layer; };
    image result = sized(drawn.ground);
    if (side < picture_side) {
        // There is no room for an outline.
        result.overlay(drawn.figure);
        return sharpened(reduced(result));
    }
    result.overlay(in_relief(sized(drawn.figure)));
    return result;
}

}  // namespace

image paint_tile(const art_collection& art, const tile_design& design, int side) {
    const image plain = at_side(scene_of(art, design), side);
    return image_from(side, side, [&](int x, int y) {
        const pixel value = plain.at(x, y);
        return value ? under_light(*value, design.light) : value;
    });
}

}  // namespace duskmoor

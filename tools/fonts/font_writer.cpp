// A .FON file is a 16-bit library without code. Its two resources are a directory of fonts and the
// font itself: a header, a table with the width and place of each character, and their pixels.

#include "font_writer.h"

#include "base/text/format.h"

namespace duskmoor {
namespace {

constexpr int dots_per_inch = 96;
constexpr int font_header_size = 118;
constexpr int largest_offset = 0xFFFF;

/// The directory repeats this much of the font's header.
constexpr int directory_entry_size = 113;

/// Resources are placed and measured in units of two to this power.
constexpr int resource_shift = 4;
constexpr int resource_unit = 1 << resource_shift;

/// A number with this bit set stands where the offset of a name could.
constexpr int by_number = 0x8000;
constexpr int directory_type = by_number | 7;
constexpr int font_type = by_number | 8;
constexpr int font_number = 1;

/// Bytes under construction. Numbers are little-endian.
class block {
public:
    int size() const { return static_cast<int>(bytes.size()); }

    block& byte(int value) {
        bytes.push_back(static_cast<std::uint8_t>(value));
        return *this;
    }
    block& word(int value) { return byte(value).byte(value >> 8); }
    block& long_word(int value) { return word(value).word(value >> 16); }
    block& text(std::string_view characters) {
        bytes.insert(bytes.end(), characters.begin(), characters.end());
        return *this;
    }
    block& counted_text(std::string_view characters) { return byte(length_of(characters)).text(characters); }
    block& append(const block& other) {
        bytes.insert(bytes.end(), other.bytes.begin(), other.bytes.end());
        return *this;
    }

    /// Cuts the bytes, or pads them with zeros.
    block& resize(int new_size) {
        bytes.resize(new_size);
        return *this;
    }
    block& align() { return resize((size() + resource_unit - 1) / resource_unit * resource_unit); }

    std::vector<std::uint8_t> bytes;
};

int point_size(const bitmap_font& font) {
    return (font.cell().height * 72 + dots_per_inch / 2) / dots_per_inch;
}

int strips_per_character(const bitmap_font& font) { return (font.cell().width + 7) / 8; }

/// A character is stored in strips eight pixels wide, each from top to bottom.
void append_character(block& pixels, const bitmap_font& font, int code) {
    for (int strip = 0; strip < strips_per_character(font); ++strip) {
        for (int y = 0; y < font.cell().height; ++y) {
            int bits = 0;
            for (int x = 0; x < 8; ++x) bits = bits << 1 | font.has_ink(code, strip * 8 + x, y);
            pixels.byte(bits);
        }
    }
}

block font_header(const bitmap_font& font, int pixels_at, int face_name_at, int total_size) {
    constexpr int version = 0x200;
    constexpr int copyright_size = 60;
    constexpr int raster_type = 0;
    constexpr int regular_weight = 400;
    constexpr int ansi_character_set = 0;
    constexpr int fixed_pitch_modern = 0x30;
    const auto [width, height] = font.cell();

    block header;
    header.word(version).long_word(total_size).append(block().text("Public domain").resize(copyright_size));
    header.word(raster_type).word(point_size(font)).word(dots_per_inch).word(dots_per_inch);
    header.word(font.ascent()).word(0).word(0);  // No leading, inside or outside.
    header.byte(0).byte(0).byte(0);              // Not italic, underlined or struck out.
    header.word(regular_weight).byte(ansi_character_set).word(width).word(height);
    header.byte(fixed_pitch_modern).word(width).word(width);  // The average and the greatest width.
    header.byte(0).byte(bitmap_font::character_count - 1);    // The first and the last character.
    header.byte('?').byte(' ');                               // The default and the word-breaking one.
    header.word(strips_per_character(font) * bitmap_font::character_count);
    header.long_word(0).long_word(face_name_at);  // For no device in particular.
    header.long_word(0).long_word(pixels_at);
    return header.resize(font_header_size);
}

block font_resource(const bitmap_font& font, std::string_view face_name) {
    // The table ends with one more entry, for a blank.
    constexpr int table_entries = bitmap_font::character_count + 1;
    constexpr int pixels_at = font_header_size + 4 * table_entries;

    block table;
    block pixels;
    for (int code = 0; code < table_entries; ++code) {
        table.word(font.cell().width).word(pixels_at + pixels.size());
        append_character(pixels, font, code < bitmap_font::character_count ? code : ' ');
    }
    const int face_name_at = pixels_at + pixels.size();
    block resource = font_header(font, pixels_at, face_name_at, face_name_at + length_of(face_name) + 1);
    return resource.append(table).append(pixels).text(face_name).byte(0).align();
}

block directory_resource(block font, std::string_view face_name) {
    block directory;
    directory.word(1).word(font_number).append(font.resize(directory_entry_size));
    return directory.byte(0).text(face_name).byte(0).align();  // No device name; the face name.
}

/// The table of the two resources, which lie one behind the other from `start` on.
block resource_table(int start, int directory_size, int font_size) {
    constexpr int preloaded = 0x0C50;
    constexpr int discardable = 0x1C30;
    constexpr int directory_name_at = 44;

    block table;
    const auto add = [&](int type, int offset, int size, int flags, int name) {
        table.word(type).word(1).long_word(0);
        table.word(offset >> resource_shift).word(size >> resource_shift).word(flags).word(name).long_word(0);
    };
    table.word(resource_shift);
    add(directory_type, start, directory_size, preloaded, directory_name_at);
    add(font_type, start + directory_size, font_size, discardable, by_number | font_number);
    return table.word(0).counted_text("FONTDIR").byte(0);
}

/// Every such file begins as an older kind of program, whose header points to the real one.
block program_stub() {
    constexpr int stub_size = 64;
    constexpr int relocations_field = 0x18;
    constexpr int new_header_field = 0x3C;

    block stub;
    stub.text("MZ").word(stub_size).word(1).word(0).word(stub_size / 16);
    return stub.resize(relocations_field).word(stub_size).resize(new_header_field).long_word(stub_size);
}

/// All that stands before the resources, given that they begin at `resources_at`.
block library_headers(std::string_view description, int resources_at, int directory_size, int font_size) {
    constexpr int header_size = 64;
    constexpr int library_flags = 0x8300;
    constexpr int windowed_system = 2;
    constexpr int system_version = 0x300;

    const block resources = resource_table(resources_at, directory_size, font_size);
    const block module_name = block().counted_text("FONT").word(0).byte(0);
    const block no_entries = block().word(0);
    const block described = block().counted_text(description).word(0).byte(0);
    const int module_name_at = header_size + resources.size();
    const int entries_at = module_name_at + module_name.size();

    block file = program_stub();
    const int description_at = file.size() + entries_at + no_entries.size();
    file.text("NE").byte(5).byte(1).word(entries_at).word(no_entries.size()).long_word(0).word(library_flags);
    file.append(block().resize(18));  // No data, stack, entry point, segments or imports.
    file.word(described.size()).word(header_size).word(header_size).word(module_name_at);
    file.word(entries_at).word(entries_at).long_word(description_at);
    file.word(0)
        .word(resource_shift)
        .word(0)
        .byte(windowed_system)
        .append(block().resize(7))
        .word(system_version);
    return file.append(resources).append(module_name).append(no_entries).append(described).align();
}

}  // namespace

std::optional<std::vector<std::uint8_t>> font_file_bytes(const bitmap_font& font,
                                                         std::string_view face_name) {
    const block resource = font_resource(font, face_name);
    if (resource.size() > largest_offset) return std::nullopt;
    const block directory = directory_resource(resource, face_name);
    const std::string description =
        format_text("FONTRES 100,%d,%d : %s %d", dots_per_inch, dots_per_inch, face_name, point_size(font));

    // The size of the headers does not depend on the numbers in them.
    const int resources_at = library_headers(description, 0, 0, 0).size();
    block file = library_headers(description, resources_at, directory.size(), resource.size());
    return file.append(directory).append(resource).bytes;
}

}  // namespace duskmoor

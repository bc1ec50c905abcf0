/*
 * Checks the reading of bitmap files against ImageMagick, which writes the samples and also
 * decodes them again for comparison. Most tests make one good file, overwrite a single header
 * field or the pixel data, and expect either the same picture or a refusal. Changed bytes are
 * mostly tried twice, decoded in memory and loaded from disk, since both ways must agree.
 */
#include "frontend/win/bitmap_file.h"

#include <fstream>

#include "base/file_handle.h"
#include "base/paths.h"
#include "frontend/front_end_fixture.h"
#include "support/odd_files.h"

namespace duskmoor {
namespace {

using bytes = std::vector<std::uint8_t>;

// Where the fields of a file with the longer header lie.
constexpr int bits_offset_field = 10;
constexpr int header_size_field = 14;
constexpr int width_field = 18;
constexpr int height_field = 22;
constexpr int depth_field = 28;
constexpr int compression_field = 30;
constexpr int image_size_field = 34;
constexpr int colour_count_field = 46;

bytes picture_file(const std::string& description, const std::string& format) {
    const temporary_file file;
    make_picture(description, format, file.path());
    return read_whole_file(file.path(), largest_bitmap_file).value();
}

// Writes the value as four bytes, lowest first, into a copy of the file. The depth is only two
// bytes wide, so setting it also zeroes the low half of the compression field behind it, which is
// harmless where the rows are not packed.
bytes with_field(bytes file, int offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) file.at(offset + i) = static_cast<std::uint8_t>(value >> 8 * i);
    return file;
}

// Gives three bytes for each pixel, top row first and without padding, which is how ImageMagick
// lays out its RGB format. A pixel 0xFF8000 becomes FF, 80, 00.
bytes red_green_blue_of(const surface& picture) {
    bytes result;
    for (int y = 0; y < picture.size().height; ++y) {
        for (int x = 0; x < picture.size().width; ++x) {
            for (const int shift : {16, 8, 0})
                result.push_back(static_cast<std::uint8_t>(picture.at(x, y) >> shift));
        }
    }
    return result;
}

/// What reading the bytes back from a file gives, which must be what decoding them in memory gives.
std::optional<bytes> loaded_from_file(const bytes& file) {
    const temporary_file saved;
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the file is opened for reading.
    std::ofstream(saved.path(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(file.data()), std::ssize(file));
    bitmap_record bitmap;
    if (!bitmap_load(saved.path(), bitmap)) return std::nullopt;
    return red_green_blue_of(bitmap.picture);
}

/// A picture of an odd width, so that its rows need padding.
std::string rose(const std::string& storage) { return "rose: -crop 37x21+10+10 +repage " + storage; }

TEST(BitmapFile, ReadsWhatAnotherProgramWrites) {
    struct variety {
        const char* storage;
        int depth;
        std::size_t colours;
    };
    // The last number is the size of the palette, not the colours in use: 12 colours need 4 bits,
    // which gives 16 entries. A true-colour file brings no palette, and as many entries as there
    // are standard colours are expected.
    constexpr variety varieties[] = {
        {"-monochrome", 1, 2},
        {"-colors 12 -type Palette", 4, 16},
        {"-colors 200 -type Palette -compress None", 8, 256},
        {"-colors 200 -type Palette -compress RLE", 8, 256},
        {"-type TrueColor", 24, standard_colours.size()},
    };
    for (const auto& [storage, depth, colours] : varieties) {
        for (const std::string format : {"BMP2", "BMP3"}) {
            // The shorter header has no way to say that the rows are packed.
            if (format == "BMP2" && std::string_view(storage).ends_with("RLE")) continue;
            SCOPED_TRACE(format + " " + storage);
            const temporary_file file;
            make_picture(rose(storage), format, file.path());
            // Makes sure that ImageMagick chose the depth meant, or the case would test some other
            // storage. The shorter header has two-byte sizes, so its depth lies at 14 + 4 + 2 + 2
            // + 2 = 24.
            ASSERT_EQ(
                read_whole_file(file.path(), largest_bitmap_file)->at(format == "BMP2" ? 24 : depth_field),
                depth);

            bitmap_record bitmap;
            ASSERT_TRUE(bitmap_load(file.path(), bitmap));
            EXPECT_EQ(bitmap.palette.size(), colours);
            EXPECT_EQ(red_green_blue_of(bitmap.picture),
                      picture_file("BMP:" + file.path() + " -depth 8", "RGB"));
        }
    }
}

TEST(BitmapFile, ToleratesLooseHeaders) {
    const bytes file = picture_file(rose("-colors 12 -type Palette"), "BMP3");
    const bytes expected = red_green_blue_of(bitmap_decode(file).value().picture);
    // A zero leaves the reader to work the value out. At 4 bits a row of 37 pixels takes 19 bytes,
    // padded to 20, so the last change claims twice the 20 * 21 bytes that the rows need.
    const std::pair<int, std::uint32_t> changes[] = {{bits_offset_field, 0},
                                                     {image_size_field, 0},
                                                     {colour_count_field, 0},
                                                     {image_size_field, 2 * 20 * 21}};
    for (const auto& [field, value] : changes) {
        EXPECT_EQ(red_green_blue_of(bitmap_decode(with_field(file, field, value)).value().picture), expected)
            << field;
        EXPECT_EQ(loaded_from_file(with_field(file, field, value)), expected) << field;
    }
}

TEST(BitmapFile, ReadsRunsOfHalfBytes) {
    bytes file = picture_file(rose("-colors 12 -type Palette"), "BMP3");
    // Three pixels alternate 1, 2, 1, then three are given singly as 3, 4, 5, and the row ends.
    // The next code moves 35 right and 1 up, and a run of 9 begins there, of which only two pixels
    // fit in the width of 37.
    const bytes runs = {3, 0x12, 0, 3, 0x34, 0x50, 0, 0, 0, 2, 35, 1, 9, 0x66, 0, 1};
    // Keeps both headers and the 16 palette entries of 4 bytes, so that the runs take the place of
    // the rows.
    file.resize(14 + 40 + 16 * 4);
    file.insert(file.end(), runs.begin(), runs.end());
    const auto [picture, palette] =
        bitmap_decode(with_field(with_field(file, compression_field, 2), image_size_field, runs.size()))
            .value();

    // The bottom row comes first in the file, so the first codes land on row 20. Ending it leads
    // to row 19, and the move to row 18, where the skipped pixel 34 stays black.
    int x = 0;
    for (const int index : {1, 2, 1, 3, 4, 5}) EXPECT_EQ(picture.at(x++, 20), palette[index]);
    EXPECT_EQ(picture.at(34, 18), rgb_black);
    EXPECT_EQ(picture.at(36, 18), palette[6]);
}

TEST(BitmapFile, RefusesAFileLongerThanAnyPicture) {
    const temporary_file file;
    for (const overlong_file kind : overlong_files) {
        const overlong_file_at overlong(kind, file.path());
        const auto refuse = [&] {
            bitmap_record bitmap;
            return !bitmap_load(file.path(), bitmap);
        };
        EXPECT_THAT(holds_in_time(refuse), testing::Optional(true)) << name_of(kind);
    }
}

TEST(BitmapFile, RefusesDamagedFiles) {
    const bytes file = picture_file(rose("-colors 200 -type Palette -compress None"), "BMP3");
    // An uncompressed row takes 40 bytes here, so 21 rows need 840: a height of 22 asks for more
    // than there is, and a size of 100 is too small. The last offset would wrap round if a size
    // were added to it in 32 bits.
    const std::pair<int, std::uint32_t> damages[] = {
        {0, 0x4141},
        {header_size_field, 108},
        {depth_field, 16},
        {depth_field, 32},
        {width_field, 0},
        {width_field, 0x7FFFFFFF},
        {height_field, -21},
        {height_field, 22},
        {compression_field, 3},
        {image_size_field, 100},
        {image_size_field, 1 << 30},
        {colour_count_field, 257},
        {bits_offset_field, 0xFFFFFFF0},
    };
    for (const auto& [field, value] : damages) {
        EXPECT_FALSE(bitmap_decode(with_field(file, field, value))) << field;
        EXPECT_FALSE(loaded_from_file(with_field(file, field, value))) << field;
    }
    // Steps of 13 make the cuts fall at every position within a four-byte field. The rows are not
    // packed, so even the longest piece lacks pixels.
    for (std::size_t length = 0; length < file.size(); length += 13) {
        EXPECT_FALSE(bitmap_decode(std::span(file).first(length))) << length;
        EXPECT_FALSE(
            loaded_from_file(bytes(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(length))))
            << length;
    }

    // Starts from a filled record, to show that a failed load empties it rather than leaving the
    // old picture.
    bitmap_record bitmap = bitmap_decode(file).value();
    EXPECT_FALSE(bitmap_load("no such file.bmp", bitmap));
    EXPECT_TRUE(bitmap.picture.bounds().empty() && bitmap.palette.empty());
}

}  // namespace
}  // namespace duskmoor

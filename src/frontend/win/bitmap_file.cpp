/*
 * Reads bitmap files with 1, 4, 8 or 24 bits a pixel, plain or run-length packed, into a picture
 * and a palette. `bitmap_load` first tries `decode_by_rows`, which holds the head of the file and
 * one row at a time; if that gives nothing, it reads the whole file and hands it to
 * `bitmap_decode`. Both parse with `read_header` and `read_colour_table`, in that order on one
 * `byte_reader`, and set pixels through a `pixel_cursor`. Reads past the end yield zeros and set a
 * flag, which must be checked before the results are used.
 */
#include "frontend/win/bitmap_file.h"

#include <filesystem>

#include "base/checked_array.h"
#include "base/file_handle.h"

namespace duskmoor {
namespace {

using byte_span = std::span<const std::uint8_t>;

constexpr std::uint32_t bitmap_signature = 0x4D42;  // "BM"
constexpr std::size_t file_header_size = 14;
constexpr std::uint32_t core_header_size = 12;
constexpr std::uint32_t info_header_size = 40;
constexpr int true_colour_depth = 24;
constexpr int most_colours = 256;
constexpr std::size_t core_colour_entry_size = 3;
constexpr std::size_t info_colour_entry_size = 4;

enum class compression : std::uint32_t { none = 0, runs_of_8_bits = 1, runs_of_4_bits = 2 };

/// Takes little-endian numbers from the front of some bytes. Past their end it gives 0, and remembers.
class byte_reader {
public:
    explicit byte_reader(byte_span bytes) : rest_(bytes) {}

    // Gives fewer bytes than asked for when they run out. The flag then stays set, so one check
    // after many reads is enough.
    byte_span take(std::size_t count) {
        ran_short_ = ran_short_ || count > rest_.size();
        const byte_span taken = rest_.first(std::min(count, rest_.size()));
        rest_ = rest_.subspan(taken.size());
        return taken;
    }

    // The first byte is the lowest: 42 4D in hex gives 0x4D42. Missing bytes count as 0.
    std::uint32_t number(std::size_t size) {
        std::uint32_t value = 0;
        int shift = 0;
        for (const std::uint8_t byte : take(size)) {
            value |= std::uint32_t{byte} << shift;
            shift += 8;
        }
        return value;
    }

    int byte() { return static_cast<int>(number(1)); }
    bool at_end() const { return rest_.empty(); }
    std::size_t left() const { return rest_.size(); }
    bool ran_short() const { return ran_short_; }

private:
    byte_span rest_;
    bool ran_short_ = false;
};

// Once `read_header` has accepted it, both sides are within 1 to `largest_surface_side` and the
// depth is at most 24, so the arithmetic on row sizes cannot overflow.
struct bitmap_header {
    std::uint32_t file_size = 0;
    std::uint32_t bits_offset = 0;  ///< 0 when the pixels follow the colour table.
    std::size_t colour_entry_size = 0;
    pixel_size size;
    int depth = 0;
    compression packing = compression::none;
    std::uint32_t image_size = 0;
    int colour_count = 0;

    /// Rows are padded to 32 bits.
    std::size_t row_size() const { return (depth * size.width + 31) / 32 * 4; }
    // Padding counts too: a picture 5 wide and 2 high at 24 bits takes 16 bytes a row, 32 in all.
    std::size_t size_of_all_rows() const { return row_size() * size.height; }
};

// A side too large for an `int` has turned negative in the cast and is refused here as well.
bool is_possible_side(int pixels) { return pixels > 0 && pixels <= largest_surface_side; }

// The packing is cast straight from the file, so it may be no named value at all; such a number
// matches no case and is refused.
bool packing_suits_depth(const bitmap_header& header) {
    return header.packing == compression::none ||
           (header.packing == compression::runs_of_8_bits && header.depth == 8) ||
           (header.packing == compression::runs_of_4_bits && header.depth == 4);
}

// On success the reader stands at the first entry of the colour table. The shorter header has no
// packing, image size or colour count, so those keep their defaults.
std::optional<bitmap_header> read_header(byte_reader& file) {
    bitmap_header header;
    if (file.number(2) != bitmap_signature) return std::nullopt;
    header.file_size = file.number(4);
    file.take(4);  // Reserved.
    header.bits_offset = file.number(4);

    const std::uint32_t header_size = file.number(4);
    if (!is_one_of(header_size, core_header_size, info_header_size)) return std::nullopt;
    const bool is_core = header_size == core_header_size;
    header.colour_entry_size = is_core ? core_colour_entry_size : info_colour_entry_size;
    header.size.width = static_cast<int>(file.number(is_core ? 2 : 4));
    header.size.height = static_cast<int>(file.number(is_core ? 2 : 4));
    file.take(2);  // Planes.
    header.depth = static_cast<int>(file.number(2));
    if (!is_core) {
        header.packing = static_cast<compression>(file.number(4));
        header.image_size = file.number(4);
        file.take(8);  // Resolutions.
        header.colour_count = static_cast<int>(file.number(2));
        file.take(6);  // The upper half of that count, and the number of important colours.
    }

    const bool sound = !file.ran_short() && is_one_of(header.depth, 1, 4, 8, true_colour_depth) &&
                       header.colour_count <= most_colours && is_possible_side(header.size.width) &&
                       is_possible_side(header.size.height) && packing_suits_depth(header);
    if (!sound) return std::nullopt;
    // A count of 0 means as many colours as the depth allows: 16 for 4 bits. At 24 bits it stays
    // 0, and no table is read.
    if (header.colour_count == 0 && header.depth != true_colour_depth)
        header.colour_count = 1 << header.depth;
    return header;
}

std::size_t image_size_of(const bitmap_header& header) {
    if (header.image_size == 0) return header.size_of_all_rows();
    // Some programs count a byte for each pixel of a 16-colour picture.
    const bool doubled = header.colour_count == 16 && header.image_size > header.file_size;
    // A 64 by 64 picture has 2048 bytes of rows. If the header says 4096 and the file is only 2166
    // long, half of that is right.
    return doubled ? header.image_size / 2 : header.image_size;
}

/// Files keep a colour as blue, green, red: the order of a little-endian `rgb`.
rgb take_colour(byte_reader& bytes) { return bytes.number(3); }

logical_palette read_colour_table(byte_reader& file, const bitmap_header& header) {
    logical_palette colours(header.colour_count);
    for (rgb& entry : colours) {
        // Taking the entry whole steps over the fourth byte of the longer kind, which
        // `take_colour` leaves unread. Entries past the end come out black, so callers check
        // `ran_short` afterwards.
        byte_reader bytes(file.take(header.colour_entry_size));
        entry = take_colour(bytes);
    }
    return colours;
}

/// The colour index of pixel `n` in some bytes, which are filled from their high bits down.
int index_in(byte_span bytes, int n, int depth) {
    const int bit = n * depth;
    // With a depth of 4, the byte 0x5A holds pixel 0 as 5 (shifted by 4) and pixel 1 as 10
    // (shifted by 0).
    return bytes[bit / 8] >> (8 - depth - bit % 8) & ((1 << depth) - 1);
}

/// Fills a picture in the file's order, from the bottom row up. Pixels outside it are dropped.
struct pixel_cursor {
    // Copies of a cursor keep their own position but draw on the same picture.
    bitmap_record& bitmap;
    int x = 0;
    int row = 0;

    bool past_the_top() const { return row >= bitmap.picture.size().height; }

    void put(rgb colour) {
        const auto [width, height] = bitmap.picture.size();
        // Row 0 of the file lands on the lowest row of the picture. `x` stops at the width, so
        // surplus pixels of a run do not spill into the next row.
        if (x < width && row < height) bitmap.picture.at(x++, height - 1 - row) = colour;
    }
    void put_index(int index) { put(index < std::ssize(bitmap.palette) ? bitmap.palette[index] : rgb_black); }

    void move(int right, int up) {
        x = std::min(x + right, bitmap.picture.size().width);
        row += up;
    }
    void next_row() { move(-x, 1); }
};

// `row` must hold `row_size()` bytes, as `index_in` does not check its bounds. The cursor must
// stand at the start of a row, and the caller moves it on to the next.
void decode_row(byte_span row, const bitmap_header& header, pixel_cursor& cursor) {
    byte_reader colours(row);
    for (int x = 0; x < header.size.width; ++x) {
        if (header.depth == true_colour_depth) {
            cursor.put(take_colour(colours));
        } else {
            cursor.put_index(index_in(row, x, header.depth));
        }
    }
}

void decode_rows(byte_span bits, const bitmap_header& header, pixel_cursor cursor) {
    for (byte_reader rows(bits); !cursor.past_the_top(); cursor.next_row())
        decode_row(rows.take(header.row_size()), header, cursor);
}

/// A run is a count and the byte to repeat. After a count of 0 comes an order, or the number of
/// pixels that follow one by one.
bool decode_runs(byte_span bits, int depth, pixel_cursor cursor) {
    enum order { end_of_row, end_of_picture, skip };

    byte_reader runs(bits);
    // Data that stops without an end-of-picture order is accepted; what was not drawn stays black.
    while (!runs.at_end() && !cursor.past_the_top()) {
        const int count = runs.byte();
        const std::uint8_t value[] = {static_cast<std::uint8_t>(runs.byte())};
        if (count > 0) {
            // With 4 bits the two halves of the byte take turns: a count of 5 with 0x12 gives 1,
            // 2, 1, 2, 1. With 8 bits the index is the same each time.
            for (int n = 0; n < count; ++n) cursor.put_index(index_in(value, n % (8 / depth), depth));
        } else if (value[0] == end_of_row) {
            cursor.next_row();
        } else if (value[0] == end_of_picture) {
            break;
        } else if (value[0] == skip) {
            // Read in a statement of its own, because the order in which a call's arguments are
            // evaluated is not fixed.
            const int right = runs.byte();
            cursor.move(right, runs.byte());
        } else {
            // Such pixels are padded to 16 bits: 5 of them at 4 bits fill 20 bits and take 4
            // bytes.
            const byte_span pixels = runs.take((value[0] * depth + 15) / 16 * 2);
            // This must come before the loop, which would otherwise index past the bytes that were
            // left.
            if (runs.ran_short()) return false;
            for (int n = 0; n < value[0]; ++n) cursor.put_index(index_in(pixels, n, depth));
        }
    }
    return !runs.ran_short();
}

/// The file header, the longer picture header and the largest colour table.
constexpr std::size_t longest_head =
    file_header_size + info_header_size + most_colours * info_colour_entry_size;

static_assert(largest_bitmap_file == longest_head + std::size_t{largest_surface_side} * largest_surface_side *
                                                        (true_colour_depth / 8));

/// Decodes a file that is whole and unpacked a row at a time, so that its bytes are never all held at
/// once; a tile sheet is megabytes. Anything else is left to the reader of whole files.
std::optional<bitmap_record> decode_by_rows(const file_handle& file, std::size_t file_size) {
    std::vector<std::uint8_t> head(std::min(file_size, longest_head));
    if (!succeeded(handle_read(file, head))) return std::nullopt;
    byte_reader reader(head);
    const std::optional<bitmap_header> header = read_header(reader);
    if (!header || header->packing != compression::none) return std::nullopt;

    bitmap_record bitmap{.palette = read_colour_table(reader, *header)};
    // Without an offset the pixels start where the reader stopped: after 14 + 40 + 64 = 118 bytes
    // for 16 colours under the longer header.
    const std::size_t start = header->bits_offset != 0 ? header->bits_offset : head.size() - reader.left();
    const std::size_t image_size = image_size_of(*header);
    // `start` is compared first, since the unsigned subtraction would wrap round if it lay beyond
    // the end.
    const bool whole = !reader.ran_short() && start <= file_size && image_size <= file_size - start &&
                       image_size >= header->size_of_all_rows();
    // Reading the head may have gone well into the pixels, so the file is set back to their start.
    if (!whole || !succeeded(handle_seek(file, static_cast<std::int64_t>(start)))) return std::nullopt;

    bitmap.picture.resize(header->size);
    std::vector<std::uint8_t> row(header->row_size());
    for (pixel_cursor cursor{bitmap}; !cursor.past_the_top(); cursor.next_row()) {
        if (!succeeded(handle_read(file, row))) return std::nullopt;
        decode_row(row, *header, cursor);
    }
    if (bitmap.palette.empty()) bitmap.palette = default_palette();
    return bitmap;
}

}  // namespace

std::optional<bitmap_record> bitmap_decode(byte_span file) {
    byte_reader reader(file);
    const std::optional<bitmap_header> header = read_header(reader);
    if (!header) return std::nullopt;

    bitmap_record bitmap{.palette = read_colour_table(reader, *header)};
    // Checked before the reader may be replaced below, which would lose the flag.
    if (reader.ran_short()) return std::nullopt;
    if (header->bits_offset != 0) {
        // The offset counts from the start of the file, not from the end of the colour table.
        reader = byte_reader(file);
        reader.take(header->bits_offset);
    }
    const byte_span bits = reader.take(image_size_of(*header));
    const bool packed = header->packing != compression::none;
    // Packed data has no size known beforehand; `decode_runs` finds out for itself whether it
    // falls short.
    if (reader.ran_short() || (!packed && bits.size() < header->size_of_all_rows())) return std::nullopt;

    bitmap.picture.resize(header->size);
    if (!packed) {
        decode_rows(bits, *header, {bitmap});
    } else if (!decode_runs(bits, header->depth, {bitmap})) {
        return std::nullopt;
    }
    // Only 24-bit pictures get here without colours, as the other depths always have a table.
    if (bitmap.palette.empty()) bitmap.palette = default_palette();
    return bitmap;
}

bool bitmap_load(std::string_view path, bitmap_record& record) {
    // The old contents go first, so a failed load does not leave the previous picture in `record`.
    bitmap_release(record);
    std::optional<bitmap_record> bitmap;
    {
        const file_handle file = handle_open(path);
        std::error_code failure;
        const std::filesystem::path place(path);
        // Only an ordinary file is asked for its size; anything else goes to the whole-file reader
        // below.
        const bool ordinary = file && std::filesystem::is_regular_file(place, failure);
        const std::uintmax_t size = ordinary ? std::filesystem::file_size(place, failure) : 0;
        if (ordinary && !failure && size <= largest_bitmap_file) bitmap = decode_by_rows(file, size);
    }
    // Packed pictures come this way, and so does any file the first attempt turned down.
    if (!bitmap) {
        const auto file = read_whole_file(path, largest_bitmap_file);
        if (file) bitmap = bitmap_decode(*file);
    }
    if (bitmap) record = std::move(*bitmap);
    return bitmap.has_value();
}

}  // namespace duskmoor

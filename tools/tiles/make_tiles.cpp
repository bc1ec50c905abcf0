// Builds the tile sheets, their masks and graf-win.prf from the art and the definition files.

#include "base/exits.h"
#include "base/file_handle.h"
#include "base/paths.h"
#include "data/definition_parser.h"
#include "tile_plan.h"

namespace duskmoor {
namespace {

// An empty `mask` means that no mask is written for that size.
struct sheet_files {
    int side;
    std::string_view tiles;
    std::string_view mask;
};

constexpr sheet_files sheets[] = {
    {.side = 8, .tiles = "8X8.BMP"},
    {.side = 16, .tiles = "16X16.BMP", .mask = "mask.bmp"},
    {.side = 32, .tiles = "32x32.bmp", .mask = "mask32.bmp"},
};

// The parser and the table share one type, so a table cannot be passed with the wrong reader.
// Returns only if the whole file was read; otherwise the tool ends with a message.
template <typename Table>
void read_definitions(const std::string& path, parse_result (*read)(const text_stream&, Table&),
                      Table& table) {
    const text_stream file = stream_open(path, largest_definition_file);
    if (!file) quit_formatted("Cannot open %s", path);
    const parse_result result = read(file, table);
    if (!result.ok())
        quit_formatted("%s:%d: %s", path, result.line_number + 1, edit_error_name(result.error));
}

void write_file(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    path_remove(path);
    file_handle file = handle_create(path);
    // Closing is checked too, since a write error may show only then. A file that failed halfway
    // is removed, so no partial sheet stays behind.
    if (!file || !succeeded(handle_write(file, bytes)) || !succeeded(handle_close(file))) {
        path_remove(path);
        quit_formatted("Cannot write %s", path);
    }
}

image paint_sheet(const art_collection& art, const tile_plan& plan, int side) {
    image sheet(sheet_columns * side, plan.rows() * side);
    // Cells count along the rows. With a side of 16, cell `sheet_columns` + 2 is the third in the
    // second row, so its corner lies at 32, 16.
    for (const auto& [cell, design] : plan.cells)
        sheet.overlay(paint_tile(art, design, side), cell % sheet_columns * side,
                      cell / sheet_columns * side);
    return sheet;
}

void make_tiles(const std::string& edit_folder, const std::string& lib, std::span<char*> art_files) {
    read_definitions(edit_folder + "/f_info.txt", read_feature_text, feature_table);
    read_definitions(edit_folder + "/k_info.txt", read_kind_text, object_kind_table);
    read_definitions(edit_folder + "/r_info.txt", read_race_text, monster_race_table);

    art_collection art;
    // The order of the arguments matters: a rule in a later file wins over an earlier one, while a
    // repeated ink, tint or picture name ends the tool.
    for (const char* path : art_files) read_art_file(path, art);
    // One plan serves every size, so a cell holds the same design in each sheet and a single
    // preference file fits them all.
    const tile_plan plan = plan_tiles(art);

    const std::string graf_folder = lib + "/xtra/graf";
    for (const sheet_files& files : sheets) {
        // Kept as an image, because the mask needs its clear pixels, which the bitmap bytes turn
        // into black.
        const image sheet = paint_sheet(art, plan, files.side);
        write_file(path_join(graf_folder, files.tiles), bitmap_file_bytes(sheet));
        if (!files.mask.empty())
            write_file(path_join(graf_folder, files.mask), bitmap_file_bytes(mask_of(sheet)));
    }
    write_file(lib + "/pref/graf-win.prf", {plan.preferences.begin(), plan.preferences.end()});
}

}  // namespace
}  // namespace duskmoor

int main(int argc, char** argv) {
    duskmoor::program_name = "make_tiles";
    // The program's name, two folders and at least one art file make four.
    if (argc < 4) duskmoor::quit_program("Usage: make_tiles EDIT_FOLDER LIB_FOLDER ART_FILE...");
    duskmoor::make_tiles(argv[1], argv[2], {argv + 3, argv + argc});
}

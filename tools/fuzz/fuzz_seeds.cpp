// Writes the seeds that are made by the game's own writers, and so follow their layouts as these
// change: the bodies of real savefiles, and the cache of each definition seed.
// `fuzz_seeds DEFINITION_SEEDS OUT` fills OUT/savefile and OUT/caches.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <stdexcept>

#include "base/text_stream.h"
#include "data/cache_format.h"
#include "data/definition_parser.h"
#include "files/savefile/byte_layer.h"
#include "files/savefile/savefile_body.h"
#include "files/savefile/section_stream.h"
#include "files/savefile/sections.h"
#include "headless/creation_keys.h"
#include "headless/game_driver.h"
#include "headless/temporary_lib.h"
#include "world/game_state.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

namespace fs = std::filesystem;
using byte_list = std::vector<std::uint8_t>;

constexpr std::uint32_t game_seed = 3;
constexpr int dungeon_depth = 4;

/// A new Mage's game, made by keys and taken to a depth.
byte_list body_of_new_game(int depth) {
    const temporary_lib lib;
    memory_terminal terminal;
    terminal.dismisses_more = true;
    game_driver game(terminal);
    game.start_new_game(game_seed);
    create_by_keys(game, {.vocation = class_id::mage});
    if (depth != town_depth) {
        current_depth = depth;
        leaving_level = true;
        game.press(" ");
    }
    return unsealed_savefile_body(encode_savefile());
}

/// How many bytes some sections of the body take, as the game stands.
std::size_t size_of_sections(std::initializer_list<void (*)(section_stream&)> transfers) {
    savefile_output output(0);
    const std::size_t front = output.bytes.size();
    section_stream stream(output);
    for (const auto transfer : transfers) transfer(stream);
    return output.bytes.size() - front;
}

/// The body of the game that stands, with the lore of no race. The lore of every race is most of
/// any savefile, and the fuzzer reads one without it several times as fast. The reader takes lore
/// of fewer races than the game knows, as an older savefile may hold.
byte_list without_monster_lore(byte_list body) {
    const auto lore_begins = static_cast<std::ptrdiff_t>(
        size_of_sections({transfer_header, transfer_generator, transfer_options, transfer_messages}));
    const auto lore_size = static_cast<std::ptrdiff_t>(size_of_sections({transfer_monster_lore}));
    // Past the count of races, which becomes 0.
    constexpr std::ptrdiff_t count_size = 2;
    const auto lore = body.begin() + lore_begins;
    std::fill_n(lore, count_size, 0);
    body.erase(lore + count_size, lore + lore_size);
    return body;
}

template <typename Records>
byte_list cache_of(parse_result (*parse)(const text_stream&, Records&), std::string_view text) {
    const auto table = std::make_unique<Records>();
    if (!parse(stream_from_text(text), *table).ok()) throw std::invalid_argument("a definition seed is bad");
    return cache_image(*table);
}

/// In the order of the first byte of the definition and cache targets.
constexpr byte_list (*caches_of[])(std::string_view) = {
    [](std::string_view text) { return cache_of(read_feature_text, text); },
    [](std::string_view text) { return cache_of(read_kind_text, text); },
    [](std::string_view text) { return cache_of(read_artefact_text, text); },
    [](std::string_view text) { return cache_of(read_ego_text, text); },
    [](std::string_view text) { return cache_of(read_race_text, text); },
    [](std::string_view text) { return cache_of(read_vault_text, text); },
};

/// The first byte picks the table, in both targets.
byte_list cache_seed_of(const std::string& definition_seed) {
    const auto pick = static_cast<std::uint8_t>(definition_seed.at(0));
    byte_list seed{pick};
    const byte_list cache =
        caches_of[pick % std::size(caches_of)](std::string_view(definition_seed).substr(1));
    seed.insert(seed.end(), cache.begin(), cache.end());
    return seed;
}

void write_file(const fs::path& path, const byte_list& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

std::string read_file(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace
}  // namespace duskmoor

int main(int argc, char** argv) {
    using namespace duskmoor;
    if (argc != 3) {
        std::cerr << "usage: fuzz_seeds DEFINITION_SEEDS OUT\n";
        return 2;
    }
    const fs::path out = argv[2];
    try {
        for (const auto& entry : fs::directory_iterator(argv[1]))
            write_file(out / "caches" / entry.path().filename(), cache_seed_of(read_file(entry.path())));
        write_file(out / "savefile" / "new_character", body_of_new_game(dungeon_depth));
        write_file(out / "savefile" / "new_character_in_town",
                   without_monster_lore(body_of_new_game(town_depth)));
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
    return 0;
}

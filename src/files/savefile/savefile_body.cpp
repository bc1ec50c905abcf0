/*
 * Builds a whole savefile from the game and reads one back, both by walking the same table of
 * sections. Writing picks a chain seed, transfers the sections and appends the sums. Reading goes
 * through the sections in the same order, showing notes, and stops at the first refusal with that
 * section's error; the sums are checked last. Sections write straight into the game's state, so a
 * failure leaves it partly loaded.
 */
#include "files/savefile/savefile_body.h"

#include <utility>

#include "base/program_state.h"
#include "base/random/generator.h"
#include "base/terminal/term.h"
#include "base/terminal/text_output.h"
#include "files/savefile/section_stream.h"
#include "files/savefile/sections.h"
#include "world/game_state.h"

namespace duskmoor {
namespace {

using enum savefile_section_error;

// One seed for each value of the byte that it is cast to.
constexpr int chain_seed_count = 256;

struct section_row {
    void (*transfer)(section_stream&);
    savefile_section_error error;
    std::string_view debug_note = {};    ///< Shown to developers once the section is read.
    std::string_view opening_note = {};  ///< Shown before it is read.
    // Shown beneath the stream's own reason for the refusal.
    std::string_view failure_note = {};
    bool of_the_living = false;  ///< Left out for a dead character.
};

// The order of the rows is the order in the file. The player's row must stay ahead of the rows for
// the living, because it loads whether the player is dead.
constexpr section_row sections[] = {
    {transfer_header, other_section},
    {transfer_generator, other_section, "Loaded Randomizer Info"},
    {transfer_options, other_section, "Loaded Option Flags"},
    {transfer_messages, other_section, "Loaded Messages"},
    {transfer_monster_lore, lore_or_inventory, "Loaded Monster Memory"},
    {transfer_kind_memory, kinds_or_stores, "Loaded Object Memory"},
    {transfer_alchemy, alchemy_or_quests},
    {transfer_quests, alchemy_or_quests, "Loaded Quests"},
    {transfer_artefacts, artefacts, "Loaded Artifacts"},
    {transfer_player, other_section, "Loaded extra information"},
    {transfer_level_hit_points, hit_points},
    {transfer_spells, other_section},
    {.transfer = transfer_inventory, .error = lore_or_inventory, .failure_note = "Unable to read inventory"},
    {transfer_stores, kinds_or_stores},
    {.transfer = transfer_level,
     .error = level,
     .opening_note = "Restoring Dungeon...",
     .failure_note = "Error reading dungeon data",
     .of_the_living = true},
    {.transfer = transfer_ghost, .error = other_section, .of_the_living = true},
};

// Asked anew just before each section, since the answer can change in the middle of a load.
bool is_in_file(const section_row& section) { return !section.of_the_living || !player_is_dead; }

/// The notes of one load, one under the other.
class load_notes {
public:
    void show_load_note(std::string_view text) {
        if (text.empty()) return;
        show_line(text, row_, 0);
        // Past the bottom the notes start over at row 2 and overwrite the oldest ones.
        if (++row_ == screen_rows) row_ = first_row;
        term_refresh();
    }

private:
    static constexpr int first_row = 2;
    int row_ = first_row;
};

bool read_section(section_stream& stream, const section_row& section, load_notes& notes) {
    notes.show_load_note(section.opening_note);
    section.transfer(stream);
    if (!stream.ok()) {
        notes.show_load_note(*stream.refusal());
        notes.show_load_note(section.failure_note);
    } else if (fiddle_flag) {
        notes.show_load_note(section.debug_note);
    }
    return stream.ok();
}

}  // namespace

byte_string encode_savefile() {
    // Drawn before any section is transferred, so whatever a section stores of the generator
    // already includes this draw.
    savefile_output output(static_cast<std::uint8_t>(rng_draw(chain_seed_count)));
    section_stream stream(output);
    for (const section_row& section : sections) {
        if (is_in_file(section)) section.transfer(stream);
    }
    savefile_put_sums(output);
    // A member is not moved implicitly on return, so without the move all the bytes would be
    // copied.
    return std::move(output.bytes);
}

savefile_section_error read_savefile_sections(byte_view file) {
    const savefile_version version = version_of_savefile(file);
    load_notes notes;
    notes.show_load_note(
        format_text("Loading a %d.%d.%d savefile...", version.major, version.minor, version.patch));

    savefile_input input(file);
    section_stream stream(input);
    for (const section_row& section : sections) {
        if (is_in_file(section) && !read_section(stream, section, notes)) return section.error;
    }

    // The sums lie behind the last section, so they can be reached only after every section
    // present has taken exactly its own bytes.
    const sums_verdict sums = savefile_check_sums(input);
    if (sums == sums_verdict::right) return none;
    notes.show_load_note(sums == sums_verdict::wrong_plain_sum ? "Invalid checksum"
                                                               : "Invalid encoded checksum");
    return checksum;
}

}  // namespace duskmoor

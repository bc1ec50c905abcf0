#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_handle.h"

namespace duskmoor {

// The best dead characters of all who play here, best first, in records of text.

inline constexpr int max_score_entries = 100;
inline constexpr std::size_t score_entry_size = 128;

/// Where one text lies in a record.
struct score_field {
    std::size_t offset;
    std::size_t width;
};

/// One record. Anyone may have written it, so nothing is taken for granted of its bytes.
struct score_entry {
    static constexpr score_field version{0, 8};
    static constexpr score_field points{8, 10};
    static constexpr score_field gold{18, 10};
    static constexpr score_field turns{28, 10};
    static constexpr score_field date{38, 10};
    static constexpr score_field name{48, 16};
    static constexpr score_field user{64, 8};
    static constexpr score_field sex{72, 2};
    static constexpr score_field race{74, 3};
    static constexpr score_field class_and_realm{77, 3};
    static constexpr score_field level{80, 4};
    static constexpr score_field depth{84, 4};
    static constexpr score_field max_level{88, 4};
    static constexpr score_field max_depth{92, 4};
    static constexpr score_field cause{96, 32};

    /// `class_and_realm` holds the class, plus the first realm times this.
    static constexpr int realm_factor = 100;

    std::array<std::uint8_t, score_entry_size> bytes{};

    /// A field's text, with '?' for what cannot be printed.
    std::string text(score_field field) const;
    int number(score_field field) const;

    /// Replaces a field with as much of a text as fits.
    void set(score_field field, std::string_view value);
};

std::string score_file_path();

/// What the character's life is worth so far.
int compute_score_points();

/// The character's record, dated today.
score_entry dead_score_entry();

/// The record by which a character who still lives is shown among the others.
score_entry living_score_entry();

/// The records, as far as they can be read.
std::vector<score_entry> read_score_records(const file_handle& file);

/// Where a record belongs: below those that are as good, and in the last place at worst.
int find_score_slot(const std::vector<score_entry>& records, const score_entry& entry);

/// Enters a record in the score file, moving the worse ones down. Returns its place; none, with the file as
/// it was, when the new list cannot be written.
std::optional<int> insert_score_record(const score_entry& entry);

/// A record on its way into the score file.
struct pending_record {
    score_entry entry;
    /// The record was kept by a game that may have entered it before it ended, so that the list may hold
    /// it already: then it counts as entered. Only the whole record, byte for byte, is the same record.
    bool may_be_listed = false;
};

/// What became of records sent to the score file.
struct score_insertion {
    std::optional<int> place;     ///< The place of the last record, once the list holds them all.
    bool held_elsewhere = false;  ///< Another program held the list for longer than the game waits.
};

/// Enters records in the score file, in their order, all in one write: the list holds all of them
/// afterwards, or is as it was.
score_insertion insert_score_records(std::span<const pending_record> records);

}  // namespace duskmoor

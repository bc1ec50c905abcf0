/*
 * Carries the save counters, the random generator's state, the options and the message log between
 * the program's globals and a savefile. The same calls serve both directions, writing the globals
 * or overwriting them as the stream is writing or reading, so the order of the calls is the layout
 * of the file. Values that have to be merged or limited go through local copies first, and
 * file.reading() marks the steps that belong to a load alone.
 */
#include <algorithm>

#include "base/message_log.h"
#include "base/option_table.h"
#include "base/random/generator.h"
#include "files/savefile/savefile.h"
#include "files/savefile/section_stream.h"
#include "files/savefile/sections.h"
#include "files/window_content_masks.h"
#include "objects/squelch.h"
#include "world/cheat_marks.h"

namespace duskmoor {
namespace {

constexpr int messages_in_compressed_file = 40;
constexpr std::size_t longest_loaded_message = 127;
constexpr stored_type single_digit = u8.within(0, 9);

// The options are packed into one word of marks and unpacked from it after the transfer. What is
// kept has to be worked out first, because a read overwrites the marks.
void transfer_debug_options(section_stream& file) {
    int marks = 0;
    for (const option_entry& option : cheat_option_table()) marks |= option.value() ? option.cheat_mark() : 0;
    const int kept = marks & debug_mode_mark;  // A savefile can switch debug mode on, but not off.

    file.fields(u16, marks);
    for (const option_entry& option : cheat_option_table()) {
        option.value() = ((marks | kept) & option.cheat_mark()) != 0;
    }
}

void transfer_option_words(section_stream& file) {
    if (!file.reading()) fold_options();
    // Copies, so that a read leaves the live words alone until load_option_words can take the
    // file's words and masks together.
    option_bits words = option_words;
    option_bits masks = option_valid_masks();
    file.each(u32, words);
    file.each(u32, masks);
    if (file.reading()) load_option_words(words, masks);
}

void transfer_window_contents(section_stream& file) {
    auto contents = window_masks;
    auto masks = window_content_masks;
    for (auto& shown : contents) file.flags(u32, shown);
    for (auto& possible : masks) file.flags(u32, possible);

    // Only what both the file and this program know of is taken.
    for (int window = 0; window < term_count; ++window) {
        // With bits 0111 known here and 1110 in the file, known is 0110: those two come from the
        // file, the lowest keeps its present setting and the file's highest is ignored. After a
        // write both copies equal the globals, so nothing changes.
        const auto known = masks[window] & window_content_masks[window];
        window_masks[window] = (window_masks[window] - known) | (contents[window] & known);
    }
}

}  // namespace

void transfer_header(section_stream& file) {
    file.reserved(4);
    file.fields(u32, save_time);
    file.fields(u16, dead_reload_count, save_count);
    file.reserved(10);
}

void transfer_generator(section_stream& file) {
    // The index picks one of rng_words, so it is bounded by their number.
    file.fields(u16.below(rng_word_count), rng_index);
    file.each(u32, rng_words);
    file.reserved(16);
    if (file.reading()) rng_quick_mode = false;
}

void transfer_options(section_stream& file) {
    file.fields(single_digit, options.base_delay_factor, options.hitpoint_warning);
    transfer_debug_options(file);
    file.fields(u8, options.autosave_l, options.autosave_t);
    file.fields(s16, options.autosave_period);
    transfer_option_words(file);
    file.fields(u32, squelch_price_threshold);
    file.each(u8.below(squelch_level_count), squelch_levels);
    transfer_window_contents(file);
}

void transfer_messages(section_stream& file) {
    // A read replaces this count with the file's, so the limit for compressed files shortens only
    // what is written.
    int count = message_log_count();
    if (options.compress_savefile) count = std::min(count, messages_in_compressed_file);
    file.fields(u16, count);

    // The highest age goes first: a count of 3 runs through ages 2, 1 and 0, so a load adds age 0
    // last. Once the stream fails the loop ends, however large the count, and the text that failed
    // is not logged.
    for (int age = count - 1; age >= 0 && file.ok(); --age) {
        std::string text = message_log_text(age);
        file.text(text, longest_loaded_message);
        if (file.reading() && file.ok()) message_log_add(text);
    }
}

}  // namespace duskmoor

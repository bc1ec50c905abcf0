/*
 * Checks that option values survive being packed into words and unpacked again, and that a mask
 * bit decides whether a saved bit counts. `options` is cleared between `fold_options` and
 * `unfold_options`, so a value can only come back through the words.
 */
#include "base/option_table.h"

#include <gtest/gtest.h>

namespace duskmoor {
namespace {

TEST(Options, EachKeepsItsOwnValueThroughTheSavedWords) {
    for (const option_entry& changed : option_table()) {
        options = {};
        changed.value() = !changed.default_value();
        fold_options();
        options = {};
        unfold_options();
        for (const option_entry& option : option_table()) {
            ASSERT_EQ(option.value() != option.default_value(), &option == &changed)
                << option.name << " after changing " << changed.name;
        }
    }
}

TEST(Options, OneThatTheSavefileDoesNotKnowGetsItsDefault) {
    option_named("rogue_like_commands")->value() = true;
    option_bits saved_words;
    option_bits saved_masks;
    saved_masks[3] = 0b0111;  // All of this word but `sanity_id`.
    // No option uses this bit, so it is dropped although its mask claims it.
    saved_words[7] = saved_masks[7] = 1;

    load_option_words(saved_words, saved_masks);
    unfold_options();
    EXPECT_FALSE(options.sanity_price);
    EXPECT_TRUE(options.sanity_id);
    EXPECT_FALSE(options.rogue_like_commands);
    EXPECT_EQ(option_words[7], 0U);
}

}  // namespace
}  // namespace duskmoor

/*
 * Checks pick_random_text_line against files whose first line states how many lines may be picked,
 * collecting the results of 60 draws in a set.
 */
#include "base/random/random_line.h"

#include <gmock/gmock.h>

#include <set>

#include "base/random/generator.h"
#include "headless/temporary_lib.h"

namespace duskmoor {
namespace {

using testing::ElementsAre;

TEST(RandomLine, IsOneOfTheCountedLinesOrNothing) {
    const temporary_lib lib;
    const auto outcomes = [&](std::string_view content) {
        lib.write("file/lines.txt", content);
        std::set<std::string> seen;
        for (int i = 0; i < 60; ++i) seen.insert(pick_random_text_line("lines.txt").value_or("nothing"));
        return seen;
    };
    rng_seed(1);
    EXPECT_THAT(outcomes("3\na\nb\nc\nuncounted\n"), ElementsAre("a", "b", "c"));
    // The count promises two lines but one follows, so a draw of the second comes back empty and
    // is recorded as "nothing".
    EXPECT_THAT(outcomes("2\na\n"), ElementsAre("a", "nothing"));
    EXPECT_THAT(outcomes(""), ElementsAre("nothing"));
    EXPECT_FALSE(pick_random_text_line("missing.txt"));
}

}  // namespace
}  // namespace duskmoor

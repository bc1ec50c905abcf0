/*
 * Checks the order and the limits of two small types that are walked with range-for: the grids of
 * a rectangle and the flags of a flag_set.
 */
#include <gmock/gmock.h>

#include <vector>

#include "base/flag_set.h"
#include "base/position.h"

namespace duskmoor {
namespace {

using testing::ElementsAre;

template <typename Range>
auto visited(const Range& range) {
    std::vector<decltype(*range.begin())> values;
    for (const auto value : range) values.push_back(value);
    return values;
}

TEST(Vocabulary, GridsAreVisitedRowByRow) {
    // Around 0,5 the rectangle covers -1 to 1 and 4 to 6, and clipping leaves 0 to 1 and 4 to 5.
    EXPECT_THAT(visited(grids_in(rectangle::around({0, 5}, 1).clipped_to({0, 0, 9, 5}))),
                ElementsAre(position{0, 4}, position{0, 5}, position{1, 4}, position{1, 5}));
    EXPECT_THAT(visited(grids_in({2, 5, 4, 4})), ElementsAre());
}

TEST(Vocabulary, FlagsKeepTheirStoredBits) {
    enum class trait { low = 1, top = 31, next_word = 34 };
    flag_set<trait, 2> traits{trait::next_word, trait::top};
    // Flag 31 is the top bit of word 0, and flag 34 is bit 2 of word 1, which is 4. The walk goes
    // by bit and not by the order of insertion.
    EXPECT_EQ(traits.word(0), 0x80000000U);
    EXPECT_EQ(traits.word(1), 4U);
    EXPECT_THAT(visited(traits), ElementsAre(trait::top, trait::next_word));
    EXPECT_TRUE(traits.has_any({trait::low, trait::top}));
    EXPECT_FALSE(traits.has_all({trait::low, trait::top}));
    EXPECT_TRUE(traits.take(trait::top));
    EXPECT_FALSE(traits.take(trait::top));
}

}  // namespace
}  // namespace duskmoor

/*
 * Sorts all distinct orders of an empty, a single and a six-element list, and expects the sorted
 * list back.
 */
#include "player/quicksort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace duskmoor {
namespace {

TEST(Quicksort, SortsEveryOrderOfListsWithTies) {
    for (std::vector<int> sorted : {std::vector<int>{}, {7}, {1, 2, 2, 3, 3, 4}}) {
        std::vector<int> order = sorted;
        // The body runs before the first permutation, so the empty list is tried too. Six elements
        // with two tied pairs give 6! / (2 * 2) = 180 orders.
        do {
            std::vector<int> list = order;
            sort_with_callbacks(list, std::less_equal<>{});
            ASSERT_EQ(list, sorted);
        } while (std::ranges::next_permutation(order).found);
    }
}

}  // namespace
}  // namespace duskmoor

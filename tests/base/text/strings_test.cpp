/*
 * Checks the bounded string functions, the comparisons without case and the number reader at their
 * limits.
 */
#include "base/text/strings.h"

#include <gtest/gtest.h>

#include <array>

namespace duskmoor {
namespace {

TEST(Strings, BoundedFieldsAreCutAndReportTheWholeLength) {
    std::array<char, 4> small{};
    EXPECT_EQ(str_copy_bounded(small, "abcdef"), 6U);
    // The result is the length that 3 + 2 characters would need, although the full field takes
    // none of them.
    EXPECT_EQ(str_append_bounded(small, "xy"), 5U);
    EXPECT_STREQ(small.data(), "abc");
    EXPECT_EQ(str_copy_bounded({}, "abcdef"), 6U);

    std::array<char, 6> list{};
    EXPECT_EQ(str_append_listed(list, "a"), 1U);
    EXPECT_EQ(str_append_listed(list, "b"), 4U);
    // The third item with its separator needs 7 characters where 5 fit, so both are left out.
    EXPECT_EQ(str_append_listed(list, "c"), 5U);
    EXPECT_STREQ(list.data(), "a, b");
}

TEST(Strings, ComparisonsIgnoreCase) {
    EXPECT_EQ(str_compare_nocase("Imp", "iMP"), 0);
    EXPECT_EQ(str_compare_nocase("a", "D"), -3);
    EXPECT_GT(str_compare_nocase("imps", "imp"), 0);
    EXPECT_EQ(str_compare_nocase_bounded("imps", "IMPLY", 3), 0);
    // The bounded comparison gives just a sign, where the unbounded one above gives the distance
    // between the letters.
    EXPECT_EQ(str_compare_nocase_bounded("imps", "IMPLY", 4), 1);
    EXPECT_EQ(str_compare_nocase_bounded("a", "b", -1), 0);
}

TEST(Strings, LeadingNumberStopsAtTextAndSaturates) {
    EXPECT_EQ(leading_number("  -12x3"), -12);
    EXPECT_EQ(leading_number("x"), 0);
    EXPECT_EQ(leading_number("99999999999999999999999"), 2147483647);
}

}  // namespace
}  // namespace duskmoor

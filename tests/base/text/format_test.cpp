#include "base/text/format.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace duskmoor {
namespace {

TEST(Format, ConvertsEachTypeOfArgument) {
    const std::string imp = "  the imp";
    // %^s capitalises the first letter after the blanks. The view covers three characters of a
    // longer text, so its length must decide where it ends.
    EXPECT_EQ(format_text("%^s hits %s.", imp, std::string_view("you all", 3)), "  The imp hits you.");
    EXPECT_EQ(format_text("%*d|%-4s|%.2s|%c|100%%", 5, 42, "ab", "xyz", 'q'), "   42|ab  |xy|q|100%");
    EXPECT_EQ(format_text("%+d %^d %03o %X %5.2f", 3, 7, 8, 255, 1.5), "+3 7 010 FF  1.50");
    // %lu keeps the 32 bits of its argument: -1 gives 4294967295 and not the 64-bit value.
    EXPECT_EQ(format_text("%ld %lu", std::int32_t{-1}, std::int32_t{-1}), "-1 4294967295");
    EXPECT_EQ(format_text("[%s]", static_cast<const char*>(nullptr)), "[]");
    EXPECT_EQ(format_text("<%s>", format_text("%d%%s", 1)), "<1%s>");
}

TEST(Format, MalformedConversionEmptiesTheResult) {
    const std::string too_long = "a %" + std::string(101, '-') + "d";
    // Each format is wrong for the single int argument, and the valid "a " in front must vanish
    // with the rest.
    for (const std::string_view format : {"a %", "a %5", "a %hd", "a %Ld", "a %5n", "a %s", "a %d %d",
                                          "a %1$d", "a %2000d", "a %.2000d", too_long.c_str()}) {
        EXPECT_EQ(format_text(table_format{format}, 1), "") << format;
    }
    EXPECT_EQ(format_text(table_format{"%d only"}, 1, "unused"), "1 only");
}

TEST(Format, BoundedResultIsCutAndTerminated) {
    std::array<char, 5> buffer;
    int count = 0;
    EXPECT_EQ(format_bounded(buffer, "%s%n", "abcdefg", &count), 4U);
    EXPECT_STREQ(buffer.data(), "abcd");
    EXPECT_EQ(count, 4);

    std::size_t used = 0;
    // 12 fits whole, 345 is cut to 34, and 6 finds no room.
    for (int number : {12, 345, 6}) format_append(buffer, used, "%d", number);
    EXPECT_STREQ(buffer.data(), "1234");

    EXPECT_EXIT(format_bounded({}, "x"), testing::ExitedWithCode(1), "with empty buffer!");
}

TEST(Format, ResultGrowsButOneFieldDoesNot) {
    const std::string text(1500, 'x');
    // A field is cut at 1023 characters, so three fields and the mark give 3070.
    EXPECT_EQ(format_text("%s%s%s!", text, text, text).size(), 3 * 1023U + 1);
    format_shared_release();
    EXPECT_EQ(format_text("%d", 5), "5");
}

}  // namespace
}  // namespace duskmoor

/*
 * Checks that equal texts share one handle and that a full store still finds old texts but gives 0
 * for new ones.
 */
#include "base/inscriptions.h"

#include <gtest/gtest.h>

namespace duskmoor {
namespace {

TEST(Inscriptions, EqualTextsShareAHandle) {
    EXPECT_EQ(inscription_intern("on sale"), 11);
    EXPECT_EQ(inscription_intern("Good"), 12);
    EXPECT_EQ(inscription_intern("Good"), 12);
    for (const inscription_handle handle : {-1, 0, 13}) EXPECT_EQ(inscription_text(handle), "");
}

TEST(Inscriptions, FullStoreKeepsItsTextsAndTakesNoMore) {
    const std::string_view early = inscription_text(inscription_intern("@q1"));
    // Starts at 13 because the test above took 11 and 12 in the same process.
    for (int handle = 13; handle < 768; ++handle)
        ASSERT_EQ(inscription_intern(std::to_string(handle)), handle);
    EXPECT_EQ(inscription_intern("one too many"), 0);
    EXPECT_EQ(inscription_intern("767"), 767);
    EXPECT_EQ(early, "@q1");
}

}  // namespace
}  // namespace duskmoor

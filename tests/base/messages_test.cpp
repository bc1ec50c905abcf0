#include "base/messages.h"

#include "base/game_hooks.h"
#include "base/message_log.h"
#include "base/options.h"
#include "base/program_state.h"
#include "base/scoped_value.h"
#include "base/terminal/text_output.h"
#include "support/terminal_fixture.h"

namespace duskmoor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Messages : public Terminal {
protected:
    Messages() { terminal.dismisses_more = false; }
};

TEST_F(Messages, ShareTheTopRowUntilItIsFull) {
    const std::string first(30, 'a');
    const std::string second(30, 'b');
    int redraws = 0;
    const scoped_value counting(game_hooks.message_shown, [&] { ++redraws; });

    type(" ");
    message_show(first);
    message_show(second);
    message_show_formatted("%^s hits you.", "the imp");

    EXPECT_THAT(prompts_seen, ElementsAre(first + " " + second + " -more-"));
    EXPECT_EQ(screen_row(0), "The imp hits you.");
    EXPECT_EQ(redraws, 3);
}

TEST_F(Messages, LongOneIsSplitAtABlankAndLoggedWhole) {
    const std::string text = std::string(50, 'a') + " " + std::string(80, 'b');
    type("  ");
    message_show(text);

    EXPECT_THAT(prompts_seen,
                ElementsAre(std::string(50, 'a') + " -more-", "  " + std::string(70, 'b') + " -more-"));
    EXPECT_EQ(screen_row(0), " " + std::string(10, 'b'));
    EXPECT_THAT(messages(), ElementsAre(text));
}

TEST_F(Messages, FirstOneWipesThePromptThatItAnswers) {
    show_line("Drop which item? ", 0, 0);
    message_show("No!");
    type(" ");
    message_flush();

    EXPECT_THAT(prompts_seen, ElementsAre("No! -more-"));
}

TEST_F(Messages, FlushWaitsOnlyForAnUnreadMessage) {
    message_flush();
    message_show(std::string(1001, 'a'));
    message_flush();
    message_show("Read already.");
    message_pending = false;
    message_flush();
    debug_message_formatted("Step %d", 1);
    EXPECT_THAT(prompts_seen, IsEmpty());
    EXPECT_THAT(messages(), ElementsAre("Read already."));
}

TEST_F(Messages, WithoutQuickMessagesOnlyTheDismissKeysGoOn) {
    options.quick_messages = false;
    options.ring_bell = true;
    character_exists = false;

    type("xy\r");
    message_show_flush("Hello.");
    EXPECT_EQ(terminal.bells_rung, 2);
    EXPECT_EQ(screen_row(0), "");
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(Messages, WaitingWithoutKeysFailsAndDoesNotHang) {
    EXPECT_THROW(message_show_flush("Hello."), out_of_keys);
}

TEST_F(Messages, LogCountsRepeatsUpToAThousand) {
    for (int i = 0; i < 1003; ++i) message_log_add("You miss.");
    message_log_add("a < b");
    message_log_add("a < b");
    EXPECT_THAT(messages(), ElementsAre("You miss. <1000x>", "You miss. <3x>", "a < b", "a < b"));
    EXPECT_EQ(message_log_text(-1), "");
    EXPECT_EQ(message_log_text(4), "");
}

TEST(MessageLog, SharedTextsLetItFillAllItsSlots) {
    // Unshared, the ring would hold only some three hundred of these.
    for (int i = 0; i < 2100; ++i) message_log_add(std::string(100, list_letter(i % 5)));
    EXPECT_EQ(message_log_count(), 2047);
    EXPECT_EQ(message_log_text(2046), std::string(100, 'd'));
}

TEST(MessageLog, DropsTheOldestTextsAndNeverGarblesOne) {
    const auto text = [](int i) { return std::to_string(i) + std::string(i * 37 % 900, '.'); };
    for (int i = 0; i < 400; ++i) {
        message_log_add(text(i));
        ASSERT_GE(message_log_count(), std::min(i + 1, 50));
        for (int age = 0; age < message_log_count(); ++age) ASSERT_EQ(message_log_text(age), text(i - age));
    }
    EXPECT_LT(message_log_count(), 90);
}

TEST(MessageLog, OverwritingASharedTextDropsEveryMessageOlderThanItsNewestUse) {
    // A hundred fillers of ten bytes with their ends fill the ring up to 1000, where "x" lies; twenty
    // texts of eleven bytes come after it, and then "x" again, near enough to share the first one's text.
    for (int i = 0; i < 100; ++i) message_log_add("fill " + std::to_string(1000 + i));
    message_log_add("x");
    for (int i = 0; i < 20; ++i) message_log_add("between " + std::to_string(10 + i));
    message_log_add("x");
    // Texts of a thousand bytes from 1222 on: the 32nd no longer fits before the end, starts again at 0
    // and overwrites the fillers and the shared "x", so that only these remain.
    const auto big = [](int i) { return std::to_string(10 + i) + std::string(998, '.'); };
    for (int i = 0; i < 32; ++i) message_log_add(big(i));
    ASSERT_EQ(message_log_count(), 32);
    EXPECT_EQ(message_log_text(31), big(0));
    EXPECT_EQ(message_log_text(0), big(31));
}

}  // namespace
}  // namespace duskmoor

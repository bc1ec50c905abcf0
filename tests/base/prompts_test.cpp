/*
 * Types keys at the prompts for yes or no, text and quantities, and checks the answers and the
 * prompts shown. Keys are typed before the call, since a prompt reads until it has its answer.
 */
#include "base/prompts.h"

#include "base/input/command_request.h"
#include "base/messages.h"
#include "base/options.h"
#include "base/terminal/text_output.h"
#include "support/terminal_fixture.h"

namespace duskmoor {
namespace {

using testing::ElementsAre;

using Prompts = Terminal;

TEST_F(Prompts, QuestionWaitsForTheMessageBeforeIt) {
    terminal.dismisses_more = false;
    message_show("Look out!");
    // The space dismisses the message, the 'Y' answers. The question is cut to 70 characters to
    // leave room for "[y/n]".
    type(" Y");
    EXPECT_TRUE(ask_yes_no(std::string(100, '?')));
    EXPECT_THAT(prompts_seen, ElementsAre("Look out! -more-", std::string(70, '?') + "[y/n]"));
    EXPECT_EQ(screen_row(0), "");
}

TEST_F(Prompts, StrayKeyMeansNoOnlyWithQuickMessages) {
    type("x");
    EXPECT_FALSE(ask_yes_no("Go? "));
    options.quick_messages = false;
    type("xy");
    EXPECT_TRUE(ask_yes_no("Go? "));
}

TEST_F(Prompts, FirstKeyReplacesTheOfferedText) {
    // The limit of 5 cuts the offered text as well as the typed one; escape gives no answer, which
    // differs from an empty one.
    const std::pair<std::string_view, std::optional<std::string>> cases[] = {
        {"\r", "Danti"},         {"Bo\r", "Bo"},         {"\b\b\n", ""},
        {"ab\177\001c\r", "ac"}, {"abcdefg\r", "abcde"}, {"ab\033", std::nullopt},
    };
    for (const auto& [keys, answer] : cases) {
        type(keys);
        EXPECT_EQ(prompt_text("Name: ", "Dantissimo", 5), answer) << keys;
    }
    EXPECT_EQ(prompts_seen.front(), "Name: Danti");
}

TEST_F(Prompts, FieldEndsWithTheScreen) {
    // Ten columns are left from column 70, so the limit of 20 is not reached.
    cursor_to_row_col(5, 70);
    type("0123456789abc\r");
    EXPECT_EQ(edit_text_line("", 20), "0123456789");
}

TEST_F(Prompts, QuantityStaysWithinTheMaximum) {
    const std::pair<std::string_view, int> cases[] = {
        {"\r", 1}, {"3\r", 3}, {"all\r", 5}, {"9\r", 5}, {"-3\r", 0}, {"\033", 0},
    };
    for (const auto& [keys, quantity] : cases) {
        type(keys);
        EXPECT_EQ(prompt_quantity("", 5), quantity) << keys;
    }
    EXPECT_EQ(prompts_seen.front(), "Quantity (1-5): 1");

    type("\r");
    EXPECT_EQ(prompt_quantity("Sell how many? ", 5, quantity_offer::all), 5);

    // A count given with the command answers without a key, is cut from 7 to 5, and is then used
    // up.
    cmd_count = 7;
    EXPECT_EQ(prompt_quantity("", 5), 5);
    EXPECT_EQ(cmd_count, 0);
}

}  // namespace
}  // namespace duskmoor

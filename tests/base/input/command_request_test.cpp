/*
 * Feeds typed keys to the command reader, the repeat record and the command menu, and checks which
 * command comes out. The reader leaves its result in `command_key` and `cmd_count`. After it,
 * `cmd_repeat_process` must run before the prompts, as it either starts a new record or puts the
 * recorded command back into `command_key`.
 */
#include "base/input/command_request.h"

#include "base/game_hooks.h"
#include "base/input/command_menu.h"
#include "base/input/command_repeat.h"
#include "base/input/keymaps.h"
#include "base/prompts.h"
#include "base/scoped_value.h"
#include "base/terminal/text_output.h"
#include "support/terminal_fixture.h"

namespace duskmoor {
namespace {

using testing::HasSubstr;
using testing::Not;

class CommandRequest : public Terminal {
protected:
    char command_from(std::string_view keys, command_place place = command_place::dungeon) {
        type(keys);
        read_command(place);
        // A key left over would be read by the next case as its own.
        EXPECT_EQ(terminal.keys_left(), "");
        return command_key;
    }
};

TEST_F(CommandRequest, PrefixesAndKeymapsShapeTheCommand) {
    keymap_set(keyset::standard, 'a', "b");
    keymap_set(keyset::standard, 'b', "z");
    keymap_set(keyset::standard, 'c', "07s");
    keymap_set(keyset::standard, 'e', "");
    // A 0 opens the count: "0s" gives 99, "012\b3s" rubs out the 2 and gives 13, and 12345 is cut
    // to 9999. Key 'a' gives 'b' and not 'z', as the text of a keymap is not mapped again. A typed
    // count beats the one in the keymap, so "05c" gives 5 and not 7.
    const struct {
        std::string_view keys;
        char command;
        int count;
    } cases[] = {
        {"s", 's', 0},        {"015D", 'D', 15},      {"0s", 's', 99},      {"02\rq", 'q', 2},
        {"012\b3s", 's', 13}, {"012345s", 's', 9999}, {"02 \033s", 's', 0}, {"T", 'T', 99},
        {"03T", 'T', 3},      {"^p", '\020', 0},      {"a", 'b', 0},        {"\\a", 'a', 0},
        {"c", 's', 7},        {"05c", 's', 5},        {"eq", 'q', 0},
    };
    for (const auto& [keys, command, count] : cases) {
        SCOPED_TRACE(keys);
        EXPECT_EQ(command_from(keys), command);
        EXPECT_EQ(cmd_count, count);
    }
}

TEST_F(CommandRequest, QueuedKeyComesFirstAndStoresHaveTheirOwnKeys) {
    // No key is typed here, yet the queued 'p' is turned into the store's 'g' just as a typed one
    // would be.
    cmd_queued = 'p';
    EXPECT_EQ(command_from("", command_place::store), 'g');
    EXPECT_EQ(command_from("s", command_place::store), 'd');
}

TEST_F(CommandRequest, EveryGuardingInscriptionMustBeConfirmed) {
    // The last caret has no command behind it and handle 0 has no text, so neither guards 'r'.
    std::vector<inscription_handle> worn{inscription_intern("^q mine ^"), 0};
    const scoped_value wearing(game_hooks.worn_inscriptions, [&] { return worn; });
    EXPECT_EQ(command_from("r"), 'r');
    EXPECT_EQ(command_from("qy"), 'q');
    EXPECT_EQ(prompts_seen.back(), "Are you sure? [y/n]");

    worn.push_back(inscription_intern("^*"));
    EXPECT_EQ(command_from("ry"), 'r');
    // Both inscriptions ask, even after the "n": the "y" is used up too, and one refusal turns the
    // command into a space.
    EXPECT_EQ(command_from("qny"), ' ');
}

TEST_F(CommandRequest, RepeatGivesTheSameAnswersWithoutAsking) {
    const auto play = [&](std::string_view command, std::string_view answers) {
        command_from(command);
        cmd_repeat_process();
        type(answers);
        std::string outcome{command_key, *prompt_key_repeatable("Which? ")};
        return outcome + std::to_string(prompt_quantity("", 9));
    };
    EXPECT_EQ(play("d", "b7\r"), "db7");
    command_from(" ");
    cmd_repeat_process();
    EXPECT_EQ(play("n", ""), "db7");

    // Takes the 7 off the record, so the repeat still answers 'b' but asks for the quantity again.
    cmd_repeat_step_back();
    EXPECT_EQ(play("n", "2\r"), "db2");
}

TEST_F(CommandRequest, RepeatRecordHoldsTheCommandAndNineteenAnswers) {
    command_key = 'm';
    cmd_repeat_process();
    for (int i = 0; i < 30; ++i) cmd_repeat_put_number(i);
    command_key = 'n';
    cmd_repeat_process();
    // The numbers from 19 on found no room and were dropped; they did not push out the first ones.
    for (int i = 0; i < 19; ++i) EXPECT_EQ(cmd_repeat_get_number(), i);
    EXPECT_FALSE(cmd_repeat_get_number());
}

TEST_F(CommandRequest, MenuIsSteeredByArrowsOrByTheKeysOfItsEntries) {
    const std::pair<std::string_view, char> cases[] = {
        {"\033", key::escape}, {"?", '?'},    {"3q", 'q'},       {"2\r\r", 'r'}, {"68\r", '?'},
        {"386\r", 'f'},        {"368x", 'f'}, {"7\020", '\020'}, {"30\rE", 'E'}, {"3zz", key::escape},
    };
    for (const auto& [keys, command] : cases) {
        type(keys);
        EXPECT_EQ(command_menu_choose(), command) << keys;
    }
}

TEST_F(CommandRequest, MenuKeepsClearOfThePlayerAndLeavesNoTrace) {
    game_hooks.locate_player = [] { return player_on_screen{.rows_below_panel_top = 11}; };
    put_text_at("the map", 9, 30);
    const std::string before = screen_text();

    type("9\033\033");
    command_menu_choose();
    EXPECT_THAT(screens_seen[0], testing::StartsWith("\n\n               /---"));
    EXPECT_THAT(screens_seen[1], HasSubstr("| > Save and quit (^X)      Save (^S)"));
    EXPECT_THAT(screens_seen[2], HasSubstr("| > Other commands"));
    EXPECT_THAT(screens_seen[2], Not(HasSubstr("Version")));
    EXPECT_EQ(screen_text(), before);
}

}  // namespace
}  // namespace duskmoor

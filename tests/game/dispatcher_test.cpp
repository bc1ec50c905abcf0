/*
 * Sends each command key to a running game and checks that the expected command answers, by its
 * prompt, screen or message. Most tests are tables handed to expect_replies, which brings the game
 * back to its command prompt between rows, so a row does not start inside the previous one's
 * prompt. The remaining tests compare state before and after the keys: position, game turn, window
 * masks or a count of hook calls. The fixture starts each test with a mage in an empty room, and
 * the replies about missing items, stairs and doors depend on that.
 */
#include <gmock/gmock.h>

#include "base/message_log.h"
#include "base/options.h"
#include "base/text/strings.h"
#include "player/pending_work.h"
#include "support/game_fixture.h"

namespace duskmoor {
namespace {

struct key_case {
    std::string_view keys;
    std::string_view reply;
};

class Dispatcher : public Game {
protected:
    Dispatcher() {
        start_as(race_id::florentian, class_id::mage);
        enter_empty_room();
    }

    /// The reply is a message, or stands on the screen at which the keys leave the game.
    void expect_replies(std::initializer_list<key_case> cases) {
        for (const auto& [keys, reply] : cases) {
            // This marker becomes the newest message, so a reply left in the log by the row before
            // cannot pass for this row's answer. The row for "\017" even expects the marker itself
            // back, as "> --".
            message_log_add("--");
            press(keys);
            EXPECT_TRUE(shows(reply) || str_contains(last_message(), reply))
                << keys << " should give " << reply << '\n'
                << screen_text();
            // Some keys leave a prompt or a menu within a menu open. At most three escapes are
            // sent, so a screen that will not close cannot hang the loop.
            for (int i = 0; i < 3 && !game.awaits_command(); ++i) press("\033");
            settle();
        }
    }
};

TEST_F(Dispatcher, KeysReachTheDungeonCommands) {
    expect_replies({
        {"<", "I see no up staircase"},
        {">", "I see no down staircase"},
        {"o6", "nothing there to open"},
        {"c6", "nothing there to close"},
        {"D6", "nothing there to disarm"},
        {"B6", "nothing there to bash"},
        {"j6", "nothing there to spike"},
        {"T6", "tunnel through air"},
        {"+6", "attack the empty air"},
        {"R", "Rest (0-9999"},
        {"S", "Searching"},
        {"_", "You see no store here."},
        {"*\033", "Target Aborted."},
        {"L", "Map sector"},
        {"M", "Hit any key to continue"},
        {"/", "Enter character to be identified"},
        {"U", "no powers"},
        {"l", "You "},
    });

    // Positions are row first, then column. The walk 6 adds a column and the walk 2 a row, giving
    // (1, 1). The run then keeps to that row and stops at column 10.
    const position start = player_position();
    play(";6-2");
    EXPECT_EQ(player_position(), start + position(1, 1));
    play(".6");
    EXPECT_EQ(player_position(), start + position(1, 10));

    // These keys are checked by the time they take instead of by a reply: the turn counter must
    // have moved on after each.
    for (const std::string_view key : {",", "g", "s"}) {
        const int before = game_turn;
        play(key);
        EXPECT_GT(game_turn, before) << key;
    }
}

TEST_F(Dispatcher, KeysReachTheItemCommands) {
    expect_replies({
        {"i", "Inventory"},
        {"e", "Equipment"},
        {"w", "ield"},
        {"t", "Take off which item?"},
        {"d", "Drop which item?"},
        {"k", "Destroy which item?"},
        {"K", "nothing worth destroying"},
        {"I", "Examine which item?"},
        {"{", "Inscribe which item?"},
        {"}", "Un-inscribe which item?"},
        {"F", "no flasks of oil"},
        {"f", "nothing to fire with"},
        {"v", "Throw which item?"},
    });

    // The mask starts with the pack, so WINDOW_GEAR can only be there afterwards if the tab key
    // changed what this window shows.
    window_masks[1] = WINDOW_PACK;
    const memory_terminal mirror(1);
    play("\t");
    EXPECT_TRUE(window_masks[1].has(WINDOW_GEAR));

    // With this option on, nine separate item commands must all lead to the same prompt.
    options.unify_commands = true;
    // The view is given its length of 1 because a lone char has no terminating zero. It points at
    // the loop variable, which outlives the call.
    for (const char key : std::string_view("EFAabqruz")) expect_replies({{{&key, 1}, "Use which item?"}});
}

TEST_F(Dispatcher, KeysReachTheMagicCommands) {
    expect_replies({
        {"A", "nothing to activate"},
        {"E", "Eat which item?"},
        {"a", "no wand to aim"},
        {"b", "Browse which book?"},
        {"q", "no potions to quaff"},
        {"r", "Read which scroll?"},
        {"u", "no staff to use"},
        {"z", "no rod to zap"},
        {"p", "You dont have a potion"},
        {"m", "Use which book?"},
    });
    // Starting again replaces the mage, since the same key asks for a book or for a power
    // depending on the class.
    start_as(race_id::florentian, class_id::mindcrafter);
    expect_replies({{"m", "Use which power?"}});
}

TEST_F(Dispatcher, KeysReachTheScreens) {
    expect_replies({
        {"C", "Florentian"},
        {"V", "You are playing Duskmoor"},
        {"\017", "> --"},
        {"\020", "Message Recall"},
        {":", "Note:"},
        {"\006", "not sure about this level yet"},
        {"~", "Display current knowledge"},
        {"|", "Display current knowledge"},
        {"=", "Duskmoor options"},
        {"\"", "Pref:"},
        {"@", "Interact with Macros"},
        {"%", "Interact with Visuals"},
        {"&", "Interact with Colors"},
    });
}

TEST_F(Dispatcher, KeysReachSavingAndRetiring) {
    expect_replies({{"\023", "Saving game"}, {"Q", "Do you really want to end it all?"}});
}

TEST_F(Dispatcher, KeyReachesTheDebugCommands) {
    // The option has to be set first: without it "\001" counts as an unbound key, as
    // UnboundKeysGiveAHintAndTakeNoTime expects.
    options.debug_mode = true;
    expect_replies({{"\001", "Debug Command:"}});
}

TEST_F(Dispatcher, KeysReachTheTerminal) {
    // The key is tried before and after a dump is saved. Both times the game must stop for a key
    // instead of falling straight back to the command prompt.
    press("(");
    EXPECT_FALSE(game.awaits_command()) << "even without a dump the key is waited for";
    play("\033");
    expect_replies({{")", "Screen dump saved."}});
    press("(");
    EXPECT_FALSE(game.awaits_command()) << "now there is a dump to show";
    play("\033");

    int user_commands = 0;
    // The hook counts its calls, so the 1 below shows that "!" reached it and that "\022" did not.
    terminal.window.hook_user_command = [&](int) { return ++user_commands; };
    // The screen is blanked first, so the "@" found afterwards must have been drawn again by the
    // keys.
    term_blank_screen();
    play("!\022");
    EXPECT_EQ(user_commands, 1);
    EXPECT_TRUE(shows("@"));
}

TEST_F(Dispatcher, UnboundKeysGiveAHintAndTakeNoTime) {
    // Compared only at the end, so one check covers all the keys in the loop and the help screen
    // too. "\\5" is two keys, a backslash and a 5.
    const int turn = game_turn;
    for (const std::string_view keys : {"\001", "\002", "#", "$", "H", "x", "\\5", "\177", "\351"}) {
        play(keys);
        EXPECT_EQ(screen_row(0), "Type '?' for help.") << keys;
    }
    play("?\033");
    EXPECT_EQ(screen_row(0), "");
    EXPECT_EQ(game_turn, turn);
}

TEST_F(Dispatcher, RepeatKeyPlaysTheLastCommandAgain) {
    const position start = player_position();
    // One step and two repeats of it make three columns.
    play("6nn");
    EXPECT_EQ(player_position(), start + position(0, 3));
}

TEST_F(Dispatcher, MagicIsRefusedWithAReason) {
    play("G");
    EXPECT_EQ(last_message(), "Why not try a bookstore?");

    equip(make_object(amulet::unbelief));
    play("m");
    EXPECT_EQ(last_message(), "An anti-magic shell disrupts your magic!");
}

TEST_F(Dispatcher, ClockTellsTheTime) {
    // The rows fix the scale: 25000 turns are six hours, so a day is 100000 turns and begins at
    // 6:00 AM. Turn 88000 is 21.12 hours on, which is 3:07 AM and still day 1, because the day
    // number does not change at midnight. Turn 104200 is about 25 hours on, hence 7:00 AM of day
    // 2.
    const std::tuple<int, std::string_view, std::string_view> cases[] = {
        {1, "6:00 AM, day 1.", "Morning has broken..."},
        {25000, "12:00 PM, day 1.", "It is noon."},
        {50000, "6:00 PM, day 1.", "The sun has set."},
        {75000, "12:00 AM, day 1.", "It is midnight."},
        {88000, "3:07 AM, day 1.", "It is early morning, but still dark."},
        {104200, "7:00 AM, day 2.", "It is early morning."},
    };
    for (const auto& [turn, time, remark] : cases) {
        game_turn = turn;
        play("\024");
        // The time is logged before the remark, so it is the second newest message, at index 1.
        EXPECT_EQ(message_log_text(1), time);
        EXPECT_EQ(message_log_text(0), remark);
    }
}

}  // namespace
}  // namespace duskmoor

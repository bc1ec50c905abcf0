/*
 * Loads the shipped key preferences and checks what they make of key presses, by asking the
 * keymaps directly and by sending raw key sequences through read_key. Both preference files must
 * load first, or SetUp stops the test.
 */
#include <set>

#include "base/input/keymaps.h"
#include "base/input/read_key.h"
#include "base/options.h"
#include "files/pref_file.h"
#include "headless/temporary_lib.h"
#include "support/terminal_fixture.h"

namespace duskmoor {
namespace {

class ShippedKeys : public Terminal {
protected:
    void SetUp() override {
        ASSERT_EQ(load_pref_file("pref.prf"), call_result::ok);
        ASSERT_EQ(load_pref_file("pref-win.prf"), call_result::ok);
    }

    /// The keys that stand for a direction in the active keyset, in the order of the keypad.
    static std::string direction_keys() {
        std::string keys;
        for (int digit = 1; digit <= 9; ++digit) {
            // Keys are tried in character order, so control keys come before digits, capitals and
            // small letters.
            for (char key = 1; key <= '~'; ++key) {
                if (to_int(keymap_direction_of_key(key)) == digit) keys += key;
            }
            keys += ' ';
        }
        return keys;
    }

    temporary_lib lib;
};

TEST_F(ShippedKeys, OnlyMovementKeysAreDirections) {
    options.rogue_like_commands = false;
    EXPECT_EQ(direction_keys(), "1 2 3 4  6 7 8 9 ");
    options.rogue_like_commands = true;
    // Octal escapes have three digits so that the digit after them stays a key: "\0021Bb" is
    // control-B, 1, B and b. Nothing stands for 5, hence the double space.
    EXPECT_EQ(direction_keys(), "\0021Bb \0122Jj \0163Nn \0104Hh  \0146Ll \0317Yy \0138Kk \0259Uu ");
}

TEST_F(ShippedKeys, RoguelikeKeysetReachesEveryCommand) {
    std::set<char> reached;
    // A key without a keymap stands for itself.
    for (char key = 1; key <= '~'; ++key)
        reached.insert(keymap_action(keyset::roguelike, key).value_or(std::string_view(&key, 1)).front());

    const std::string_view commands =
        "\001\006\t\017\020\022\023\024\030!\"%&()*+,-./"
        ":;<=>?@ABCDEFGIKLMQRSTUV_abcdefghijklmnopqrstuvwz{|}~";
    for (const char command : commands) EXPECT_TRUE(reached.contains(command)) << static_cast<int>(command);
}

TEST_F(ShippedKeys, ArrowsAreDigitsAndRunWithShift) {
    for (const char* press : {"\037x48\r", "\037x4F\r", "\037x4C\r", "\037Sx4D\r"})
        terminal.type_at_once(press);
    std::string keys;
    // Four presses give five keys, as the shifted arrow yields both "." and "6".
    for (int i = 0; i < 5; ++i) keys += read_key();
    EXPECT_EQ(keys, "815.6");
}

}  // namespace

}  // namespace duskmoor

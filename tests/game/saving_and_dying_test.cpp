/*
 * Plays whole games by keys and checks what saving, loading, quitting and dying leave on the
 * screen, in memory and on disk. The saving tests change the game, have it write its savefile by
 * command or autosave, then load that file and look for the same state. The dying tests kill or
 * retire a character and read back the tombstone, the score list or the bones. Order matters
 * within a test: answer() takes up the prompt that the keys before it brought up.
 */
#include <cstdlib>
#include <filesystem>

#include "base/file_handle.h"
#include "base/option_table.h"
#include "base/paths.h"
#include "base/random/generator.h"
#include "base/savefile_path.h"
#include "base/text/format.h"
#include "files/savefile/savefile.h"
#include "files/savefile/savefile_body.h"
#include "files/scores/kept_records.h"
#include "files/scores/score_file.h"
#include "objects/naming.h"
#include "objects/object_list.h"
#include "objects/stores/store.h"
#include "support/game_fixture.h"
#include "world/cheat_marks.h"

namespace duskmoor {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

/// The state of the game in words, put together without the savefile's help.
std::string describe_game() {
    std::string text = format_text("%s turn %d depth %d hp %d mana %d gold %d food %d weight %d\n",
                                   character_name, game_turn, current_depth, player.hp, player.mana,
                                   player.gold, player.food, carried_weight);
    for (const object& item : carried_items()) text += build_object_name(item) + '\n';
    for (const store& shop : store_list) {
        for (const object& ware : shop.wares()) text += build_object_name(ware) + '\n';
    }
    for (position at : grids_in(level_bounds())) {
        // The feature's number is added to a space to make one character: number 3 gives '#', as
        // 32 + 3 is 35.
        text += static_cast<char>(' ' + to_int(feature_at(at)));
        if (cell_at(at).has(grid_flag::remembered)) text += '!';
        // A pile on the floor counts by its size; names are spelled out just for the carried items
        // and the shops' wares.
        if (!objects_at(at).empty()) text += format_text("[%d]", objects_at(at).size());
        if (const monster* creature = monster_at(at)) {
            text += format_text("(%s %d %d %d)", race_of(*creature).name(), creature->hp, creature->sleep,
                                race_of(*creature).alive);
        }
    }
    return text;
}

TEST_F(Game, SavedGameComesBackInAnotherProcess) {
    // ASSERT_EXIT runs this in a child process, so what it does to the globals is lost here, and
    // nothing loaded below can be left over from the play. The files in the lib outlive the child
    // and carry its state across.
    const auto play_and_save = [this] {
        start_as(race_id::elf, class_id::mage);
        set_level(30);
        learn_all_spells();
        options.auto_scum = false;
        go_to_depth(12);
        play("12346789");
        player.timed[timed::blessed] = 50;
        play("\023");
        lib.write("save/state", describe_game());
        // lib.read wants a path within the lib, so the lib's own path is cut off the front.
        lib.write("save/game", lib.read(savefile_path.substr(lib.path().size())));
        // Skips destructors and exit handlers, so that the child does not tear down the fixture
        // whose files the parent still needs.
        std::_Exit(0);
    };
    ASSERT_EXIT(play_and_save(), testing::ExitedWithCode(0), "");

    const byte_string saved = read_whole_file(lib.path("save/game"), largest_savefile).value();
    ASSERT_TRUE(load_character_from_bytes(saved));
    unfold_options();
    death_cause_text = "(saved)";

    // Only the generator, bytes 22 to 291, moves on; and worthless things are marked as such once.
    byte_string first = unsealed_savefile_body(saved);
    // Encoding straight after loading has to give the same body back; what the loader drops or
    // alters shows as a differing byte.
    byte_string second = unsealed_savefile_body(encode_savefile());
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t place = 0; place < first.size(); ++place) {
        if (place >= 22 && place < 292) continue;
        // The second byte may gain the top bit but not lose it: 0x05 may become 0x85, while 0x85
        // turning into 0x05 fails.
        ASSERT_TRUE(second[place] == first[place] || second[place] == (first[place] | 0x80)) << place;
    }

    game.open_savefile(lib.path("save/game"), seed);
    EXPECT_TRUE(game.awaits_command());
    EXPECT_EQ(describe_game(), lib.read("save/state"));
    // These two are not in describe_game's text, so they are checked by themselves.
    EXPECT_FALSE(options.auto_scum);
    EXPECT_EQ(player.timed[timed::blessed], 50);
}

TEST_F(Game, AutosaveInsideAScrollMovesTheListsUnharmed) {
    start_as_warrior();
    enter_empty_room();
    options.autosave_l = true;

    // Holes lie before the scroll, so the save gives it another slot while it is being read.
    const position aside = player_position() + position{2, 2};
    add_object_to_grid(make_object(potion::detonation), aside);
    add_object_to_grid(make_object(scroll::teleport_level), player_position());
    add_object_to_grid(make_object(potion::detonation), player_position() + position{2, 3});
    monster& gone = place_dummy({0, 3});
    place_dummy({0, 5});
    // The potion made first and the monster placed first are taken away after the others exist;
    // removed any earlier, their slots might have been filled again and left no holes.
    delete_objects_at_grid(aside);
    remove_monster(gone);
    play("r-a");
    EXPECT_TRUE(was_told("Autosaving the game..."));
    EXPECT_NE(current_depth, 1);

    reopen_savefile();
    EXPECT_EQ(current_depth, 1);
    // The save was made before the scroll took effect, so depth 1 comes back with the scroll
    // itself and the second potion: two objects.
    EXPECT_EQ(object_count, 2);
    EXPECT_EQ(live_monster_count, 1);
}

TEST_F(Game, AutosaveInsideAMonstersSpellMovesTheCasterUnharmed) {
    start_as_warrior();
    enter_empty_room();
    options.autosave_l = true;
    options.stupid_monsters = true;
    monster& gone = place_dummy({0, 3});
    place_dummy({2, 2}, "S:1_IN_1 | TELE_LEVEL");
    remove_monster(gone);
    // Passes one turn at a time to stop as soon as the spell has moved the player; the bound of
    // 100 keeps the test from running on if it is never cast.
    for (int turn = 0; turn < 100 && current_depth == 1; ++turn) pass_turns(1);
    ASSERT_NE(current_depth, 1);

    reopen_savefile();
    EXPECT_EQ(current_depth, 1);
    EXPECT_EQ(live_monster_count, 1);
}

TEST_F(Game, QuittingSavesOnceAndShowsTheLivingScore) {
    start_as_warrior();
    player.gold = 4321;
    const int saves_before = save_count;
    press("\030");
    answer("Saving game... done.", "\r");
    answer("Killed by nobody (yet!) on the surface", " ");
    EXPECT_TRUE(game.has_quit());
    // A living character's score is shown but not entered, so the list stays empty.
    EXPECT_EQ(lib.read("apex/scores.raw"), "");
    EXPECT_EQ(save_count, saves_before + 1);

    // Spoils the value in memory, so that 4321 can come back from nowhere but the file.
    player.gold = 0;
    reopen_savefile();
    EXPECT_EQ(player.gold, 4321);
    // Loading does not count as a save.
    EXPECT_EQ(save_count, saves_before + 1);
}

TEST_F(Game, FailedSaveAndQuitGoesOnPlaying) {
    start_as_warrior();
    player.gold = 4321;
    // A folder that holds something cannot be renamed over.
    const std::filesystem::path in_the_way = savefile_path;
    std::filesystem::create_directories(in_the_way / "something");

    // The key itself, and the entry of the command menu.
    for (const std::string_view keys : {"?9\r", "\030"}) {
        press(keys);
        EXPECT_EQ(screen_row(0), "Saving game... failed!") << keys;
        EXPECT_TRUE(game.awaits_command()) << keys;
    }

    std::filesystem::remove_all(in_the_way);
    press("\030");
    // With the folder gone the same key saves. Escape at this prompt ends the game at once, where
    // a return led on to the score in the test above.
    answer("Saving game... done.", "\033");
    EXPECT_TRUE(game.has_quit());
    player.gold = 0;
    reopen_savefile();
    EXPECT_EQ(player.gold, 4321);
}

TEST_F(Game, DeathLeavesTombstoneDumpBonesAndScore) {
    start_as(race_id::dwarf, class_id::warrior);
    enter_empty_room();
    character_name = "Guido";
    player.hp = 0;
    // 50d50 rolls at least 50, far more than a player with no hit points left can take; the loop
    // below holds still until a blow lands.
    place_dummy({0, 1}, "B:HIT:HURT:50d50\nW:90:1:0:1");
    while (game.awaits_command()) press(",");
    answer("Dump the screen?", "n");
    // A game that ends at the tombstone, or at any question after it, has the record in the list.
    EXPECT_EQ(lib.read("apex/scores.raw").size(), score_entry_size);

    EXPECT_THAT(screen_row(6).substr(11), StartsWith("             Guido"));
    EXPECT_THAT(screen_row(8), HasSubstr("Camp Follower"));
    EXPECT_THAT(screen_row(15), HasSubstr("by a dummy."));
    answer("Filename:", "guido.txt\r");
    answer("Killed on Level 1", "\r");
    terminal.dismisses_more = false;
    answer("Hit any key to see more", " ");
    answer("You are using:", " ");
    answer("You are carrying:", " ");
    EXPECT_EQ(colour_at(2, 20), colour::yellow);
    answer("Guido the Dwarf", " ");

    EXPECT_TRUE(game.has_quit());
    EXPECT_THAT(lib.read("pref/guido.txt"), HasSubstr("[Character Equipment]"));
    // The file is numbered after the depth of the death, 1, and begins with the name and the
    // highest hit points.
    EXPECT_EQ(lib.read("bone/bone.001"), format_text("Guido\n%d\n4\n0\n", player.max_hp));
    // Still one entry's size: the questions after the tombstone have not entered the record a
    // second time.
    EXPECT_EQ(lib.read("apex/scores.raw").size(), score_entry_size);
    EXPECT_FALSE(path_exists(kept_records_path(savefile_path)));

    // The next character takes the file over.
    reopen_savefile();
    // The savefile is still there after the death, but loads as one without a living character.
    EXPECT_FALSE(savefile_holds_character);
    EXPECT_EQ(dead_reload_count, 1);
}

TEST_F(Game, SuicideMustBeMeantAndSparesOlderBones) {
    lib.write("bone/bone.001", "Older\n10\n0\n0\n");
    start_as_warrior();
    enter_empty_room();
    // Any key but '@' at the last question calls the suicide off, and the game plays on.
    play("Qyx");
    press("Qy@");
    EXPECT_TRUE(shows("by Suicide."));
    EXPECT_THAT(lib.read("bone/bone.001"), StartsWith("Older"));
}

TEST_F(Game, FailedDeathSaveIsToldAndTheNightBornLeaveNoBones) {
    start_as(race_id::vampire, class_id::warrior);
    enter_empty_room();
    // The folder does not exist, so the death save has nowhere to go; the tombstone must come up
    // all the same.
    savefile_path = lib.path("nowhere/game");
    press("Qy@");
    EXPECT_TRUE(was_told("death save failed!"));
    EXPECT_TRUE(shows("by Suicide."));
    EXPECT_FALSE(path_exists(lib.path("bone/bone.001")));
}

TEST_F(Game, WhoeverCheatedDeathLeavesNoBones) {
    start_as_warrior();
    enter_empty_room();
    cheat_marks = cheated_death_mark;
    // Here 'y' alone is enough, without the '@' that the suicides above had to add.
    press("Qy");
    EXPECT_TRUE(shows("by Suicide."));
    EXPECT_FALSE(path_exists(lib.path("bone/bone.001")));
}

TEST_F(Game, WinnerRetiresRich) {
    start_as_warrior();
    enter_empty_room();
    victory_flag = true;
    player.gold = 5;
    press("Q");
    answer("Do you want to retire?", "y");
    answer("[Press any key to continue]", " ");

    for (auto text : {"Magnificent", "AU: 10000005", "Killed on Level 0", "by Ripe Old Age."}) {
        EXPECT_TRUE(shows(text)) << text;
    }
    // The record is in at the tombstone, with the winner's purse.
    const std::vector<score_entry> records = read_score_records(handle_open(score_file_path()));
    // Stops the test before records[0] is read from an empty list.
    ASSERT_EQ(records.size(), 1);
    // Retiring adds 10000000 to the 5 gold pieces set above.
    EXPECT_EQ(records[0].number(score_entry::gold), 10000005);
    EXPECT_EQ(records[0].number(score_entry::depth), 0);
    EXPECT_EQ(records[0].text(score_entry::cause), "Ripe Old Age");
    EXPECT_EQ(lib.read("bone/bone.001"), "");
}

}  // namespace

}  // namespace duskmoor

/*
 * Checks that a game survives being written and read back, and that damaged, foreign or
 * half-written files are turned down without harm to the earlier save. The fixture sets up a small
 * game in the program's global state. Tests then either encode it to bytes and load these
 * directly, with or without a change, or go through the file in a temporary save folder. Because
 * loading writes into the same globals that encoding reads, one test can compare a value before
 * and after. Tests that limit file sizes, change user or exit do so in a child process.
 */
#include <sys/resource.h>
#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>

#include "base/file_handle.h"
#include "base/inscriptions.h"
#include "base/message_log.h"
#include "base/option_table.h"
#include "base/paths.h"
#include "base/random/generator.h"
#include "base/savefile_path.h"
#include "base/text/format.h"
#include "base/write_signals.h"
#include "data/artefact.h"
#include "files/savefile/savefile.h"
#include "files/savefile/savefile_body.h"
#include "files/saving.h"
#include "game/game_reset.h"
#include "headless/temporary_lib.h"
#include "objects/stores/store.h"
#include "player/spells_known.h"
#include "support/objects_fixture.h"
#include "support/odd_files.h"
#include "world/activity.h"
#include "world/game_state.h"
#include "world/level_change.h"
#include "world/quests.h"
#include "world/upward_calls.h"

namespace duskmoor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Optional;

// The version is part of the text, so a refusal counts only if the version was read correctly
// before the rest failed.
constexpr std::string_view cannot_parse = "Error (Cannot parse savefile) reading 0.8.6 savefile.";
constexpr kind_key mail{object_type::hard_armour, 1};

/// A small game with something in every section.
class Savefile : public Objects {
protected:
    // The drawing is 7 wide and 3 high, with the player at x 1, the monster at x 3 and the marked
    // spot at x 5. The monster is number 1, which is why the chest is given to carrier 1. Later
    // tests depend on these places and numbers.
    Savefile() {
        savefile_path = lib.path("save/Tester");
        define_kind(mail, "& Mail~", "P:14:1d4:0:0:0");
        draw_level({"#######",  //
                    "#@.a.1#",  //
                    "#######"});
        put_in_pack(wands(1, 5));
        put_on_floor(some(mail), spot('1'));
        add_object_to_monster(some(chest), 1);
        quest_count = 1;
        wipe_spells_known();
    }

    /// The plain body that a save would write now; the next one draws the same seed.
    static byte_string body() {
        // Encoding draws from the generator. Putting its state back on return makes two calls
        // differ only by what the test changed between them, and offset_of relies on that.
        const scoped_value same_words(rng_words, rng_words);
        const scoped_value same_index(rng_index, rng_index);
        return unsealed_savefile_body(encode_savefile());
    }

    /// The first place in the body at which a change shows. The change is undone.
    template <typename Field>
    static std::size_t offset_of(Field& field) {
        // A step of one always changes the lowest byte, so the place found is where that byte
        // lies, and the next byte up follows it. The step goes down except from 0 and 1, which
        // keeps the value away from zero. If the change does not show at all, the result is the
        // length of the body.
        const byte_string before = body();
        const int now = static_cast<int>(field);
        const scoped_value changed(field, static_cast<Field>(now > 1 ? now - 1 : now + 1));
        return std::ranges::mismatch(before, body()).in1 - before.begin();
    }

    // A failed assertion here leaves only this helper: the failure is recorded, but the calling
    // test goes on.
    static void reload() { ASSERT_TRUE(load_character_from_bytes(encode_savefile())); }

    /// Whether a file is turned down, and with the right words.
    bool is_refused(byte_view file) {
        // The refusal prompts for a key, so the terminal is made to show that prompt and answer it
        // with a space. The prompt is looked at only after the load has failed; a refusal that
        // prompts for nothing makes at() throw.
        const scoped_value unlogged(character_exists, false);
        terminal.dismisses_more = false;
        terminal.next_key = [] { return ' '; };
        prompts_seen.clear();
        return !load_character_from_bytes(file) && prompts_seen.at(0).starts_with(cannot_parse);
    }

    static void limit_file_size(rlim_t bytes) {
        // Only the soft limit is set, but it holds for every later write of the whole process, so
        // call this only in a child process, as both callers do through EXPECT_EXIT.
        const rlimit limit{bytes, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    /// Bar the hidden lock that the game holds beside the savefile.
    std::vector<std::string> files_in_save_folder() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(lib.path("save"))) {
            const std::string name = entry.path().filename();
            if (!name.starts_with('.')) names.push_back(name);
        }
        return names;
    }

    temporary_lib lib;
};

TEST(SavefileBytes, AreChainedAndSummed) {
    // The sums are 0x126, and 0xCE + 0x1C + 3 x 0x1D = 0x141.
    const byte_string abc{'a', 'b', 'c'};
    // Three version bytes and the seed 0x5A come first. Each later byte is its plain value XORed
    // with the byte written before it: 0x61 ^ 0x5A is 0x3B, and 0x62 ^ 0x3B is 0x59. The first sum
    // adds the plain bytes and is stored low byte first in the same chain, 0x26 ^ 0x3A being 0x1C.
    // The second adds the written bytes after the seed, the first sum included, and gives 0x5C
    // from 0x41 ^ 0x1D.
    EXPECT_THAT(seal_savefile_body(abc, 0x5A),
                ElementsAre(0, 8, 6, 0x5A, 0x3B, 0x59, 0x3A, 0x1C, 0x1D, 0x1D, 0x1D, 0x5C, 0x5D, 0x5D, 0x5D));
    EXPECT_EQ(unsealed_savefile_body(seal_savefile_body(abc, 7)), abc);
}

TEST_F(Savefile, SectionsHaveTheirSizes) {
    // This comes to 38729 bytes. A change to the format of any section moves everything behind it,
    // and the sums in this test have to change with it.
    constexpr int up_to_artefacts = 22 + 270 + 152 + 2 + 36402 + 1202 + 70 + 7 + 602;
    constexpr int character = 12 + 304 + 102 + 88;  // With six texts, of which only the name is not empty.
    constexpr int object_record = 46;
    constexpr int possessions = 2 + object_record + 2 + 197;
    player_is_dead = true;
    // A dead character's body ends after the possessions; the level is written only for a living
    // one.
    EXPECT_EQ(body().size(), up_to_artefacts + character + possessions);

    // 400 cells that are all alike make an empty run, one of 255 and one of 145.
    player_is_dead = false;
    draw_hall(20, 20);
    // Every cell gets the same info and feature, since a single different cell would split the
    // runs counted below. The info at {1, 1} is set again after the chest is put there for the
    // same reason.
    for (position at : grids_in(level_bounds())) cell_at(at) = {.info = 2, .feature = terrain::floor};
    put_on_floor(some(chest), {1, 1});
    cell_at({1, 1}).info = 2;
    place_monster('a', {2, 2});
    const byte_string living = body();
    const auto runs = living.begin() + up_to_artefacts + character + possessions + 23;
    // Each pair is a length and a value, and a length has one byte, so 400 becomes 255 + 145. The
    // info of all cells comes first, with value 2, and then the features, with value 1.
    EXPECT_THAT(byte_string(runs, runs + 12), ElementsAre(0, 0, 255, 2, 145, 2, 0, 0, 255, 1, 145, 1));
    EXPECT_EQ(living.end() - runs,
              12 + 2 + object_record + 2 + 23 + 64 + monster_race_table[699].name().size());
}

TEST_F(Savefile, LinksAndCountsAreRebuiltOverHoles) {
    define_race('b', "louse", "F:MULTIPLY");
    place_monster('b', {1, 2});
    add_object_to_monster(some(mail), 2);
    put_on_floor(wands(1, 3), spot('1')).inscription = inscription_intern("mine");
    // Removing monster 1 leaves a hole in front of the louse, which is number 2, and takes the
    // chest it carried out of the game. On loading, the louse closes up to number 1, and the mail
    // it carries must follow it.
    remove_monster(monster_at('a'));
    breeder_count = 107;
    quest_table[0] = {.level = 1, .race = monster_at('b').race};

    reload();

    const monster& louse = *monster_at(position{1, 2});
    EXPECT_EQ(index_of(louse), 1);
    EXPECT_EQ(race_of(louse).alive, 1);
    EXPECT_TRUE(race_of(louse).has(race_flag::GUARDIAN));
    // The number comes back as it was set and is not counted again from the one louse alive.
    EXPECT_EQ(breeder_count, 107);
    EXPECT_TRUE(objects_carried_by(1).first()->is(mail));
    // The three are the louse's mail and the mail and wand on the marked spot.
    EXPECT_EQ(object_count, 3);
    EXPECT_EQ(inscription_text(objects_at(spot('1')).first()->inscription), "mine");
    EXPECT_EQ(objects_at(spot('1')).size(), 2);
}

TEST_F(Savefile, ExtremesComeBack) {
    // One more than the pack holds fills the overflow slot too, which must come back like the
    // others.
    fill_pack(pack_size + 1);
    fill_object_list({1, 2});
    player.exp = player.max_exp = experience_limit;
    player.patron = no_patron;
    // This value and the monster's three below do not fit their fields. Each is expected at the
    // nearest limit and not wrapped round: -40000 becomes -32768, and 70000 becomes 32767.
    player.energy = -40000;
    monster_at('a').hp = 70000;
    monster_at('a').speed = 230;
    monster_at('a').fear = 300;
    current_depth = bottom_depth;
    const int weight = carried_weight;

    reload();

    EXPECT_FALSE(inventory[slot::overflow].empty());
    EXPECT_EQ(pack_count, pack_size + 1);
    EXPECT_EQ(carried_weight, weight);
    EXPECT_EQ(object_count, 255);
    EXPECT_EQ(player.patron, no_patron);
    EXPECT_EQ(player.energy, -32768);
    EXPECT_EQ(monster_list[1].hp, 32767);
    // 199 is the highest speed that a file may hold; 200 is refused as a fault further down.
    EXPECT_EQ(monster_list[1].speed, 199);
    EXPECT_EQ(monster_list[1].fear, 255);
    EXPECT_EQ(current_depth, bottom_depth);
}

TEST_F(Savefile, ObjectsFollowTheirDefinitionsButStayRuined) {
    define_egos("N:127:(Ruined)\nW:0:0:0:0\n");
    object worn = some(mail);
    // Zeroes stand in for outdated values. On the cloak they must be replaced from the definition,
    // 14 and 1d4, while the bonus of -7 belongs to the object and stays.
    worn.ac = worn.damage_sides = 0;
    worn.to_a = -7;
    worn.name1 = artefact_id{9};  // There is no such artefact.
    equip(worn, slot::cloak);
    worn.name1 = {};
    // The same worn-out numbers now come with the ruined ego, and in that case the zeroes must
    // survive.
    worn.name2 = ego_id::ruined_armour;
    equip(worn, slot::body);
    // The first pack slot holds wands, for which a bonus to hit is not kept.
    inventory[pack_slot(0)].to_h = 9;

    reload();

    EXPECT_EQ(inventory[slot::cloak].ac, 14);
    EXPECT_EQ(inventory[slot::cloak].damage_sides, 4);
    EXPECT_EQ(inventory[slot::cloak].to_a, -7);
    EXPECT_FALSE(inventory[slot::cloak].is_artefact());
    EXPECT_EQ(inventory[slot::body].ac, 0);
    EXPECT_EQ(inventory[slot::body].damage_sides, 0);
    EXPECT_TRUE(inventory[slot::body].is_broken());
    EXPECT_EQ(inventory[pack_slot(0)].to_h, 0);
}

TEST_F(Savefile, CompressionKeepsTheFortyNewestMessages) {
    for (int number = 1; number <= 100; ++number) message_log_add(format_text("Note %d.", number));
    reload();
    // Loading adds the file's messages to the log already there: 100 + 40 is 140. Uncompressed,
    // the second reload adds all 140 again, which makes 280.
    EXPECT_EQ(message_log_count(), 140);
    EXPECT_EQ(message_log_text(39), "Note 61.");
    EXPECT_EQ(message_log_text(0), "Note 100.");

    options.compress_savefile = false;
    reload();
    EXPECT_EQ(message_log_count(), 280);
}

TEST_F(Savefile, CutOrChangedFileIsRefused) {
    const byte_string good = encode_savefile();
    // The character, the level and the sums are probed closely, the lore before them here and there.
    for (std::size_t place = savefile_version_size; place < good.size(); place += place < 38700 ? 499 : 3) {
        ASSERT_TRUE(is_refused(byte_view(good).first(place))) << "cut at " << place;
        byte_string changed = good;
        // The bit flipped moves with the place, from 0 to 7, so different bits of the bytes are
        // tried.
        changed[place] ^= 1 << place % 8;
        ASSERT_TRUE(is_refused(changed)) << "changed at " << place;
    }
    EXPECT_TRUE(is_refused(byte_view(good).first(good.size() - 1)));
    // After all those refusals the whole file must still load, so a failed load leaves nothing
    // behind that blocks a good one.
    EXPECT_TRUE(load_character_from_bytes(good));
}

TEST_F(Savefile, BadIndexBehindRightSumsIsRefused) {
    object& floor_item = *objects_at(spot('1')).first();
    monster& beast = monster_at('a');
    // The slot number stands in the two bytes before the object's kind, hence the step back.
    const std::size_t first_slot = offset_of(inventory[pack_slot(0)].kind) - 2;
    // Changing the first cell shortens the first run, so the place found is the run's length, and
    // the feature itself is one byte further on.
    const std::size_t first_feature = offset_of(cell_at({0, 0}).feature);
    // Each fault is one byte of the plain body and its new value, at or just past the edge of what
    // is allowed. Where 1 is added to the place, the high byte is meant: a 3 there makes at least
    // 768, more than any race or kind. Fields with two edges, such as the level, appear twice.
    const std::pair<std::size_t, int> faults[] = {
        {22, 63},  // The generator's index.
        {offset_of(quest_table[0].race) + 1, 3},
        {offset_of(player.race), 28},
        {offset_of(player.sign), 5},
        {offset_of(player.player_class), 13},
        {offset_of(player.sex), 2},
        {offset_of(player.realm2), 10},
        {offset_of(player.level), 0},
        {offset_of(player.level), 51},
        {offset_of(player.patron), 16},
        {offset_of(spell_order[0]), 64},
        {first_slot, 42},
        {first_slot + 2, 0},  // An empty record.
        {offset_of(store_list[store_kind::inn].owner), 16},
        {offset_of(player_x), 6},
        {offset_of(level_width), 199},
        {first_feature + 1, 103},
        {offset_of(floor_item.kind) + 1, 3},
        {offset_of(floor_item.at.y), 3},
        {offset_of(floor_item.name1), 150},
        {offset_of(floor_item.name2), 255},
        {offset_of(floor_item.carrier), 2},
        {offset_of(beast.race) + 1, 3},
        {offset_of(beast.x), 6},
        {offset_of(beast.speed), 200},
        {offset_of(monster_race_table[ghost_race_slot].attack_rate), 0},
    };

    const byte_string good = body();
    // It has to be a reference, because the messages find the number of the fault by subtracting
    // the array's address from its own.
    for (const auto& fault : faults) {
        byte_string bad = good;
        // If offset_of found no change, its result is the length of the body, and at() throws
        // instead of writing past the end.
        bad.at(fault.first) = static_cast<std::uint8_t>(fault.second);
        // Sealing again makes the sums right, so only the checks on the values can refuse the
        // file. The test of the screen confirms that it was not the checksum.
        EXPECT_TRUE(is_refused(seal_savefile_body(bad))) << "fault " << &fault - faults;
        EXPECT_THAT(screen_text(), Not(HasSubstr("checksum"))) << "fault " << &fault - faults;
    }
    EXPECT_TRUE(load_character_from_bytes(seal_savefile_body(good)));
}

TEST_F(Savefile, TheNextGameHandsOnNothingOfTheLevelRead) {
    // The two numbers after the player's place are only handed on from the file read to the next written.
    const auto first_handed_on = [] {
        const byte_string now = body();
        // The place is looked up anew on each call, since the body's length can change between
        // them.
        return now.at(offset_of(player_x) + 2);
    };
    byte_string file = body();
    file.at(offset_of(player_x) + 2) = 7;
    ASSERT_TRUE(load_character_from_bytes(seal_savefile_body(file)));
    EXPECT_EQ(first_handed_on(), 7);

    forget_game();
    // The level is drawn as the fixture had it, so that encoding has a player and a level to write
    // once the game has been forgotten.
    draw_level({"#######",  //
                "#@.a.1#",  //
                "#######"});
    EXPECT_EQ(first_handed_on(), 0);
}

TEST_F(Savefile, LoadSaysWhatIsWrongAndLeavesTheFile) {
    byte_string older = encode_savefile();
    // The third byte is the last number of the version, so this makes a 0.8.5 file. The sums cover
    // only what follows the version and stay right. The file must be encoded before the turn is
    // set to 0, or it would be refused like the turnless one.
    older[2] = 5;
    game_turn = 0;
    const byte_string turnless = encode_savefile();

    // No file exists yet. A file of two bytes is too short to hold a version, so both of the first
    // messages say 0.0.0.
    EXPECT_FALSE(load_character_from_savefile());
    lib.write("save/Tester", "ab");
    EXPECT_FALSE(load_character_from_savefile());
    EXPECT_EQ(lib.read("save/Tester"), "ab");
    EXPECT_FALSE(load_character_from_bytes(turnless));
    EXPECT_TRUE(load_character_from_bytes(older));

    EXPECT_THAT(messages(), ElementsAre("Error (Cannot open savefile) reading 0.0.0 savefile.",
                                        "Error (Cannot read savefile) reading 0.0.0 savefile.",
                                        "Error (Broken savefile) reading 0.8.6 savefile.",
                                        "Converted a 0.8.5 savefile."));
}

TEST_F(Savefile, WhatCannotBeReadAsAFileCannotBeOpened) {
    for (const odd_file kind : odd_files) {
        const odd_file_at odd(kind, savefile_path);
        // The log must hold exactly this one message on every turn of the loop, so a message
        // carried over from the kind before would fail the next.
        const auto open = [] {
            return !load_character_from_savefile() &&
                   messages() ==
                       std::vector<std::string>{"Error (Cannot open savefile) reading 0.0.0 savefile."};
        };
        EXPECT_THAT(holds_in_time(open), Optional(true)) << name_of(kind);
    }
}

TEST_F(Savefile, FileLargerThanAnyGameIsRefusedUnread) {
    // The first size is one byte past the limit. The second, 5368709120, does not fit in 32 bits,
    // so a size cut to that width would be misread. truncate only sets the length, so neither
    // takes up real disk space.
    for (const std::int64_t size : {std::int64_t{largest_savefile} + 1, std::int64_t{5} << 30}) {
        lib.write("save/Tester", "");
        ASSERT_EQ(::truncate(savefile_path.c_str(), size), 0);
        const auto refuse = [] {
            return !load_character_from_savefile() &&
                   messages() ==
                       std::vector<std::string>{"Error (Cannot read savefile) reading 0.0.0 savefile."};
        };
        EXPECT_THAT(holds_in_time(refuse), Optional(true)) << size;
    }
}

TEST_F(Savefile, FullDiskIsReportedAndHarmsNothing) {
    // A leftover under the new file's name must not stop the save, and it must be gone afterwards.
    lib.write("save/Tester.new", "left by a crash");
    ASSERT_TRUE(save_game_and_report());
    EXPECT_EQ(screen_row(0), "Saving game... done.");
    const std::string earlier = lib.read("save/Tester");

    // A file-size limit, in a process of its own, stops the write as a full disk would.
    const auto save_past_the_limit = [this] {
        saved_since_last_key = false;
        // The signal for passing the limit would end the process. With it ignored, the write fails
        // with an error, which is the path tested here; the limit is therefore set only after this
        // call.
        ignore_write_signals();
        limit_file_size(1000);
        const bool saved = save_game_and_report();
        // The parent can compare only the child's exit status and error stream, so the screen's
        // first row is sent there for the pattern to match.
        std::fputs(screen_row(0).c_str(), stderr);
        std::_Exit(saved || saved_since_last_key ? EXIT_FAILURE : EXIT_SUCCESS);
    };
    EXPECT_EXIT(save_past_the_limit(), testing::ExitedWithCode(0), "Saving game\\.\\.\\. failed!");
    EXPECT_EQ(lib.read("save/Tester"), earlier);
    EXPECT_THAT(files_in_save_folder(), ElementsAre("Tester"));
}

TEST_F(Savefile, FailedRenameIsAFailure) {
    // A file cannot be renamed over a folder. The save fails at this last step, and the new file
    // it has written must be removed again.
    std::filesystem::create_directories(savefile_path + "/in the way");
    EXPECT_FALSE(write_savefile());
    EXPECT_THAT(files_in_save_folder(), ElementsAre("Tester"));
}

TEST_F(Savefile, NothingThatCannotBeRemovedFromTheNewFilesPlaceStopsASave) {
    constexpr uid_t other_player = 1501;
    constexpr uid_t nobody = 65534;
    struct obstacle {
        const char* what;
        void (*make)(const temporary_lib& lib);
        bool saved_by_another_player = false;
    };
    const obstacle obstacles[] = {
        {"a folder that holds something",
         [](const temporary_lib& lib) {
             std::filesystem::create_directory(lib.path("save/Tester.new"));
             lib.write("save/Tester.new/x", "");
         }},
        {"another player's file, in a shared folder with the sticky bit",
         [](const temporary_lib& lib) {
             // In a sticky folder only the owner of a file, the owner of the folder or root may
             // remove the file. The saving player owns Tester but neither Tester.new nor the
             // folder, so he can replace the first and not the second.
             lib.write("save/Tester.new", "");
             std::filesystem::permissions(lib.path("save"), std::filesystem::perms(01777));
             if (::chown(lib.path("save/Tester.new").c_str(), nobody, nobody) != 0 ||
                 ::chown(lib.path("save/Tester").c_str(), other_player, other_player) != 0)
                 throw std::runtime_error("cannot give the files away");
         },
         true},
    };
    // The player saving in the second case must be able to pass through the library's folder to
    // reach the save folder.
    std::filesystem::permissions(lib.path(), std::filesystem::perms::others_exec,
                                 std::filesystem::perm_options::add);
    for (const auto& [what, make, saved_by_another_player] : obstacles) {
        if (saved_by_another_player && ::geteuid() != 0) continue;  // Only root can play as others.
        player.gold = 1;
        ASSERT_TRUE(write_savefile()) << what;
        make(lib);
        player.gold = 2;
        const auto save = [&] {
            // The group has to change first, because a process that has given up root may no
            // longer change it. Status 2 keeps a failed change of user apart from a failed save.
            if (saved_by_another_player && (::setgid(other_player) != 0 || ::setuid(other_player) != 0))
                std::_Exit(2);
            std::_Exit(write_savefile() ? EXIT_SUCCESS : EXIT_FAILURE);
        };
        EXPECT_EXIT(save(), testing::ExitedWithCode(0), "") << what;

        ASSERT_TRUE(load_character_from_savefile()) << what;
        // The game saved before the obstacle had 1 gold, so 2 proves that the new save reached its
        // place although the obstacle is still there.
        EXPECT_EQ(player.gold, 2) << what;
        EXPECT_THAT(files_in_save_folder(), testing::UnorderedElementsAre("Tester", "Tester.new")) << what;
        std::filesystem::remove_all(lib.path("save/Tester.new"));
        std::filesystem::permissions(lib.path("save"), std::filesystem::perms(0755));
    }
}

TEST_F(Savefile, KillInMidSaveLeavesTheEarlierGame) {
    player.gold = 1;
    ASSERT_TRUE(write_savefile());
    player.gold = 2;
    const auto save_until_killed = [] {
        // The signal's default action also writes a core file, and this limit prevents it.
        const rlimit no_core{0, 0};
        setrlimit(RLIMIT_CORE, &no_core);
        std::signal(SIGXFSZ, SIG_DFL);
        // The limit is below the 38729 bytes of the first sections alone, so the kill falls in the
        // middle of writing.
        limit_file_size(20000);
        write_savefile();
    };
    EXPECT_EXIT(save_until_killed(), testing::KilledBySignal(SIGXFSZ), "");

    ASSERT_TRUE(load_character_from_savefile());
    // The gold of the first save shows that the savefile is not touched before the new one is
    // complete.
    EXPECT_EQ(player.gold, 1);
}

TEST_F(Savefile, AutosaveNeitherInterruptsNorBuries) {
    rest_counter = 10;
    autosave_game();
    EXPECT_EQ(rest_counter, 10);
    save_game_and_report();
    // A save the player asks for ends a rest, while the autosave above leaves it running.
    EXPECT_EQ(rest_counter, 0);

    player_is_dead = true;
    death_cause_text = "a pit";
    autosave_game();
    // The count stands at 2 from the autosave and the requested save; the autosave after the death
    // must add nothing.
    EXPECT_EQ(save_count, 2);
    EXPECT_EQ(death_cause_text, "a pit");
}

TEST_F(Savefile, EmergencySaveKeepsADyingCharacter) {
    player.hp = -3;
    player_is_dead = true;
    // A successful emergency save still ends the program, with status 1, so it runs in a child.
    // What it wrote is then loaded here.
    EXPECT_EXIT(emergency_save(), testing::ExitedWithCode(1), "panic save succeeded!");

    ASSERT_TRUE(load_character_from_savefile());
    // Although the character was marked dead, the file must hold a living one that can be played
    // on.
    EXPECT_TRUE(savefile_holds_character);
    EXPECT_TRUE(emergency_save_flag);
    EXPECT_EQ(death_cause_text, "(panic save)");
}

}  // namespace

}  // namespace duskmoor

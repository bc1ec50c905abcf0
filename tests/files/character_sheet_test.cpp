/*
 * Sets up a character in memory and compares the text drawn on screen or written to disk with
 * exact expected strings. The tests share one fixture, which can equip a blade with chosen flags,
 * rename the character through the typed prompt and supply a temporary library folder. Rendering
 * tests change the global player and the worn item first, then draw a page and read it back by row
 * and column. File tests queue keystrokes before making the call that consumes them, then inspect
 * the resulting paths, files and messages.
 */
#include "files/sheet/character_sheet.h"
#include "base/options.h"
#include "base/savefile_path.h"
#include "data/artefact.h"
#include "data/definition_limits.h"
#include "files/artefact_description.h"
#include "files/character_dump.h"
#include "files/character_name.h"
#include "files/file_stem.h"
#include "files/sheet/flags_page.h"
#include "files/sheet/main_page.h"
#include "headless/temporary_lib.h"
#include "objects/knowledge.h"
#include "player/bonuses.h"
#include "support/objects_fixture.h"
#include "world/cheat_marks.h"
#include "world/upward_calls.h"

namespace duskmoor {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr kind_key blade{object_type::sword, 30};

class Sheet : public Objects {
protected:
    /// Wields a known 2d5 blade that has the flags of `lines`.
    static object& wield(std::string_view lines, int pval = 0) {
        // The damage dice are put in front, so callers pass only further lines. Every weapon made
        // here therefore rolls 2d5, the base for the damage figures below.
        define_kind(blade, "& Blade~", "P:0:2d5:0:0:0\n" + std::string(lines));
        object item = known(blade);
        item.pval = pval;
        return equip(item, slot::weapon);
    }

    // The keys must be queued before the prompt runs, since it reads them as its input; the
    // carriage return ends the entry.
    void rename(std::string_view name) {
        type(std::string(name) + "\r");
        prompt_character_name();
    }

    // GoogleTest builds a new fixture for each test, so savefiles and dumps written by one test do
    // not affect the names or prompts seen by another.
    temporary_lib lib;
};

TEST_F(Sheet, MainPageShowsTheCharacter) {
    // A current value below the top one makes the sheet print the label as lower-case "str" and
    // add the top value, 12, after the 9. Column 69, checked below, is where that 9 stands.
    player.stat_cur[stat_id::strength] = player.stat_use[stat_id::strength] = 9;
    player.stat_top[stat_id::strength] = 12;
    player.age = 21;
    player.level = 50;
    player.blows = 2;
    player.corruptions = {corruption::claws, corruption::wings};
    character_history[3] = "You have grey eyes.";
    show_character_sheet(sheet_page::main);

    EXPECT_EQ(screen_row(1), " Name   : Lady Tester           Birthday       1st Jan       str:    9     12");
    EXPECT_EQ(colour_at(1, 69), colour::yellow);
    EXPECT_THAT(screen_row(2),
                StartsWith(" Race   : Florentian            Age                 21       INT:"));
    EXPECT_THAT(screen_text(), Not(HasSubstr("Magic  :")));
    EXPECT_THAT(screen_row(11), HasSubstr("Exp to Adv.    *****    Cur SP (Mana)"));
    EXPECT_THAT(screen_row(14), EndsWith("Blows/Round:  2+1"));
    EXPECT_EQ(screen_row(22), "     You have grey eyes.");
}

TEST_F(Sheet, RatesSkillsAndWeapons) {
    // The pairs 9 and 10, 24 and 25, and 89 and 90 lie on either side of a multiple of the second
    // argument, 5, and so pin the exact points where the word changes.
    const std::pair<int, std::string_view> words[] = {
        {-1, "Very Bad"},  {9, "Bad"},        {10, "Poor"},   {24, "Fair"},         {25, "Good"},
        {30, "Very Good"}, {44, "Excellent"}, {69, "Superb"}, {89, "Supernatural"}, {90, "Godlike [2]"}};
    for (const auto& [value, word] : words) EXPECT_EQ(skill_rating_word(value, 5).word, word);

    player.shown_to_d = 0;
    EXPECT_EQ(weapon_damage_text(), "nil!");
    object& weapon = wield("");
    // Blows multiply both the dice and the bonus: two blows of 2d5 with +3 give 4d5+6, and with -2
    // they give 4d5-4.
    player.blows = 2;
    player.shown_to_d = 0;
    weapon.to_d = 3;
    EXPECT_EQ(weapon_damage_text(), "4d5+6");
    weapon.to_d = -2;
    EXPECT_EQ(weapon_damage_text(), "4d5-4");
    // Without its identification marks the weapon still shows its dice, but the -2 is left out so
    // the sheet does not reveal it.
    weapon.ident = {};
    EXPECT_EQ(weapon_damage_text(), "4d5");
}

TEST_F(Sheet, DamageOfAllBlowsIsShownPastWhatAnIntHolds) {
    // A weapon and a ring that both give as many blows and as much damage as an artefact may.
    object& weapon = wield("");
    weapon.to_d = short_field.most;
    player.shown_to_d = short_field.most;
    // With a field maximum of 32767 this is 65535 blows. The dice come to 2 * 65535 = 131070 and
    // the bonus to (32767 + 32767) * 65535 = 4294770690, which is beyond a signed 32-bit int.
    player.blows = 1 + 2 * short_field.most;
    EXPECT_EQ(weapon_damage_text(), "131070d5+4294770690");
}

TEST_F(Sheet, GridsAndListsShowKnownPowers) {
    wield("F:STR | SUST_STR | RES_FIRE | IM_FIRE | SH_ELEC | SLAY_EVIL | AGGRAVATE", -2);
    player.timed[timed::resist_fire] = 5;

    show_character_sheet(sheet_page::flags);
    EXPECT_EQ(screen_row(1), " Stat Internal Race Class Sign Freak Worn Actual Current abcdefghijkl@");
    EXPECT_EQ(screen_row(2).substr(37, 3), " -2");
    // The thirteen characters match columns a to l and @. The grid prints the -2 as a bare 2,
    // while the Worn column keeps the sign.
    EXPECT_EQ(screen_row(2).substr(57), "2............");
    EXPECT_EQ(colour_at(2, 57), colour::violet);
    // The weapon has both RES_FIRE and IM_FIRE, and the immunity's star wins. The plus in the last
    // column comes from the timed resistance, not from anything worn.
    EXPECT_EQ(screen_row(12),
              " Fire : *...........+ Shard    : .............    Aura of Elec : +............");

    show_character_sheet(sheet_page::effects);
    EXPECT_EQ(screen_row(6), "  Slay Dragon       :.   Fire resistant.         Aggravation.");
    EXPECT_EQ(screen_row(7), "  Slay Evil         :+");
}

TEST_F(Sheet, OwnColumnShowsWhatTheRulesGrant) {
    using enum object_flag;
    player.level = 15;
    player.race = race_id::leprechaun;
    // Comparing the whole set, rather than testing single flags, also fails if an extra power is
    // granted.
    EXPECT_EQ(sheet_intrinsic_flags(), object_flags{FREE_ACT});
    player.race = race_id::troll;
    player.sign = sign_id::morui;
    EXPECT_EQ(sheet_intrinsic_flags(),
              (object_flags{SUST_STR, SLOW_DIGEST, REGEN, RES_ACID, RES_CONF, SPEED}));
    // A corruption can take away a power as well as add one: REGEN was in the set just above and
    // is now gone.
    player.corruptions = corruption::rotting_flesh;
    EXPECT_FALSE(sheet_intrinsic_flags().has(REGEN));
}

TEST_F(Sheet, NameGivesAStemAndAFreeSavefile) {
    lib.write("save/Mr__X", "an old character");
    lib.write("save/Mr__X2", "another");
    rename("Mr. X");
    EXPECT_EQ(character_file_stem, "Mr__X");
    // Both Mr__X and Mr__X2 are taken, so the number moves on to 3 and neither existing file is
    // reused.
    EXPECT_EQ(savefile_path, lib.path("save/Mr__X3"));

    rename("&&");
    EXPECT_EQ(character_file_stem, "PLAYER");
    rename("../Alighieri");
    // The dots become underscores, the slash is dropped and the result is cut to eight characters,
    // so a typed name cannot lead out of the save folder.
    EXPECT_EQ(character_file_stem, "__Alighi");
    // The path chosen for the first name stays, although the stem has changed twice since.
    EXPECT_EQ(savefile_path, lib.path("save/Mr__X3"));

    character_name = "Tab\tby";
    // The check ends the process, so GoogleTest runs it in a child process and matches the exit
    // code and error text there.
    EXPECT_EXIT(check_name_and_set_savefile_path(), testing::ExitedWithCode(1), "contains control chars!");
}

TEST_F(Sheet, AccessNameSwitchesDebugModeAndLeavesAMark) {
    rename("quorly");
    EXPECT_TRUE(options.debug_mode);
    rename("Guido");
    EXPECT_FALSE(options.debug_mode);
    // The mark outlasts the mode: renaming switches debugging off but does not erase the record of
    // its use.
    EXPECT_EQ(cheat_marks, debug_mode_mark);

    debug_access_name = character_name = "";
    rename("");
    EXPECT_FALSE(options.debug_mode);
}

TEST_F(Sheet, DumpDescribesKnownArtefactsInFull) {
    define_artefacts(
        "N:20:'Test'\nI:23:30:2\nW:10:3:125:900\nP:0:2d5:0:0:0\n"
        "F:STR | SPEED | RES_ACID | RES_ELEC | RES_FIRE | RES_COLD | RES_POIS | RES_FEAR | RES_LITE | "
        "RES_DARK\n"
        "F:RES_BLIND | RES_CONF | REFLECT | FREE_ACT | HOLD_LIFE | SH_FIRE | SH_ELEC | NO_TELE\n");
    wield("", 2).name1 = artefact_id{20};
    define_race('a', "rat").lore_kills = 2;
    // A unique with no more allowed alive counts as one kill, which with the two rats makes the 3
    // defeated enemies expected below.
    define_race('b', "Minos", "F:UNIQUE").max_alive = 0;
    ASSERT_TRUE(write_character_dump("me.txt"));

    const std::string dump = lib.read("pref/me.txt");
    EXPECT_THAT(dump, StartsWith("  [Duskmoor 0.8.6 Character Dump]\n\n Name   : Lady Tester"));
    EXPECT_THAT(dump, HasSubstr("\n You have defeated 3 enemies.\n"));
    EXPECT_THAT(dump, HasSubstr("    +2 to STR, Speed\n"
                                "    Resist Acid, Lightning, Fire, Cold, Poison, Fear, Light, Dark, \n"
                                "      Blindness, Confusion\n"
                                "    Reflection; Free Action; Hold Life; Fiery Aura; Electric Aura\n"
                                "    Prevent Teleportation\n"
                                "    Level 10, Rarity 3, 12.5 lbs, 900 Gold\n\nb) "));
    EXPECT_THAT(dump, HasSubstr("\nw) "));
}

TEST_F(Sheet, DumpThatIsRefusedOrCannotBeWrittenFails) {
    lib.write("pref/me.txt", "precious");
    // One answer is queued for each call: n refuses to overwrite me.txt, and y lets the second
    // call go on to /dev/full, a Linux device on which writes fail for lack of space.
    type("ny");
    EXPECT_FALSE(write_character_dump("me.txt"));
    EXPECT_EQ(lib.read("pref/me.txt"), "precious");
    EXPECT_FALSE(write_character_dump("/dev/full"));
    // The <2x> shows that the refusal and the failed write report the same message, which the log
    // folds into one entry.
    EXPECT_EQ(last_message(), "Character dump failed! <2x>");
}

}  // namespace

}  // namespace duskmoor

/*
 * Puts values into the player, the world counters and a monster record, redraws the sidebar and
 * the status line, and compares fixed columns of the screen. The calendar test calls its
 * formatting functions directly. Field widths are part of what is checked, since a shorter text
 * must wipe out a longer one drawn before it.
 */
#include "base/game_hooks.h"
#include "base/message_log.h"
#include "base/options.h"
#include "base/scoped_value.h"
#include "monsters/monster_list.h"
#include "player/calendar.h"
#include "player/experience.h"
#include "player/status_line.h"
#include "player/tables/experience_table.h"
#include "support/character_fixture.h"
#include "world/activity.h"
#include "world/game_state.h"
#include "world/grid.h"
#include "world/tracking.h"

namespace duskmoor {
namespace {

class StatusDisplay : public Character {
protected:
    /// Redraws all fields, and returns some columns of a row.
    std::string shown(int row, int column = 0, int width = 12) {
        // Both groups are asked for outright, so a check does not depend on the changed value
        // having raised its own redraw flag.
        request(REDRAW_SIDEBAR, REDRAW_STATUS_LINE);
        perform_pending_redraws();
        // A row can come back shorter than the screen, even empty, and substr throws when the
        // start lies past the end. Eighty added blanks cover all columns used here.
        return (screen_row(row) + std::string(80, ' ')).substr(column, width);
    }
};

TEST(Calendar, ClockAndDateFollowTheGameTurn) {
    player.start_day = 363;
    const struct {
        int turn;
        std::string_view time, date;
    } cases[] = {
        {1, "6:00 AM", "31st Dec"},      {24999, "11:59 AM", "31st Dec"},  {25000, "12:00 PM", "31st Dec"},
        {50001, "6:00 PM", "31st Dec"},  {75000, "12:00 AM", "31st Dec"},  {75001, "12:00 AM", " 1st Jan"},
        {100001, "6:00 AM", " 1st Jan"}, {1080000, "1:12 AM", "11th Jan"},
    };
    // A day lasts 100000 turns and the clock starts at six, 25000 turns after midnight. Turn
    // 1080000 is thus 1105000 turns on: eleven days and 5000 turns, or 1.2 hours, which gives 1:12
    // AM. At midnight the date follows one turn after the clock.
    for (const auto& row : cases) {
        game_turn = row.turn;
        EXPECT_EQ(format_time_of_day(), row.time);
        EXPECT_EQ(format_calendar_date(day_of_year()), row.date);
    }
    // Days count from 0 and February has 28, so day 31 + 28 = 59 is the first of March. Numbers
    // past the year wrap: 365 + 52 is day 52, the 22nd of February.
    EXPECT_EQ(format_calendar_date(59), " 1st Mar");
    EXPECT_EQ(format_calendar_date(365 + 52), "22nd Feb");
}

TEST_F(StatusDisplay, SidebarShowsAMage) {
    become(race_id::florentian, class_id::mage, 4);
    player.max_level = 5;
    player.exp = 50;
    player.max_exp = 80;
    player.gold = 1234;
    player.hp = 24;
    player.mana = 5;
    // Only the maximum is raised, so dexterity stands below it and its label turns to small
    // letters with a mark.
    player.stat_max[stat_id::dexterity] = 118;
    options.reverse_xp = false;

    const std::pair<int, std::string_view> rows[] = {
        {1, "6:00 AM     "},  {2, " 2nd Jan    "},  {4, "Level      4"},  {5, "Exp       50"},
        {6, "AU      1234"},  {8, "STR:    10  "},  {11, "dex!    16  "}, {15, "Cur AC     1"},
        {16, "Max HP    40"}, {17, "Cur HP    24"}, {18, "Max SP     7"}, {19, "Cur SP     5"},
    };
    for (const auto& [row, text] : rows) EXPECT_EQ(shown(row), text);
    // Column 11 holds the last digit. 24 of 40 hit points, or 60 per cent, is drawn in red, and 5
    // of 7 mana, about 71 per cent, in yellow.
    EXPECT_EQ(colour_at(17, 11), colour::red);
    EXPECT_EQ(colour_at(19, 11), colour::yellow);

    options.reverse_xp = true;
    // The field now counts what is missing: with 50 points gained, 20 remain to the next level at
    // 70.
    EXPECT_EQ(shown(5), "Exp       20");
}

TEST_F(StatusDisplay, ExperienceToGoIsRedrawnWithTheNewLevel) {
    options.reverse_xp = true;
    // Draws the sidebar once for the old level, so a stale figure would be seen later.
    shown(5);

    // The news of a level waits on the top line for a key, so the sidebar must be right by then.
    std::string drawn_with_the_news;
    // The hook holds references to locals of this test, and scoped_value puts the old hook back
    // before they are gone.
    const scoped_value watching(game_hooks.message_shown, [&] {
        if (message_log_text(0) == "You feel magically reinvigorated.") drawn_with_the_news = screen_row(5);
    });
    add_experience(experience_to_advance(1) + 3);
    ASSERT_EQ(player.level, 2);
    EXPECT_EQ((drawn_with_the_news + std::string(80, ' ')).substr(0, 12), shown(5));
}

TEST_F(StatusDisplay, ShorterTextsLeaveNothingBehind) {
    player.stat_use[stat_id::strength] = 300;
    player.timed[timed::paralyzed] = 1;
    player.speed = 5;
    current_depth = 18;
    EXPECT_EQ(shown(8), "STR:    40+ ");
    // The texts touch without a gap: speed 5 is 105 below the normal 110, and the depth name
    // begins in the very next column.
    EXPECT_EQ(shown(23, 38, 42), "Paralyzed! Slow -1055th Bolgia: Corruption");

    player.stat_use[stat_id::strength] = 238;
    player.timed[timed::paralyzed] = 0;
    player.searching = true;
    player.speed = 103;
    current_depth = 1;
    EXPECT_EQ(shown(8), "STR:    40  ");
    // Searching slows by 10, which is added back before the speed is shown: 103 - 110 + 10 = 3.
    EXPECT_EQ(shown(23, 38, 42), "Searching  Fast +3              Sewers    ");
}

// The field is ten columns wide. Large counts are rounded down to hundreds, 12345 to 12300 and
// 1250 to 1200, and the two negative rest counts are shown as signs.
TEST_F(StatusDisplay, StateCountsRestsAndRepeats) {
    const std::pair<int, std::string_view> rests[] = {
        {5, "Rest     5"}, {12345, "Rest 12300"}, {-1, "Rest *****"}, {-2, "Rest &&&&&"}};
    for (const auto& [count, text] : rests) {
        rest_counter = count;
        EXPECT_EQ(shown(23, 38, 10), text);
    }
    // The rest count is cleared so that the repeat count is what the field has to show.
    rest_counter = 0;
    repeat_counter = 99;
    EXPECT_EQ(shown(23, 38, 10), "Repeat  99");
    repeat_counter = 1250;
    EXPECT_EQ(shown(23, 38, 10), "Rep.  1200");
}

TEST_F(StatusDisplay, StudyIsOfferedOnlyInTheTown) {
    player.spells_to_learn = 1;
    EXPECT_EQ(shown(23, 58, 18), "Study         Town");
    current_depth = 30;
    options.depth_in_feet = true;
    // The spell is still there to be learned, but Study is gone below ground. A level is 50 feet,
    // so depth 30 gives 1500.
    EXPECT_EQ(shown(23, 58, 18), "  Hell (1500 feet)");
    EXPECT_EQ(depth_name(3), "Gates of Hell");
    EXPECT_EQ(depth_name(26), "9th Circle: Judecca");
}

TEST_F(StatusDisplay, HealthBarShowsWoundsAndState) {
    EXPECT_EQ(shown(20), "            ");
    health_tracked_monster = 1;
    // The bar reads the record alone. Its slot lies past the end of the list, where every slot is
    // wiped, and the monster made next in it must find it so.
    const scoped_value wiped_again(monster_list[1], monster{});
    monster& foe = monster_list[1];
    foe.max_hp = 100;
    foe.hp = 95;
    // An unseen monster gives nothing away: the bar stays bare although 95 of its 100 hit points
    // are set.
    EXPECT_EQ(shown(20), "[----------]");

    foe.visible = true;
    // Tenths are rounded up: 95 per cent fills ten places, 5 per cent still fills one, and 45 per
    // cent fills five, which cuts the word for fear to "AFRAI".
    EXPECT_EQ(shown(20), "[**********]");
    EXPECT_EQ(colour_at(20, 1), colour::yellow);
    foe.hp = 5;
    EXPECT_EQ(shown(20), "[*---------]");
    EXPECT_EQ(colour_at(20, 1), colour::red);
    foe.hp = 45;
    foe.fear = 1;
    EXPECT_EQ(shown(20), "[AFRAI-----]");

    player.timed[timed::hallucinating] = 1;
    EXPECT_EQ(shown(20), "[----------]");
}

}  // namespace
}  // namespace duskmoor

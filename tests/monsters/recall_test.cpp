/*
 * Checks the recall prose and the list of visible monsters against exact text. The fixture defines
 * one wyrm, and `recall` draws its entry and reads it back from the screen as a single line, so
 * line wrapping does not matter to the expected strings. The tests then change lore fields or
 * options on the shared race and draw again, which shows how each bit of knowledge adds or alters
 * a phrase. The list is drawn in small windows of its own instead.
 */
#include "monsters/recall.h"

#include "base/options.h"
#include "base/text/strings.h"
#include "monsters/visible_list.h"
#include "support/dungeon_fixture.h"

namespace duskmoor {
namespace {

using testing::HasSubstr;

class Recall : public Dungeon {
protected:
    Recall() {
        options.show_details = true;
        options.depth_in_feet = false;
    }

    /// The whole recall on one line, with one blank between words.
    std::string recall(const monster_race& race) {
        draw_race_recall_subwindow(index_of(race));
        std::string text;
        for (char c : screen_text()) {
            if (!is_space(c) || !text.ends_with(' ')) text += is_space(c) ? ' ' : c;
        }
        // Drops the blank that the loop leaves for whatever white space ends the screen text. It
        // relies on that ending: without one, a real character would be cut off.
        text.pop_back();
        return text;
    }

    monster_race& wyrm = define_race('d', "wyrm", R"(
        I:125:3:10d8:20:30:50
        W:5:1:0:7
        B:CLAW:HURT:1d4
        B:BITE:POISON:2d6
        B:GAZE
        F:FEMALE | FRIENDS | RAND_25 | DRAGON | EVIL | SMART | INVISIBLE | AURA_FIRE
        F:OPEN_DOOR | FLIGHT | IM_FIRE | NO_CONF | NO_SLEEP | DROP_1D2 | DROP_GREAT
        S:1_IN_4 | SHRIEK | BR_FIRE | BR_POIS | BLINK | SCARE | BO_FIRE
        D:Long and hot.)");
};

TEST_F(Recall, StrangerShowsOnlyTheObvious) {
    EXPECT_EQ(
        recall(wyrm),
        "The wyrm ('d')/('d'): No battles to the death are recalled. Long and hot. She moves very quickly. "
        "She usually appears in groups. Nothing is known about her attack.");
}

TEST_F(Recall, FullKnowledgeTellsAllAndTeachesNothing) {
    options.debug_know = true;
    player.level = 3;
    // A copy, because `wyrm` refers to the live race; the comparison at the end shows that
    // recalling it with debug knowledge leaves the race's lore as it was.
    const monster_race before = wyrm;
    EXPECT_EQ(
        recall(wyrm),
        "The wyrm ('d')/('d'): Your ancestors have killed at least 32767 of these creatures. Long and hot. "
        "She is normally found on dungeon level 5, and moves a bit erratically, and very quickly. "
        "A kill of this evil dragon is worth 11.67 points for a 3rd level character. "
        "She is surrounded by flames. She usually appears in groups. She may shriek for help. "
        "She may breathe fire or poison, and is also magical, casting spells intelligently which "
        "produce fire bolts, terrify or blink-self; 1 time in 4. "
        "She has an armour rating of 30 and a life rating of 10d8. She can open doors and fly. "
        "She is invisible. She is immune to fire. She cannot be confused or slept. "
        "She tends to overlook intruders, which she may notice from 200 feet. "
        "She may carry one or two exceptional objects or treasures. "
        "She can claw to attack with damage 1d4, bite to poison with damage 2d6, and gaze - "
        "all of which she does quickly.");
    EXPECT_TRUE(wyrm == before);
}

TEST_F(Recall, AcquaintanceAddsDetailBitByBit) {
    // The 4 and 12 are the top rolls of 1d4 and 2d6. 324 beats 320 but not 960, so the claw shows
    // its damage and the bite does not. The gaze has no count and is left out, hence "both of
    // which".
    wyrm.lore_blows = {{36, 36}};  // 36 x 9 exceeds 4 x 80, but not 12 x 80.
    wyrm.lore_spells = monster_spell::BR_FIRE;
    wyrm.lore_cast_innate = 1;
    wyrm.lore_drop_item = wyrm.lore_drop_gold = 1;
    wyrm.lore_total_kills = 33;
    player.level = 11;

    const std::string text = recall(wyrm);
    EXPECT_THAT(text, HasSubstr("claw to attack with damage 1d4, and bite to poison - both of which"));
    EXPECT_THAT(text, HasSubstr("She may breathe fire; about 1 time in 3."));
    EXPECT_THAT(text, HasSubstr("She may carry an object or treasure."));
    EXPECT_THAT(text, HasSubstr("3.18 points for an 11th level"));
    EXPECT_THAT(text, testing::Not(HasSubstr("armour rating")));

    // One kill more brings in the armour sentence, which 33 kills did not. With both rates at
    // zero, the breath must be told without a "1 time in" part.
    wyrm.lore_total_kills = 34;
    wyrm.freq_innate = wyrm.freq_spell = 0;
    EXPECT_THAT(recall(wyrm), HasSubstr("She may breathe fire. She has an armour rating"));
}

TEST_F(Recall, UniqueIsAvengedWhenSlain) {
    monster_race& unique = define_race('U', "Minos", "F:UNIQUE | MALE");
    unique.lore_deaths = 1;
    EXPECT_THAT(recall(unique),
                HasSubstr("Minos ('U')/('U'): He has slain 1 of your ancestors, who remains unavenged."));
    unique.max_alive = 0;
    EXPECT_THAT(recall(unique), HasSubstr("ancestors, but you have avenged him!"));
}

TEST_F(Recall, VisibleListCountsThePerceivedWorthiestFirst) {
    define_race('a', "ant");
    define_race('b', "bat", "W:1:1:0:5");
    // The wyrms are walled off from the player. The total of 5 is three ants, one bat and a single
    // wyrm, so being on the level is not enough to be listed.
    draw_level({"###########", "#@aaba#ddd#", "###########"});
    monster_at('d', 0).move_flags.set(move_flag::spells_held);
    monster_at('d', 1).move_flags.set(move_flag::detected_shown);

    const auto list_in_rows = [](int rows) {
        // Each call gets a fresh window, so no text is left over from a taller one. Three rows
        // hold the heading and two rows of names; one row holds the heading alone.
        memory_terminal window(1, {screen_columns, rows});
        const scoped_term on_window(&window.window);
        draw_visible_monster_list();
        return window.text();
    };
    EXPECT_EQ(list_in_rows(3), "You can see 5 monsters:\nd wyrm                    a ant (x3)\nb bat\n");
    EXPECT_EQ(list_in_rows(1), "You can see 5 monsters:\n");
    player.timed[timed::hallucinating] = 1;
    EXPECT_EQ(list_in_rows(2), "You see a lot of pretty colours.\n\n");
}

}  // namespace
}  // namespace duskmoor

/*
 * Drives casting, studying, browsing and mind powers with queued keys, then reads the result from
 * the shared player state, the message log and the recorded prompts and screens. A test usually
 * calls become for a class, level and realm, then adjusts mana, stats or known spells before it
 * runs a command. Expected values such as 500 mana are what become leaves behind, so adjustments
 * have to follow it. Time is read from action_cost, where zero means that no turn was spent.
 * Chance is met by repetition with tolerances, by fixed seeds, or by stats that push the roll one
 * way.
 */
#include "magic_commands/casting.h"

#include <gmock/gmock.h>

#include "base/input/command_repeat.h"
#include "base/input/command_request.h"
#include "magic_commands/mind_powers.h"
#include "magic_commands/spell_list.h"
#include "magic_commands/study.h"
#include "objects/creation.h"
#include "player/pending_work.h"
#include "player/spells_known.h"
#include "support/caster_fixture.h"
#include "world/game_state.h"
#include "world/upward_calls.h"

namespace duskmoor {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

TEST_F(Spellcaster, FailureChanceFollowsLevelStatManaWeaponAndStun) {
    // Identify is level 10, 7 mana and 70% to a Mage; a stat of 12 takes off 3 and allows 12% at best.
    const auto identify = [] { return spell_failure_chance(realm_id::sorcery, 9); };
    become(class_id::mage, 10, realm_id::sorcery);
    EXPECT_EQ(identify(), 70);
    player.level = 15;
    // Five levels more take off 15, which is 3 a level.
    EXPECT_EQ(identify(), 55);
    player.mana = 4;
    // Three points of mana short of the 7 add 5 each, so 55 goes back up to 70.
    EXPECT_EQ(identify(), 70);
    player.level = 50;
    EXPECT_EQ(identify(), 12);
    player.timed[timed::stunned] = 50;
    // The stun is added after the lower limit is applied: 12 + 15 = 27. One point above 50 it adds
    // 25 instead, giving 37.
    EXPECT_EQ(identify(), 27);
    player.timed[timed::stunned] = 51;
    EXPECT_EQ(identify(), 37);
    player.level = 10;
    // The parts now sum to 70 + 15 + 25 = 110, and the result is held at 95.
    EXPECT_EQ(identify(), 95);

    // Even under the best conditions the Warrior-Mage keeps a 5% risk, while the Mage gets down to
    // none.
    for (const auto& [calling, least] : {std::pair{class_id::mage, 0}, {class_id::warrior_mage, 5}}) {
        become(calling, 50, realm_id::sorcery);
        concentrate();
        EXPECT_EQ(identify(), least);
    }

    become(class_id::priest, 1, realm_id::miracles);
    EXPECT_EQ(spell_failure_chance(realm_id::miracles, 0), 40);
    player.weapon_unsuitable = true;
    // An unsuitable weapon adds 25 to the Priest's 40.
    EXPECT_EQ(spell_failure_chance(realm_id::miracles, 0), 65);

    become(class_id::warrior, 50);
    // A class without the realm gets a certain failure as its answer, not an error.
    EXPECT_EQ(identify(), 100);
}

TEST_F(Spellcaster, ACastCostsManaAndLessTimeAsTheCasterOutgrowsIt) {
    // Cure Medium Wounds is level 12 and 12 mana to a Mage.
    for (const auto& [level, energy] : {std::pair{12, 100}, {16, 80}, {50, 10}}) {
        // Each level beyond the spell's own saves 5 energy: at 16 that is 100 - 4 * 5 = 80. At 50
        // the sum would be negative, so the floor of 10 holds. Becoming the Mage anew refills the
        // mana, hence the same 488 each round.
        become(class_id::mage, level, realm_id::miracles);
        cast(6);
        EXPECT_EQ(action_cost, energy);
        EXPECT_EQ(player.mana, 488);
    }
}

TEST_F(Spellcaster, OnlyTheFirstSuccessGivesExperience) {
    for (const auto& [calling, worth] : {std::pair{class_id::mage, 16}, {class_id::priest, 4}}) {
        become(calling, 30, realm_id::miracles);
        spells_learned.set(0);
        const int before = player.exp;

        // The worst stats make a failure likely, and the assertion on the message stops the test
        // if the cast worked after all. The failure must cost its 1 mana and leave the experience,
        // and the first-cast bonus, untouched.
        player.stat_index.fill(0);
        type("aa");
        cast_spell_command();
        ASSERT_THAT(last_message(), StartsWith("You failed to get the "));
        EXPECT_EQ(player.mana, 499);
        EXPECT_EQ(player.exp, before);

        // Both rounds expect the same total, so the second success must add nothing.
        for (int time = 0; time < 2; ++time) {
            concentrate();
            type("aa");
            cast_spell_command();
            EXPECT_EQ(player.exp, before + worth);
        }
    }
    EXPECT_THAT(prompts_seen, Contains("(Spells a-h, *=List, ESC=exit) Cast which spell?"));
    EXPECT_THAT(prompts_seen, Contains("(Prayers a-h, *=List, ESC=exit) Recite which prayer?"));
}

TEST_F(Spellcaster, CastingWithoutManaAsksFirstAndThenFaints) {
    int harmed = 0;
    for (int time = 0; time < 60; ++time) {
        become(class_id::mage, 40, realm_id::miracles);
        player.mana = 7;
        // Declining has to leave everything as it was, because the accepted cast below starts from
        // the same 7 mana.
        cast(7, "n");
        ASSERT_EQ(action_cost, 0);
        ASSERT_EQ(player.mana, 7);

        cast(7, "y");
        ASSERT_EQ(player.mana, 0);
        ASSERT_GE(player.timed[timed::paralyzed], 1);
        ASSERT_LE(player.timed[timed::paralyzed], 36);
        // Counts the rounds in which fainting also cost constitution, which starts at 12. About
        // half of the 60 should, and the margin of 12 allows for chance.
        harmed += player.stat_cur[stat_id::constitution] < 12;
    }
    EXPECT_NEAR(harmed, 30, 12);
}

TEST_F(Spellcaster, EscapeIsFreeWhenAimingButNotInsideAnEffect) {
    struct escape_case {
        realm_id realm;
        int index;
        int mana_paid;
    };
    // The last number is the mana still owed after Escape: the spell's full price where the prompt
    // belongs to the effect, and zero where giving up comes before payment.
    constexpr escape_case zap{realm_id::charms, 0, 0}, wizard_lock{realm_id::charms, 1, 1},
        identify{realm_id::sorcery, 9, 7}, dimension_door{realm_id::sorcery, 19, 0},
        restack{realm_id::tarot, 3, 0};
    for (const auto& [realm, index, mana_paid] : {zap, wizard_lock, identify, dimension_door, restack}) {
        SCOPED_TRACE(spell_info(realm, index).name);
        become(class_id::mage, 50, realm);
        cast(index, "\033");
        EXPECT_EQ(player.mana, 500 - mana_paid);
        // A paid cast at level 50 takes the minimum of 10 energy, and a cancelled one takes none.
        EXPECT_EQ(action_cost, mana_paid > 0 ? 10 : 0);
        EXPECT_EQ(player.energy, 0);
    }
}

TEST_F(Spellcaster, WonderIsRolledBeforeTheCasterAimsIt) {
    // Given up at the prompt, Wonder or Invoke Spirits has drawn one number more than a plain ball
    // of its realm: the 1d100 of its roll. It costs nothing and tells nothing, not even a surge.
    struct wonder_case {
        realm_id realm;
        int index;
        int plain_ball;
    };
    constexpr wonder_case wonder{realm_id::chaos, 8, 4}, spirits{realm_id::death, 17, 3};
    // Reads the state of the random generator. With a million possible values, two sequences that
    // are out of step will hardly ever agree by luck.
    const auto next_number = [] { return random_below(1'000'000); };
    for (const auto& [realm, index, plain_ball] : {wonder, spirits}) {
        SCOPED_TRACE(spell_info(realm, index).name);
        become(class_id::mage, 50, realm);
        int surges_given_up = 0;
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            reseed(seed);
            cast(plain_ball, "\033");
            // Stands in for the wonder's own roll, so that both runs have drawn equally often. At
            // level 50 the bonus is 10, so rolls from 91 to 100 count as surges.
            surges_given_up += randint(100) + 50 / 5 > 100;
            const int after_the_roll = next_number();

            reseed(seed);
            cast(index, "\033");
            EXPECT_EQ(next_number(), after_the_roll) << seed;
            EXPECT_EQ(action_cost, 0);
        }
        // Without at least one surge among the seeds, the empty message log below would prove
        // nothing about surges being kept quiet.
        EXPECT_GT(surges_given_up, 0);
        EXPECT_THAT(messages(), IsEmpty());
        EXPECT_EQ(player.mana, 500);
    }
}

TEST_F(Spellcaster, RefusalsTakeNoTime) {
    const auto refusal = [this](std::string_view keys) {
        type(keys);
        cast_spell_command();
        return last_message();
    };
    EXPECT_EQ(refusal(""), "You cannot cast spells!");
    become(class_id::priest, 5, realm_id::miracles);
    EXPECT_EQ(refusal("a"), "You don't know any prayers in that book.");
    know(realm_id::miracles, 0);
    // The first key takes the book, b is a prayer not yet known and is refused, and Escape ends
    // the prompt after the z.
    EXPECT_EQ(refusal("abz\033"), "You may not recite that prayer.");
    player.timed[timed::confused] = 1;
    EXPECT_EQ(refusal(""), "You are too confused!");
    darken_level();
    // The confusion is still set here, so this also fixes the order of the checks: sight comes
    // before confusion. Neither needs a key, as both come before the choice of a book.
    EXPECT_EQ(refusal(""), "You cannot see!");
    EXPECT_EQ(action_cost, 0);
}

TEST_F(Spellcaster, TheMenuListsConfirmsAndLeavesTheScreenAsItWas) {
    become(class_id::mage, 3, realm_id::miracles);
    know(realm_id::miracles, 1);
    // Setting the bit directly marks the spell as learned but not as ever having worked, which is
    // why the menu calls it untried and shows no effect for it.
    spells_learned.set(0);
    look_around();
    const std::string map_row = screen_row(3);
    // The keys take the book, open the list, ask about spell b by its capital letter, decline, and
    // leave.
    type("a*Bn\033");
    cast_spell_command();

    EXPECT_THAT(screens_seen.back(), HasSubstr("  a) Detect Evil                    1    1  19% untried"));
    EXPECT_THAT(screens_seen.back(), HasSubstr("  b) Cure Light Wounds              3    2  30% heal 2-20"));
    EXPECT_THAT(prompts_seen, Contains("Cast Cure Light Wounds (2 mana, 30% fail)? [y/n]"));
    EXPECT_EQ(screen_row(3), map_row);
    EXPECT_EQ(action_cost, 0);
}

TEST_F(Spellcaster, ARepeatedCastNeedsTheSpellToBeInTheBook) {
    const auto give = [](char key) {
        command_key = key;
        cmd_repeat_process();
    };
    become(class_id::mage, 50, realm_id::miracles);
    know(realm_id::miracles, 9);
    give('m');
    cast(6);
    // The n key replays the choices stored under m, so no keys are typed and the second cast costs
    // another 12 mana.
    give('n');
    cast_spell_command();
    EXPECT_EQ(player.mana, 500 - 2 * 12);

    // With the first book gone, the next one moves into its slot. Spell 6 is not in it, so the
    // stored choice is dropped and a new one asked for: b in the second book is 8 + 1 = 9, at 17
    // mana.
    take_from_stack(pack_slot(0), 1);
    concentrate();
    player.mana = 20;
    give('n');
    type("b");
    cast_spell_command();
    EXPECT_EQ(player.mana, 20 - 17);
}

TEST_F(Spellcaster, AMiscastOfDeathHurtsByItsPlaceInTheBooks) {
    for (const auto& [index, expected] : {std::pair{0, 0}, {31, 57}}) {
        int hurt = 0;
        for (int time = 0; time < 200; ++time) {
            become(class_id::mage, 50, realm_id::death);
            know(realm_id::death, index);
            player.stat_index.fill(0);
            // The fourth book and its eighth spell give index 3 * 8 + 7 = 31.
            type(index == 0 ? "aa" : "dh");
            cast_spell_command();
            hurt += player.hp < 3000;
            ASSERT_GE(player.hp, 3000 - 24);
        }
        // For the first spell the margin is 57 / 3 only in the other row; here 0 / 3 is zero, so
        // not one of the 200 miscasts may hurt.
        EXPECT_NEAR(hurt, expected, expected / 3);
    }
}

TEST_F(Spellcaster, AMageStudiesTheSpellOfHisChoice) {
    become(class_id::mage, 10, realm_id::miracles, realm_id::sorcery);
    define_kind({object_type::sorcery_book, 0}, "Grimoire");
    put_in_pack(make_object({object_type::sorcery_book, 0}));
    run_pending_work();
    player.spells_to_learn = 2;

    type("e\033");
    study_spell_command();
    EXPECT_EQ(action_cost, 0);

    type("ed");
    study_spell_command();
    EXPECT_EQ(action_cost, 100);
    // Spells of the second realm follow the 32 of the first, so the fourth spell in its first book
    // is 32 + 3 = 35.
    EXPECT_EQ(spells_learned, spell_set{35});
    EXPECT_EQ(spell_order[0], 35);
    EXPECT_TRUE(was_told("You have learned the spell of Light Area."));
    EXPECT_EQ(last_message(), "You can learn 1 more spell.");
}

TEST_F(Spellcaster, APriestIsGrantedAnyPrayerWithinReach) {
    spell_set granted;
    for (int time = 0; time < 30; ++time) {
        become(class_id::priest, 1, realm_id::miracles);
        player.spells_to_learn = 1;
        type("a");
        study_spell_command();
        // The prayer is picked by chance, so the grants of 30 fresh Priests are joined; together
        // they must cover the three within reach and nothing beyond.
        granted |= spells_learned;
    }
    EXPECT_EQ(granted, (spell_set{0, 1, 2}));

    // The last round used up the one prayer allowed, so the command refuses before it asks for a
    // book.
    study_spell_command();
    EXPECT_EQ(last_message(), "You cannot learn any new prayers!");
    player.spells_to_learn = 1;
    type("b");
    study_spell_command();
    EXPECT_EQ(last_message(), "You cannot learn any prayers in that book.");
    EXPECT_EQ(player.spells_to_learn, 1);
}

TEST_F(Spellcaster, ForeignBooksAndBooksWithoutSpellsCannotBeBrowsed) {
    // One book is of a realm the Mage lacks. The other is of his realm, but a fifth book lies past
    // the four that hold its 32 spells.
    for (const kind_key book : {kind_key{object_type::chaos_book, 0}, {object_type::miracles_book, 4}}) {
        become(class_id::mage, 1, realm_id::miracles);
        define_kind(book, "Apocrypha");
        browse_book_command(slot_of(put_in_pack(make_object(book))));
        EXPECT_THAT(last_message(), StartsWith("You can't read that."));
    }
}

TEST_F(Spellcaster, TheSubWindowListsSpellsInColumnsOrElseMindPowers) {
    become(class_id::mage, 1, realm_id::miracles, realm_id::sorcery);
    draw_spell_list_subwindow();
    // The heading takes row 1 and spells 0 to 21 fill rows 2 to 23, so spell 22, which is c/g,
    // opens the second column. Its last ten spells end at row 10, and the next heading falls on
    // row 11.
    EXPECT_THAT(screen_row(1), StartsWith(" [Miracles]                 c/g) Holy Word"));
    EXPECT_THAT(screen_row(11), StartsWith(" b/b) Cure Poison           [Sorcery]"));

    become(class_id::mindcrafter, 3);
    player.mana = 1;
    draw_spell_list_subwindow();
    EXPECT_EQ(screen_row(3), "   b) Neural Blast                   2    1  17% dam 3d3");
    EXPECT_EQ(screen_row(4), "   c) Minor Displacement             3    2  30% range 10");
    // The third power costs 2 with only 1 mana left, and is coloured to show it.
    EXPECT_EQ(colour_at(4, 6), colour::orange);
    EXPECT_EQ(screen_row(5), "");
}

TEST_F(Spellcaster, AMindcrafterIsOfferedOnlyThePowersOfHisLevel) {
    become(class_id::mindcrafter, 2);
    concentrate();
    // At level 2 the c is not on offer and is passed over; b is taken and then given up at its
    // prompt, free of charge.
    type("cb\033");
    use_mind_power_command();
    EXPECT_EQ(prompts_seen.front(), "(Powers a-b, *=List, ESC=exit) Use which power?");
    EXPECT_EQ(action_cost, 0);

    type("a");
    use_mind_power_command();
    EXPECT_EQ(last_message(), "You feel safe.");
    // One level above the power's own saves 5 energy.
    EXPECT_EQ(action_cost, 95);
    EXPECT_EQ(player.mana, 499);
}

TEST_F(Spellcaster, TheMindStormSparesNoMonsterAndBlamesNone) {
    draw_level({"#####", "#@a.#", "#####"});
    // A miscast does not always end in the storm, so fresh Mindcrafters with 39 hit points try
    // until one dies of it. The mana left shows a single round: 1 for the power and 40 for the
    // storm.
    while (!player_is_dead) {
        become(class_id::mindcrafter, 20);
        player.hp = 39;
        player.stat_index.fill(0);
        type("an");
        use_mind_power_command();
        terminal.forget_keys();
    }
    EXPECT_TRUE(was_told("uncontrollable storm"));
    EXPECT_EQ(death_cause_text, "a burst of wild magic");
    EXPECT_EQ(monster_at('a').hp, 80);
    EXPECT_EQ(player.mana, 500 - 40 - 1);
}

}  // namespace
}  // namespace duskmoor

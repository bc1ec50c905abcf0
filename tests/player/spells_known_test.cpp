/*
 * Sets up casters, marks spells as learned, and checks what a recalculation takes away, gives back
 * or offers to learn. The learned, forgotten and worked sets and the learning order are globals
 * shared by the fixture and the code under test. Later tests check how a class alters a spell's
 * figures and how its description is put together.
 */
#include "player/spells_known.h"

#include "base/game_hooks.h"
#include "player/class_spells.h"
#include "support/character_fixture.h"
#include "world/game_state.h"

namespace duskmoor {
namespace {

using testing::Contains;
using testing::IsEmpty;

class Caster : public Character {
protected:
    /// A Mage of Sorcery and Chaos with INT 18, who can hold one spell for each level.
    Caster() {
        become(race_id::florentian, class_id::mage, 5);
        player.realm1 = realm_id::sorcery;
        player.realm2 = realm_id::chaos;
    }

    // Slots 0 to 31 belong to the first realm and those from 32 to the second. The order is
    // written from place 0, so a second call in one test would overwrite the order of the first.
    static void learn(std::initializer_list<int> slots) {
        int place = 0;
        for (int spell : slots) {
            spells_learned.set(spell);
            spell_order[place++] = spell;
        }
        recalculate();
    }
};

TEST_F(Caster, ForgetsASpellAboveItsLevelAndRemembersItLater) {
    learn({0, 5});  // Detect Monsters of level 1, and Teleport of level 5.
    // Five levels allow five spells, and two are already learned.
    EXPECT_EQ(last_message(), "You can learn 3 more spells.");

    player.level = 4;
    recalculate();
    // The second pass must change nothing: a repeated message would be folded into one with a
    // count, and the comparison would fail.
    recalculate();
    EXPECT_EQ(last_message(), "You have forgotten the spell of Teleport.");
    EXPECT_TRUE(spell_is_forgotten(realm_id::sorcery, 5));
    // Level 4 allows four spells and only slot 0 is still learned, so three remain, just as at
    // level 5 with two learned.
    EXPECT_EQ(player.spells_to_learn, 3);

    player.level = 5;
    recalculate();
    EXPECT_EQ(last_message(), "You have remembered the spell of Teleport.");
    EXPECT_TRUE(spell_is_learned(realm_id::sorcery, 5));
    EXPECT_TRUE(spells_forgotten.none());
}

TEST_F(Caster, ADullMindLosesTheLatestSpellsFirst) {
    learn({1, 32, 0, 33});
    player.stat_cur[stat_id::intelligence] = 7;  // 10 in use: one spell for two levels.
    recalculate();
    // Five levels at half a spell each allow two. Age goes by spell_order and not by slot number,
    // so slots 0 and 33 are lost although 0 is the lowest slot.
    EXPECT_EQ(spells_learned, (spell_set{1, 32}));
    EXPECT_EQ(spells_forgotten, (spell_set{0, 33}));
    EXPECT_THAT(messages(), Contains("You have forgotten the spell of Trap / Door Destruction."));
    EXPECT_EQ(player.spells_to_learn, 0);
}

TEST_F(Caster, CannotLearnMoreSpellsThanAreWithinReach) {
    become(race_id::florentian, class_id::priest, 1, 118);
    player.realm1 = realm_id::miracles;
    recalculate();
    // At level 1 the number of spells whose level is low enough sets the limit. The noun follows
    // the class, so the same realm gives prayers to a priest and spells to a high mage.
    EXPECT_EQ(last_message(), "You can learn 2 more prayers.");

    become(race_id::florentian, class_id::high_mage, 1, 118);
    player.realm1 = realm_id::miracles;
    recalculate();
    EXPECT_EQ(last_message(), "You can learn 1 more spell.");

    become(race_id::florentian, class_id::mindcrafter, 50, 118);
    EXPECT_EQ(player.spells_to_learn, 0);
}

TEST_F(Caster, QuietRecalculationLeavesSpellsAlone) {
    // This has to be set before learn, which ends with a recalculation of its own.
    quiet_recalculation = true;
    learn({31});
    EXPECT_TRUE(spells_learned.has(31));
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(Caster, GradeMovesLevelCostAndFailure) {
    // The three figures after "of" are those of the spell before the class alters them. Grade 5
    // brings level 10 down to 5 and mana 10 to 4 but lifts failure from 30 to 40. Grade 1 raises
    // level and mana to 12, and grade 0 turns 42/120 into 47/130, both leaving failure as it was.
    const struct {
        class_id calling;
        realm_id realm;
        int index, level, mana, fail;
    } cases[] = {
        {class_id::priest, realm_id::death, 7, 5, 4, 40},       // Grade 5 of 10/10/30.
        {class_id::ranger, realm_id::death, 7, 12, 12, 30},     // Grade 1.
        {class_id::paladin, realm_id::death, 29, 47, 130, 95},  // Grade 0 of 42/120/95.
        {class_id::high_mage, realm_id::death, 29, 40, 95, 95},
        {class_id::warlock, realm_id::death, 29, 45, 125, 85},
    };
    for (const auto& row : cases) {
        player.player_class = row.calling;
        const class_spell spell = fill_spell_info(row.realm, row.index);
        EXPECT_EQ((std::array{spell.level, spell.mana, spell.fail}),
                  (std::array{row.level, row.mana, row.fail}))
            << &row - cases;
    }
}

TEST_F(Caster, StatusGivesWayToFiguresOnceASpellHasWorked) {
    game_hooks.read_formula_variables = [] { return formula_variables{.player_level = 20}; };
    // The description is built anew at each call, so the same spell moves from one status to the
    // next as its flags are set.
    const auto status = [] { return fill_spell_info_with_status(realm_id::sorcery, 3).status; };
    EXPECT_EQ(status(), "unknown");
    spells_learned.set(3);
    EXPECT_EQ(status(), "untried");
    spells_worked.set(3);
    EXPECT_EQ(status(), "dam 2-20 rad 3 ");
    // This call skips the status check: the spell has not been learned, yet its figures are given.
    EXPECT_EQ(spell_effect_info_text(realm_id::chaos, 25), "dam 30 each ");
}

TEST_F(Caster, EveryFormulaCanBeEvaluated) {
    game_hooks.read_formula_variables = [] {
        return formula_variables{.player_level = 30, .hit_points = 5, .max_hit_points = 9};
    };
    for (realm_id realm : all_realms) {
        for (int index = 0; index < spells_per_realm; ++index) {
            const spell_row& spell = spell_info(realm, index);
            // Both must be empty or both filled, so a formula that yields no text is caught along
            // with the spell's name.
            EXPECT_EQ(spell_effect_info_text(realm, index).empty(), spell.info.empty()) << spell.name;
        }
    }
    EXPECT_THAT(messages(), IsEmpty());
}

}  // namespace
}  // namespace duskmoor

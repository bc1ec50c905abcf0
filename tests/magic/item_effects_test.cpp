/*
 * Checks the effects that enchant, identify, curse, sell, forge and forget items, and the screen
 * that lists the player's attributes. Tests equip or pack an item, keep the reference they get
 * back and look at it again after the effect. Derived values such as shown armour and light radius
 * change only when perform_pending_updates() runs, so that call comes between effect and check.
 * Answers to prompts are queued with type() before the call that asks for them.
 */
#include <limits>
#include <set>

#include "base/inscriptions.h"
#include "base/options.h"
#include "magic/effects/curses.h"
#include "magic/effects/item_magic.h"
#include "magic/effects/self_knowledge.h"
#include "magic/random_artefact.h"
#include "objects/creation.h"
#include "objects/naming.h"
#include "objects/squelch.h"
#include "player/pending_work.h"
#include "support/dungeon_fixture.h"

namespace duskmoor {
namespace {

using testing::Contains;
using testing::HasSubstr;

class ItemEffects : public Dungeon {
protected:
    ItemEffects() {
        // The dagger weighs 10 and is worth 300. The weights and the gold expected below depend on
        // both.
        define_kind(sword::dagger, "& Dagger~", "W:1:0:10:300");
        define_kind(launcher::sling, "& Sling~");
        define_kind({object_type::soft_armour, 2}, "& Robe~");
    }

    static object daggers(int count) {
        object stack = make_object(sword::dagger);
        stack.number = count;
        return stack;
    }

    // Needs both parts: the flags tell how strong the curse is, and the ident flag marks the item
    // as cursed.
    static object cursed_dagger(const object_flags& curses) {
        object dagger = daggers(1);
        dagger.extra_flags = curses;
        dagger.ident.set(ident_flag::cursed);
        return dagger;
    }
};

TEST_F(ItemEffects, EnchantmentIsSureAtZeroAndHopelessAtFifteen) {
    object dagger = daggers(1);
    dagger.to_d = 15;
    EXPECT_TRUE(enchant_item_pluses(dagger, 1, item_plus::to_hit));
    // Even 500 tries must all fail at 15, whereas a single try succeeds at 0.
    EXPECT_FALSE(enchant_item_pluses(dagger, 500, item_plus::to_damage));
    EXPECT_EQ(dagger.to_h, 1);
    EXPECT_EQ(dagger.to_d, 15);
}

TEST_F(ItemEffects, IdentifyingEverythingShowsTheBonusOfWhatIsWorn) {
    object robe = make_object({object_type::soft_armour, 2});
    robe.to_a = 7;
    equip(robe, slot::body);
    request(UPDATE_BONUSES);
    perform_pending_updates();
    // Taken after an update with the robe already worn, so that only the identification can
    // account for the difference of 7.
    const int shown_before = player.shown_to_a;

    identify_all_carried();
    // The test requests nothing here. The effect itself has to ask for the bonuses to be worked
    // out again.
    perform_pending_updates();
    EXPECT_EQ(player.shown_to_a, shown_before + 7);
}

TEST_F(ItemEffects, CursesYieldByTheirStrength) {
    // equip() takes a dagger in any slot, so three slots hold the three strengths of curse side by
    // side.
    const object& light = equip(cursed_dagger(object_flag::CURSED), slot::weapon);
    const object& heavy = equip(cursed_dagger(object_flag::HEAVY_CURSE), slot::bow);
    const object& lasting = equip(cursed_dagger(object_flag::PERMA_CURSE), slot::shield);
    EXPECT_TRUE(uncurse_equipment_lightly());
    EXPECT_EQ(inscription_text(light.inscription), "uncursed");
    EXPECT_TRUE(heavy.is_cursed());
    EXPECT_TRUE(uncurse_equipment_fully());
    EXPECT_FALSE(heavy.is_cursed());
    // Only the permanent curse is left, and that does not yield, so the second call has nothing to
    // lift.
    EXPECT_FALSE(uncurse_equipment_fully());
    EXPECT_TRUE(lasting.is_cursed());
}

TEST_F(ItemEffects, BlackAuraPutsOutTheGlowOfTheWeapon) {
    object glowing = daggers(1);
    glowing.extra_flags = object_flag::LITE;
    equip(glowing, slot::weapon);
    request(UPDATE_BONUSES, UPDATE_LIGHT_RADIUS);
    perform_pending_updates();
    // Makes sure that the weapon gave the light; otherwise the zero below would prove nothing.
    ASSERT_EQ(player.light_radius, 1);

    EXPECT_TRUE(black_aura_on_weapon());
    perform_pending_updates();
    EXPECT_EQ(player.light_radius, 0);
}

TEST_F(ItemEffects, AlchemyPaysAThirdOfTheValue) {
    const object& stack = put_in_pack(daggers(5));
    // Picks item a, asks for 2 of the 5 and then refuses. The refusal must leave the stack whole
    // for the next attempt.
    type("a2\rn");
    EXPECT_FALSE(turn_item_to_gold());
    type("a2\ry");
    EXPECT_TRUE(turn_item_to_gold());
    // Two daggers at a third of 300 each bring 200. The three that remain weigh 30.
    EXPECT_EQ(player.gold, 200);
    EXPECT_EQ(stack.number, 3);
    EXPECT_EQ(carried_weight, 30);

    // A purse that is all but full takes what it can hold.
    player.gold = std::numeric_limits<int>::max() - 1;
    type("a1\ry");
    EXPECT_TRUE(turn_item_to_gold());
    // One dagger would bring 100, but only 1 still fits. A plain addition would overflow.
    EXPECT_EQ(player.gold, std::numeric_limits<int>::max());
}

TEST_F(ItemEffects, AmnesiaTakesFeelingsButNotInscriptions) {
    object& felt = equip(daggers(1), slot::weapon);
    object& inscribed = put_in_pack(daggers(1));
    felt.inscription = inscription_intern("good");
    inscribed.inscription = inscription_intern("@1");
    felt.ident = inscribed.ident = {ident_flag::sensed, ident_flag::identified};
    forget_item_feelings();
    // Zero means no inscription. The feeling is wiped, while a text such as "@1" stays although
    // the item itself is forgotten.
    EXPECT_EQ(felt.inscription, 0);
    EXPECT_EQ(inscription_text(inscribed.inscription), "@1");
    EXPECT_FALSE(inscribed.is_known());
}

TEST_F(ItemEffects, RandomArtefactsAreAllNamedAndSound) {
    std::set<int> activations;
    for (int i = 0; i < 9000; ++i) {
        const kind_key keys[] = {sword::dagger, launcher::sling, {object_type::soft_armour, 2}};
        // The three kinds take turns, which gives 3000 items of each.
        object item = make_object(keys[i % 3]);
        create_artefact(item);
        const object_flags& flags = item.extra_flags;

        ASSERT_FALSE(inscription_text(item.artefact_name).empty());
        ASSERT_TRUE(flags.has_all(ignore_elements_flags));
        ASSERT_EQ(item.is_cursed(), flags.has(object_flag::HEAVY_CURSE));
        // A curse goes with a negative sum of pluses and no positive pval, and must be absent from
        // every other item.
        ASSERT_EQ(item.is_cursed(), item.to_a + item.to_d < 0 && item.pval <= 0) << i;
        // Strength and speed take their size from pval, so they would mean nothing at zero.
        ASSERT_TRUE(item.pval != 0 || !flags.has_any({object_flag::STR, object_flag::SPEED}));
        ASSERT_TRUE(item.is(object_type::sword) || !flags.has_any({object_flag::VORPAL, object_flag::BLOWS}));
        ASSERT_EQ(flags.has(object_flag::ACTIVATE), item.power_choice != 0);
        activations.insert(item.power_choice);
    }
    EXPECT_GT(activations.size(), 60U);
    EXPECT_FALSE(activations.contains(47) || activations.contains(48));
}

TEST_F(ItemEffects, ArtefactIsNamedEvenWhenNoMoreTextsCanBeStored) {
    // Must come before the store is filled, since by then not even the fallback name could be
    // added.
    reserve_fallback_artefact_name();
    // Each number is a new text, so the store keeps filling until it answers 0, its sign for full.
    for (int i = 0; inscription_intern(std::to_string(i)) != 0; ++i) {
    }
    object dagger = daggers(1);
    type(" Thorn\r");
    create_artefact(dagger, artefact_maker::player);
    EXPECT_EQ(inscription_text(dagger.artefact_name), "of the Nameless");
}

TEST_F(ItemEffects, ForgingLeavesOneNamedWeapon) {
    options.sanity_store = options.sanity_price = false;
    options.sanity_speed = options.sanity_telepathy = options.sanity_immune = false;
    squelch_levels[squelch_category::weapons] = squelch_level::keep_artefacts;
    const object& stack = put_in_pack(daggers(3));
    // The percent sign has to reach the name as typed and must not be expanded as a format.
    type("a %s\r");
    EXPECT_TRUE(forge_artefact_from_weapon());
    EXPECT_THAT(messages(), Contains("2 of your Daggers were destroyed!"));
    EXPECT_THAT(build_object_name(stack), HasSubstr("called '%s'"));
    // Weapons are set to be squelched except for artefacts, so a mark here would mean that the new
    // artefact was not recognised.
    EXPECT_FALSE(stack.squelch_mark);
    EXPECT_EQ(carried_weight, 10);
}

TEST_F(ItemEffects, SelfKnowledgeShowsEveryLine) {
    // Three words of 32 bits switch on all 96 corruptions and every ability.
    for (int word = 0; word < 3; ++word) {
        player.corruptions.set_word(word, ~0U);
        player.abilities.set_word(word, ~0U);
    }
    player.timed.fill(5);
    const std::string before = screen_text();
    // 96 corruptions, 26 conditions and 37 abilities make eight pages of twenty.
    type(std::string(8, ' '));
    // Each space turns one page: 96 + 26 + 37 is 159 lines, or eight pages with the last one not
    // quite full. The screen from before must then be back.
    show_attributes_screen();
    EXPECT_THAT(screens_seen.back(), HasSubstr("Your charisma is sustained."));
    EXPECT_EQ(screen_text(), before);
}

}  // namespace
}  // namespace duskmoor

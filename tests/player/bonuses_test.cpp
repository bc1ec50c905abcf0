/*
 * Recalculates a character and checks the values derived from race, sign, class, level, stats,
 * corruptions and equipment. Most tests follow one path: become sets up the character, equip or
 * direct writes change the global state, recalculate derives the results, and the fields of player
 * are compared. Changes made after become don't count until the next recalculation. The first test
 * covers the stat scale on which the others rest.
 */
#include "player/bonuses.h"

#include "base/options.h"
#include "base/scoped_value.h"
#include "base/terminal/saved_screen.h"
#include "player/hunger.h"
#include "player/pending_work.h"
#include "player/stats.h"
#include "support/character_fixture.h"
#include "world/activity.h"

namespace duskmoor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum object_flag;

TEST(StatScale, StepsIndicesAndShownValues) {
    // Above 18 a step is worth 10, and below it 1. A value between 18 and 28 falls to 18 in one
    // step, so 30 goes to 20, 18 and then 17. The last row shows the floor of 3.
    const int steps[][3] = {{18, 1, 28}, {17, 2, 28}, {25, -1, 18}, {28, -1, 18}, {30, -3, 17}, {4, -5, 3}};
    for (const auto& [value, by, result] : steps) EXPECT_EQ(modify_stat_value(value, by), result) << value;

    // Part of a step doesn't count here: 19 shares index 15 with 18, and 28 is the first to reach
    // 16. Values from 238 on share the last index, 37.
    const int indices[][2] = {{3, 0}, {18, 15}, {19, 15}, {28, 16}, {237, 36}, {238, 37}, {900, 37}};
    for (const auto& [value, index] : indices) EXPECT_EQ(stat_index_of(value), index) << value;

    // Each 10 points above 18 show as one more, so 118 reads as 28. Part of a step is rounded up,
    // unlike in the index, and anything above 238 reads as 40+.
    const std::pair<int, std::string> shown[] = {{3, "   3"},   {19, "  19"},  {28, "  19"},
                                                 {118, "  28"}, {238, "  40"}, {239, "  40+"}};
    for (const auto& [value, text] : shown) EXPECT_EQ(format_stat_value(value), text);
}

TEST_F(Character, ValuesMatchThoseWorkedOutByHand) {
    using enum race_id;
    using enum class_id;
    // The first two rows differ only in weapon weight, 100 against 12, and the lighter one gives a
    // second blow. Strength follows the stat scale: 15 raised by five steps is 18 after three and
    // 38 after five.
    const struct {
        race_id race;
        sign_id sign;
        class_id calling;
        int level, stats, weapon_weight;
        int strength, hit_points, mana, blows, speed;
    } cases[] = {
        {florentian, sign_id::free, warrior, 1, 15, 100, 38, 11, 0, 1, 110},
        {florentian, sign_id::free, warrior, 1, 15, 12, 38, 11, 0, 2, 110},
        {troll, sign_id::free, warrior, 30, 18, 150, 108, 375, 0, 4, 110},
        {seelie_fae, sign_id::free, mage, 20, 17, 12, 8, 200, 41, 1, 112},
        {florentian, sign_id::free, high_mage, 1, 10, 12, 5, 10, 2, 1, 110},
        {nordic, sign_id::morui, mystic, 40, 16, 0, 38, 480, 41, 6, 114},
        {florentian, sign_id::free, rogue, 3, 10, 12, 12, 30, 0, 1, 110},
        {florentian, sign_id::free, mindcrafter, 10, 15, 0, 14, 100, 16, 1, 110},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        become(row.race, row.calling, row.level, row.stats, row.sign);
        // A weight of 0 stands for empty hands, as for the mystic, who gets 6 blows that way.
        if (row.weapon_weight != 0) equip(slot::weapon, sword::dagger, row.weapon_weight);
        recalculate();
        EXPECT_EQ(player.stat_use[stat_id::strength], row.strength);
        EXPECT_EQ(player.max_hp, row.hit_points);
        EXPECT_EQ(player.max_mana, row.mana);
        EXPECT_EQ(player.blows, row.blows);
        EXPECT_EQ(player.speed, row.speed);
    }
}

TEST_F(Character, SkillsAddRaceSignClassLevelAndStats) {
    // STR 13, INT 11, WIS 8, DEX 14.
    become(race_id::gypsy, class_id::rogue, 15, 10, sign_id::serpens);
    // One point more than the 10 that become gave to every stat, which makes the final strength
    // the 13 named above.
    player.stat_cur[stat_id::strength] = 11;
    recalculate();
    EXPECT_EQ(player.skill_disarm, 5 + 45 + 22 + 1 + 1);
    EXPECT_EQ(player.skill_device, 5 + 32 + 15 + 1);
    EXPECT_EQ(player.skill_save, 3 + 28 + 15 + 1);
    EXPECT_EQ(player.skill_stealth, 3 + 10 + 5 + 1);
    EXPECT_EQ(player.skill_perception, 10 + 10 + 24);
    EXPECT_EQ(player.skill_melee, 60 + 60);
    EXPECT_EQ(player.skill_throw, 66 + 45);
    EXPECT_EQ(player.skill_dig, 6);

    // Without this effect the saving throw is 3 + 28 + 15 + 1 = 47. The timer alone lifts it to
    // 95.
    player.timed[timed::anti_magical] = 1;
    recalculate();
    EXPECT_EQ(player.skill_save, 95);
}

// Whole flag sets are compared, so a gift that comes too early fails just like a missing one. The
// first paladin stands one level short of 40 and lacks the RES_FEAR that the second has.
TEST_F(Character, GiftsComeWithTheirLevel) {
    become(race_id::imp, class_id::paladin, 39);
    EXPECT_EQ(player.abilities, (object_flags{RES_FIRE, SEE_INVIS, IM_FIRE}));
    become(race_id::titan, class_id::paladin, 40, 15, sign_id::plutus);
    EXPECT_EQ(player.abilities, (object_flags{RES_FEAR, RES_CHAOS, RES_CONF, RES_DISEN, RES_DARK}));
    become(race_id::werewolf, class_id::mage, 50);
    EXPECT_TRUE(player.abilities.none());
}

TEST_F(Character, OnlyIdentifiedBonusesAreShown) {
    object& band = equip(slot::left_ring, ring::butchery);
    band.to_h = 4;
    band.to_d = 5;
    band.to_a = 6;
    band.ac = 2;
    // A weapon's own bonus to hit stays out of the character's total: the 7 expected below is 3
    // from the stats and 4 from the ring.
    equip(slot::weapon, sword::dagger).to_h = 50;
    recalculate();

    // STR 18/20 and DEX 17 give +3 to hit, +3 to damage and +1 to armour.
    EXPECT_THAT((std::array{player.to_h, player.to_d, player.to_a, player.ac}), ElementsAre(7, 8, 7, 2));
    // Before the ring is identified its three bonuses are held back, and only the part from the
    // stats shows. Its base armour of 2 is visible from the start.
    EXPECT_THAT((std::array{player.shown_to_h, player.shown_to_d, player.shown_to_a, player.shown_ac}),
                ElementsAre(3, 3, 1, 2));
    band.ident.set(ident_flag::identified);
    recalculate();
    EXPECT_THAT((std::array{player.shown_to_h, player.shown_to_d, player.shown_to_a}), ElementsAre(7, 8, 7));
}

TEST_F(Character, PouchItemsGiveTheirPowers) {
    object& charm = equip(slot::last_in_pouch, amulet::lynx);
    // Not every flag ends up among the abilities. SPEED and CON work through the pval, SLAY_EVIL
    // is left out, and WRAITH starts a timer of 20 without a message. SH_FIRE brings LITE with it.
    charm.extra_flags = {SPEED, CON, RES_NEXUS, SH_FIRE, WRAITH, SLAY_EVIL};
    charm.pval = 2;
    recalculate();
    EXPECT_EQ(player.speed, 112);
    EXPECT_EQ(player.stat_use[stat_id::constitution], 28);
    EXPECT_EQ(player.abilities, (object_flags{RES_NEXUS, SH_FIRE, LITE, REFLECT}));
    EXPECT_EQ(player.timed[timed::incorporeal], 20);
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(Character, CorruptionsOverrideBirthButNotEquipment) {
    become(race_id::nephilim, class_id::warrior, 10, 10);
    // Rotting flesh takes away regeneration, and steel skin gives the 25 points of armour expected
    // below. The illusory appearance lifts the charisma in use to 28, although the natural top
    // value, with the amulet's 2 points, is only 12.
    player.corruptions = {corruption::rotting_flesh, corruption::illusory_appearance, corruption::steel_skin,
                          corruption::goat_legs};
    object& jewel = equip(slot::neck, amulet::allure);
    jewel.extra_flags = CHA;
    jewel.pval = 2;
    recalculate();
    EXPECT_FALSE(player.has(REGEN));
    EXPECT_EQ(player.stat_top[stat_id::charisma], 12);
    EXPECT_EQ(player.stat_use[stat_id::charisma], 28);
    EXPECT_EQ(player.shown_to_a, 25);
    EXPECT_EQ(player.speed, 113);
}

TEST_F(Character, WeaponIsHeavyFromAWholePoundOver) {
    equip(slot::weapon, sword::montante, 359);  // STR 18/20 holds 35 pounds.
    recalculate();
    EXPECT_FALSE(player.heavy_weapon);

    // Weight counts in tenths of a pound and is cut to whole pounds, so 359 passes as 35. This is
    // 38, 3 over the limit, and each pound over costs 2 to hit.
    inventory[slot::weapon].wgt = 380;
    recalculate();
    // The second pass must not repeat the message, which belongs to the change and not to the
    // state.
    recalculate();
    EXPECT_EQ(player.to_h, 3 - 6);

    inventory[slot::weapon] = {};
    recalculate();
    EXPECT_THAT(messages(), ElementsAre("You have trouble wielding such a heavy weapon.",
                                        "You feel relieved to put down your heavy weapon."));
}

TEST_F(Character, ShotsDependOnClassAndBow) {
    become(race_id::florentian, class_id::ranger, 40);
    equip(slot::bow, launcher::war_bow);
    recalculate();
    EXPECT_EQ(player.ammo_tval, object_type::arrow);
    EXPECT_EQ(player.shots, 3);

    equip(slot::bow, launcher::light_crossbow);
    recalculate();
    EXPECT_EQ(player.ammo_tval, object_type::bolt);
    EXPECT_EQ(player.shots, 1);

    // A bow too heavy to hold takes no ammunition at all, and the ranger's extra shots go with it.
    equip(slot::bow, launcher::war_bow, 900);
    recalculate();
    EXPECT_EQ(player.ammo_tval, object_type::none);
    EXPECT_EQ(player.shots, 1);
}

TEST_F(Character, SomeWeaponsGoAgainstACalling) {
    const struct {
        class_id calling;
        kind_key weapon;
        object_flags powers;
        bool unsuitable;
    } cases[] = {
        {class_id::priest, sword::dagger, {}, true},        {class_id::priest, hafted::scourge, {}, false},
        {class_id::druid, sword::dagger, BLESSED, false},   {class_id::warlock, hafted::scourge, {}, true},
        {class_id::warlock, sword::dagger, CHAOTIC, false}, {class_id::warlock, sword::misrule, {}, false},
    };
    for (const auto& row : cases) {
        become(race_id::florentian, row.calling, 1);
        // Shows that become clears what the row before left behind. Otherwise an unsuitable weapon
        // would carry over into the next row.
        EXPECT_FALSE(player.weapon_unsuitable);
        // A priest may not use a plain blade, but BLESSED makes one fit for a druid. The warlock
        // needs CHAOTIC or a weapon such as the last one, which passes without extra flags.
        equip(slot::weapon, row.weapon).extra_flags = row.powers;
        recalculate();
        EXPECT_EQ(player.weapon_unsuitable, row.unsuitable) << &row - cases;
    }
}

TEST_F(Character, HeavyArmourCostsAMysticItsArts) {
    become(race_id::florentian, class_id::mystic, 30, 10);
    // The terms add up to 91 at level 30 with no armour worn.
    EXPECT_EQ(player.to_a, 45 + 5 + 7 + 9 + 15 + 10);
    EXPECT_TRUE(player.has(FREE_ACT));

    // At this weight the whole bonus of 91 is lost at once, not in part, and the extra speed and
    // FREE_ACT go too.
    equip(slot::body, hard_armour::mail_shirt, 221);
    recalculate();
    EXPECT_THAT((std::array{player.to_a, player.blows, player.speed}), ElementsAre(0, 2, 110));
    EXPECT_FALSE(player.has(FREE_ACT));
    EXPECT_EQ(last_message(), "The weight of your armour disrupts your balance.");
}

TEST_F(Character, BurdenSlowsByTenthsOfTheLimit) {
    // Half the limit, 1200, is free. Beyond it each full 240 costs one point of speed: 1439 is 239
    // over and costs nothing, 1440 costs 1, and 2400 costs 5.
    const int cases[][2] = {{1200, 110}, {1439, 110}, {1440, 109}, {2400, 105}};  // The limit is 2400.
    for (const auto& [load, speed] : cases) {
        carried_weight = load;
        recalculate();
        EXPECT_EQ(player.speed, speed) << load;
    }
    // The load of 2400 from the last row still applies, so these two conditions together take 20
    // from a speed of 105.
    player.food = food_gorged;
    player.searching = true;
    recalculate();
    EXPECT_EQ(player.speed, 85);
}

TEST_F(Character, ValuesThatIndexOrDivideStayInRange) {
    become(race_id::florentian, class_id::mystic, 1);
    object& band = equip(slot::left_ring, ring::hundred_hands);
    band.extra_flags = {BLOWS, SPEED};
    // Taken as it is, this would give a speed of 110 - 200 and a negative number of blows. Blows
    // must stay at 1 or more, speed within 0 to 199, and stats at 3 or more, because they serve as
    // divisors and table indices.
    band.pval = -200;
    player.stat_cur[stat_id::intelligence] = player.stat_max[stat_id::intelligence] = -2;
    recalculate();
    EXPECT_EQ(player.blows, 1);
    EXPECT_EQ(player.speed, 0);
    EXPECT_EQ(player.stat_use[stat_id::intelligence], 3);
    EXPECT_EQ(player.stat_top[stat_id::intelligence], 3);

    band.pval = 200;
    recalculate();
    EXPECT_EQ(player.speed, 199);
}

TEST_F(Character, LightAddsUpFromLampAndGlowingItems) {
    const auto radius = [] {
        recalculate();
        return player.light_radius;
    };
    become(race_id::vampire, class_id::warrior, 1);
    EXPECT_EQ(radius(), 1);

    become(race_id::florentian, class_id::warrior, 1);
    object& lamp = equip(slot::light, light_source::lantern);
    lamp.extra_flags = LITE;
    EXPECT_EQ(radius(), 1);  // Empty, it only makes its bearer glow.
    // Once lit, the lantern gives 2 in all, and its own LITE adds nothing to that. The glowing
    // ring below does add 1.
    lamp.pval = 1;
    EXPECT_EQ(radius(), 2);
    equip(slot::left_ring, ring::fire).extra_flags = LITE;
    EXPECT_EQ(radius(), 3);

    options.view_reduce_lite = true;
    // While the character runs with this option set, the radius of 3 drops to 1.
    run_counter = 5;
    EXPECT_EQ(radius(), 1);
}

TEST_F(Character, AGlowGainedOrLostChangesTheLightAtOnce) {
    become(race_id::florentian, class_id::warrior, 1);
    recalculate();
    ASSERT_EQ(player.light_radius, 0);
    const auto bonuses_alone = [] {
        request(UPDATE_BONUSES);
        // Only the bonuses are requested, and the busy screen is meant to hold back work on the
        // map. The new radius must therefore come from the bonus update itself. The old value of
        // screen_busy returns when the lambda ends.
        const scoped_value<bool> no_map(screen_busy, true);
        perform_pending_updates();
        return player.light_radius;
    };

    object& ring = equip(slot::left_ring, ring::fire);
    ring.extra_flags = SH_FIRE;  // A sheath of fire lights its bearer.
    EXPECT_EQ(bonuses_alone(), 1);
    ring.extra_flags = {};
    EXPECT_EQ(bonuses_alone(), 0);
}

}  // namespace
}  // namespace duskmoor

/*
 * Checks the rolls behind a blow: whether it hits, what a critical hit makes of the damage, and
 * how a weapon's powers multiply it against a given race. The rolls are random, so they are
 * repeated and judged by their rate or by the set of results. The multiplier tests define a race,
 * draw a small level with one such monster and pass it a weapon with chosen flags.
 */
#include "commands/combat_rolls.h"

#include <set>

#include "player/player.h"
#include "support/command_fixture.h"

namespace duskmoor {
namespace {

TEST_F(Command, HitRollWeighsSkillAgainstArmourAndLeavesATenthToLuck) {
    const auto percent_hit = [](int chance, int armour, bool visible) {
        int hits = 0;
        for (int attack = 0; attack < 10000; ++attack) hits += attack_hit_roll(chance, armour, visible);
        // Turns hits out of 10000 into a percentage, where the 50 rounds to the nearest.
        return (hits + 50) / 100;
    };
    EXPECT_NEAR(percent_hit(0, 0, true), 5, 1);
    EXPECT_NEAR(percent_hit(100, 0, true), 95, 1);
    // An armour of 40 takes 30 from the chance. An unseen target first halves the chance to 50,
    // which leaves 20 of 50.
    EXPECT_NEAR(percent_hit(100, 40, true), 68, 1);   // 5 + 90 x 70 / 100
    EXPECT_NEAR(percent_hit(100, 40, false), 41, 1);  // 5 + 90 x 20 / 50
}

TEST_F(Command, CriticalHitsGrowWithWeight) {
    constexpr int certain = 5000;
    // With so low a bonus no blow is critical, and the damage of 10 comes back unchanged.
    EXPECT_EQ(melee_critical_hit(100, -certain, 10), 10);
    EXPECT_EQ(melee_critical_hit(1300, certain, 10), 60);
    EXPECT_EQ(last_message(), "It was a *SUPERB* hit!");
    EXPECT_EQ(missile_critical_hit(1000, certain, 10), 45);

    std::set<int> light_blows, heavy_blows, light_missiles;
    for (int attack = 0; attack < 100; ++attack) {
        light_blows.insert(melee_critical_hit(0, certain, 10));
        heavy_blows.insert(melee_critical_hit(640, certain, 10));
        light_missiles.insert(missile_critical_hit(250, certain, 10));
    }
    // The same weight can give different grades of hit. Comparing whole sets demands that each
    // grade turns up within the 100 blows and that no other does.
    EXPECT_EQ(light_blows, (std::set{25, 30}));
    EXPECT_EQ(heavy_blows, (std::set{30, 45, 50}));
    EXPECT_EQ(light_missiles, (std::set{25, 30}));
}

TEST_F(Command, LastMatchingSlayOrBrandSetsTheMultiplier) {
    using enum object_flag;
    const struct {
        object_flags powers;
        std::string_view race;
        // 100 means that no power applied. Where two powers match, the results do not add up or
        // multiply: SLAY_ANIMAL alone gives 200, and with BRAND_ACID the result is 300. A negative
        // value belongs to a monster that the brand heals.
        int multiplier;
        artefact_id artefact{};
        kind_key kind = sword::dagger;
    } cases[] = {
        {SLAY_ANIMAL, "F:EVIL", 100},
        {SLAY_ANIMAL, "F:ANIMAL", 200},
        {{SLAY_ANIMAL, BRAND_ACID}, "F:ANIMAL", 300},
        {{SLAY_EVIL, KILL_DRAGON}, "F:EVIL | DRAGON", 500},
        {BRAND_FIRE, "F:IM_FIRE", 300},
        {{BRAND_COLD, KILL_DRAGON}, "F:DRAGON | HURT_COLD", 900},
        {BRAND_FIRE, "F:HEAL_FIRE", -100},
        {KILL_ANGEL, "F:FALLEN_ANGEL", 1500, artefact_id::great_expulsion},
        {SLAY_DEMON, "F:DEMON", 300, {}, arrow::plain},
        {BRAND_FIRE, "F:HURT_FIRE", 100, {}, launcher::war_bow},
    };
    for (const auto& [powers, race, multiplier, artefact, kind] : cases) {
        // The race must be defined before the level is drawn, because the map places its monster
        // by the letter a.
        define_race('a', "beast", race);
        draw_level({"####", "#@a#", "####"});
        object weapon = some(kind);
        weapon.extra_flags = powers;
        weapon.name1 = artefact;
        EXPECT_EQ(weapon_damage_multiplier(weapon, monster_at('a')), multiplier) << race;
    }
}

TEST_F(Command, WeaponTeachesOnlyTheTraitsItMeetsInASeenMonster) {
    const monster_race& race = define_race('a', "beast", "F:IM_FIRE | IM_COLD | EVIL | DEMON");
    draw_level({"####", "#@a#", "####"});
    object weapon = some(sword::dagger);
    weapon.extra_flags = {object_flag::BRAND_FIRE, object_flag::SLAY_EVIL};

    monster_at('a').visible = false;
    // Called for its side effect: working out the multiplier also records what the player learns
    // about the race.
    weapon_damage_multiplier(weapon, monster_at('a'));
    EXPECT_TRUE(race.lore_flags.none());
    monster_at('a').visible = true;
    weapon_damage_multiplier(weapon, monster_at('a'));
    // IM_COLD and DEMON stay unknown, because the weapon has no power that concerns them.
    EXPECT_EQ(race.lore_flags, (race_flags{race_flag::IM_FIRE, race_flag::EVIL}));
}

}  // namespace
}  // namespace duskmoor

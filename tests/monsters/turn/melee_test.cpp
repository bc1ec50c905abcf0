/*
 * Exercises single blows on the player, whole rounds of blows between monsters, and the curses
 * that strike monsters or worn items. `meet` builds a corridor in which an ape stands between the
 * player and a beast, and a test supplies the ape's blows as race lines. Since blows can miss,
 * `strikes_until` repeats them until an expected message appears, and the state is checked after
 * that. Dice with one side are used widely, so that damage is a fixed number.
 */
#include "monsters/turn/melee.h"

#include "base/inscriptions.h"
#include "monsters/spells/item_curse.h"
#include "monsters/turn/blows.h"
#include "monsters/wounds.h"
#include "objects/knowledge.h"
#include "player/vitality.h"
#include "support/objects_fixture.h"
#include "support/transcript.h"

namespace duskmoor {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;
using testing::Not;

class MonsterMelee : public Objects {
protected:
    /// A fresh level with an ape of level 10 between the player and a beast.
    monster& meet(const std::string& lines) {
        player.timed = {};
        define_race('a', "ape", "W:10:1:0:0 \n F:SMART \n" + lines);
        // The row is 60 wide: 4 characters at the left, 55 floor squares and a wall. The length
        // gives a thief somewhere to flee to.
        draw_level({std::string(60, '#'), "#@ab" + std::string(55, '.') + "#", std::string(60, '#')});
        level_hit_points.fill(1000);
        player.hp = player.max_hp = 1000;
        player.skill_save = 0;
        start_transcript();
        return monster_at('a');
    }

    /// What has been said since `meet`.
    static std::string said() { return transcript_of(messages()); }

    /// Has the ape strike until something has been said.
    bool strikes_until(std::string_view text) {
        // The transcript is searched before each blow, so striking stops with the blow that
        // brought the text, and no blow falls if the text was already there. The limit ends the
        // loop when the text never comes.
        for (int blow = 0; blow < 100 && said().find(text) == std::string::npos; ++blow) {
            monster_blow_on_player(monster_at('a'));
        }
        return said().find(text) != std::string::npos;
    }
};

TEST_F(MonsterMelee, BlowCostsItsShareOfATurnAndArmourSoftensIt) {
    monster& ape = meet("I:120:4:100d1:20:0:0 \n B:GAZE:HURT:100d1");
    ape.energy = 950;  // It has paid 50 for the action.
    player.ac = 200;
    monster_blow_on_player(ape);
    // Of the 50 already paid, one of four blows keeps 25, a quarter of a turn of 100. The rest is
    // handed back: 950 + 25 = 975.
    EXPECT_EQ(ape.energy, 975);
    // If the first blow has already hit, this strikes no more. Either way exactly one blow has
    // landed, so the loss below is that of a single blow: 40 of the 100 rolled.
    ASSERT_TRUE(strikes_until("The ape gazes at you."));
    EXPECT_EQ(player.hp, 960);
    EXPECT_EQ(race_of(ape).lore_blows[0], 1);
}

TEST_F(MonsterMelee, EveryEffectReachesThePlayer) {
    const std::pair<std::string, std::string> cases[] = {
        {"POISON", "You are poisoned!"},
        {"UN_BONUS", "disenchanted"},
        {"UN_POWER", "Energy drains from your pack!"},
        {"EAT_GOLD", "Your purse feels lighter. All of your coins were stolen! The thief flees laughing!"},
        {"EAT_FOOD", "One of your Meals (a) was eaten!"},
        {"EAT_LITE", "Your light dims."},
        {"BLIND", "You are blind!"},
        {"CONFUSE", "You are confused!"},
        {"TERRIFY", "You are terrified!"},
        {"PARALYZE", "You are paralyzed!"},
        {"LOSE_STR", "weak"},
        {"LOSE_INT", "stupid"},
        {"LOSE_WIS", "naive"},
        {"LOSE_DEX", "clumsy"},
        {"LOSE_CON", "sickly"},
        {"LOSE_CHA", "ugly"},
        {"LOSE_ALL", "ugly"},
        {"EXP_10", "You feel your life draining away!"},
        {"EXP_20", "You feel your life draining away!"},
        {"EXP_40", "You feel your life draining away!"},
        {"EXP_80", "You feel your life draining away!"},
        {"ACID", "You are covered in acid!"},
        {"ELEC", "You are struck by electricity!"},
        {"FIRE", "You are enveloped in flames!"},
        {"COLD", "You are covered with frost!"},
    };
    // Several effects need something to work on: coins to steal, a charged wand to drain, a meal
    // to eat, a torch to dim and a robe with a bonus to disenchant. Take one away and its row has
    // nothing to report.
    player.gold = 2;
    put_in_pack(wands(1, 5));
    put_in_pack(some(food::meal, 5));
    equip(some(light_source::torch), slot::light);
    equip(some(soft_armour::robe), slot::body).to_a = 3;
    for (const auto& [effect, outcome] : cases) {
        // The LOSE rows lower the stats, so these are restored before each row.
        player.stat_cur = player.stat_max;
        const monster& ape = meet("B:TOUCH:" + effect + ":2d1");
        EXPECT_TRUE(strikes_until(outcome)) << effect << ": " << said();
        EXPECT_LT(player.hp, player.max_hp) << effect;
        EXPECT_GT(race_of(ape).lore_blows[0], 0) << effect;
    }
    EXPECT_EQ(player.gold, 0);
    EXPECT_THAT(inventory[slot::light].pval, AllOf(Ge(3500), Le(3749)));

    meet("B:GAZE:SHATTER:24d1");
    // Leaves nothing to soften the 24 points of the shattering blow.
    player.ac = player.to_a = 0;
    ASSERT_TRUE(strikes_until("gazes"));
    EXPECT_FALSE(cell_at(spot('b')).has(grid_flag::glowing)) << "an earthquake puts the lights out";
}

TEST_F(MonsterMelee, ThiefCarriesOffOneItemButNoArtefact) {
    // The artefact is a lure: if the thief reaches for it, nothing is stolen and the ape strikes
    // again until it gets a wand.
    put_in_pack(some(sword::dagger)).artefact_name = inscription_intern("'Thorn'");
    put_in_pack(wands(2, 10));
    player.level = -100;  // Never quick enough.
    const monster& thief = meet("B:TOUCH:EAT_ITEM");
    ASSERT_TRUE(strikes_until("was stolen!"));
    // The thief has got away with its loot; it stood next to the player before.
    EXPECT_GT(thief.distance, 10);
    const object* const loot = objects_carried_by(index_of(thief)).first();
    ASSERT_NE(loot, nullptr);
    EXPECT_TRUE(loot->is(wand::magic_missile));
    EXPECT_EQ(loot->number, 1);
    // One wand of two takes half of the 10 charges along. The other keeps its place, so the pack
    // still has two entries.
    EXPECT_EQ(loot->pval, 5);
    EXPECT_EQ(pack_count, 2);
}

TEST_F(MonsterMelee, DefencesHoldAndAreLearned) {
    const monster& ape = meet("F:EVIL \n B:TOUCH:PARALYZE");
    player.abilities.set(object_flag::FREE_ACT);
    ASSERT_TRUE(strikes_until("You are unaffected!"));
    // The blow has no dice, yet costs one point. The paralysis itself is refused.
    EXPECT_EQ(player.hp, 999);
    EXPECT_TRUE(ape.learned_defences.has(learned_defence::free_action));

    player.level = 51;
    player.timed[timed::protected_from_evil] = 10;
    ASSERT_TRUE(strikes_until("The ape is repelled."));
    // Still 999: a repelled blow does no harm at all. It does show the player that the ape is
    // evil.
    EXPECT_EQ(player.hp, 999);
    EXPECT_TRUE(race_of(ape).lore_flags.has(race_flag::EVIL));
}

TEST_F(MonsterMelee, NearlyPerfectBlowsCutAndStun) {
    // 10d10 can do 100 at most. 94 is not close enough to count, while 95 is. In the last case 25
    // is the very top of 5d5.
    EXPECT_EQ(blow_critical_level({10, 10}, 94), 0);
    EXPECT_EQ(blow_critical_level({10, 10}, 95), 6);
    EXPECT_EQ(blow_critical_level({5, 5}, 25), 4);

    // 50d1 always rolls its maximum, so any claw that lands is a perfect one.
    meet("B:CLAW:HURT:50d1");
    ASSERT_TRUE(strikes_until("claws"));
    EXPECT_EQ(player.timed[timed::cut], 500);
    meet("B:KICK:HURT:50d1");
    ASSERT_TRUE(strikes_until("kicks"));
    EXPECT_EQ(player.timed[timed::stunned], 200);
}

TEST_F(MonsterMelee, ThiefKilledByASheathDoesNothingMore) {
    monster& thief = meet("B:TOUCH:EAT_GOLD");
    // Still alive, but the first harm from a sheath is fatal.
    thief.hp = 0;
    player.timed[timed::paralyzed] = 5;
    player.abilities.set({object_flag::SH_FIRE, object_flag::SH_ELEC});
    ASSERT_TRUE(strikes_until("Your fire sheath triggers!"));
    // The fire comes first and kills. The second sheath must then find nobody to strike, and the
    // theft and the flight must not take place.
    EXPECT_THAT(said(), AllOf(Not(HasSubstr("electric")), Not(HasSubstr("laughing"))));
    EXPECT_EQ(thief, monster{});
    // A wiped monster reads as standing at {0, 0}, so anything still done with the dead thief
    // could show up in this cell.
    EXPECT_EQ(cell_at({0, 0}).monster, 0);
}

TEST_F(MonsterMelee, SerpentKnowsItsMaster) {
    define_race('J', "snake", "B:BITE:HURT:9d1");
    monster& snake = place_monster('J', player_position() + position{0, 1});
    player.sign = sign_id::serpens;
    // The bite is called off before it lands, and the snake changes sides instead.
    EXPECT_FALSE(monster_blow_on_player(snake));
    EXPECT_THAT(messages(), ElementsAre("The snake recognizes your birthright."));
    EXPECT_EQ(snake.allegiance, monster_allegiance::tamed);
}

TEST_F(MonsterMelee, EveryEffectReachesAMonster) {
    using enum blow_effect;
    for (const blow_effect effect : enum_values<blow_effect, blow_effect_count>()) {
        SCOPED_TRACE(to_int(effect));
        monster& ape = meet("W:100:1:0:0");
        // The blow is written into the race directly so that the loop can go through the effects
        // by value. 20d1 is always 20, which takes the beast from 100 to 80. The lore count stays
        // 0 until a bite lands, so the loop below ends with the first hit.
        race_of(ape).blows[0] = {blow_method::BITE, effect, 20, 1};
        while (race_of(ape).lore_blows[0] == 0) ASSERT_TRUE(monster_blows_on_monster(ape, monster_at('b')));

        const monster& beast = monster_at('b');
        const bool hurts =
            !is_one_of(effect, none, EAT_GOLD, EAT_ITEM, EAT_FOOD, EAT_LITE, TERRIFY, PARALYZE);
        EXPECT_THAT(said(), HasSubstr("The ape bites the beast."));
        EXPECT_EQ(beast.hp, hurts ? 80 : 100);
        EXPECT_EQ(beast.fear > 0, effect == TERRIFY);
        EXPECT_EQ(beast.sleep > 0, effect == PARALYZE);
    }
}

TEST_F(MonsterMelee, BrawlEndsWhenEitherDies) {
    // Defined before `meet`, which sets up the ape's race only and draws the beast from whatever
    // 'b' stands for by then.
    const monster_race& fiery = define_race('b', "ember", "F:AURA_FIRE | AURA_ELEC");
    const std::string blows = "B:HIT:HURT:10d1 \n B:HIT:HURT:10d1 \n B:HIT:HURT:10d1 \n B:HIT:HURT:10d1";
    monster& ape = meet(blows);
    ape.hp = 0;
    monster_blows_on_monster(ape, monster_at('b'));
    EXPECT_EQ(ape, monster{});
    // Only the first hit counts. The fire aura kills the ape, so the other blows are not struck
    // and the electric aura is never seen.
    EXPECT_EQ(monster_at('b').hp, 90);
    EXPECT_TRUE(fiery.lore_flags.has(race_flag::AURA_FIRE));
    EXPECT_FALSE(fiery.lore_flags.has(race_flag::AURA_ELEC));

    meet(blows);
    monster_at('b').hp = 5;
    monster_blows_on_monster(monster_at('a'), monster_at('b'));
    EXPECT_FALSE(is_alive('b'));
    // The beast died of the first hit, so its auras do not burn the ape.
    EXPECT_EQ(monster_at('a').hp, 100);
}

TEST_F(MonsterMelee, CursesOfMonstersSpareUniques) {
    define_race('b', "Brum", "F:UNIQUE");
    // 101 is one more than the beast has. An ordinary monster dies of it, but the unique is left
    // with 1.
    monster_damages_monster(meet(""), 101);
    EXPECT_EQ(last_message(), "The ape is killed.");
    monster_damages_monster(monster_at('b'), 101);
    EXPECT_EQ(monster_at('b').hp, 1);
}

TEST_F(MonsterMelee, CurseIsHeavyOnlyOnSpecialItemsAndToldOnce) {
    object& robe = equip(some(soft_armour::robe), slot::body);
    object& dagger = equip(some(sword::dagger), slot::weapon);
    robe.inscription = inscription_intern("uncursed");
    dagger.artefact_name = inscription_intern("'Thorn'");
    // Each call picks an item at random, so a hundred calls make it all but certain that both get
    // their turn.
    for (int i = 0; i < 100; ++i) curse_random_worn_item(100, 100);

    EXPECT_TRUE(robe.is_cursed());
    // The old note would now be false, so the curse removes it.
    EXPECT_EQ(robe.inscription, 0);
    EXPECT_FALSE(object_has_flag(robe, object_flag::HEAVY_CURSE));
    EXPECT_TRUE(object_has_flag(dagger, object_flag::HEAVY_CURSE));
    // The folded count is exactly two, one for each item. Cursing an item that is already cursed
    // says nothing.
    EXPECT_THAT(messages(), ElementsAre("There is a malignant black aura surrounding you... <2x>"));
}

}  // namespace
}  // namespace duskmoor

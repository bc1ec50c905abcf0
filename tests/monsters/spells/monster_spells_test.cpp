/*
 * Drives monster spells from choice to effect, against the player and against other monsters.
 * `meet` sets up the same scene for each case: a witch six squares from the player, and a dog that
 * serves as her monster target. Tests then cast through the whole turn step, call the cast itself,
 * or only ask which spell would be chosen. Results are read from the transcript, the hit points
 * and the lore of the witch's race. That lore starts afresh with each `meet`, so counts in a loop
 * belong to one round.
 */
#include "monsters/spells/spell_choice.h"

#include "base/options.h"
#include "base/scoped_value.h"
#include "monsters/spells/spell_cast.h"
#include "monsters/spells/spell_table.h"
#include "monsters/spells/tactics.h"
#include "monsters/turn/monster_turn.h"
#include "player/vitality.h"
#include "support/dungeon_fixture.h"
#include "support/transcript.h"
#include "world/game_state.h"

namespace duskmoor {
namespace {

using enum monster_spell;
using testing::AllOf;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;

// The 96 spells counted from SHRIEK, spare ones included, so that loops over them also cover
// values that have no effect.
constexpr auto all_spells = enum_values<monster_spell, 96>(SHRIEK);

// Spare spells can still be cast and are still noted in the lore, but they produce no line that
// begins with the caster's name.
bool is_spare(monster_spell spell) {
    return is_one_of(spell, XXX2X4, XXX3X4, BO_POIS, XXX2X6, XXX3X6, XXX4X6, XXX5, XXX6X6);
}

class MonsterSpells : public Dungeon {
protected:
    /// A fresh hall with a witch of level 30 who casts every turn, and the player's dog out of her
    /// line to him.
    monster& meet(const monster_spells& spells, const std::string& lines = "F:STUPID") {
        monster_race& race =
            define_race('p', "witch", "I:110:1:100d9:20:0:0 \n W:30:1:0:0 \n F:FEMALE \n" + lines);
        race.spells = spells;
        // Set after the race is defined, since the text lines carry no spells. Both rates are
        // needed: innate and proper spells are counted apart.
        race.freq_innate = race.freq_spell = 100;
        define_race('C', "dog", "I:110:1:100d50:20:0:0");
        // Ailments, hp, mana and the saving throw are put back here so that one round of a loop
        // does not leak into the next. `player.abilities` is not touched by this function, so a
        // test that depends on it must set it itself.
        player.timed = {};
        draw_hall(15, 30);
        place_monster('C', player_position() + position{-6, 6}).allegiance = monster_allegiance::ally;
        level_hit_points.fill(5000);
        player.hp = player.max_hp = 5000;
        player.mana = player.max_mana = 50;
        player.skill_save = 0;
        // A spell from an earlier round, such as TELE_LEVEL, may have left this set.
        leaving_level = false;
        start_transcript();
        // The reference is to the monster's place in the list, which is wiped when the monster
        // dies. Fetch the race beforehand if it is needed after that, and do not keep the
        // reference across another `meet`.
        return place_monster('p', player_position() + position{0, 6});
    }

    /// What has been said since `meet`.
    static std::string said() { return transcript_of(messages()); }

    /// How often in a thousand choices a caster picks a spell.
    static int times_chosen(monster& caster, monster_spell spell) {
        int times = 0;
        for (int i = 0; i < 1000; ++i) {
            // Choosing can make a caster forget what she has learned. Restoring the value after
            // each choice keeps the thousand samples independent and leaves the caster as the test
            // set her up.
            const scoped_value remembered(caster.learned_defences, caster.learned_defences);
            times += choose_spell_against_player(caster, true) == spell;
        }
        return times;
    }

    monster& dog() { return monster_at('C'); }
};

TEST_F(MonsterSpells, EverySpellIsCastAtThePlayerAndLearned) {
    for (const monster_spell spell : all_spells) {
        SCOPED_TRACE(to_int(spell));
        monster& witch = meet(spell);
        const monster_race& race = race_of(witch);
        player.abilities.set(object_flag::RES_NEXUS);
        player.skill_save = spell == BRAIN_SMASH ? 50 : 0;
        ASSERT_TRUE(monster_casts_at_player(witch));

        EXPECT_EQ(said().starts_with("The witch "), !is_spare(spell)) << said();
        // Equality, not mere membership: the cast must teach this spell and no other.
        EXPECT_EQ(race.lore_spells, monster_spells{spell});
        EXPECT_EQ(is_innate(spell) ? race.lore_cast_innate : race.lore_cast_spell, 1);
        if (find_attack_spell(spell) || find_curse_spell(spell)) {
            EXPECT_LT(player.hp, 5000);
        }
        // Stops at once, because a dead player would spoil all the rounds that follow.
        ASSERT_FALSE(player_is_dead);
    }
}

TEST_F(MonsterSpells, EverySpellIsCastAtAMonsterAndLearned) {
    for (const monster_spell spell : all_spells) {
        SCOPED_TRACE(to_int(spell));
        monster& witch = meet(spell);
        const monster_race& race = race_of(witch);
        ASSERT_TRUE(monster_casts_at_monster(witch));

        // These four have nothing to do to a monster, so they are silent like the spare ones. The
        // cast still succeeds and is still learned.
        const bool idle = is_spare(spell) || is_one_of(spell, TELE_TO, TELE_LEVEL, TRAPS, FORGET);
        EXPECT_EQ(said().starts_with("The witch "), !idle) << said();
        EXPECT_EQ(race.lore_spells, monster_spells{spell});
        if (find_attack_spell(spell) || find_curse_spell(spell)) {
            EXPECT_THAT(said(), HasSubstr(" your dog"));
            EXPECT_LT(dog().hp, 5000);
        }
        EXPECT_EQ(player.hp, 5000);
    }
}

TEST_F(MonsterSpells, DamageFollowsLevelOrHitPoints) {
    // A third of 900 is 300. The second breath is capped: even a breather with 6000 gets no more
    // than 400 out of it.
    EXPECT_EQ(find_attack_spell(BR_ACID)->damage.deal(1, 900), 300);
    EXPECT_EQ(find_attack_spell(BR_LITE)->damage.deal(1, 6000), 400);
    // The bolt and the ball roll dice, so the bounds are tried on a hundred rolls; a single one
    // could fall inside them by luck.
    for (int i = 0; i < 100; ++i) {
        EXPECT_THAT(find_attack_spell(BO_NETH)->damage.deal(31, 1), AllOf(Ge(81), Le(101)));
        EXPECT_THAT(find_attack_spell(BA_COLD)->damage.deal(3, 1), AllOf(Ge(11), Le(14)));
    }
    monster_casts_at_monster(meet(BR_MANA));
    // The dog starts with 5000 and loses 250.
    EXPECT_EQ(dog().hp, 4750);
}

TEST_F(MonsterSpells, AilmentsLastTheirTimeUnlessResisted) {
    // Each row holds the spell, the ailment, the shortest time it may last, the ability that wards
    // it off, and the refusal the player then reads. The time may run three turns longer, so
    // blindness must last from 12 to 15.
    const std::tuple<monster_spell, timed, int, object_flag, std::string> cases[] = {
        {SCARE, timed::terrified, 4, object_flag::RES_FEAR, "You refuse to be frightened."},
        {BLIND, timed::blind, 12, object_flag::RES_BLIND, "You are unaffected!"},
        {CONF, timed::confused, 4, object_flag::RES_CONF, "You disbelieve the feeble spell."},
        {SLOW, timed::slowed, 4, object_flag::FREE_ACT, "You are unaffected!"},
        {HOLD, timed::paralyzed, 4, object_flag::FREE_ACT, "You are unaffected!"},
    };
    for (const auto& [spell, ailment, least, proof, refusal] : cases) {
        // SMART replaces the default STUPID because the test wants the witch to learn from the
        // refusal. The cast is made directly, so neither choice nor failure can interfere.
        spell_cast cast(meet(spell, "F:SMART"), spell);
        player.abilities = proof;
        cast_monster_spell_at_player(cast);
        EXPECT_EQ(last_message(), refusal);
        EXPECT_TRUE(cast.caster->learned_defences.any());
        // Without the ability the same cast must take hold, which shows that the refusal came from
        // the ability alone.
        player.abilities = {};
        cast_monster_spell_at_player(cast);
        EXPECT_THAT(player.timed[ailment], AllOf(Ge(least), Le(least + 3)));
    }
}

TEST_F(MonsterSpells, CasterLooksAfterItself) {
    monster& healer = meet(HEAL);
    healer.hp = 100;
    healer.fear = 9;
    monster_casts_at_player(healer);
    EXPECT_EQ(
        said(),
        "The witch concentrates on her wounds. The witch looks healthier. The witch recovers her courage. ");
    // The gain of 180 is six times her level of 30.
    EXPECT_EQ(healer.hp, 280);

    monster& leech = meet(DRAIN_MANA);
    leech.hp = 100;
    player.mana = 1;
    monster_casts_at_player(leech);
    EXPECT_EQ(player.mana, 0);
    // The single point of mana that was left is worth 6 to the caster.
    EXPECT_EQ(leech.hp, 106);

    // The first pair stops 20 above the speed of the race. The second would reach 215 by that
    // rule, but is held at 199.
    for (const auto& [race_speed, top_speed] : {std::pair{110, 130}, std::pair{195, 199}}) {
        monster& runner = meet(HASTE);
        // The race's speed is changed along with the monster's, because the limit is measured from
        // the race.
        runner.speed = race_of(runner).speed = race_speed;
        for (int i = 0; i < 8; ++i) monster_casts_at_player(runner);
        EXPECT_EQ(runner.speed, top_speed);
    }
}

TEST_F(MonsterSpells, MarkOfCainNeverKills) {
    monster& witch = meet(CAIN);
    monster_casts_at_player(witch);
    // The first curse takes between 3300 and 4500 of the 5000. Twenty more must leave exactly 1,
    // never 0.
    EXPECT_THAT(player.hp, AllOf(Ge(500), Le(1700)));
    for (int i = 0; i < 20; ++i) monster_casts_at_player(witch);
    EXPECT_EQ(player.hp, 1);
}

TEST_F(MonsterSpells, SummonsTakeTheCastersSideAndTheBlindHearThem) {
    // The shipped races are needed so that there are spiders to summon. They are loaded first, and
    // `meet` then adds the witch and the dog.
    use_shipped_data();
    current_depth = 40;
    monster& witch = meet(S_SPIDER);
    player.timed[timed::blind] = 5;
    monster_casts_at_player(witch);
    EXPECT_EQ(said(), "The witch mumbles. You hear many things appear nearby. ");
    // A blind player hears the mumbling but cannot tell which spell it was, so nothing is learned.
    EXPECT_TRUE(race_of(witch).lore_spells.none());
    EXPECT_TRUE(monster_is_hostile(monster_list[last_created_monster]));

    // `meet` has cured the blindness, so this time the spell is named. The sides are swapped: an
    // allied witch will not cast at the player, but does cast at the hostile dog. A count above 2
    // means that somebody joined those two.
    meet(S_SPIDER).allegiance = monster_allegiance::ally;
    dog().allegiance = monster_allegiance::hostile;
    EXPECT_FALSE(monster_casts_at_player(monster_at('p')));
    EXPECT_TRUE(monster_casts_at_monster(monster_at('p')));
    EXPECT_EQ(said(), "Your witch magically summons spiders. ");
    EXPECT_GT(live_monster_count, 2);
    EXPECT_TRUE(monster_sides_with_player(monster_list[last_created_monster]));
}

TEST_F(MonsterSpells, RepeatedSpellsOnAMonsterStayInBounds) {
    monster& witch = meet({SLOW, SCARE, CONF, HOLD});
    // With four spells to pick from, each lands about 75 times, far more than it takes to reach
    // the limits checked below.
    for (int i = 0; i < 300; ++i) monster_casts_at_monster(witch);
    EXPECT_EQ(dog().speed, 0);
    EXPECT_EQ(dog().fear, 200);
    EXPECT_EQ(dog().confusion, 200);
    EXPECT_EQ(dog().stun, 200);

    monster& smasher = meet(BRAIN_SMASH);
    // So close to the bottom, the slowing must stop at 0 instead of going below it.
    dog().speed = 3;
    monster_casts_at_monster(smasher);
    EXPECT_EQ(dog().speed, 0);
}

TEST_F(MonsterSpells, CasterKilledByItsOwnBoltIsStillLearnedFrom) {
    for (const bool at_player : {true, false}) {
        monster& witch = meet(BO_COLD);
        const monster_race& race = race_of(witch);
        race_of(dog()).flags.set(race_flag::REFLECTING);
        // A monster is still alive at 0, so any damage from the returning bolt kills it.
        witch.hp = 0;
        int casts = 0;
        // Reflection is not certain, so the witch gets up to a hundred casts. `casts` also counts
        // the fatal one.
        for (; casts < 100 && witch.is_alive(); ++casts) {
            player.abilities.set(object_flag::REFLECT);
            at_player ? monster_casts_at_player(witch) : monster_casts_at_monster(witch);
        }
        EXPECT_EQ(witch, monster{});
        EXPECT_EQ(race.lore_cast_spell, casts);
        // The witch's place in the list is wiped by her death. If the cast were credited through
        // it afterwards, it would go to race 0 instead of hers.
        EXPECT_EQ(monster_race_table[0].lore_cast_spell, 0);
    }
}

TEST_F(MonsterSpells, CastingNeedsAClearHeadAndAClearLine) {
    monster& witch = meet(MISSILE);
    witch.confusion = 1;
    EXPECT_FALSE(monster_casts_at_player(witch) || monster_casts_at_monster(witch));
    witch.confusion = 0;
    witch.move_flags.set(move_flag::spells_held);
    EXPECT_FALSE(monster_casts_at_player(witch));
    // The hold is lifted before the wall goes up next to her, so that the wall is the only reason
    // for the next refusal.
    witch.move_flags.clear(move_flag::spells_held);
    cell_at(step(witch.at(), direction::west)).feature = terrain::granite;
    EXPECT_FALSE(monster_casts_at_player(witch));
    // The dog is no longer an enemy of hers, which leaves her nobody to cast at.
    dog().allegiance = monster_allegiance::neutral;
    EXPECT_FALSE(monster_casts_at_monster(witch));

    race_of(witch).default_char = 'D';
    // Under this sign a dragon does not cast but joins the player, even though the wall is still
    // in place.
    player.sign = sign_id::draconian;
    EXPECT_FALSE(monster_casts_at_player(witch));
    EXPECT_EQ(witch.allegiance, monster_allegiance::ally);
}

TEST_F(MonsterSpells, MonsterThatChangesSidesIsATargetInTheSamePass) {
    monster& witch = meet(MISSILE);
    // Now the dog is on the witches' side, so they have no target until the dragon turns.
    dog().allegiance = monster_allegiance::hostile;
    monster& dragon = place_monster('d', step(witch.at(), direction::east));
    // The dragon is placed between the two witches, so whichever way the pass runs, one acts
    // before it and one after. They share a race, and the count of 1 below is for both together.
    place_monster('p', step(witch.at(), direction::south));
    player.sign = sign_id::draconian;
    dragon.energy = 990;
    race_of(dragon).flags.set(race_flag::NEVER_MOVE);
    for (monster* const caster : {&witch, &monster_at('p', 1)}) {
        caster->energy = 990;
        // Keeps the witches from casting at the player, which would blur the count.
        caster->move_flags.set(move_flag::spells_held);
    }
    run_monster_turns();
    EXPECT_EQ(race_of(witch).lore_cast_spell, 1) << "the first witch acts before the dragon has turned";
    EXPECT_LT(dragon.hp, dragon.max_hp);
}

TEST_F(MonsterSpells, SpellsProperSometimesFail) {
    monster& witch = meet(HASTE, "");
    int casts = 0;
    while (casts < 200) {
        witch.speed = 110;
        // A failed attempt also counts as a turn spent, but not as a cast in the lore. Of 200
        // attempts about 166 should succeed, and the bounds allow 16 either way.
        casts += monster_casts_at_player(witch);
    }
    EXPECT_THAT(said(), HasSubstr("The witch tries to cast a spell, but fails."));
    EXPECT_THAT(race_of(witch).lore_cast_spell, AllOf(Ge(150), Le(182)));  // 17 in 100 fail.
}

TEST_F(MonsterSpells, CunningCastersWeighTheirSpells) {
    monster& witch = meet({BO_ACID, HEAL, BLINK}, "F:SMART");
    EXPECT_THAT(times_chosen(witch, BO_ACID), AllOf(Ge(800), Le(900)));
    witch.learned_defences.set(learned_defence::immune_acid);
    EXPECT_LT(times_chosen(witch, BO_ACID), 25) << "only when she has just forgotten";
    witch.learned_defences = {};

    options.smart_cheat = true;
    // With the cheat on, she knows of the reflection without having learned it, and gives up the
    // bolt.
    player.abilities = object_flag::REFLECT;
    EXPECT_EQ(times_chosen(witch, BO_ACID), 0);
    // Switched off again, so that the friend placed on her line to the player is the only thing
    // that can hold the bolt back.
    options.smart_cheat = false;
    place_monster('a', step(witch.at(), direction::west));
    EXPECT_EQ(times_chosen(witch, BO_ACID), 0) << "a friend is in the way";

    // Badly hurt, she thinks only of herself: she gets away if she can, and heals once BLINK is
    // taken from her.
    witch.hp = 45;
    EXPECT_EQ(times_chosen(witch, BLINK), 1000);
    race_of(witch).spells.clear(BLINK);
    EXPECT_EQ(times_chosen(witch, HEAL), 1000);
}

TEST_F(MonsterSpells, ForgetfulCloneStaysAClone) {
    monster& witch = meet(BO_ACID, "");
    witch.learned_defences = {learned_defence::clone_mark, learned_defence::resist_fire};
    // Forgetting is a matter of chance, so she chooses often enough for it to happen. The clone
    // mark shares the set with the learned defences and must outlast them.
    for (int i = 0; i < 1000; ++i) choose_spell_against_player(witch, true);
    EXPECT_EQ(witch.learned_defences, learned_defence::clone_mark);
}

}  // namespace
}  // namespace duskmoor

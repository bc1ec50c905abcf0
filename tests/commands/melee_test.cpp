/*
 * Strikes a monster next to the player and checks the hit points, messages, energy and side
 * effects that follow. face() draws a small room with the victim beside the player and resets the
 * player's fighting figures; a test then adjusts the player, weapon or monster and swings. Damage
 * is measured through damage_of_hit(), which repeats swing() until a blow lands, so that exact
 * losses can be compared. Player, inventory and level are shared state that lasts through a test,
 * so later figures build on earlier ones unless they are set again.
 */
#include "commands/melee.h"

#include <set>

#include "base/inscriptions.h"
#include "base/text/strings.h"
#include "data/allocation.h"
#include "magic_commands/common_effects.h"
#include "player/monster_damage.h"
#include "player/player.h"
#include "support/command_fixture.h"
#include "world/game_state.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

using testing::HasSubstr;
using testing::Not;

class Melee : public Command {
protected:
    /// Sets a monster beside a player whose blows miss only by bad luck and are never critical.
    void face(std::string_view race_lines = "") {
        define_race('a', "beast", race_lines);
        draw_level({"#######",  //
                    "#@a...#",  //
                    "#######"});
        steady_hand();
    }

    // Clearing to_d here means that a second face() within a test also drops any damage bonus set
    // before it.
    static void steady_hand() {
        player.skill_melee = 10000;
        player.to_h = -1000;
        player.to_d = 0;
    }

    /// A weapon whose dice always show 10.
    static object& wield(object_flags powers = {}) {
        object blade = some(sword::dagger);
        blade.damage_dice = 10;
        blade.damage_sides = 1;
        blade.extra_flags = powers;
        // The result refers to the slot itself, so writing to it changes the wielded weapon and
        // not the local blade.
        return inventory[slot::weapon] = blade;
    }

    int swing() {
        return perform([this] { attack_monster_at(spot('a')); });
    }

    /// Swings until a blow lands on the monster as `prepare` leaves it; the hit points that it took.
    int damage_of_hit(const std::function<void(monster&)>& prepare = [](monster&) {}) {
        int before = 0;
        do {
            // Prepared afresh for each attempt, since an earlier swing may have changed the
            // monster, as by waking it. The hit points are read afterwards so that `prepare` may
            // set them.
            prepare(monster_at('a'));
            before = monster_at('a').hp;
            swing();
        } while (said.starts_with("You miss"));
        // A slain monster counts as having 0 left, and one healed by the blow gives a negative
        // result.
        return before - (is_alive('a') ? monster_at('a').hp : 0);
    }
};

TEST_F(Melee, BlowAddsBothBonusesAndCostsItsShareOfTheTurn) {
    face();
    player.to_d = 2;
    // The bare hand gives 1 and the player's bonus 2.
    EXPECT_EQ(damage_of_hit(), 3);
    EXPECT_EQ(said, "You hit the beast.");

    wield().to_d = 5;
    // 10 from the dice, 5 from the blade and 2 from the player.
    EXPECT_EQ(damage_of_hit(), 17);
    player.to_d = -50;
    // 10 + 5 - 50 is below zero and must count as no damage, not as healing.
    EXPECT_EQ(damage_of_hit(), 0);

    player.blows = 4;
    // Walking into the monster strikes one blow of the four, which costs 100 / 4, and leaves the
    // player in place.
    EXPECT_EQ(walk("6"), 25);
    EXPECT_EQ(player_position(), spot('@'));
}

TEST_F(Melee, RogueStabsSleepersAndFugitives) {
    face("I:110:1:100d10:20:0:0");
    wield();
    player.player_class = class_id::rogue;
    player.level = 40;
    // The 10 from the dice is quadrupled against a sleeper; the fleeing victim below takes 10 x 3
    // / 2.
    EXPECT_EQ(damage_of_hit([](monster& victim) { victim.sleep = 9; }), 40);
    EXPECT_EQ(said, "You cruelly stab the helpless, sleeping beast!");
    EXPECT_EQ(damage_of_hit([](monster& victim) { victim.fear = 99; }), 15);
    EXPECT_EQ(said, "You backstab the fleeing beast!");
}

TEST_F(Melee, FriendshipAndFearHoldTheBlowBack) {
    face();
    monster& beast = monster_at('a');
    beast.allegiance = monster_allegiance::ally;
    beast.sleep = 9;
    // Holding back costs no energy, yet it still wakes the ally.
    EXPECT_EQ(swing(), 0);
    EXPECT_EQ(said, "You stop to avoid hitting your beast.");
    EXPECT_EQ(beast.sleep, 0);

    // This weapon overrides the restraint, and the blow turns the ally hostile, so the walk below
    // meets an enemy.
    wield().artefact_name = inscription_intern(black_blade_name);
    EXPECT_EQ(damage_of_hit(), 10);
    EXPECT_EQ(said,
              "Your black blade greedily attacks your beast! You hit your beast. Your beast gets angry!");

    player.timed[timed::terrified] = 5;
    EXPECT_EQ(walk("6"), 100);
    EXPECT_EQ(said, "You are too afraid to attack the beast!");
    // 100 less the one blow of 10 above: the frightened attempt cost a full turn but did no harm.
    EXPECT_EQ(beast.hp, 90);
}

TEST_F(Melee, HealingBlowNeverHurtsNorOverfills) {
    face("F:HEAL_FIRE");
    object& blade = wield(object_flag::BRAND_FIRE);
    player.to_d = 7;
    monster_at('a').hp = 85;
    // The beast gains the 10 of the dice without the bonus of 7, going from 85 to 95. The next
    // blow can add only 5 before the maximum of 100.
    EXPECT_EQ(damage_of_hit(), -10);
    EXPECT_EQ(damage_of_hit(), -5);
    blade.to_d = 30;
    // At full health even a bonus of 30 must not turn the healing blow into a wound.
    EXPECT_EQ(damage_of_hit(), 0);
    EXPECT_THAT(said, HasSubstr("heals up!"));
}

TEST_F(Melee, AuraBurnsAfterEveryBlowButTheLast) {
    face("F:AURA_FIRE | AURA_ELEC");
    // Immunity silences the electric aura, so the single point lost below is due to fire.
    player.abilities.set(object_flag::IM_ELEC);
    damage_of_hit();
    EXPECT_EQ(said, "You hit the beast. You are suddenly very hot!");
    EXPECT_EQ(player.hp, 99);

    // With no hit points left the victim is sure to die of the blow, and a dead monster must not
    // burn the player.
    damage_of_hit([](monster& victim) { victim.hp = 0; });
    EXPECT_EQ(said, "You hit the beast. You have slain the beast.");
}

TEST_F(Melee, VampiricWeaponFeedsOnTheLivingAndRaisesNobodyFromTheDead) {
    face();
    wield(object_flag::VAMPIRIC);
    player.hp = 50;
    damage_of_hit();
    // Integer division makes 10 / 6 a die of one side, so four dice restore exactly 4.
    EXPECT_EQ(player.hp, 54);  // 4d(10 / 6)

    face("F:UNDEAD");
    damage_of_hit();
    EXPECT_EQ(player.hp, 54);

    face("F:AURA_FIRE");
    // The aura's single point takes the player from 0 to -1. If the weapon still fed its wielder
    // after that, 4 more would bring him back to 3.
    player.hp = 0;
    type("n");  // No screen dump of the death.
    damage_of_hit();
    EXPECT_TRUE(player_is_dead);
    EXPECT_EQ(player.hp, -1);
}

TEST_F(Melee, VorpalCutsMultiplyTheDiceButNotTheBonus) {
    face();
    wield(object_flag::VORPAL).to_d = 1;
    std::set<int> wounds;
    // The hit points are restored for each blow so that the beast outlives all 200, enough for
    // every multiple to turn up.
    for (int hit = 0; hit < 200; ++hit)
        wounds.insert(damage_of_hit([](monster& victim) { victim.hp = 999; }));
    EXPECT_THAT(wounds, testing::IsSupersetOf({11, 21, 31}));
    // A wound is 10 x n + 1. Multiplying the bonus as well would give 22 for a double cut, which
    // ends in 2.
    for (const int wound : wounds) EXPECT_EQ(wound % 10, 1);
}

TEST_F(Melee, ConfusingTouchOutlastsAKillAndSaturates) {
    face();
    player.confusing_touch = true;
    damage_of_hit([](monster& victim) { victim.hp = 0; });
    // The victim died before it could be confused, so the touch is kept for the next one.
    EXPECT_TRUE(player.confusing_touch);

    face("W:0:1:0:1");
    monster_at('a').confusion = 250;
    damage_of_hit();
    EXPECT_EQ(said, "You hit the beast. Your hands stop glowing. The beast appears confused.");
    // Starting from 250, the added confusion must stop at 255 and not wrap round to a small
    // number.
    EXPECT_EQ(monster_at('a').confusion, 255);
    EXPECT_FALSE(player.confusing_touch);
}

TEST_F(Melee, MysticStunsAndLamesWithinBounds) {
    face("F:MALE");
    player.player_class = class_id::mystic;
    std::set<int> wounds;
    const auto refresh = [](monster& victim) { victim.hp = 999; };
    for (int hit = 0; hit < 40; ++hit) wounds.insert(damage_of_hit(refresh));
    EXPECT_EQ(wounds, (std::set{1, 2, 3, 4}));
    EXPECT_EQ(said, "You punch the beast.");

    player.level = 13;
    // `refresh` restores hit points alone, so stunning and slowing pile up over the blows until
    // they reach their limits.
    for (int hit = 0; hit < 1000; ++hit) damage_of_hit(refresh);
    EXPECT_EQ(monster_at('a').stun, 255);
    EXPECT_EQ(monster_at('a').speed, 60);
}

TEST_F(Melee, BodyAttacksCostExtraAndEndWithTheVictim) {
    face();
    player.corruptions = {corruption::poison_fangs, corruption::small_horns};
    // 100 for the blow and 10 for each of the two body attacks.
    EXPECT_EQ(swing(), 120);
    EXPECT_THAT(said, testing::ContainsRegex("with your fangs.*with your horns"));

    monster_at('a').hp = 1;
    // The fangs are charged for, but once the victim is dead the horns are neither used nor paid
    // for.
    EXPECT_EQ(swing(), 110);
    EXPECT_FALSE(is_alive('a'));
    EXPECT_THAT(said, Not(HasSubstr("horns")));
}

TEST_F(Melee, PolymorphThatFindsNoFootingEndsTheBlow) {
    face("F:AQUATIC");
    define_race('b', "toad");
    // Built after the toad is defined, so that it can be drawn as the new form.
    build_allocation_tables();
    wield(object_flag::CHAOTIC);
    player.corruptions = corruption::claws;
    // The beast is aquatic and the toad is not, so a change of shape on water leaves the newcomer
    // nowhere to stand.
    cell_at(spot('a')).feature = terrain::water;

    for (int swings = 0; swings < 5000 && !str_contains(said, "changes!"); ++swings) {
        // A chaotic blow can also leave the grid empty in other ways. Drawing the level again
        // brings back the beast but also the dry floor, hence the water below.
        if (!monster_at(spot('a'))) face("F:AQUATIC");
        cell_at(spot('a')).feature = terrain::water;
        monster_at('a').hp = 999;
        swing();
    }
    // The claws must not strike at a monster that is gone, so nothing follows the change.
    EXPECT_EQ(said, "You hit the beast. The beast changes!");
    EXPECT_EQ(live_monster_count, 0);
}

TEST_F(Melee, WhirlwindSparesOnlyWhatLurksUnseenInWalls) {
    define_race('g', "ghost", "F:INVISIBLE");
    draw_level({"#####",  //
                "#a.g#",  //
                "#.@.#",  //
                "#g..#",  //
                "#####"});
    cell_at(spot('g')).feature = terrain::granite;
    // Sleep serves as the marker: being attacked wakes a monster, so no blow needs to land.
    for (monster& sleeper : live_monsters()) sleeper.sleep = 9;
    perform(whirlwind_attack);
    EXPECT_EQ(monster_at('a').sleep, 0);
    EXPECT_EQ(monster_at('g', 0).sleep, 9);
    EXPECT_EQ(monster_at('g', 1).sleep, 0);
}

}  // namespace
}  // namespace duskmoor

/*
 * Casts spells and mind powers straight through their effects and checks the figures they leave
 * behind: damage, timers, energy, mana, depth and item values. A typical case shapes the character
 * with become(), draws a small map or fills a counter, then calls work() and reads the player, a
 * monster or the last message. Player and level are shared state, so loops that cast again first
 * put back what the last cast changed. Where dice decide, many casts are counted and compared
 * within a tolerance. Spells that ask a question need the answer queued with type() before the
 * cast.
 */
#include <set>

#include "magic/effects/branding.h"
#include "magic/effects/item_magic.h"
#include "magic/effects/telekinesis.h"
#include "magic_commands/mind_power_table.h"
#include "magic_commands/realms/realms.h"
#include "objects/creation.h"
#include "objects/object_list.h"
#include "player/polymorph.h"
#include "player/tables/classes.h"
#include "player/tables/races.h"
#include "player/targeting.h"
#include "support/caster_fixture.h"
#include "world/game_state.h"

namespace duskmoor {
namespace {

/// Spells past their failure roll; the aimed ones go east.
class SpellFigures : public Spellcaster {
protected:
    static void work(realm_id realm, int index) { effect_of_spell(realm, index).cause(direction::east); }
};

// Casts every row 100 times and holds the smallest and largest damage against the two ends of its
// range, so a wrong die and a wrong bonus both show up.
TEST_F(SpellFigures, AttacksDoTheirDamage) {
    struct attack {
        class_id calling;
        int level;
        realm_id realm;
        int index;
        int least;
        int most;
    };
    constexpr attack attacks[] = {
        {class_id::mage, 1, realm_id::chaos, 0, 3, 12},          // Magic Missile: 3d4.
        {class_id::mage, 11, realm_id::charms, 0, 5, 15},        // Zap: 5d3.
        {class_id::mage, 9, realm_id::nature, 9, 4, 32},         // Lightning Bolt: 4d8.
        {class_id::mage, 30, realm_id::chaos, 4, 48, 60},        // Mana Burst: 3d5 + 30 + 15.
        {class_id::rogue, 30, realm_id::chaos, 4, 40, 52},       // The same with 30 + 7.
        {class_id::warlock, 30, realm_id::demonic, 21, 63, 78},  // Danel's Deluge: 3d6 + 60.
        {class_id::mage, 25, realm_id::chaos, 12, 80, 80},       // Fire Ball.
        {class_id::mage, 50, realm_id::chaos, 29, 400, 400},     // Mana Storm.
        {class_id::mage, 40, realm_id::nature, 26, 110, 110},    // Blizzard.
        {class_id::mage, 40, realm_id::death, 27, 120, 120},     // Word of Death.
    };
    define_race('a', "ox", "I:110:1:100d10:20:0:0");
    draw_level({"######", "#@.a.#", "######"});
    for (const attack& row : attacks) {
        SCOPED_TRACE(spell_info(row.realm, row.index).name);
        become(row.calling, row.level, row.realm);
        std::set<int> damages;
        for (int time = 0; time < 100; ++time) {
            // Refilled before each cast so that the loss is that cast's alone. The hardest row
            // deals 400, so the target lives through it and can be read afterwards.
            monster_at('a').hp = 1000;
            work(row.realm, row.index);
            damages.insert(1000 - monster_at('a').hp);
        }
        // A hundred casts need not hit the exact ends, so each end may be missed by a quarter of
        // the range. For 3 to 12 the slack is 9 / 4 = 2: the smallest damage must lie in 3 to 5,
        // the largest in 10 to 12. Rows with equal ends get no slack and must match exactly.
        const int slack = (row.most - row.least) / 4;
        EXPECT_NEAR(*damages.begin(), row.least + slack / 2.0, slack / 2.0);
        EXPECT_NEAR(*damages.rbegin(), row.most - slack / 2.0, slack / 2.0);
    }
}

// Two monsters stand in line. A bolt stops at the first, so a wound on the second marks the cast
// as a beam.
TEST_F(SpellFigures, BoltsBecomeBeamsByClassAndLevel) {
    define_race('a', "ox", "I:110:1:100d10:20:0:0");
    draw_level({"######", "#@aa.#", "######"});
    for (const auto& [calling, percent] :
         {std::pair{class_id::high_mage, 40}, {class_id::mage, 30}, {class_id::rogue, 10}}) {
        become(calling, 40, realm_id::chaos);
        int beams = 0;
        for (int time = 0; time < 1000; ++time) {
            monster_at('a', 0).hp = monster_at('a', 1).hp = 1000;
            work(realm_id::chaos, 0);
            beams += monster_at('a', 1).hp < 1000;
        }
        // A thousand casts at 40 percent should give 400 beams. The margin of 45 is nearly three
        // standard deviations there and wider for the lower chances.
        EXPECT_NEAR(beams, 10 * percent, 45);
    }
}

// The casts build on each other: the second healing starts from the 80 that the first left, and
// the second haste from the length rolled by the first. Changing their order changes the expected
// figures.
TEST_F(SpellFigures, CountersAreAddedToHalvedOrSet) {
    become(class_id::mage, 20);
    player.timed[timed::cut] = 200;
    work(realm_id::miracles, 6);
    EXPECT_EQ(player.timed[timed::cut], 80);
    work(realm_id::nature, 1);
    EXPECT_EQ(player.timed[timed::cut], 65);

    work(realm_id::sorcery, 13);
    const int haste = player.timed[timed::hastened];
    // A fresh haste lasts 21 to 60 turns. Cast again while it runs, the spell adds just 1 to 5
    // instead of rolling the full length anew.
    EXPECT_NEAR(haste, 40.5, 19.5);
    work(realm_id::sorcery, 13);
    EXPECT_NEAR(player.timed[timed::hastened], haste + 3, 2);

    // Starts above what the spell can give. Adding to the timer would leave more than 200, so a
    // result of at most 100, equal to the cold timer, shows that one roll was set on both.
    player.timed[timed::resist_fire] = 200;
    work(realm_id::demonic, 25);
    EXPECT_LE(player.timed[timed::resist_fire], 100);
    EXPECT_EQ(player.timed[timed::resist_fire], player.timed[timed::resist_cold]);
}

// At level 12 a jump of 14 grids is within reach and one of 15 is not. Both bad jumps, one onto
// the monster and one too far, cost 148 energy, which is 100 more than the good one.
TEST_F(SpellFigures, AJumpOntoAMonsterOrBeyondReachGoesAstray) {
    become(class_id::mage, 12);
    const position start = player_position();
    place_monster('a', start + position{0, 1});
    for (const std::string& keys : {std::string("6 "), std::string(15, '4') + ' '}) {
        // A stray jump may leave the player elsewhere, and the keys move the cursor from where the
        // player stands, so each try starts from the same grid and with no energy spent.
        move_player_to(start);
        player.energy = 0;
        type(keys);
        work(realm_id::sorcery, 19);
        EXPECT_EQ(player.energy, -148);
    }

    move_player_to(start);
    player.energy = 0;
    type(std::string(14, '4') + ' ');
    work(realm_id::sorcery, 19);
    EXPECT_EQ(player.energy, -48);
    EXPECT_EQ(player_position(), (start + position{0, -14}));
}

// The map is hardly larger than the caster, so the fall has little room that is not rock or beyond
// the edge. The spell must still end and kill the neighbour.
TEST_F(SpellFigures, MeteorsStayInsideTheLevel) {
    become(class_id::mage, 40);
    draw_level({"####", "#@a#", "####"});
    work(realm_id::chaos, 25);
    EXPECT_FALSE(is_alive('a'));
}

TEST_F(SpellFigures, SomeSpellsTurnOnTheirCaster) {
    become(class_id::priest, 50);
    draw_level({"#####", "#...#", "#.@+#", "#...#", "#####"});
    work(realm_id::chaos, 31);
    EXPECT_TRUE(was_told("You recite the prayer too close to a wall!"));
    // The backlash is 101 to 250 points, counted from the 3000 the player starts with.
    EXPECT_NEAR(3000 - player.hp, 175.5, 74.5);

    // Restored so that the loss from the first spell does not count in the second, which burns a
    // vampire for exactly 50.
    player.hp = 3000;
    player.race = race_id::vampire;
    work(realm_id::nature, 29);
    EXPECT_EQ(player.hp, 2950);
}

// Three plain monsters die, one of them behind a wall, so the spell does not depend on sight. The
// unique beside it stays alive.
TEST_F(SpellFigures, OmnicideTradesBloodForManaAndSparesUniques) {
    become(class_id::mage, 50);
    define_race('U', "Minos", "F:UNIQUE");
    draw_level({"########", "#@aa#aU#", "########"});
    work(realm_id::death, 30);
    EXPECT_EQ(live_monster_count, 1);
    EXPECT_TRUE(is_alive('U'));
    EXPECT_EQ(player.mana, 503);
    // The price is 3 to 12 hit points, which is 1 to 4 for each of the three deaths.
    EXPECT_NEAR(3000 - player.hp, 7.5, 4.5);
}

// The answer is held between 1 and the deepest level reached: 0 becomes 1, 99 becomes 20, and 12
// stands.
TEST_F(SpellFigures, RestackHoldsTheDepthToThoseReached) {
    for (const auto& [answer, depth] : {std::pair{"0\r", 1}, {"99\r", 20}, {"12\r", 12}}) {
        // Set again on each pass because the cast overwrites it, and the old value is the upper
        // limit for the next answer.
        player.max_depth = 20;
        type(answer);
        work(realm_id::tarot, 3);
        EXPECT_EQ(player.max_depth, depth);
    }
    EXPECT_EQ(last_message(), "Recall depth set to level 12 (600').");
}

TEST_F(SpellFigures, PhlogistonFillsATorchToItsLimit) {
    work(realm_id::charms, 9);
    EXPECT_EQ(last_message(), "You are not wielding anything which uses phlogiston.");
    define_kind(light_source::torch, "Torch");
    // Keeps a reference to the worn torch, so the fuel added by the spell can be read through it.
    // The same spell must fail without a light, fill up to 5000, and then refuse.
    object& torch = equip(make_object(light_source::torch), slot::light);
    torch.pval = 4000;
    work(realm_id::charms, 9);
    EXPECT_EQ(torch.pval, 5000);
    work(realm_id::charms, 9);
    EXPECT_EQ(last_message(), "No more phlogiston can be put in this item.");
}

// The same power gives other effects as the level grows: telepathy lasts as many turns as the
// level from 25 to 39, and is absent at 24 and at 40.
TEST_F(SpellFigures, MindPowersChangeWithLevel) {
    const auto use_at = [](int level, int power) {
        // The loop relies on this call to clear old timers too: the 0 expected at level 40 comes
        // right after a cast that left 39.
        become(class_id::mindcrafter, level);
        mind_power_table()[power].effect.cause(direction::east);
    };
    for (const auto& [level, telepathy] : {std::pair{24, 0}, {25, 25}, {39, 39}, {40, 0}}) {
        use_at(level, 0);
        EXPECT_EQ(player.timed[timed::psychic], telepathy);
    }
    use_at(25, 6);
    EXPECT_EQ(player.timed[timed::resist_cold], 25);
    EXPECT_FALSE(player.is(timed::resist_elec));
    use_at(34, 9);
    // Equal timers mean that both effects take their length from one roll. From level 35 the rage
    // takes the place of the heroism.
    EXPECT_EQ(player.timed[timed::heroic], player.timed[timed::hastened]);
    use_at(35, 9);
    EXPECT_EQ(player.timed[timed::raging], player.timed[timed::hastened]);
    use_at(30, 10);
    EXPECT_EQ(player.energy, 0);

    draw_level({"######", "#@a..#", "######"});
    use_at(20, 8);
    EXPECT_EQ(monster_at('a').hp, 100 - 15);
}

// The first four pulls must all fail, for a wall, the player's own grid, a weight limit one too
// low and a target out of sight. That is why nothing may lie under the player before the good
// pull.
TEST_F(SpellFigures, TelekinesisFetchesAWholePileThatIsLightEnough) {
    draw_level({"########", "#2#@..1#", "########"});
    define_kind(sword::dagger, "Dagger");
    for (const char place : {'1', '1', '2'}) put_on_floor(make_object(sword::dagger), spot(place));

    pull_object_to_player(direction::west, 10, false);
    pull_object_to_player(direction::here, 10, false);
    pull_object_to_player(direction::east, 9, false);
    EXPECT_EQ(last_message(), "The object is too heavy.");
    target_monster = location_target;
    target_position = spot('2');
    pull_object_to_player(direction::here, 10, true);
    EXPECT_EQ(last_message(), "You have no direct line of sight to that location.");
    ASSERT_TRUE(objects_at(spot('@')).empty());

    pull_object_to_player(direction::east, 10, false);
    EXPECT_TRUE(objects_at(spot('1')).empty());
    EXPECT_EQ(objects_at(spot('@')).size(), 2);
    // Being listed on the grid is not enough: each object also stores its own position, and the
    // two must agree.
    for (const object& item : objects_at(spot('@'))) EXPECT_EQ(item.at, spot('@'));
    // The target is still set to '2', yet the answer concerns the pile underfoot, so an occupied
    // grid stops the pull whatever the target.
    pull_object_to_player(direction::here, 10, false);
    EXPECT_EQ(last_message(), "You can't fetch when you're already standing on something.");
}

TEST_F(SpellFigures, OnlyPlainWeaponsTakeABrandAndOnlyUncursedArmourIsMended) {
    define_kind(sword::dagger, "Dagger");
    const object& dagger = equip(make_object(sword::dagger), slot::weapon);
    give_weapon_brand(weapon_brand::poison);
    EXPECT_EQ(last_message(), "Your Dagger is coated with poison.");
    // The first brand has made the dagger an ego item, so the second is refused and must leave the
    // poison in place.
    give_weapon_brand(weapon_brand::chaos);
    EXPECT_EQ(last_message(), "The Branding failed.");
    EXPECT_TRUE(dagger.is(ego_id::poison_brand));

    define_kind(soft_armour::robe, "Robe");
    object& robe = equip(make_object(soft_armour::robe), slot::body);
    for (const bool cursed : {true, false}) {
        robe.to_a = -3;
        robe.ident.set(ident_flag::cursed, cursed);
        // Queues the choice of the worn robe, which the spell asks for. Both robes get the
        // protection and the same message; the curse only keeps the -3 from being lifted to 0.
        type("/g");
        rustproof_armour();
        EXPECT_EQ(robe.to_a, cursed ? -3 : 0);
        EXPECT_EQ(last_message(), "Your Robe is now protected against corrosion.");
    }
}

TEST_F(SpellFigures, ReshapingWoundsTheUnhurtOneTimeInFive) {
    int wounded = 0;
    for (int time = 0; time < 300; ++time) {
        // Brings back full health and no cut, without which the wounds of earlier rounds would add
        // up and spoil both the comparison and the count.
        become(class_id::mage, 10);
        reshape_wounds();
        ASSERT_EQ(player.timed[timed::cut], 3000 - player.hp);
        wounded += player.is(timed::cut);
    }
    // One in five of 300 is 60, and 20 is almost three standard deviations.
    EXPECT_NEAR(wounded, 60, 20);
}

TEST_F(SpellFigures, APolymorphIntoAnotherRaceForgetsTheBirthSign) {
    become(class_id::mage, 1);
    player.sign = sign_id::draconian;
    while (player.is(race_id::florentian)) {
        // A change can hurt, and many may be needed before the race differs, so health is refilled
        // to keep the player alive through the loop.
        player.hp = player.max_hp;
        change_player_form();
    }
    EXPECT_TRUE(player.is_any(race_id::gypsy, race_id::nordic, race_id::atlantian));
    // The factor must be the race's and the class's shares and nothing more, which leaves no room
    // for one from the sign.
    EXPECT_EQ(player.exp_factor, player_race_row().exp_factor + player_class_row().exp_factor);
    EXPECT_GT(player.height, 0);
}

}  // namespace
}  // namespace duskmoor

/*
 * Strikes one monster or the player with an effect and compares the change in hit points, the
 * messages and the state left behind with fixed expectations. The monster tests draw a small
 * corridor with an imp at half health and send bolts at it, from the player unless another source
 * is given. The player tests aim at the player's own grid without a caster and measure the loss
 * from a refilled total. The player is global state, so values set early in a test stay in force
 * for its later strikes, and the order of steps often matters. The last tests call the damage,
 * pack, stat and mana functions directly.
 */
#include "base/text/format.h"
#include "magic/effects/recovery.h"
#include "magic/item_damage.h"
#include "magic/player_damage.h"
#include "magic/projection/projection.h"
#include "magic/stat_changes.h"
#include "objects/creation.h"
#include "player/pending_work.h"
#include "support/dungeon_fixture.h"
#include "world/game_state.h"
#include "world/tracking.h"

namespace duskmoor {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Ge;
using testing::Le;

// Half health leaves room both ways: a strike of 100 can heal or hurt the imp, and even the
// tripled damage of 300 does not kill it.
class MonsterTarget : public Dungeon {
protected:
    /// An imp with 500 of its 1000 hit points.
    monster& new_imp(std::string_view lines) {
        // The newline ends the first flag line, so `lines` can start a line of its own, be it more
        // flags or a spell line such as "S:BR_SHAR".
        define_race('a', "imp", "F:NO_FEAR \n" + std::string(lines));
        // Drawing the level again gives every example a new imp, so sleep, confusion or
        // teleportation from the last one does not carry over.
        draw_level({"#######",  //
                    "#@.a..#",  //
                    "#######"});
        monster_at('a').max_hp = 1000;
        monster_at('a').hp = 500;
        return monster_at('a');
    }

    void strike(effect_type type, int damage, projection_source source = projection_source::the_player()) {
        cast_projection(
            {.source = source, .target = spot('a'), .type = type, .damage = damage, .flags = bolt_flags});
    }
};

// Each example strikes a new imp with 100 points. A negative `taken` means that the imp gained hit
// points, and an empty `note` means that the message is not checked.
TEST_F(MonsterTarget, RaceDecidesTheDamage) {
    struct example {
        effect_type type;
        std::string_view lines;
        int taken;
        std::string_view note;
    };
    const example examples[] = {
        {effect_type::fire, "", 100, ""},
        {effect_type::fire, "F:RES_FIRE", 50, " resists."},
        {effect_type::fire, "F:RES_FIRE | IM_FIRE", 5, " resists a lot."},
        {effect_type::fire, "F:HURT_FIRE", 300, " bursts in flames."},
        {effect_type::cold, "F:HEAL_COLD", -100, " heals up."},
        {effect_type::plasma, "F:IM_FIRE | IM_ELEC", 49, " resists a little."},
        {effect_type::light, "F:HURT_LITE", 200, " cringes from the light!."},
        {effect_type::weak_light, "", 0, ""},
        {effect_type::darkness, "F:RES_DARK", 33, " resists."},
        {effect_type::nether, "F:EVIL", 50, " resists a little."},
        {effect_type::nether, "F:UNDEAD", 0, " is immune."},
        {effect_type::holy_fire, "F:EVIL", 200, " is hit hard."},
        {effect_type::hellfire, "F:EVIL | DEVIL", 0, " is immune."},
        {effect_type::shard_ball, "S:BR_SHAR", 50, " resists somewhat."},
        {effect_type::drain_life, "F:DEMON", 0, " is unaffected!"},
        {effect_type::stone_to_mud, "F:HURT_ROCK", 100, " crumbles."},
        {effect_type::dispel_undead, "", 0, ""},
        {effect_type::crumbling_storm, "F:HEAL_ELEC | HEAL_FIRE", -100, " heals up."},
        {effect_type::sleep, "", 0, " falls asleep!"},
        {effect_type::slow, "F:UNIQUE", 0, ""},
        {effect_type::haste, "", 0, " starts moving faster."},
        {effect_type::confuse, "", 0, " looks confused."},
        {effect_type::teleport_away, "", 0, " disappears!"},
        {effect_type::tame_animal, "F:ANIMAL", 0, " is tamed!"},
        {effect_type::charm, "F:ALWAYS_GUARD", 0, " hates you too much!"},
    };
    for (const auto& [type, lines, taken, note] : examples) {
        SCOPED_TRACE(format_text("%d against %s", to_int(type), lines));
        const monster& imp = new_imp(lines);
        strike(type, 100);
        EXPECT_EQ(500 - imp.hp, taken);
        if (!note.empty()) {
            // Only the beginning has to match, so the note may leave out whatever follows in the
            // message.
            EXPECT_THAT(last_message(), testing::StartsWith("The imp" + std::string(note)));
        }
    }
}

// Anger is not undone here, so the strikes that must not cause it come first and share one check.
// The imp is neither evil nor hurt by light, so those effects do it no harm, and the fire that
// does harm it has no caster to blame.
TEST_F(MonsterTarget, FriendMindsOnlyWhatCanHurtIt) {
    monster& imp = new_imp("");
    set_monster_allegiance(imp, monster_allegiance::ally);
    for (const effect_type harmless : {effect_type::heal, effect_type::weak_light, effect_type::dispel_evil})
        strike(harmless, 1);
    strike(effect_type::fire, 1, projection_source::no_caster());
    EXPECT_FALSE(monster_is_hostile(imp));
    strike(effect_type::fire, 1);
    EXPECT_TRUE(monster_is_hostile(imp));
    EXPECT_THAT(messages(), Contains("Your imp gets angry!"));
}

TEST_F(MonsterTarget, OnlyThePlayerCanSlayAGuardian) {
    const monster& imp = new_imp("F:ALWAYS_GUARD");
    strike(effect_type::mana, 900, projection_source::no_caster());
    // 900 points against 500 would go far below zero, but without the player as the source the
    // guardian is held at 0 and lives on.
    EXPECT_EQ(imp.hp, 0);
    // From 0 a single point from the player is enough. The imp is then looked up by its letter, as
    // the reference may no longer stand for a living monster.
    strike(effect_type::mana, 1);
    EXPECT_FALSE(is_alive('a'));
}

TEST_F(MonsterTarget, SlainMonsterLeavesItsGridAndItsLoreUpToDate) {
    set_recall_race(new_imp("").race);
    // Finishing the pending work first brings the screen up to date, so that a changed row and a
    // recall flag found at the end come from the kill.
    run_pending_work();
    const std::string map_before = screen_row(2);
    strike(effect_type::mana, 900, projection_source::no_caster());
    EXPECT_EQ(last_message(), "The imp dies.");
    EXPECT_NE(screen_row(2), map_before);
    EXPECT_TRUE(player.window_flags.has(WINDOW_MONSTER_RECALL));
}

// The imp goes from 500 to 750, yet the message list has to stay exactly as it was, since the
// player cannot see it.
TEST_F(MonsterTarget, HealingAnUnseenMonsterCausesNoPain) {
    new_imp("F:INVISIBLE");
    const auto before = messages();
    strike(effect_type::heal, 250, projection_source::no_caster());
    EXPECT_EQ(monster_at('a').hp, 750);
    EXPECT_EQ(messages(), before);
}

// On a glyph of warding the imp must remain itself. On plain floor it must be replaced, and the
// replacement has to stand on the same grid and know its own position.
TEST_F(MonsterTarget, PolymorphNeverMakesAMonsterVanish) {
    // The shipped races give the polymorph something to turn the imp into.
    use_shipped_data();
    define_race('a', "imp");
    for (const terrain ground : {terrain::glyph_of_warding, terrain::floor}) {
        draw_level({"#####",  //
                    "#@a.#",  //
                    "#####"});
        set_monster_allegiance(monster_at('a'), monster_allegiance::tamed);
        cell_at(spot('a')).feature = ground;
        // A single try may leave the monster unchanged, so ten are made before the result is
        // judged.
        for (int i = 0; i < 10; ++i) strike(effect_type::polymorph, 100);

        EXPECT_EQ(is_alive('a'), ground != terrain::floor);
        // An assertion that ends the test, because the next line dereferences the pointer.
        ASSERT_NE(monster_at(spot('a')), nullptr);
        EXPECT_EQ(monster_at(spot('a'))->at(), spot('a'));
    }
}

class PlayerTarget : public Dungeon {
protected:
    // The maximum lies well above the 5000 that loss_from() sets, so healing shows up as a
    // negative loss and is not cut off.
    PlayerTarget() { player.max_hp = 10000; }

    /// The hit points that an effect costs.
    static int loss_from(effect_type type, int damage) {
        // Refilled on each call, so that successive strikes do not add up.
        player.hp = 5000;
        cast_projection({.source = projection_source::no_caster(),
                         .target = player_position(),
                         .type = type,
                         .damage = damage});
        return 5000 - player.hp;
    }
};

// Where chance plays a part, `least` and `most` span the possible results, otherwise they are
// equal. 84 divides evenly in the cases with a range: shards run from 84 * 6 / 12 = 42 to 84 * 6 /
// 7 = 72, and darkness from 84 * 4 / 12 = 28 to 84 * 4 / 7 = 48.
TEST_F(PlayerTarget, ResistancesCutTheDamage) {
    struct example {
        effect_type type;
        object_flags worn;
        int least;
        int most;
    };
    using enum object_flag;
    const example examples[] = {
        {effect_type::fire, {}, 84, 84},
        {effect_type::fire, RES_FIRE, 28, 28},
        {effect_type::cold, IM_COLD, 0, 0},
        {effect_type::poison, RES_POIS, 28, 28},
        {effect_type::radiation, RES_POIS, 34, 34},
        {effect_type::shards, RES_SHARDS, 42, 72},
        {effect_type::sound, RES_SOUND, 35, 60},
        {effect_type::darkness, RES_DARK, 28, 48},
        {effect_type::shard_ball, {RES_SHARDS, RES_SOUND}, 42, 42},
        {effect_type::gravity, FEATHER, 56, 56},
        {effect_type::heal, {}, -84, -84},
        {effect_type::dispel_all, {}, 0, 0},
    };
    for (const auto& [type, worn, least, most] : examples) {
        // Pending updates and the maximum are put back for each case, so nothing that one effect
        // leaves behind can alter the next result.
        player.update_flags = {};
        player.max_hp = 10000;
        player.abilities = worn;
        EXPECT_THAT(loss_from(type, 84), AllOf(Ge(least), Le(most))) << to_int(type);
    }
}

TEST_F(PlayerTarget, OnlyTheBlindAreToldWhatHitThem) {
    // This has to come before the blindness: the message list keeps growing, and the text must not
    // be in it yet.
    loss_from(effect_type::mana, 10);
    EXPECT_THAT(messages(), testing::Not(Contains("You are hit by an aura of magic!")));

    player.timed[timed::blind] = 100;
    const std::pair<effect_type, std::string> examples[] = {
        {effect_type::mana, "You are hit by an aura of magic!"},
        {effect_type::fire, "You are hit by fire!"},
        {effect_type::nether, "You are hit by nether forces!"},
        {effect_type::sleep, "You fall asleep!"},
    };
    for (const auto& [type, message] : examples) {
        loss_from(type, 10);
        EXPECT_THAT(messages(), Contains(message));
    }
}

// The realm doubles holy fire from 84 to 168 and halves hellfire to 42. Light does double harm to
// the vampire, while nether gives the spectre one or two hit points.
TEST_F(PlayerTarget, RaceAndRealmTurnSomeEffectsAround) {
    player.abilities = object_flag::RES_BLIND;
    player.realm1 = realm_id::death;
    EXPECT_EQ(loss_from(effect_type::holy_fire, 84), 168);
    EXPECT_EQ(loss_from(effect_type::hellfire, 84), 42);

    player.race = race_id::vampire;
    EXPECT_EQ(loss_from(effect_type::light, 84), 168);
    EXPECT_THAT(messages(), Contains("The light scorches your flesh!"));

    player.race = race_id::spectre;
    player.abilities = object_flag::RES_NETHER;
    EXPECT_THAT(loss_from(effect_type::nether, 80), AllOf(Ge(-2), Le(-1)));
    EXPECT_THAT(messages(), Contains("You feel invigorated!"));
}

TEST_F(PlayerTarget, TimedResistanceStacksAndVulnerabilityDoubles) {
    player.abilities = object_flag::RES_FIRE;
    player.timed[timed::resist_fire] = 10;
    // The 5 fits two cuts to a third, each rounded up: 40 becomes 14, then 5.
    EXPECT_EQ(loss_from(effect_type::fire, 40), 5);
    player.corruptions.set(corruption::element_vulnerability);
    // Doubling comes before the cuts: 80 becomes 27, then 9. Doubling the finished result would
    // give 10.
    EXPECT_EQ(loss_from(effect_type::fire, 40), 9);
}

TEST_F(PlayerTarget, LightEndsTheShadowFormAndItsBonuses) {
    player.abilities = object_flag::RES_BLIND;
    player.timed[timed::incorporeal] = 10;
    // Darkness is tried first, while the form still lasts, and heals its full 30 points. The light
    // after it costs only 3 of 30, but ends the form.
    EXPECT_EQ(loss_from(effect_type::darkness, 30), -30);
    EXPECT_EQ(loss_from(effect_type::light, 30), 3);
    EXPECT_FALSE(player.is(timed::incorporeal));
    EXPECT_TRUE(player.update_flags.has(UPDATE_BONUSES));
}

TEST_F(PlayerTarget, DeathComesBelowZeroAndKeepsItsFirstCause) {
    // The player starts with 100 hit points, so this leaves exactly 0, which is still alive.
    damage_player(100, "a scratch");
    EXPECT_FALSE(player_is_dead);
    EXPECT_EQ(last_message(), "*** LOW HITPOINT WARNING! ***");

    player.timed[timed::hallucinating] = 5;
    type("n");
    damage_player(1, std::string(78, 'x'));
    damage_player(1, "overkill");
    EXPECT_TRUE(player_is_dead);
    // The cause is cut to 79 characters. The 78 letters leave room for just the opening bracket of
    // what hallucination adds.
    EXPECT_EQ(death_cause_text, std::string(78, 'x') + "(");
    // Still -1, so the blow after death neither took hit points nor replaced the cause.
    EXPECT_EQ(player.hp, -1);
}

TEST_F(PlayerTarget, PackLosesOnlyWhatIsVulnerable) {
    define_kind(flask::oil, "& Flask~ of oil");
    define_kind(sword::dagger, "& Dagger~");
    object flasks = make_object(flask::oil);
    flasks.number = 4;
    put_in_pack(flasks);
    put_in_pack(make_object(sword::dagger));

    // At a chance of 100 the whole stack goes, and the return value counts single flasks, not
    // stacks. The dagger stays, and the carried weight drops to its 10.
    EXPECT_EQ(ruin_pack_items(item_hurt_by_cold, 100), 4);
    EXPECT_EQ(last_message(), "All of your Flasks of oil (a) were destroyed!");
    EXPECT_EQ(pack_count, 1);
    EXPECT_EQ(carried_weight, 10);
}

// Above 18 the scale has finer steps, so the same amount moves a stat by very different distances.
// A fall from 28 can pass through 18 down to 17, and 3 is the floor, as 4 with 95 shows. A
// restorable loss leaves the maximum alone.
TEST_F(PlayerTarget, StatsMoveAlongTheirScale) {
    constexpr stat_id stat = stat_id::wisdom;
    struct example {
        int before;
        int amount;
        int after;
    };
    for (const auto [before, amount, after] :
         {example{118, 10, 113}, {28, 30, 17}, {20, 10, 18}, {18, 95, 14}, {4, 95, 3}}) {
        player.stat_cur[stat] = player.stat_max[stat] = before;
        lower_stat(stat, amount, stat_loss::restorable);
        EXPECT_EQ(player.stat_cur[stat], after);
        EXPECT_EQ(player.stat_max[stat], before);
    }
    // The last example left the current value at 3. Raising the stat lifts the maximum by 8 to 21
    // and also brings the current value all the way up to it.
    player.stat_max[stat] = 68;
    EXPECT_TRUE(raise_stat_with_message(stat));
    EXPECT_THAT(player.stat_max[stat], AllOf(Ge(76), Le(89)));
    EXPECT_EQ(player.stat_cur[stat], player.stat_max[stat]);
}

TEST_F(PlayerTarget, NoHitPointsConvertToNoMana) {
    player.hp = 0;
    player.mana = 5;
    // With room for 15 more mana, an unchanged 5 shows that nothing was converted, not that a
    // limit was reached.
    player.max_mana = 20;
    convert_hit_points_to_mana();
    EXPECT_EQ(player.hp, 0);
    EXPECT_EQ(player.mana, 5);
}

}  // namespace
}  // namespace duskmoor

// Every spell and mind power, through its command, at the level at which it comes and at the last.

#include "base/input/keys.h"
#include "magic_commands/mind_power_table.h"
#include "magic_commands/mind_powers.h"
#include "magic_commands/study.h"
#include "player/class_spells.h"
#include "player/tables/spells.h"
#include "support/effect_stage.h"
#include "world/game_state.h"

namespace duskmoor {
namespace {

using namespace effect_stage;
using enum race_flag;

// clang-format off
const enum_array<realm_id, std::vector<outcome>, realm_count + 1> outcomes{{{
    {   // The mind powers.
        says("You sense"), hurts(), {teleports.happened, "999 "}, teleports, dominates, hurts(),
        grants({shielded}),
        {[] { return weapon().ident.has_any({ident_flag::sensed, ident_flag::identified}); }, "/a"},
        hurts(), grants({hastened}), hurts(), hurts(),
    }, {  // Miracles.
        sees_monsters, heals(2, 20), grants({blessed}), cures(terrified), lights, finds_traps, heals(4, 40), feeds,
        uncurses({}), cures(poisoned), heals(8, 80), grants({seeing_invisible}), hurts("F:EVIL"),
        grants({protected_from_evil}), heals(300, 300), wards,
        hurts("F:DEMON"), uncurses(object_flag::HEAVY_CURSE), hurts("F:UNDEAD"), charms(), hurts("F:EVIL"),
        banishes("F:EVIL"), heals(1000, 1000), wards_around,
        grants({heroic}), grants({blessed}), {[] { return weapon().extra_flags.has(object_flag::BLESSED); }, "/a"},
        restores_stats, heals(2000, 2000), knows_fully, grants({raging, hastened}), grants({invulnerable}),
    }, {  // Sorcery.
        sees_monsters, blinks, finds_traps, lights, confuses, teleports, sleeps, recharges,
        maps, identifies, slows, sleeps, banishes(), grants({hastened}), shows(1), knows_fully,
        finds_objects, finds_objects, charms(), jumps, grants({psychic}), shows_attributes, leaves, recalls,
        sleeps, fetches, sets_rune, reveals, {[] { return weapon().to_h > 0 && weapon().to_d > 0; }, "/a"},
        {[] { return robe().to_a > 0; }, "/g"}, {[] { return player.gold > 0; }, "ey"}, grants({invulnerable}),
    }, {  // Nature.
        sees_monsters, heals(2, 16), finds_traps, feeds, lights, charms("F:ANIMAL"),
        grants({resist_cold, resist_fire, resist_elec}), cures(poisoned),
        melts_wall, hurts(), maps, hurts(), hurts("F:HURT_LITE"), slows, summons(ANIMAL), heals(1000, 1000),
        builds(terrain::closed_door, step(start, direction::north)), {[] { return is_stairs(feature_at(start)); }},
        grants({shielded}), resists_all, charms("F:ANIMAL"), knows_fully,
        builds(terrain::granite, step(start, direction::north)),
        {[] { return robe().extra_flags.has(object_flag::IGNORE_ACID); }, "/g"},
        upheaves, hurts(), hurts(), hurts(), hurts(), reveals, brands(ego_id::fire_brand), upheaves,
    }, {  // Chaos.
        hurts(), breaks_trap, lights, {[] { return player.confusing_touch; }}, hurts(), hurts(), hurts(), teleports,
        hurts(), hurts(), hurts(), hurts(), hurts(), banishes(), upheaves, hurts(),
        polymorphs, hurts(), recharges, melts_wall, leaves,
        {[] { return !player.is(race_id::florentian); }}, brands(ego_id::chaotic), summons(DEMON),
        hurts(), hurts(), hurts(), hurts(), hurts(), hurts(), hurts(), hurts(),
    }, {  // Death.
        sees_monsters, hurts(), sees_monsters, hurts(), sleeps, grants({resist_poison}), scares, charms("F:UNDEAD"),
        hurts(), hurts(), scares, heals(24, 300), brands(ego_id::poison_brand), hurts("F:GOOD"), removes,
        restores_life,
        grants({raging}), hurts(), hurts(), grants({raging, hastened}), heals(300, 300), brands(ego_id::vampiric),
        hurts(), removes,
        hurts(), summons(UNDEAD), knows_fully, hurts(), banishes(), hurts(), removes, grants({incorporeal}),
    }, {  // Tarot.
        blinks, hurts(), says("It's"), {[] { return player.max_depth == 7; }, "7\r"}, teleports, jumps,
        grants({psychic}), banishes(),
        fetches, grants({resist_cold, resist_fire, resist_elec}), summons(DEMON), charms("G:p:w"), summons(),
        leaves, recalls, banishes(),
        summons(), heals(150, 150), grants({blessed, heroic}), charms(), brands(ego_id::elemental_violence),
        {[] { return player.has(corruption::hypnotic_gaze); }}, hurts(), summons(DEVIL),
        finds_objects, knows_fully, blinks, hurts(), summons(), summons(DEMON), summons(), hurts("F:DEVIL"),
    }, {  // Charms.
        hurts(), {[] { return is_stuck_door(feature_at(door)); }, "8"}, shows(1), sees_monsters, blinks, lights,
        breaks_trap, heals(2, 16),
        finds_traps, {[] { return inventory[slot::light].pval == 3500; }}, finds_treasure, finds_objects,
        finds_objects, cures(poisoned), grants({resist_cold}), grants({resist_fire}),
        grants({resist_elec}), grants({resist_acid}), heals(4, 32), teleports, melts_wall, hurts("F:HURT_LITE"),
        feeds, grants({seeing_invisible}),
        recharges, leaves, identifies, banishes(), hurts(), shows(1), recalls, grants({psychic}),
    }, {  // Somatic.
        heals(2, 20), blinks, cures(terrified), maps, finds_traps, grants({psychic}), heals(4, 40), feeds,
        grants({resist_fire, resist_elec, resist_acid}), cures(poisoned), heals(8, 80), grants({seeing_invisible}),
        teleports, grants({hastened}), heals(300, 300), resists_all,
        scares, finds_objects, grants({shielded}), jumps, corrupts, shows_attributes, leaves, recalls,
        grants({heroic}), grants({incorporeal}), knows_fully, restores_stats, heals(2000, 2000), charms(),
        restores_life, grants({invulnerable}),
    }, {  // Demonic.
        grants({heroic}), sees_monsters, hurts(), hurts(), teleports, hurts(), sets_rune, hurts("F:HURT_LITE"),
        grants({raging, blessed}), heals(500, 500), {.happened = [] { return player.hp == first_hit_points - 100; },
                                                     .prepare = [] { player.mana -= 100; }},
        wards, grants({protected_from_evil}), summons({DEMON, DEVIL}), summons(),
        {[] { return player.stat_cur[stat_id::constitution] == 11 && player.hp > first_hit_points; }},
        upheaves, summons(), finds_objects, grants({blessed, heroic, anti_magical}), charms("G:q:w"), hurts(),
        hurts("F:DEMON"), reveals,
        hurts(), grants({resist_cold, resist_fire}), wards_around, upheaves, {[] { return player.mana == 400; }},
        charms(), builds(terrain::water, far_off), hurts(),
    },
}}};
// clang-format on

using EverySpell = EffectStage;

// Each realm becomes a test of its own, so a failing spell in one realm does not stop the others
// from being tried.
class EveryRealm : public EverySpell, public testing::WithParamInterface<realm_id> {};

// Casts the spells of one realm in order, each at two levels, and holds every cast against the
// entry at the same index in the realm's row of the table. A spell added, dropped or moved in a
// realm needs the same change in its row.
TEST_P(EveryRealm, EachSpellDoesWhatItShould) {
    const realm_id realm = GetParam();
    // Ends the test before the loop if the row is short or long, since a short one would be read
    // past its end.
    ASSERT_EQ(outcomes[realm].size(), spells_per_realm);
    for (int index = 0; index < spells_per_realm; ++index) {
        // Adds the spell's name to any failure below, which would otherwise show only values and
        // no hint of the index.
        SCOPED_TRACE(spell_info(realm, index).name);
        const outcome& expected = outcomes[realm][index];
        // The level is looked up by realm and index alone, so the class has to be in place on the
        // player before the lookup in the next line.
        player.player_class = class_id::mage;
        // Both levels are worked out once, before the first cast, so nothing that a cast does to
        // the player can change the second. Should a spell come at the last level itself, it is
        // simply cast twice.
        for (const int level : {fill_spell_info(realm, index).level, player_level_limit})
            expect_outcome(class_id::mage, realm, level, expected, [&] { cast(index, expected.keys); });
    }
}

// The names end up in the test names, for which GoogleTest accepts only letters, digits and
// underscores, without duplicates. A realm name with a space in it would break the suite.
INSTANTIATE_TEST_SUITE_P(Spells, EveryRealm, testing::ValuesIn(all_realms),
                         [](const auto& realm) { return std::string(realm_name(realm.param)); });

// The mind powers belong to no realm, which is why their outcomes stand in the row of
// realm_id::none and why the table has one row more than there are realms.
TEST_F(EverySpell, EachMindPowerDoesWhatItShould) {
    ASSERT_EQ(outcomes[realm_id::none].size(), mind_power_table().size());
    // Serves both as the key that picks the power from the menu and, less 'a', as the index into
    // the row, so the row must follow the order of the power table.
    char letter = 'a';
    for (const mind_power& power : mind_power_table()) {
        SCOPED_TRACE(power.name);
        const outcome& expected = outcomes[realm_id::none][letter - 'a'];
        for (const int level : {power.demands.level, player_level_limit}) {
            expect_outcome(class_id::mindcrafter, realm_id::none, level, expected, [&] {
                concentrate();
                // Cleared so that a cost found afterwards comes from this command and not from an
                // earlier one.
                action_cost = 0;
                // The letter picks the power and the rest answers its prompts. The third power,
                // with 'c' and "999 ", is given "c999 ".
                type(letter + expected.keys);
                use_mind_power_command();
                // Keys that the power had no use for are dropped, or they would answer the prompts
                // of the next one.
                terminal.forget_keys();
            });
        }
        // Moves on only after both levels, since the two runs share a letter and an outcome.
        ++letter;
    }
}

// These four have an entry in the table too, but a single cast shows only one of their random
// results. Here each is cast a hundred times, and the checks are limited to what must hold
// whatever was drawn.
TEST_F(EverySpell, TheWildestSpellsSurviveWhateverTheyDraw) {
    // Each pair is a realm and an index as in the table above: the deck at index 2 is the third
    // entry of the Tarot row, the one expected to say "It's".
    constexpr std::pair<realm_id, int> wonder{realm_id::chaos, 8}, polymorph{realm_id::chaos, 21},
        spirits{realm_id::death, 17}, deck{realm_id::tarot, 2};
    for (const auto& [realm, index] : {wonder, polymorph, spirits, deck}) {
        for (int attempt = 0; attempt < 100; ++attempt) {
            // The stage is set anew for each attempt, so that wounds, a changed race or summoned
            // monsters do not pile up over a hundred casts.
            set_stage(class_id::mage, realm, 45, removes);
            cast(index, "6a");
            // A cost above zero shows that the spell was really cast and not refused or cancelled,
            // in which case the two checks below would prove little.
            ASSERT_GT(action_cost, 0);
            ASSERT_TRUE(fully_inside_level(player_position()));
            // A spell that moves the player or brings monsters must not leave both on one square.
            ASSERT_EQ(monster_at(player_position()), nullptr);
        }
    }
}

// Reads each description back from the screen and compares it with the full text. One that needs a
// fourth row would lose its end on the way and fail.
TEST_F(Spellcaster, EveryDescriptionIsShownWholeInThreeRows) {
    for (const realm_id realm : all_realms) {
        // The mage stays at level 1, so browsing has to describe spells of whatever level.
        become(class_id::mage, 1, realm);
        for (int index = 0; index < spells_per_realm; ++index) {
            std::string shown;
            // Runs when the command waits for a key that was not typed beforehand. That is the
            // moment when the description is on the screen, so it is read here and not after the
            // command has returned.
            terminal.next_key = [&] {
                for (int row = 11; row <= 13; ++row) {
                    // The text starts at column 13. A row no longer than that holds none of it and
                    // is skipped, which also keeps substr from throwing on a shorter row and no
                    // stray space from being added. Rows after the first are joined by the one
                    // space that the line break replaced.
                    if (screen_row(row).size() > 13)
                        shown += (row > 11 ? " " : "") + screen_row(row).substr(13);
                }
                // Leaves the browser. Were it to ask again with the text still shown, the text
                // would be gathered twice and the comparison would fail.
                return key::escape;
            };
            // The remainder picks the spell within its book and the quotient below picks the book,
            // which relies on the books lying in the pack in order. With 8 spells to a book, index
            // 13 would be the sixth spell of the second book.
            type(std::string{list_letter(index % spells_per_book)});
            browse_book_command(pack_slot(index / spells_per_book));
            // Without this, an empty description would match a screen that was never read.
            ASSERT_FALSE(shown.empty());
            EXPECT_EQ(shown, spell_description(realm, index));
        }
    }
}

}  // namespace
}  // namespace duskmoor

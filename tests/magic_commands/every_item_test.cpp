// Every food, potion, scroll, device and activation, through its command, at a low and at the last level.

#include <map>

#include "base/inscriptions.h"
#include "data/artefact.h"
#include "magic/activation.h"
#include "magic_commands/activations.h"
#include "magic_commands/consumables.h"
#include "magic_commands/devices.h"
#include "objects/creation.h"
#include "objects/knowledge.h"
#include "player/vitality.h"
#include "support/effect_stage.h"
#include "world/map_memory.h"

namespace duskmoor {
namespace {

using namespace effect_stage;
using enum stat_id;

// Keyed by kind, so a lookup with at throws for a kind that has no entry. A key written twice
// would keep just its first entry, without any complaint.
template <typename Key>
using outcome_table = std::map<Key, outcome>;

// Only the test and the preparation are combined. Keys, level lines and the rest come from the
// first outcome, so the one that needs an aim or a special monster has to stand first:
// both(deals(125), lasts(...)) keeps the 6 that deals types. The lambdas hold copies, since the
// arguments are often temporaries.
outcome both(const outcome& first, const outcome& second) {
    outcome joined = first;
    joined.happened = [=] { return first.happened() && second.happened(); };
    // Both preparations run, the first one first, so where they touch the same state the second
    // has the last word.
    joined.prepare = [=] {
        first.prepare();
        second.prepare();
    };
    return joined;
}
// Harm is healing below zero, and turning the sign swaps the bounds: harms(6, 36) becomes
// heals(-36, -6).
outcome harms(int least, int most) { return heals(-most, -least); }
// Both bounds count as hits. The timer is read after the command has returned, so the range is
// that of the effect as first set.
outcome lasts(timed effect, int least, int most) {
    return {[=] { return player.timed[effect] >= least && player.timed[effect] <= most; }};
}
// Compares what the victim has lost from its full hit points with an inclusive range. The 6
// answers a request for a direction; an item that asks for none leaves it unread, and it is
// dropped after the attempt.
outcome deals(int least, int most, std::string lines = "") {
    const auto lost_so_much = [=] {
        // A victim that is no longer there counts as -1, below the ranges used here, so its
        // removal is not taken for damage.
        const int lost = victim ? victim->max_hp - victim->hp : -1;
        return lost >= least && lost <= most;
    };
    return {lost_so_much, "6", std::move(lines)};
}
// Exact damage is a range of one value. This form also lets the level lines follow a single
// number, as in deals(60, "F:UNDEAD").
outcome deals(int damage, std::string lines = "") { return deals(damage, damage, std::move(lines)); }
// The stage starts each stat at 12, so anything lower is a loss. Only the current value is looked
// at, not the maximum.
outcome lowers(stat_id stat) {
    return {[=] { return player.stat_cur[stat] < 12; }};
}
// Looks at the maximum, because a current value above its start would not show a lasting gain.
outcome raises(stat_id stat) {
    return {[=] { return player.stat_max[stat] > 12; }};
}
// The current value is first lowered to 5, or a potion that does nothing would pass. It must come
// back to exactly 12, the untouched maximum.
outcome restores(stat_id stat) {
    return {.happened = [=] { return player.stat_cur[stat] == 12; },
            .prepare = [=] { player.stat_cur[stat] = 5; }};
}
// Serial numbers grow with each new monster, so one above the victim's arrived after it. Monsters
// on the player's side do not count, and an empty set of flags accepts any race. The victim must
// still exist, as it is read without a check.
outcome brings(race_flags kind = {}) {
    return {[=] {
        return any_monster([=](const monster& it) {
            return it.serial > victim->serial && !monster_sides_with_player(it) &&
                   (kind.none() || race_of(it).has_any(kind));
        });
    }};
}
// The message tells the breaths apart, since the damage alone would look alike for many of them.
outcome breathes(const std::string& word) { return both(hurts(), says("You breathe " + word)); }

const outcome tastes_good = says("That tastes good.");
const outcome quenches = says("You feel less thirsty.");
const outcome hastens = affects("", [](const monster& it) { return it.speed > normal_speed; });
// The cell beside the player is lit beforehand, so finding it dark afterwards must be the item's
// work. The blindness has to come along with it.
const outcome darkens =
    both(lasts(blind, 4, 8), {.happened = [] { return !cell_at(beside).has(grid_flag::glowing); },
                              .prepare = [] { cell_at(beside).set(grid_flag::glowing); }});
const outcome sees_invisible = shows(1);
const outcome probes = says("hit points");
const outcome burns_with_light = hurts("F:HURT_LITE");
const outcome cleanses = both(cures(hallucinating), cures(poisoned));
// Two objects or fewer count as nothing gained. The larger scroll asks for a total of exactly five
// instead.
const outcome acquires{[] { return object_count > 2; }};
// The door is hidden first, because an ordinary closed door is also what the search should leave
// behind.
const outcome finds_door{.happened = [] { return feature_at(door) == terrain::closed_door; },
                         .prepare = [] { cell_at(door).feature = terrain::secret_door; }};
// The door to the north is locked first, and unlocking must leave it closed rather than open or
// broken. The 8 aims at it.
const outcome unlocks{[] { return feature_at(door) == terrain::closed_door; }, "8", "",
                      [] { cell_at(door).feature = locked_door(3); }};
// Mana is emptied first, so that a full store can only come from the item.
const outcome clears_head{.happened = [] { return player.mana == player.max_mana; },
                          .prepare = [] { player.mana = 0; }};
// The slash turns the item prompt to worn equipment, where g is the robe; the weapon is reached in
// the same way with a.
const outcome enchants_robe{[] { return robe().to_a > 0; }, "/g"};

// clang-format off
const outcome_table<food> foods = {
    {food::poison, lasts(poisoned, 10, 19)}, {food::blindness, lasts(blind, 200, 399)},
    {food::terror, lasts(terrified, 10, 19)}, {food::confusion, lasts(confused, 10, 19)},
    {food::hallucination, lasts(hallucinating, 250, 499)}, {food::paralysis, lasts(paralyzed, 10, 19)},
    {food::palsy, both(harms(6, 36), lowers(strength))}, {food::ague, both(harms(6, 36), lowers(constitution))},
    {food::dull_wits, both(harms(8, 64), lowers(intelligence))}, {food::folly, both(harms(8, 64), lowers(wisdom))},
    {food::consumption, lowers(constitution)}, {food::withering, lowers(strength)},
    {food::cure_poison, cures(poisoned)}, {food::cure_blindness, cures(blind)},
    {food::cure_terror, cures(terrified)}, {food::cure_confusion, cures(confused)}, {food::mending, heals(4, 32)},
    {food::restore_strength, restores(strength)}, {food::restore_constitution, restores(constitution)},
    {food::restoration, restores_stats}, {food::biscuit, tastes_good}, {food::smoked_eel, tastes_good},
    {food::meal, tastes_good}, {food::pomegranate, tastes_good}, {food::ale, tastes_good}, {food::wine, tastes_good},
    {food::ambrosia, both(heals(8, 32), both(cures(poisoned), restores(charisma)))},
};

// An entry in bare braces gives its own test, keys, level lines and preparation. Lessening poison
// joins the test of one outcome to the preparation of another: the player is poisoned first and
// must be left with exactly 25 turns, not cured. Rebirth likewise needs a corruption to remove,
// and takes a changed first entry of the hit point table as proof of a new roll.
const outcome_table<potion> potions = {
    {potion::water, quenches}, {potion::small_beer, quenches}, {potion::marsh_tea, quenches},
    {potion::slowness, lasts(slowed, 16, 40)}, {potion::salt_water, both(lasts(paralyzed, 4, 4), cures(poisoned))},
    {potion::poison, lasts(poisoned, 10, 24)}, {potion::blindness, lasts(blind, 100, 199)},
    {potion::strong_drink, both(lasts(confused, 15, 34), both(teleports, says("sore head")))},
    {potion::sleep, lasts(paralyzed, 4, 7)},
    {potion::lethe, {[] { return player.exp == player.max_exp - player.max_exp / 4; }}},
    {potion::ruination, both(harms(10, 100), {[] { return player.stat_max[wisdom] < 12; }})},
    {potion::lower_strength, lowers(strength)}, {potion::lower_intelligence, lowers(intelligence)},
    {potion::lower_wisdom, lowers(wisdom)}, {potion::lower_dexterity, lowers(dexterity)},
    {potion::lower_constitution, lowers(constitution)}, {potion::lower_charisma, lowers(charisma)},
    {potion::detonation, both(harms(50, 500), both(lasts(stunned, 75, 75), lasts(cut, 5000, 5000)))},
    {potion::death, {[] { return player_is_dead && death_cause_text == "a potion of Death"; }}},
    {potion::infravision, lasts(seeing_infrared, 101, 200)}, {potion::see_invisible, lasts(seeing_invisible, 13, 24)},
    {potion::lessen_poison, {lasts(poisoned, 25, 25).happened, "", "", cures(poisoned).prepare}},
    {potion::cure_poison, cures(poisoned)}, {potion::nerve, cures(terrified)}, {potion::speed, lasts(hastened, 16, 40)},
    {potion::resist_fire, lasts(resist_fire, 11, 20)}, {potion::resist_cold, lasts(resist_cold, 11, 20)},
    {potion::heroism, both(heals(10, 10), both(lasts(heroic, 26, 50), cures(terrified)))},
    {potion::fury, both(heals(30, 30), both(lasts(raging, 26, 50), cures(terrified)))},
    {potion::salving, both(heals(2, 16), cures(blind))}, {potion::mending, both(heals(4, 32), cures(confused))},
    {potion::deep_mending, both(heals(6, 48), cures(poisoned))}, {potion::healing, both(heals(300, 300), cures(cut))},
    {potion::great_healing, both(heals(1200, 1200), cures(stunned))},
    {potion::life, both(restores_life, both(restores_stats, cleanses))},
    {potion::restore_mana, both(clears_head, says("head clear"))}, {potion::restore_experience, restores_life},
    {potion::restore_strength, restores(strength)}, {potion::restore_intelligence, restores(intelligence)},
    {potion::restore_wisdom, restores(wisdom)}, {potion::restore_dexterity, restores(dexterity)},
    {potion::restore_constitution, restores(constitution)}, {potion::restore_charisma, restores(charisma)},
    {potion::raise_strength, raises(strength)}, {potion::raise_intelligence, raises(intelligence)},
    {potion::raise_wisdom, raises(wisdom)}, {potion::raise_dexterity, raises(dexterity)},
    {potion::raise_constitution, raises(constitution)}, {potion::raise_charisma, raises(charisma)},
    {potion::perfection, both(raises(strength), raises(charisma))}, {potion::birds_eye, reveals},
    {potion::beatific_vision, both(shows_attributes, both(identifies, both(reveals, raises(wisdom))))},
    {potion::self_scrutiny, shows_attributes}, {potion::experience, says("more experienced")},
    {potion::resistance, resists_all}, {potion::cleansing, both(heals(50, 50), cleanses)},
    {potion::invulnerability, lasts(invulnerable, 8, 14)},
    {potion::rebirth, {[] { return player.corruptions.none() && level_hit_points[0] != 3000; }, "", "",
                       [] { player.corruptions.set(corruption::warts); }}},
};

// The three blessings last 7 to 18, 19 to 36 and 37 to 72 turns. The ranges do not overlap, so
// swapping two of these scrolls would be noticed. The simple weapon scrolls must also leave the
// other bonus at zero, which tells to-hit from to-damage.
const outcome_table<scroll> scrolls = {
    {scroll::darkness, darkens}, {scroll::uproar, hastens},
    {scroll::curse_armour, {[] { return robe().is(ego_id::ruined_armour); }}},
    {scroll::curse_weapon, brands(ego_id::ruined_weapon)}, {scroll::summon_monsters, brings()},
    {scroll::summon_undead, brings(race_flag::UNDEAD)},
    {scroll::create_traps, {[] { return is_any_trap(feature_at(step(start, direction::north))); }}},
    {scroll::short_flight, blinks}, {scroll::teleportation, teleports}, {scroll::teleport_level, leaves},
    {scroll::word_of_recall, recalls}, {scroll::identify, identifies}, {scroll::identify_fully, knows_fully},
    {scroll::remove_curse, uncurses({})}, {scroll::remove_all_curses, uncurses(object_flag::HEAVY_CURSE)},
    {scroll::enchant_armour, enchants_robe}, {scroll::greater_enchant_armour, {[] { return robe().to_a == 5; }, "/g"}},
    {scroll::enchant_to_hit, {[] { return weapon().to_h == 1 && weapon().to_d == 0; }, "/a"}},
    {scroll::enchant_to_damage, {[] { return weapon().to_h == 0 && weapon().to_d == 1; }, "/a"}},
    {scroll::greater_enchant_weapon, {[] { return weapon().to_h == 3 && weapon().to_d > 0; }, "/a"}},
    {scroll::recharging, recharges}, {scroll::light, lights}, {scroll::mapping, maps},
    {scroll::find_gold, finds_treasure}, {scroll::find_objects, finds_objects}, {scroll::find_traps, finds_traps},
    {scroll::find_ways, finds_door}, {scroll::find_invisible, sees_invisible}, {scroll::satisfy_hunger, feeds},
    {scroll::grace, lasts(blessed, 7, 18)}, {scroll::benediction, lasts(blessed, 19, 36)},
    {scroll::high_mass, lasts(blessed, 37, 72)}, {scroll::confusing_touch, {[] { return player.confusing_touch; }}},
    {scroll::protection_from_evil, grants({protected_from_evil})}, {scroll::glyph_of_warding, wards},
    {scroll::break_doors_and_traps, breaks_trap}, {scroll::cataclysm, both(upheaves, removes)},
    {scroll::dispel_undead, deals(60, "F:UNDEAD")}, {scroll::purge, removes}, {scroll::mass_purge, removes},
    {scroll::mammons_favour, acquires}, {scroll::mammons_largesse, {[] { return object_count == 5; }}},
    {scroll::fire, both(deals(75), harms(51, 100))}, {scroll::ice, both(hurts(), harms(101, 200))},
    {scroll::chaos, both(hurts(), harms(112, 222))}, {scroll::rumour, says("puff of smoke")},
    {scroll::forge_artefact, {[] { return weapon().is_random_artefact(); }, "/a"}},
};

// Dispelling works on a certain kind of monster, so those entries pass a line that gives the
// victim the flag. In the entry for sanctity the damage stands outermost and first, or both would
// lose that line.
const outcome_table<staff> staffs = {
    {staff::darkness, darkens}, {staff::slowness, lasts(slowed, 16, 45)}, {staff::haste_monsters, hastens},
    {staff::summoning, brings()}, {staff::teleportation, teleports}, {staff::identify, identifies},
    {staff::remove_curse, both(uncurses({}), says("glows blue"))}, {staff::sunburst, burns_with_light},
    {staff::light, lights}, {staff::mapping, maps}, {staff::find_gold, finds_treasure},
    {staff::find_objects, finds_objects}, {staff::find_traps, finds_traps}, {staff::find_ways, finds_door},
    {staff::find_invisible, sees_invisible}, {staff::find_evil, sees_monsters}, {staff::salving, heals(26, 35)},
    {staff::cleansing, cleanses}, {staff::healing, both(heals(300, 300), cures(cut))},
    {staff::restore_mana, both(clears_head, restores(intelligence))}, {staff::sleep_monsters, sleeps},
    {staff::slow_monsters, when_seasoned(slows)}, {staff::speed, lasts(hastened, 16, 45)}, {staff::probing, probes},
    {staff::dispel_evil, deals(60, "F:EVIL")}, {staff::smiting, deals(120)},
    {staff::sanctity, both(deals(120, "F:EVIL"), both(heals(50, 50), grants({protected_from_evil})))},
    {staff::purge, removes}, {staff::earthquake, upheaves}, {staff::mana_storm, deals(150)},
};

// Healing a monster needs a wounded one, so its hit points are cut to 100 first and any rise
// counts. Stone to mud borrows only the test of melts_wall and supplies its own aim and
// preparation. Wonder has many effects; the attempts go on until the one that deals 72 turns up.
const outcome_table<wand> wands = {
    {wand::heal_monster, {[] { return victim->hp > 100; }, "6", "", [] { victim->hp = 100; }}},
    {wand::haste_monster, hastens}, {wand::clone_monster, brings()}, {wand::teleport_away, banishes()},
    {wand::unlocking, unlocks}, {wand::door_breaking, {[] { return !is_closed_door(feature_at(door)); }, "8"}},
    {wand::stone_to_mud, {melts_wall.happened, "4", "", level_reveal}}, {wand::light, burns_with_light}, {wand::sleep_monster, sleeps},
    {wand::slow_monster, when_seasoned(slows)}, {wand::confuse_monster, confuses}, {wand::scare_monster, scares},
    {wand::drain_life, deals(75)}, {wand::polymorph, when_seasoned(polymorphs)}, {wand::poison_ball, deals(12)},
    {wand::magic_missile, deals(2, 12)}, {wand::acid_bolt, deals(3, 24)}, {wand::charm_monster, charms()},
    {wand::fire_bolt, deals(25, 48)}, {wand::cold_bolt, deals(3, 24)}, {wand::acid_ball, deals(60)},
    {wand::lightning_ball, deals(32)}, {wand::fire_ball, deals(72)}, {wand::cold_ball, deals(48)},
    {wand::wonder, deals(72)}, {wand::greater_drain_life, deals(125)}, {wand::greater_fire_ball, deals(100)},
    {wand::greater_cold_ball, deals(80)}, {wand::dragons_breath, hurts()}, {wand::shard_ball, deals(76, 125)},
};

// Identifying by rod takes a direction key ahead of the letter of the item, so it borrows the test
// alone and gives its own keys. Where both is used, the first outcome again decides what is typed.
const outcome_table<rod> rods = {
    {rod::find_traps, finds_traps}, {rod::find_ways, finds_door}, {rod::identify, {identifies.happened, "6e"}},
    {rod::recall, recalls}, {rod::illumination, lights}, {rod::mapping, maps},
    {rod::detection, both(sees_invisible, finds_traps)}, {rod::probing, probes}, {rod::cleansing, cleanses},
    {rod::healing, both(heals(500, 500), cures(stunned))}, {rod::restoration, both(restores_life, restores_stats)},
    {rod::speed, lasts(hastened, 16, 45)}, {rod::teleport_away, banishes()}, {rod::unlocking, unlocks},
    {rod::light, burns_with_light}, {rod::sleep_monster, sleeps}, {rod::slow_monster, when_seasoned(slows)},
    {rod::drain_life, deals(75)}, {rod::polymorph, when_seasoned(polymorphs)}, {rod::acid_bolt, deals(25, 48)},
    {rod::lightning_bolt, deals(3, 24)}, {rod::fire_bolt, deals(41, 64)}, {rod::cold_bolt, deals(25, 40)},
    {rod::acid_ball, deals(60)}, {rod::lightning_ball, deals(32)}, {rod::fire_ball, deals(72)},
    {rod::cold_ball, deals(48)}, {rod::pandemonium, hurts()},
};

// The vampiric drains must give back what they take: 150 dealt and 150 healed for the smaller, 300
// and 300 for the larger. Sleep nearby takes just the test from sleeps, without its keys, and sets
// a first level of 24. Alchemy needs two answers, the item and then a yes.
const outcome_table<activation> random_artefacts = {
    {activation::sunlight, burns_with_light}, {activation::magic_missile, deals(2, 12)},
    {activation::stinking_cloud, deals(12)}, {activation::lightning_bolt, deals(4, 32)},
    {activation::acid_bolt, deals(5, 40)}, {activation::frost_bolt, deals(6, 48)},
    {activation::fire_bolt, deals(9, 72)}, {activation::cold_ball_48, deals(48)}, {activation::fire_ball_72, deals(72)},
    {activation::drain_life_100, deals(100)}, {activation::cold_ball_100, deals(100)},
    {activation::lightning_ball_100, deals(100)}, {activation::drain_life_120, deals(120)},
    {activation::vampiric_drain_50, both(deals(150), heals(150, 150))}, {activation::arrows, deals(150)},
    {activation::fire_ball_120, deals(120)}, {activation::cold_ball_200, deals(200)},
    {activation::lightning_ball_250, deals(250)}, {activation::whirlwind, hurts()},
    {activation::vampiric_drain_100, both(deals(300), heals(300, 300))}, {activation::call_chaos, hurts()},
    {activation::shard_ball, deals(122, 170)}, {activation::dispel_evil, hurts("F:EVIL")},
    {activation::elemental_breath, breathes("the elements")}, {activation::dispel_good, hurts("F:GOOD")},
    {activation::confuse_monster, confuses}, {activation::sleep_nearby, {.happened = sleeps.happened, .first_level = 24}}, {activation::earthquake, upheaves},
    {activation::terror, scares}, {activation::teleport_away, banishes()},
    {activation::banish_evil, both(banishes("F:EVIL"), says("banishes evil"))}, {activation::genocide, removes},
    {activation::mass_genocide, removes}, {activation::charm_animal, when_seasoned(charms("F:ANIMAL"))},
    {activation::enslave_undead, when_seasoned(charms("F:UNDEAD"))}, {activation::charm_monster, when_seasoned(charms())},
    {activation::animal_friendship, when_seasoned(charms("F:ANIMAL"))}, {activation::mass_charm, when_seasoned(charms())},
    {activation::summon_animal, summons(race_flag::ANIMAL)}, {activation::summon_phantasmal, summons()},
    {activation::summon_elemental, when_seasoned(both(summons(), says("obedient")))},
    {activation::summon_demon, summons(race_flag::DEMON)}, {activation::summon_undead, summons(race_flag::UNDEAD)},
    {activation::cure_light, both(heals(30, 30), cures(terrified))},
    {activation::cure_serious, both(heals(4, 32), cures(cut))},
    {activation::cure_poison, both(cures(poisoned), cures(terrified))}, {activation::restore_life, restores_life},
    {activation::restore_all, both(restores_stats, restores_life)},
    {activation::heal_700, both(heals(700, 700), cures(cut))}, {activation::heal_1000, heals(1000, 1000)},
    {activation::telepathy, lasts(psychic, 26, 55)}, {activation::berserk, grants({raging, blessed})},
    {activation::protect_evil, grants({protected_from_evil})}, {activation::resist_elements, resists_all},
    {activation::speed_20, lasts(hastened, 21, 40)}, {activation::speed_75, lasts(hastened, 76, 150)},
    {activation::wraith_form, grants({incorporeal})}, {activation::invulnerability, lasts(invulnerable, 9, 16)},
    {activation::light_area, lights}, {activation::light_and_map, both(lights, maps)},
    {activation::detection, sees_invisible}, {activation::detect_probe_identify, both(knows_fully, probes)},
    {activation::identify_fully, knows_fully}, {activation::identify, identifies},
    {activation::explosive_rune, sets_rune}, {activation::rune_of_protection, wards}, {activation::satisfy_hunger, feeds},
    {activation::destroy_doors, breaks_trap}, {activation::stone_to_mud, melts_wall}, {activation::recharge, recharges},
    {activation::alchemy, {[] { return player.gold > 0; }, "ey"}}, {activation::dimension_door, when_seasoned(jumps)},
    {activation::teleport, teleports}, {activation::word_of_recall, recalls},
};

// A ball that is not aimed bursts on the player, and does half its damage beside him.
const outcome_table<artefact_id> named_artefacts = {
    {artefact_id::beatrices_tears, lights}, {artefact_id::eos, both(maps, harms(3, 24))},
    {artefact_id::saint_lucy, both(reveals, cures(poisoned))},
    {artefact_id::prometheus, both(deals(125), lasts(resist_fire, 451, 500))},
    {artefact_id::saint_michael, both(hurts("F:EVIL"), grants({protected_from_evil}))},
    {artefact_id::saint_bernard, hurts("F:EVIL")}, {artefact_id::red_dragon, grants({shielded, raging, blessed})},
    {artefact_id::atalanta, lasts(hastened, 125, 125)},
    {artefact_id::seraphim, both(heals(700, 700), grants({protected_from_evil, resist_cold}))},
    {artefact_id::boreas, both(deals(125), grants({hastened, heroic, blessed, raging, resist_cold}))},
    {artefact_id::firmament, both(heals(700, 700), both(restores(wisdom), grants({resist_elec})))},
    {artefact_id::demogorgon, leaves}, {artefact_id::opening_word, both(raises(intelligence), raises(wisdom))},
    {artefact_id::ninth_choir, both(heals(777, 777), grants({heroic}))}, {artefact_id::dark_waters, deals(600)},
    {artefact_id::camilla, lasts(hastened, 125, 125)}, {artefact_id::titivillus, says("errors")},
    {artefact_id::antaeus, heals(1000, 1000)}, {artefact_id::avernus, deals(700)},
    {artefact_id::salmoneus, hurts()}, {artefact_id::brontes, hurts()}, {artefact_id::geryon, resists_all},
    {artefact_id::typhon, grants({raging, blessed})}, {artefact_id::leviathan, both(heals(30, 30), cures(terrified))},
    {artefact_id::ares, scares}, {artefact_id::tiresias, finds_objects}, {artefact_id::tisiphone, scares},
    {artefact_id::melchizedek, heals(700, 700)}, {artefact_id::simon_magus, teleports}, {artefact_id::iris, resists_all},
    {artefact_id::alichino, both(confuses, blinks)}, {artefact_id::medea, recharges},
    {artefact_id::persephone, restores_life}, {artefact_id::albertus, deals(2, 12)},
    {artefact_id::scaevola, deals(9, 72)}, {artefact_id::fra_alberigo, deals(6, 48)},
    {artefact_id::steropes, deals(4, 32)}, {artefact_id::capocchio, deals(5, 40)}, {artefact_id::pollux, deals(450)},
    {artefact_id::saint_james, cures(poisoned)}, {artefact_id::talaria, lasts(hastened, 50, 50)},
    {artefact_id::brunetto, lasts(hastened, 50, 50)}, {artefact_id::brutus, deals(6, 48)},
    {artefact_id::dido, deals(9, 72)}, {artefact_id::cassius, deals(4, 32)}, {artefact_id::locusta, deals(12)},
    {artefact_id::judecca, deals(48)}, {artefact_id::ciampolo, {leaves.happened, "y"}},
    {artefact_id::eastern_gate, deals(72)}, {artefact_id::great_expulsion, deals(100)},
    {artefact_id::harvest_home, recalls}, {artefact_id::abaddon, summons()}, {artefact_id::minerva, deals(100)},
    {artefact_id::cadmus, melts_wall}, {artefact_id::clytemnestra, deals(120)}, {artefact_id::nimrod, confuses},
    {artefact_id::phlegyas, deals(72)}, {artefact_id::bishop_turpin, lasts(hastened, 21, 40)},
    {artefact_id::tenth_plague, removes}, {artefact_id::penthesilea, heals(4, 32)}, {artefact_id::neptune, banishes()},
    {artefact_id::aristotle, identifies}, {artefact_id::jael, deals(90)}, {artefact_id::trismegistus, knows_fully},
    {artefact_id::walls_of_dis, {[] { return inventory[pack_slot(5)].is(ego_id::ammo_fire_brand); }, "", "",
                                 [] { add_to_pack(make_object(crossbow_bolt::plain)); }}},
};

// Some armours are not tied to a breath of their own name: the multi-hued one is awaited with
// poison gas, and balance with sound. For these the use is repeated until the named breath comes.
const outcome_table<dragon_armour> dragon_armours = {
    {dragon_armour::acid, breathes("acid")}, {dragon_armour::lightning, breathes("lightning")},
    {dragon_armour::frost, breathes("frost")}, {dragon_armour::fire, breathes("fire")},
    {dragon_armour::poison, breathes("poison gas")}, {dragon_armour::multi_hued, breathes("poison gas")},
    {dragon_armour::light_and_dark, breathes("darkness")}, {dragon_armour::sound_and_shards, breathes("shards")},
    {dragon_armour::confusion, breathes("confusion")}, {dragon_armour::sound, breathes("sound")},
    {dragon_armour::chaos, breathes("disenchantment")}, {dragon_armour::balance, breathes("sound")},
    {dragon_armour::elements, breathes("the elements")},
};

// Each ring must do two things in one use, a ball of exactly 50 and the matching resistance for 21
// to 40 turns. The ball comes first because it brings the aim.
const outcome_table<ring> rings = {
    {ring::acid, both(deals(50), lasts(resist_acid, 21, 40))}, {ring::fire, both(deals(50), lasts(resist_fire, 21, 40))},
    {ring::cold, both(deals(50), lasts(resist_cold, 21, 40))},
};
// clang-format on

class EveryItem : public EffectStage {
protected:
    using item_command = void (*)(std::optional<item_ref>);

    /// Uses an item, at both levels, until it does what it should and `also` holds.
    void expect_use(item_command command, const outcome& expected, const std::function<slot()>& provide,
                    const std::function<bool()>& also) {
        // The low level catches effects that would wrongly depend on experience, and the limit
        // catches those that outgrow their range.
        for (const int level : {3, player_level_limit}) {
            expect_outcome(class_id::mage, realm_id::sorcery, level, expected, [&] {
                // The item is handed out inside the attempt, because the one before may have spent
                // it, left it recharging or taught its kind.
                const slot place = provide();
                // A very high skill keeps failures to work the device from using up the attempts.
                // It is set within the attempt so that a newly made character has it too.
                player.skill_device = 1000;
                // Cleared for each attempt, so the check after the loop sees the cost of the last
                // use alone.
                action_cost = 0;
                type(expected.keys);
                command(place);
                // Keys the command did not ask for would otherwise answer the first prompt of the
                // next attempt.
                terminal.forget_keys();
            });
            // Even an effect that moves the player or leaves the level must have cost one whole
            // turn.
            EXPECT_EQ(action_cost, full_turn_cost);
            // Evaluated once the attempts are over, so it describes what the last use left behind.
            EXPECT_TRUE(also()) << "at level " << level;
        }
    }

    /// The table must hold every shipped kind of its type. Each is learnt and spent by its use.
    template <typename Subtype>
    void expect_each_kind(const outcome_table<Subtype>& table, item_command command) {
        // Two checks make the match complete: the lookup below throws for a shipped kind without
        // an entry, and the count at the end exposes an entry without a shipped kind.
        std::size_t shipped = 0;
        // The reference is not const because the level and the awareness of the real kind are
        // changed.
        for (object_kind& kind : object_kind_table) {
            // The subtype alone decides which object type is wanted; its zero value is only there
            // to be passed.
            if (kind.tval != type_of(Subtype{})) continue;
            SCOPED_TRACE(kind.name());
            ++shipped;
            kind.level = 0;  // So that learning it brings no experience, and no level that cures all.
            // Made once and copied into the pack for each attempt, so this one stays unused and
            // serves as the measure of what has been spent.
            object item = make_object({kind.tval, kind.sval});
            // Wands and staffs keep their charges in pval. With five to begin with, the item
            // remains after one use and the difference can be seen.
            if (item.is_any(object_type::wand, object_type::staff)) item.pval = 5;

            // These three have an effect that the player does not notice, so using them must leave
            // the kind unknown.
            const bool shows_nothing =
                item.is_any(staff::mana_storm, scroll::create_traps, potion::lessen_poison);
            const auto provide = [&] {
                // An earlier attempt may have taught the kind without giving the awaited outcome,
                // so it is forgotten each time.
                kind.aware = false;
                // Merging is ruled out so that the item gets a slot to itself, the sixth, which is
                // where the check below looks. A full pack would make value throw.
                return add_to_pack(item, pack_merge::never).value();
            };
            // The lookup happens before the first use, so a missing entry shows up at once.
            expect_use(command, table.at(Subtype{kind.sval}), provide, [&] {
                const object& left = inventory[pack_slot(5)];
                // For most kinds shows_nothing is false and aware must be true; for the three
                // exceptions it is the other way round. Spent means that the slot is empty, as
                // after a single potion, or that pval has moved, as from 5 charges to 4.
                return kind.aware != shows_nothing && (left.empty() || left.pval != item.pval);
            });
        }
        EXPECT_EQ(shipped, table.size());
    }

    // The item comes by value, so marking it identified does not reach the caller's copy, which
    // may be used again for the next power.
    void expect_activation(object item, const outcome& expected) {
        item.ident.set(ident_flag::identified);
        // Whatever its type, the item goes in the neck slot. That keeps the weapon and the robe in
        // place for outcomes that examine them. A new copy replaces the old one at each attempt,
        // so no recharging time is carried over.
        const auto provide = [&] { return slot_of(equip(item, slot::neck)); };
        // A running timeout is the sign that the activation was spent. There is no kind to learn
        // here, as the item is identified from the start.
        expect_use(activate_item_command, expected, provide,
                   [] { return inventory[slot::neck].timeout > 0; });
    }
};

// The subtype is deduced from the table, and it selects the kinds to visit, so table and command
// have to belong to the same type of item.
TEST_F(EveryItem, Food) { expect_each_kind(foods, eat_food_command); }
TEST_F(EveryItem, Potion) { expect_each_kind(potions, quaff_potion_command); }
TEST_F(EveryItem, Scroll) { expect_each_kind(scrolls, read_scroll_command); }
TEST_F(EveryItem, Staff) { expect_each_kind(staffs, use_staff_command); }
TEST_F(EveryItem, Wand) { expect_each_kind(wands, aim_wand_command); }
// A rod is not used up and has no charges set here, so its use must show as a pval that differs
// from that of a newly made one.
TEST_F(EveryItem, Rod) { expect_each_kind(rods, zap_rod_command); }

TEST_F(EveryItem, RandomArtefact) {
    // The cloak is only a carrier: the name makes it a random artefact, the flag lets it be
    // activated, and power_choice selects what happens.
    object item = make_object(cloak::travelling);
    item.artefact_name = inscription_intern("'Trial'");
    item.extra_flags = object_flag::ACTIVATE;
    for (const auto& [power, expected] : random_artefacts) {
        // The same cloak serves for the whole table, and only this field changes between rounds.
        item.power_choice = to_int(power);
        SCOPED_TRACE(item.power_choice);
        expect_activation(item, expected);
    }
}

TEST_F(EveryItem, FixedArtefact) {
    // Walks through the artefacts rather than the table, so one that gains or loses an activation
    // is noticed even if nobody touched the table.
    for (const artefact_id id : all_artefact_ids) {
        const artefact& record = artefact_table[id];
        SCOPED_TRACE(record.name());
        // Holds both ways: an artefact with the flag needs an entry, and one without it must have
        // none. A mismatch ends the test here, before the lookup below.
        ASSERT_EQ(record.flags.has(object_flag::ACTIVATE), named_artefacts.contains(id));
        if (!named_artefacts.contains(id)) continue;
        object item = make_object({record.tval, record.sval});
        // Up to here it is an ordinary object of the record's base kind; the id is what makes it
        // the artefact.
        item.name1 = id;
        expect_activation(item, named_artefacts.at(id));
    }
}

TEST_F(EveryItem, OtherActivation) {
    for (const auto& [armour, expected] : dragon_armours) expect_activation(make_object(armour), expected);
    for (const auto& [jewel, expected] : rings) expect_activation(make_object(jewel), expected);
    // Here the power comes from the ego type, not from the dagger, so any base item that can carry
    // it would do.
    object blade = make_object(sword::dagger);
    blade.name2 = ego_id::crossroads;
    expect_activation(blade, teleports);
}

}  // namespace
}  // namespace duskmoor

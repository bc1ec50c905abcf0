/*
 * Uses racial, birth sign and corruption powers through their menu with typed keys, and calls the
 * power check directly to measure its price and odds. One helper makes a single try, another
 * repeats it until concentration holds, and a third first makes one corruption the only one the
 * player has. The menu lists the racial power first, then the sign's, then those of corruptions,
 * and dismissal of allies last, so the key a reaches whichever comes first. Tests then compare
 * messages, prompts, screens, monsters and the player's state.
 */
#include "commands/innate_powers.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "base/input/command_request.h"
#include "base/inscriptions.h"
#include "base/messages.h"
#include "base/options.h"
#include "commands/missiles.h"
#include "commands/powers/power_check.h"
#include "player/pending_work.h"
#include "support/objects_fixture.h"
#include "world/game_state.h"

namespace duskmoor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Tells a failed try from a power that went off, so it has to match the game's message exactly.
constexpr std::string_view failure = "You've failed to concentrate hard enough.";

class InnatePowers : public Objects {
protected:
    InnatePowers() {
        define_race('a', "ant", "F:EVIL");
        // The ant stands to the east, the target for key 6. The other grids round the player
        // differ in kind so that the rock eating test can try each of them.
        draw_level({"########", "#.%|...#", "#+@a.b.#", "#.#&...#", "########"});
        // Level 50 lies above the limits of 35 and 40 that the refusal test runs into.
        reach_level(50);
    }

    static void reach_level(int level) {
        player.level = player.max_level = level;
        player.stat_cur.fill(118);
        player.stat_max.fill(118);
    }

    void use_power(std::string_view keys) {
        // A direction remembered from an earlier power would otherwise answer the prompt and leave
        // the typed key unread.
        stored_direction = direction::none;
        type(keys);
        use_innate_power_command();
    }

    /// Tries until the character's concentration holds.
    void work_power(std::string_view keys) {
        do {
            // A failed try can leave keys unread, and these would be taken as the answers of the
            // next one. Hit points are refilled because failures are paid for too.
            terminal.forget_keys();
            player.hp = player.max_hp;
            // Covers the previous failure message, so a power that says nothing still ends the
            // loop. A last message of Ready. then shows that the power was silent.
            message_show("Ready.");
            use_power(keys);
        } while (last_message() == failure);
    }

    void work_corruption(corruption source, std::string_view keys = "") {
        // Assignment replaces the whole set. The key a finds this corruption only while neither
        // race nor sign supplies a power of its own.
        player.corruptions = source;
        work_power("a" + std::string(keys));
    }
};

TEST_F(InnatePowers, TheMenuTellsWhatEachPowerTakes) {
    reach_level(8);
    player.race = race_id::leprechaun;
    player.sign = sign_id::draconian;
    // Level 8 is one short of what spitting acid needs. Wings bring no menu entry, so race, sign,
    // two corruptions and the dismissal of the ally make the five entries a to e.
    player.corruptions = {corruption::spit_acid, corruption::blink, corruption::wings};
    set_monster_allegiance(monster_at('b'), monster_allegiance::ally);
    options.ring_bell = true;
    const std::string before = screen_text();

    // The key f lies just past the last entry, and a capital letter asks for confirmation before
    // the power is used, which n declines.
    use_power("*?* f\rDn*\x1b");
    EXPECT_EQ(prompts_seen[0], "(Powers a-e, *=List, ESC=exit) Use which power?");
    for (const char* line : {"a) teleport             (racial, cost 5 + lvl/5, INT based)\n",
                             "b) breathe the elements (cost 0 + lvl/1, dam 2*lvl, CON based)\n",
                             "c) spit acid            (unusable until level 9)\n", "e) dismiss allies\n"})
        EXPECT_THAT(screens_seen[1], HasSubstr(line));
    // The second key has closed the list again, so the third screen equals the first.
    EXPECT_EQ(screens_seen[2], screens_seen[0]);
    EXPECT_THAT(prompts_seen, Contains("Use blink                (cost 3, WIS based)? [y/n]"));
    EXPECT_EQ(terminal.bells_rung, 2);
    EXPECT_EQ(screen_text(), before);
    EXPECT_EQ(action_cost, 0);
}

TEST_F(InnatePowers, TheLongestMenuIsChosenFromToItsEnd) {
    player.race = race_id::dwarf;
    player.sign = sign_id::morui;
    // Every bit is set, which gives the longest menu: 26 letters and the digits 0 to 8 make 35
    // entries, namely race, sign, dismissal and 32 corruption powers.
    player.corruptions = corruption_set::from_word(~0U);
    set_monster_allegiance(monster_at('a'), monster_allegiance::tamed);
    set_monster_allegiance(monster_at('b'), monster_allegiance::ally);

    // The 8 picks the dismissal. Of the three answers only the last, for the ant, is yes, so the
    // beast at b must survive.
    use_power("*8nny");
    EXPECT_THAT(prompts_seen[0], StartsWith("(Powers a-8,"));
    EXPECT_EQ(prompts_seen.back(), "Dismiss your ant? [y/n]");
    EXPECT_EQ(last_message(), "You have dismissed 1 ally.");
    EXPECT_TRUE(!is_alive('a') && is_alive('b'));
    EXPECT_EQ(action_cost, 0);
}

TEST_F(InnatePowers, RefusalsCostNothing) {
    use_power("");
    reach_level(34);
    player.race = race_id::titan;
    // Enter is enough to choose when there is only one power.
    use_power("\r");
    player.race = race_id::nephilim;
    // This race's power asks a second question. The x is no valid answer there, and g is refused
    // because level 34 is below 40.
    use_power("axg");
    use_power("a\x1b");
    player.hp = 49;
    use_power("amn");
    player.timed[timed::confused] = 1;
    use_power("");

    // Six calls leave four messages, because Escape and the declined question at 49 hit points
    // pass silently.
    EXPECT_THAT(messages(), ElementsAre("You have no powers to activate.",
                                        "You need to attain level 35 to use this power.",
                                        "You need to attain level 40 to use this power.",
                                        "You are too confused to use any powers!"));
    EXPECT_EQ(player.hp, 49);
    EXPECT_EQ(action_cost, 0);
}

// For a cost of 12 the amount actually taken varies from 7 to 12. Mana pays only if it covers the
// full 12: at 11 the whole price comes from hit points, even when the amount taken turns out to be
// 7.
TEST_F(InnatePowers, ThePriceIsPaidInManaOrElseInBlood) {
    const power_demand demand{.minimum_level = 1, .cost = 12, .difficulty = 5};
    std::set<int> mana_paid;
    std::set<int> blood_paid;
    // Sixty rounds make it very unlikely that one of the six possible amounts never turns up.
    for (int i = 0; i < 60; ++i) {
        player.mana = player.hp = 12;
        check_power_use(demand);
        mana_paid.insert(12 - player.mana);
        ASSERT_EQ(player.hp, 12);
        player.mana = 11;
        player.hp = 100;
        check_power_use(demand);
        blood_paid.insert(100 - player.hp);
        ASSERT_EQ(player.mana, 11);
    }
    EXPECT_THAT(mana_paid, ElementsAre(7, 8, 9, 10, 11, 12));
    EXPECT_EQ(blood_paid, mana_paid);
    EXPECT_EQ(action_cost, 100);
}

TEST_F(InnatePowers, PracticeHelpsAndStunHinders) {
    // Strength 10 makes the roll 1d10. Against targets 5, 6, 7 and 8 it succeeds 6, 5, 4 and 3
    // times in ten, 45% on average, hence about 450 in 1000.
    player.stat_cur[stat_id::strength] = 10;
    const auto successes = [] {
        int count = 0;
        for (int i = 0; i < 1000; ++i) {
            // Mana is renewed each time so that the cost never falls on hit points during the
            // thousand tries.
            player.mana = 1;
            count += check_power_use({.minimum_level = 1, .cost = 1, .difficulty = 18});
        }
        return count;
    };
    // Ten off the difficulty leaves 1d10 against 4 + 1d4; with two on top of it, against 10 + 1d10.
    EXPECT_NEAR(successes(), 450, 50);
    // Stun takes away the benefit of practice as well as adding 2, so 18 becomes 20 instead of 8.
    // The lowest target is then 11, which 1d10 cannot reach.
    player.timed[timed::stunned] = 2;
    EXPECT_EQ(successes(), 0);
}

TEST_F(InnatePowers, EveryPowerOfBirthCanBeUsed) {
    const auto check_use = [&](std::string_view name) {
        draw_level({"#######", "#.@a.%#", "#######"});
        // Plenty of hit points keep the ant alive through the strongest power and any repeated
        // tries.
        monster_at('a').hp = monster_at('a').max_hp = 5000;
        // One race needs a second choice from its own list, while for the others the 6 answers a
        // direction prompt if there is one.
        work_power(player.is(race_id::nephilim) ? "ag" : "a6");
        EXPECT_NE(last_message(), "Ready.") << name;
        EXPECT_EQ(action_cost, 100) << name;
    };
    int races_with_power = 0;
    for (const race_id race : enum_values<race_id, race_count>()) {
        player.race = race;
        if (!racial_power_table(race)) continue;
        check_use(racial_power_table(race)->name);
        ++races_with_power;
    }
    // The loop skips races without a power, so the total catches a table entry that goes missing.
    EXPECT_EQ(races_with_power, 19);

    player.race = race_id::florentian;
    for (const sign_id sign : {sign_id::draconian, sign_id::plutus, sign_id::morui}) {
        player.sign = sign;
        check_use(birth_sign_power_table(sign)->name);
    }
}

TEST_F(InnatePowers, HarmfulCorruptionsHurtTheNeighbour) {
    using enum corruption;
    put_in_pack(some(sword::dagger, 50));
    for (const corruption source : {spit_acid, fire_breath, mind_blast, hellslime, vampiric_drain, shriek,
                                    eye_beams, cold_touch, panic_hit, strong_throw}) {
        draw_level({"#####", "#@a.#", "#####"});
        // The monster is looked up anew after each redraw, as the previous one went with the old
        // map.
        monster& ant = monster_at('a');
        ant.hp = ant.max_hp = 5000;
        player.skill_melee = player.skill_throw = 200;
        work_corruption(source, source == strong_throw ? "a6" : "6");
        EXPECT_LT(ant.hp, 5000) << corruption_power_table(source)->name;
    }
    // The strong throw comes last in the list, and the multiplier it raises must be back at 1 or
    // ordinary throws would gain from it.
    EXPECT_EQ(throw_multiplier, 1);
}

TEST_F(InnatePowers, TheOtherCorruptionsDoTheirWork) {
    using enum corruption;
    struct power_case {
        corruption source;
        std::string_view keys;
        std::function<bool()> worked;
    };
    // The mark keeps the starting place from the drawing, so a player who has left it has moved.
    const auto moved = [&] { return player_position() != spot('@'); };
    // The inner function copies the text, since it is called long after this one has returned.
    const auto says = [](std::string_view text) { return [=] { return last_message().starts_with(text); }; };
    // Each check looks up its monsters and items when called, because the map is redrawn for every
    // case. Order matters as well: the touch of gold uses up the one pack item, so finding its
    // curse comes first.
    const power_case cases[] = {
        {hypnotic_gaze, "6", [&] { return monster_sides_with_player(monster_at('a')); }},
        {telekinesis, "4", [] { return !objects_at(player_position()).empty(); }},
        {teleport_at_will, "", moved},
        {smell_metal, "", [&] { return cell_at(spot('*')).has(grid_flag::remembered); }},
        {smell_monsters, "", [&] { return monster_at('b').visible; }},
        {blink, "", moved},
        {swap_position, "6", [&] { return monster_at('a').at() == spot('@'); }},
        {illuminate, "", says("You are surrounded by")},
        {detect_curses, "", [] { return inscription_text(inventory[pack_slot(0)].inscription) == "cursed"; }},
        {berserk, "", [] { return player.is(timed::raging); }},
        {midas_touch, "ay", [] { return pack_count == 0; }},
        {grow_mold, "", [] { return live_monster_count > 2; }},
        {earthquake, "", [&] { return std::ranges::count(level_picture()[1], '.') < 14; }},
        {weigh_magic, "\x1b",
         [&] { return screens_seen.back().find("Your Current Magic") != std::string::npos; }},
        {sterilize, "", [] { return breeder_count >= breeder_limit; }},
        {dazzle, "", [&] { return monster_at('a').stun > 0; }},
        {recall, "", [] { return player.recall_countdown > 0; }},
        {banish_evil, "6", [&] { return !is_alive('a'); }},
        {polymorph, "", [] { return last_message() != "Ready."; }},
    };
    use_shipped_data();
    // The races are defined after the shipped data is in use, so that a and b mean what the map
    // expects.
    define_race('a', "ant", "F:EVIL");
    define_race('b', "beetle");
    put_in_pack(some(sword::dagger)).ident.set(ident_flag::cursed);
    for (const power_case& power : cases) {
        // The beetle and the marked grid at the east end are walled off, so only detection can
        // reveal them. The upper row starts with 14 floor grids, which is what the earthquake
        // check counts against.
        draw_level({"####################", "#..............#####", "#..1.@a........#b#*#",
                    "#..............#####", "####################"});
        put_on_floor(some(sword::dagger), spot('1'));
        work_corruption(power.source, power.keys);
        EXPECT_TRUE(power.worked()) << corruption_power_table(power.source)->name << ": " << last_message();
    }
}

// A meal turns the eaten grid into floor and moves the player there. Each direction is used once,
// so no case depends on what an earlier one has eaten.
TEST_F(InnatePowers, RockIsEatenAndItsPlaceTaken) {
    const std::tuple<std::string_view, int, bool> meals[] = {{"4", 3000, true},  {"8", 5000, true},
                                                             {"2", 10000, true}, {"9", 0, false},
                                                             {"3", 0, false},    {"7", 0, false}};
    for (const auto& [way, food, eaten] : meals) {
        move_player_to(spot('@'));
        player.food = 3000;
        work_corruption(corruption::eat_rock, way);
        EXPECT_EQ(player.food, 3000 + food) << way;
        EXPECT_EQ(player_position() != spot('@'), eaten) << way;
        EXPECT_EQ(feature_at(player_position()), terrain::floor) << way;
    }
}

TEST_F(InnatePowers, DevicesAreEatenForMana) {
    // Five charges at level 20 are worth 5 * 20 = 100 mana, which stays below the maximum of 130.
    object& wand = put_in_pack(wands(1, 5));
    wand.kind_record().level = 20;
    player.max_mana = 130;
    work_corruption(corruption::eat_magic, "a");
    EXPECT_EQ(player.mana, 100);
    EXPECT_TRUE(wand.pval == 0 && wand.has(ident_flag::known_empty));

    // The pack is emptied so that the rod becomes item a.
    clear_inventory();
    object& rod = put_in_pack(known(rod::light));
    rod.kind_record().level = 20;
    work_corruption(corruption::eat_magic, "a");
    EXPECT_EQ(player.mana, 130);
    // The drained rod now has to recharge, which is why the next attempt on it is refused.
    EXPECT_EQ(rod.pval, 500);
    work_corruption(corruption::eat_magic, "a");
    EXPECT_EQ(last_message(), "You can't absorb energy from a discharged rod.");
}

TEST_F(InnatePowers, EveryTenLevelsResistOneMoreElement) {
    // Level 19 still counts as one element, since 19 / 10 rounds down to 1, while level 50 gives
    // five.
    for (const int level : {10, 19, 30, 50}) {
        reach_level(level);
        // Resistances from the previous level would otherwise be counted again.
        player.timed = {};
        work_corruption(corruption::resist_elements);
        EXPECT_EQ(std::ranges::count_if(player.timed, [](int turns) { return turns > 20; }), level / 10);
    }
}

TEST_F(InnatePowers, AVampireFeedsButIsNeverGorged) {
    player.race = race_id::vampire;
    monster_at('a').hp = monster_at('a').max_hp = 5000;
    player.food = 14000;
    work_power("a6");
    EXPECT_THAT(messages(), Contains("You were not hungry."));
    // The meal is cut off at 14999 however much blood there was.
    EXPECT_EQ(player.food, 14999);

    // The flag is set on the race record, so the ant already on the map turns undead at once.
    race_of(monster_at('a')).flags.set(race_flag::UNDEAD);
    work_power("a6");
    EXPECT_EQ(last_message(), "Yechh. That tastes foul.");
}

}  // namespace
}  // namespace duskmoor

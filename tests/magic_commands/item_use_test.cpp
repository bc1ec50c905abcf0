// The course of the commands that use items: costs, skill, learning, charges and what is left.

#include "magic_commands/item_use.h"

#include <set>

#include "base/input/command_request.h"
#include "base/inscriptions.h"
#include "base/lib_paths.h"
#include "magic/activation.h"
#include "magic_commands/activations.h"
#include "magic_commands/consumables.h"
#include "magic_commands/devices.h"
#include "objects/creation.h"
#include "objects/recipes.h"
#include "player/hunger.h"
#include "support/caster_fixture.h"
#include "support/game_fixture.h"
#include "support/transcript.h"
#include "world/game_state.h"

namespace duskmoor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A string and not a character, so that it can be passed as the keys of a command and joined to
// others, as in "6" + escape.
const std::string escape(1, key::escape);

// Makes items of trial kinds, places them in the pack, on the floor or on the body, and gives one
// command at a time with its keys already typed. What the command said comes back as one string;
// cost, charges and learning are read from the game state afterwards.
class ItemUse : public Spellcaster {
protected:
    // The level enters into the experience expected for learning a kind, so changing it changes
    // the sums below.
    ItemUse() { become(class_id::warrior, 10); }

    /// Objects of a kind that the player has yet to learn.
    static object unknown(kind_key key, int number = 1, int pval = 0, int level = 1) {
        // The record is shared by every object of the kind. Calling this again for the same kind
        // therefore makes the player forget it for objects made earlier as well.
        const kind_index kind = define_kind(key, "Trial");
        object_kind_table[kind].aware = false;
        object_kind_table[kind].level = level;
        object item = init_object_from_kind(kind);
        item.number = number;
        // What this means depends on the item: charges for wands and staffs, turns left to
        // recharge for rods, nourishment for food and potions.
        item.pval = pval;
        return item;
    }

    // Two separate kinds of knowledge are set: awareness belongs to the kind and so to all its
    // objects, while the identified flag belongs to this object alone.
    static object known(kind_key key, int number = 1, int pval = 0) {
        object item = unknown(key, number, pval);
        item.kind_record().aware = true;
        item.ident.set(ident_flag::identified);
        return item;
    }

    static slot packed(const object& item) { return slot_of(put_in_pack(item)); }
    static item_ref underfoot(const object& item) {
        return item_ref::on_floor(put_on_floor(item, player_position()));
    }

    // Returns the worn object itself and not a copy, so a test can swap its power or clear its
    // timeout between activations.
    static object& wear_artefact(activation power) {
        object item = known(cloak::travelling);
        item.artefact_name = inscription_intern("'Trial'");
        item.extra_flags = object_flag::ACTIVATE;
        item.power_choice = to_int(power);
        return equip(item, slot::cloak);
    }

    /// Gives a command with an unfailing hand, and returns what was said.
    std::string use(void (*command)(std::optional<item_ref>), item_ref item, std::string_view keys = "") {
        // Overwrites whatever skill a test has set. A test that wants the command to fail must
        // call it directly instead of through here.
        player.skill_device = 1'000'000;
        action_cost = 0;
        // A direction left from an earlier command would be taken without asking, and the keys
        // given here would go unread.
        stored_direction = direction::none;
        // Started just before the command, so that the text returned holds nothing said by earlier
        // ones.
        start_transcript();
        type(keys);
        command(item);
        return transcript_of(messages());
    }
};

// The expected chances follow from a margin: skill, halved first if confused, less the item level,
// which counts for 50 at most. A margin m of 3 or more succeeds (m - 2) times in m. A lower one
// gets 1 chance in 4 - m of being treated as 3, and then succeeds once in 3. So 45 confused
// against 12 gives 22 - 12 = 10, or 8/10, and 20 against 70 gives -30, or 1/34 of 1/3.
TEST_F(ItemUse, SkillCheckSucceedsAsOftenAsSkillAndLevelAllow) {
    const struct {
        int skill;
        bool confused;
        int item_level;
        double chance;
    } cases[] = {
        {30, false, 10, 18 / 20.0},    {45, true, 12, 8 / 10.0},     {54, false, 90, 2 / 4.0},
        {13, false, 10, 1 / 3.0},      {12, false, 10, 1 / 2.0 / 3}, {10, false, 10, 1 / 4.0 / 3},
        {20, false, 70, 1 / 34.0 / 3},
    };
    // With this many tries the standard deviation of the measured rate is at most about 0.0016, so
    // the tolerance of 0.005 leaves room for more than three of them.
    constexpr int tries = 100'000;
    for (const auto& [skill, confused, item_level, chance] : cases) {
        player.skill_device = skill;
        // Written for every case, so confusion does not carry over from the one before.
        player.timed[timed::confused] = confused;
        int successes = 0;
        for (int i = 0; i < tries; ++i) successes += device_skill_check(item_level);
        EXPECT_NEAR(double(successes) / tries, chance, 0.005) << "skill " << skill;
    }
}

// Drinks three potions of one kind: the first with nothing to cure, the other two while poisoned.
TEST_F(ItemUse, OnlyANoticedEffectTeachesItsKindAndOnlyOnce) {
    const slot place = packed(unknown(potion::cure_poison, 3, 0, 26));
    // Refers to the shared record of the kind and not to the potion, so it can still be read once
    // the last potion is gone.
    const object_kind& kind = inventory[place].kind_record();
    const int before = player.exp;

    // Without poison nothing is noticed. The kind counts as tried, but is not learnt and earns no
    // experience.
    use(quaff_potion_command, place);
    EXPECT_TRUE(kind.tried);
    EXPECT_FALSE(kind.aware);
    EXPECT_EQ(player.exp, before);

    for (int dose = 0; dose < 2; ++dose) {
        // Set again before each dose, because the dose before has cured it.
        player.timed[timed::poisoned] = 5;
        use(quaff_potion_command, place);
        EXPECT_TRUE(kind.aware);
        // The same total is expected after both doses: the first earns 31 / 10 = 3, the second
        // nothing, as the kind is already known.
        EXPECT_EQ(player.exp, before + 3);  // (26 + 10 / 2) / 10
    }
    EXPECT_EQ(pack_count, 0);
}

// Items used from the pouch cost 10 where a full turn costs 100.
TEST_F(ItemUse, ThePouchIsTenTimesAsQuick) {
    equip(known(potion::water), pouch_slots[0]);
    equip(known(scroll::grace), pouch_slots[1]);
    equip(known(wand::light, 1, 2), pouch_slots[2]);
    use(quaff_potion_command, pouch_slots[0]);
    EXPECT_EQ(action_cost, 10);
    use(read_scroll_command, pouch_slots[1]);
    EXPECT_EQ(action_cost, 10);
    EXPECT_THAT(use(aim_wand_command, pouch_slots[2], "6"), HasSubstr("You have 1 charge remaining."));
    EXPECT_EQ(action_cost, 10);
    // The potion and the scroll are used up and leave their slots, while the wand stays with its
    // last charge.
    EXPECT_EQ(equipment_count, 1);
}

TEST_F(ItemUse, RefusalsAndACancelledAimCostNothing) {
    // Since use() clears the cost first, a zero here means that the refused command charged
    // nothing itself.
    const auto refusal = [this](auto command, item_ref item, std::string_view keys = "") {
        const std::string said = use(command, item, keys);
        EXPECT_EQ(action_cost, 0) << said;
        return said;
    };
    const slot text = packed(known(scroll::grace));
    EXPECT_EQ(refusal(quaff_potion_command, text), "That is not a potion! ");
    EXPECT_EQ(refusal(activate_item_command, text), "You can't activate that! ");
    // It is the stack that is refused, not the floor: a single staff can be used from there, as a
    // later test does.
    EXPECT_EQ(refusal(use_staff_command, underfoot(known(staff::light, 2, 5))),
              "You must first pick up the staffs. ");
    EXPECT_EQ(refusal(aim_wand_command, underfoot(known(wand::light, 1, 5)), escape), "");
    // Mapping needs no direction once the rod is known, yet an unknown rod asks for one all the
    // same, and that prompt is what the escape cancels.
    EXPECT_EQ(refusal(zap_rod_command, underfoot(unknown(rod::mapping)), escape), "");

    // The hindrances are added one by one and never removed, so each message shows which is tested
    // first: blindness before darkness, and darkness before confusion.
    player.timed[timed::confused] = 5;
    EXPECT_EQ(refusal(read_scroll_command, text), "You are too confused! ");
    darken_level();
    EXPECT_EQ(refusal(read_scroll_command, text), "You have no light to read by. ");
    player.timed[timed::blind] = 5;
    EXPECT_EQ(refusal(read_scroll_command, text), "You can't see anything. ");
}

// Backing out of the choice of an item comes after the effect is under way. The turn is therefore
// gone and the kind learnt, but no scroll or charge is spent and no rod starts to recharge.
TEST_F(ItemUse, ACancelledIdentifyTakesTheTurnAndTeachesButSpendsNothing) {
    const auto cancel = [this](auto command, const object& item, const std::string& keys) {
        clear_inventory();
        const slot place = packed(item);
        use(command, place, keys);
        EXPECT_EQ(action_cost, 100);
        // Can be asked of the test's own object, because awareness is kept with the kind.
        EXPECT_TRUE(item.is_aware());
        // Still two in one place: no scroll is gone, and the staff and the rod have not been split
        // from their stacks.
        EXPECT_EQ(inventory[place].number, 2);
        EXPECT_EQ(inventory[place].pval, item.pval);
    };
    cancel(read_scroll_command, unknown(scroll::identify, 2), escape);
    cancel(use_staff_command, unknown(staff::identify, 2, 4), escape);
    // An unknown rod asks for an aim first, so the 6 answers that and only the escape reaches the
    // choice of an item.
    cancel(zap_rod_command, unknown(rod::identify, 2), "6" + escape);
}

// Only the item that was used may change, so it has to leave the stack: one staff goes from 4
// charges to 3 while the other two keep 4, and one rod recharges while two stay ready.
TEST_F(ItemUse, AUsedRodOrStaffLeavesItsStack) {
    packed(known(rod::mapping, 3));
    packed(known(staff::mapping, 3, 4));
    const int weight = carried_weight;
    // The staffs go first because they lie behind the rods, so that splitting them leaves the rods
    // in the first slot.
    EXPECT_EQ(use(use_staff_command, pack_slot(1)), "You unstack your staff. You have 3 charges remaining. ");
    EXPECT_EQ(use(zap_rod_command, pack_slot(0)), "You unstack your rod. ");

    std::multiset<std::pair<int, int>> stacks;
    for (const object& item : pack_items()) stacks.emplace(item.number, item.pval);
    // The multiset sorts by number and then by pval, so the order in the pack does not matter. The
    // pairs are the used staff, the used rod with 99 turns to go, the two idle rods and the two
    // idle staffs.
    EXPECT_THAT(stacks, ElementsAre(std::pair(1, 3), std::pair(1, 99), std::pair(2, 0), std::pair(2, 4)));
    EXPECT_EQ(carried_weight, weight);
}

TEST_F(ItemUse, ASpentDeviceTakesTheTurnAndSkillIsTestedFirst) {
    const item_ref charging = underfoot(known(rod::mapping, 1, 7));
    EXPECT_EQ(use(zap_rod_command, charging), "The rod is still charging. ");
    EXPECT_EQ(action_cost, 100);
    player.skill_device = -1000;
    // Called directly, since use() would restore the skill. The rod is still charging, so hearing
    // of the failure instead proves that skill is tested before charge.
    zap_rod_command(charging);
    EXPECT_EQ(last_message(), "You failed to use the rod properly.");

    const item_ref last = underfoot(unknown(wand::sleep_monster, 1, 1));
    // Spends the only charge on nothing. The next attempt finds the wand empty, which still takes
    // a turn and marks it as known to be empty.
    use(aim_wand_command, last, "6");
    EXPECT_FALSE(last->is_aware()) << "it hit nothing";
    EXPECT_EQ(use(aim_wand_command, last, "6"), "The wand has no charges left. ");
    EXPECT_EQ(action_cost, 100);
    EXPECT_TRUE(last->has(ident_flag::known_empty));
}

TEST_F(ItemUse, SpeedAddsLittleToHasteAndTeachesNothingThen) {
    player.timed[timed::hastened] = 10;
    const slot place = packed(unknown(staff::speed, 1, 5));
    use(use_staff_command, place);
    // A player already hastened gains 5 turns only. As that brings no new haste, nothing is
    // noticed and the staff stays unknown.
    EXPECT_EQ(player.timed[timed::hastened], 15);
    EXPECT_FALSE(inventory[place].is_aware());
}

TEST_F(ItemUse, RechargeTimesSpanTheirRange) {
    // Returns the shortest and longest time seen. If ten values are equally likely, 150 draws miss
    // a given one about once in seven million runs.
    const auto range_of = [](const std::function<int()>& use_once) {
        std::set<int> times;
        for (int i = 0; i < 150; ++i) times.insert(use_once());
        return std::pair(*times.begin(), *times.rbegin());
    };
    const slot place = packed(known(rod::find_traps));
    EXPECT_EQ(range_of([&] {
                  use(zap_rod_command, place);
                  // Reads the time and clears it in one step, or the next zap would find the rod
                  // still charging.
                  return std::exchange(inventory[place].pval, 0);
              }),
              std::pair(11, 20));

    object& cloak = wear_artefact(activation::cure_serious);
    const auto activate = [&] {
        use(activate_item_command, slot::cloak);
        return std::exchange(cloak.timeout, 0);
    };
    EXPECT_EQ(range_of(activate), std::pair(3, 5));
    // Changes the worn cloak itself through the reference, so it need not be put on again.
    cloak.power_choice = to_int(activation::terror);
    EXPECT_EQ(activate(), 60);  // 3 x 10 + 30
}

// Five activations end without an effect: two aims cancelled, one number without a power, one shot
// that hits nothing and one jump not taken. Each costs a turn and leaves the cloak ready.
TEST_F(ItemUse, AnActivationThatComesToNothingTakesTheTurnButNoRecharge) {
    object& cloak = wear_artefact(activation::none);
    const auto activate = [&](activation power, std::string_view keys) {
        cloak.power_choice = to_int(power);
        const std::string said = use(activate_item_command, slot::cloak, keys);
        EXPECT_EQ(action_cost, 100) << said;
        return said;
    };
    // The message about the fire comes before the aim is asked for, so it is heard even though the
    // aim is cancelled.
    EXPECT_EQ(activate(activation::fire_bolt, escape), "You activate it... It is covered in fire... ");
    EXPECT_EQ(activate(activation::sunlight, escape), "You activate it... ");
    EXPECT_EQ(activate(activation{47}, ""), "You activate it... Unknown activation effect: 47. ");
    activate(activation::drain_life_100, "6");
    activate(activation::dimension_door, escape);
    // Once is enough for all five, because a timeout set by an earlier one would have kept the
    // later ones from working.
    EXPECT_EQ(cloak.timeout, 0);

    activate(activation::recharge, "");
    EXPECT_EQ(cloak.timeout, 70) << "spent even with nothing to recharge";
    // The cloak is now recharging. Trying it anyway still takes a turn, which the lambda checks.
    EXPECT_EQ(activate(activation::recharge, ""), "It whines, glows and fades... ");
}

// However the attack itself reckons the cost of its blows, the activation has to end at a full
// 100.
TEST_F(ItemUse, AWhirlwindOfManyBlowsStillCostsAFullTurn) {
    place_monster('a', step(player_position(), direction::east));
    wear_artefact(activation::whirlwind);
    player.blows = 4;
    use(activate_item_command, slot::cloak);
    EXPECT_EQ(action_cost, 100);
}

// The effect wipes the floor item while the command is still busy with it. Nothing may then be
// described, counted down or marked through the wiped record.
TEST_F(ItemUse, AnItemThatItsOwnEffectDestroysIsLearntAndLeftAlone) {
    // The test keeps its own copy, because both scrolls on the floor burn and could not be asked
    // afterwards.
    const object text = unknown(scroll::fire, 2);
    EXPECT_THAT(use(read_scroll_command, underfoot(text)), testing::Not(HasSubstr("You see")));
    EXPECT_TRUE(text.is_aware());

    use(use_staff_command, underfoot(known(staff::mana_storm, 1, 5)));
    use(aim_wand_command, underfoot(known(wand::lightning_ball, 1, 5)), "*t5");

    EXPECT_EQ(object_count, 0);
    // A late write, such as a charge taken off after the blast, would leave a record that differs
    // from a blank one.
    for (const object& record : object_list) ASSERT_EQ(record, object{});
    // A blank record refers to kind 0, so marking the destroyed item as tried would show up here.
    EXPECT_FALSE(object_kind_table[0].tried);
}

// Records move when others go: the pack closes up and the floor list is compacted. A remembered
// position would then point to another item or to none.
TEST_F(ItemUse, AnItemIsFollowedWhenItsRecordMoves) {
    packed(known(potion::water));
    const item_in_use carried(packed(known(rod::light)));
    const item_ref litter = underfoot(known(scroll::light));
    const item_in_use lying(underfoot(known(scroll::grace)));

    // With the water gone, the rod moves up from the second slot to the first. On the floor, the
    // scroll of grace moves into the first record once the other scroll's place is reclaimed.
    take_from_stack(pack_slot(0), 1);
    take_from_stack(litter, 1);
    reclaim_object_slots(0);
    EXPECT_EQ(carried.find(), pack_slot(0));
    EXPECT_EQ(lying.find(), item_ref::on_floor(object_list[1]));
}

TEST_F(ItemUse, ResistanceSparesTheReaderOfFire) {
    player.timed[timed::resist_fire] = 5;
    use(read_scroll_command, packed(known(scroll::fire)));
    EXPECT_EQ(player.hp, player.max_hp);
}

TEST_F(ItemUse, WisdomIsSilentWithoutItsFile) {
    // The file with the rumours cannot be opened, so the reading goes straight on to the scroll's
    // end with no rumour in between.
    file_dir = "no such directory";
    EXPECT_THAT(use(read_scroll_command, packed(known(scroll::rumour))),
                HasSubstr("It reads: The scroll disappears in a puff of smoke!"));
}

TEST_F(ItemUse, FoodNourishesEachRaceInItsWay) {
    // The meal is worth 4000: in full for the florentian, a tenth for the vampire, a twentieth for
    // the mummy and nothing for the skeleton. The biscuit is last because it falls to the floor
    // and would otherwise be counted in the cases after it.
    const struct {
        race_id race;
        food meal;
        int gain;
        std::string_view said;
        int dropped;
    } cases[] = {
        {race_id::florentian, food::meal, 4000, "That tastes good.", 0},
        {race_id::vampire, food::meal, 400, "only be satisfied with fresh blood!", 0},
        {race_id::mummy, food::meal, 200, "poor sustenance", 0},
        {race_id::skeleton, food::meal, 0, "jaws and vanishes!", 0},
        {race_id::skeleton, food::cure_poison, 0, "jaws and vanishes!", 0},
        {race_id::skeleton, food::biscuit, 0, "through your jaws!", 1},
    };
    for (const auto& [race, meal, gain, said, dropped] : cases) {
        player.race = race;
        player.food = 1000;
        EXPECT_THAT(use(eat_food_command, packed(known(meal, 1, 4000))), HasSubstr(said));
        EXPECT_EQ(player.food, 1000 + gain);
        EXPECT_EQ(objects_at(player_position()).size(), dropped);
        EXPECT_EQ(pack_count, 0);
    }
}

// The salt water brings food down to 99 and its own 50 are added after that, which gives 149. In
// the other order the 50 would be lost.
TEST_F(ItemUse, APotionNourishesAfterItsEffect) {
    use(quaff_potion_command, packed(known(potion::salt_water, 1, 50)));
    EXPECT_EQ(player.food, 149);
}

TEST_F(ItemUse, TasteTeachesOnlyFamiliarIngredientsOfRealRecipes) {
    // Drinks forty doses and counts the lessons, since a single dose need not teach anything.
    const auto drink_plenty = [this](kind_key key) {
        const slot place = packed(known(key, 40));
        int lessons = 0;
        while (pack_count > 0) lessons += str_contains(use(quaff_potion_command, place), "alchemical");
        return lessons;
    };
    potion_recipe& recipe = potion_recipes[to_int(potion::nerve)];
    // Assigning a whole new recipe also resets the two marks that say which ingredients are known.
    recipe = {.first = to_int(potion::speed), .second = to_int(potion::sleep)};
    // The object is discarded at once, but the reference is to the record in the kind table, which
    // remains.
    object_kind& first = unknown(potion::speed).kind_record();
    object_kind& second = unknown(potion::sleep).kind_record();
    EXPECT_EQ(drink_plenty(potion::nerve), 0);

    // Having tried an ingredient is enough to recognise it. Only the second is familiar, so there
    // is one lesson and the first stays unknown.
    second.tried = true;
    EXPECT_EQ(drink_plenty(potion::nerve), 1);
    EXPECT_FALSE(recipe.first_known);
    first.aware = true;
    // Forgotten again, so that both ingredients are left to learn, now that both are familiar.
    recipe.second_known = false;
    EXPECT_EQ(drink_plenty(potion::nerve), 2) << "one ingredient at a time";

    EXPECT_EQ(drink_plenty(potion::water), 0) << "its recipe names only itself";
    // The first number past the end of the recipe table. Drinking such a potion must not look for
    // a recipe there.
    EXPECT_EQ(drink_plenty({object_type::potion, potion_recipe_count}), 0);
}

// Goes through the real keys, where the tests above call the commands directly: a command key, the
// letter of the item and, where needed, a direction.
TEST_F(Game, ItemsAreUsedByTheirKeys) {
    start_as(race_id::florentian, class_id::mage);
    set_level(30);
    enter_empty_room();
    const monster& dummy = place_dummy({0, 5});

    play(std::string{'q', give(potion::resist_fire)});
    play(std::string{'r', give(scroll::grace)});
    play(std::string{'E', give(food::ambrosia)});
    play(std::string{'u', give(staff::speed)});
    EXPECT_TRUE(player.is(timed::resist_fire) && player.is(timed::blessed) && player.is(timed::hastened));
    EXPECT_TRUE(was_told("That tastes divine."));

    play(std::string{'a', give(wand::drain_life), '6'});
    play(std::string{'z', give(rod::cold_ball), '6'});
    object ring = make_object(ring::acid);
    ring.ident.set(ident_flag::identified);
    // Worn items are chosen by the letter of their slot, so the ring's letter is worked out from
    // where it was put.
    play(std::string{'A', slot_letter(slot_of(equip(ring))), '6'});
    // The wand takes 75, the rod 48 and the ring 50, which leaves 827. A device that missed or was
    // refused would leave more.
    EXPECT_EQ(dummy.hp, 1000 - 75 - 48 - 50);
}

}  // namespace
}  // namespace duskmoor

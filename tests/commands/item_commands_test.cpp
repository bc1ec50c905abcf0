/*
 * Gives the item commands their keys and compares pack, equipment, floor, weight and messages
 * afterwards. An item is picked by letter, with a slash turning to the equipment and a minus to
 * the floor, and further keys answer the amount and the confirmation. Cancelled or refused
 * commands must cost no time, and the counts and the carried weight must stay in step with what is
 * really held.
 */
#include "commands/item_commands.h"

#include "base/input/command_request.h"
#include "base/inscriptions.h"
#include "base/options.h"
#include "data/artefact.h"
#include "objects/object_list.h"
#include "player/player.h"
#include "support/command_fixture.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Works on its own copy and returns it, so it can be wrapped round an item that is just being
// made.
object cursed(object item) {
    item.ident.set(ident_flag::cursed);
    return item;
}

TEST_F(Command, CancelledItemCommandsChangeNothing) {
    equip(some(light_source::torch), slot::light);
    put_in_pack(some(light_source::torch, 3));
    // A copy of the entire inventory, so a change to the worn torch or to the stack's number shows
    // up too.
    const auto before = inventory;
    // The keys give up at different points: at the item prompt, at an amount of 0, at the
    // confirmation or in the middle of the text. Some finish normally but find nothing to change.
    const std::pair<std::function<void()>, std::string_view> cases[] = {
        {wear_wield_command, "\033"},          {take_off_command, "\033"},
        {drop_item_command, "\033"},           {drop_item_command, "a\033"},
        {destroy_item_command, "a0\r"},        {destroy_item_command, "a\rn"},
        {inscribe_command, "ax\033"},          {uninscribe_command, "a"},
        {examine_item_command, "a"},           {use_any_item_command, "\033"},
        {destroy_worthless_items_command, ""}, {[] { refill_light_command(); }, "\033"},
    };
    for (const auto& [command, keys] : cases) {
        EXPECT_EQ(perform(command, keys), 0) << keys;
        EXPECT_TRUE(inventory == before) << keys;
    }
}

TEST_F(Command, WieldingSwapsOneOfAStackAndTakingOffAndDroppingUndoIt) {
    object old_dagger = some(sword::dagger);
    // Different damage keeps the worn dagger from merging with the pair in the pack, so the swap
    // can be followed by name.
    old_dagger.damage_sides = 9;
    equip(old_dagger, slot::weapon);
    put_in_pack(some(sword::dagger, 2));

    EXPECT_EQ(perform(wear_wield_command, "a"), 100);
    EXPECT_THAT(said, testing::EndsWith("You are wielding a Dagger (1d4) (a)."));
    EXPECT_THAT(pack_names(), testing::UnorderedElementsAre("a Dagger (1d4)", "a Dagger (1d9)"));
    // Three daggers of 12 each weigh 36. Swapping moves them about but must neither add nor lose
    // weight.
    EXPECT_EQ(carried_weight, 36);
    EXPECT_EQ(equipment_count, 1);

    EXPECT_EQ(perform(take_off_command, "a"), 100);
    EXPECT_EQ(equipment_count, 0);
    EXPECT_EQ(perform(drop_item_command, "a\r"), 50);
    EXPECT_EQ(object_count, 1);
    // What was dropped now lies on the floor, so both weights together must still be 36.
    EXPECT_EQ(carried_weight + objects_at(player_position()).first()->stack_weight(), 36);
}

TEST_F(Command, CursedGearIsAskedAboutAndThenClings) {
    put_in_pack(cursed(known(soft_armour::robe)));
    EXPECT_EQ(perform(wear_wield_command, "an"), 0);
    EXPECT_EQ(prompts_seen.back(), "Really use the Robe {cursed}? [y/n]");
    perform(wear_wield_command, "ay");
    EXPECT_THAT(said, HasSubstr("Oops! It feels deathly cold!"));

    // The key g names the body slot. Neither taking the robe off nor dropping it from the
    // equipment may succeed or cost time.
    EXPECT_EQ(perform(take_off_command, "g"), 0);
    EXPECT_EQ(perform(drop_item_command, "/g"), 0);
    EXPECT_EQ(said, "Hmmm, it seems to be cursed.");
    // A harmless robe cannot replace the cursed one either, as that would be a way round the
    // curse.
    put_in_pack(some(soft_armour::robe));
    EXPECT_EQ(perform(wear_wield_command, "a"), 0);
    EXPECT_THAT(said, testing::MatchesRegex("The Robe you are .* appears to be cursed."));
}

// Charges are shared evenly: 12 on 6 wands is 2 each. Readying one leaves 5 with 10, and
// destroying two takes 4 more, which leaves 3 with 6.
TEST_F(Command, WandsReadiedOrDestroyedFromTheFloorTakeTheirCharges) {
    options.plain_descriptions = true;
    const object& stack = put_on_floor(wands(6, 12), player_position());
    perform(wear_wield_command, "-a");
    EXPECT_EQ(said, "You have readied a Wand of Magic Missile (2 charges) (m).");
    EXPECT_EQ(perform(destroy_item_command, "-a2\ry"), 100);
    EXPECT_THAT(said, HasSubstr("You destroy 2 Wands of Magic Missile (4 charges)."));
    EXPECT_EQ(stack.number, 3);
    EXPECT_EQ(stack.pval, 6);
}

TEST_F(Command, DestroyingAsksUnlessCountedOrWorthlessAndSparesArtefacts) {
    put_in_pack(some(food::meal, 5));
    // The count given beforehand settles the amount and also stands for the confirmation, so the
    // item letter is the only key.
    cmd_count = 5;
    EXPECT_EQ(perform(destroy_item_command, "a"), 100);
    put_in_pack(cursed(known(sword::dagger)));
    EXPECT_EQ(perform(destroy_item_command, "a"), 100);
    EXPECT_THAT(pack_names(), IsEmpty());

    object& relic = put_in_pack(some(sword::dagger));
    // A name of its own is enough to make the dagger an artefact. The attempt costs no time and
    // leaves it marked as special.
    relic.artefact_name = inscription_intern("'Thorn'");
    EXPECT_EQ(perform(destroy_item_command, "ay"), 0);
    EXPECT_THAT(pack_names(), ElementsAre("a Dagger (1d4) {special}"));
}

TEST_F(Command, BurningHighBooksTeachesThoseWhoDetestThem) {
    using enum object_type;
    const struct {
        class_id calling;
        realm_id realm;
        kind_key book;
        int gain;
    } cases[] = {
        {class_id::warrior, realm_id::none, {demonic_book, 3}, 400},
        {class_id::warrior, realm_id::none, {sorcery_book, 2}, 100},
        {class_id::warrior, realm_id::none, {sorcery_book, 1}, 0},
        {class_id::warrior, realm_id::none, {charms_book, 3}, 0},
        {class_id::mage, realm_id::sorcery, {death_book, 3}, 0},
        {class_id::paladin, realm_id::miracles, {death_book, 3}, 400},
        {class_id::paladin, realm_id::miracles, {miracles_book, 3}, 0},
        {class_id::hell_knight, realm_id::demonic, {miracles_book, 3}, 400},
    };
    player.exp_factor = 1'000'000;
    // The gain is measured against 4000 points: a tenth, 400, for book 3 and a fortieth, 100, for
    // book 2, while book 1 teaches nothing. The mage gains nothing from another realm's book, and
    // the paladin nothing from his own.
    for (const auto& [calling, realm, book, gain] : cases) {
        define_kind(book, "[Notes]");
        put_in_pack(some(book, 2));
        player.player_class = calling;
        player.realm1 = realm;
        // Points are reset for each case, since the gain grows with the experience already earned.
        player.exp = player.max_exp = 4000;
        perform(destroy_item_command, "a\ry");
        EXPECT_EQ(player.exp - 4000, gain) << to_int(book.tval);
    }
}

// The sweep goes through the pack only, so the worn robe stays although it is cursed, and the meal
// stays because it has some worth.
TEST_F(Command, SweepDestroysTheWorthlessButNotWhatClingsAndTheRitualDestroysAll) {
    equip(cursed(known(soft_armour::robe)), slot::body);
    put_in_pack(cursed(known(sword::dagger, 2)));
    put_in_pack(cursed(known(arrow::plain)));
    put_in_pack(some(food::meal));
    EXPECT_EQ(perform(destroy_worthless_items_command), 100);
    EXPECT_THAT(pack_names(), ElementsAre("a Meal"));
    EXPECT_EQ(equipment_count, 1);

    // The robe becomes an artefact only now, after the sweep. Destroying it must also clear its
    // created mark, or the game would go on treating it as existing.
    inventory[slot::body].name1 = artefact_id::camilla;
    artefact_table[artefact_id::camilla].created = 1;
    destroy_all_carried_items();
    EXPECT_EQ(pack_count + equipment_count + carried_weight, 0);
    EXPECT_EQ(artefact_table[artefact_id::camilla].created, 0);
}

TEST_F(Command, LightsAreRefilledUpToTheirLimit) {
    const auto refill = [] { refill_light_command(); };
    define_kind(light_source::lantern, "& Lantern~", "I:39:1:7000");
    define_kind(flask::oil, "& Flask~", "I:77:0:7500");
    put_in_pack(some(flask::oil, 2));
    put_in_pack(some(light_source::torch, 2));
    // Without a light in its slot the command stops before any fuel is chosen, so nothing in the
    // pack is used.
    EXPECT_EQ(perform(refill), 0);
    EXPECT_EQ(said, "You are not wielding a light.");

    object& light = equip(some(light_source::torch), slot::light);
    light.pval = 100;
    EXPECT_EQ(perform(use_any_item_command, "a"), 0);
    EXPECT_EQ(said, "You can't refill a torch with that!");
    // The torches are item b, behind the flasks. The burning torch gets the fuel of the other and
    // 5 more: 100 + 4000 + 5 = 4105.
    EXPECT_EQ(perform(refill, "b"), 50);
    EXPECT_EQ(light.pval, 4105);
    perform(refill, "b");
    // A second torch would bring 4105 + 4005 = 8110, so the limit of 5000 applies.
    EXPECT_EQ(light.pval, 5000);

    // Replaces the object in the slot itself, so the same reference now reads the lantern.
    light = some(light_source::lantern);
    EXPECT_EQ(perform(use_any_item_command, "a"), 50);
    // The lantern's own 7000 and the flask's 7500 make 14500. Another flask would give 22000,
    // which is cut to 15000.
    EXPECT_EQ(light.pval, 14500);
    perform(refill, "a");
    EXPECT_EQ(light.pval, 15000);
    EXPECT_THAT(said, HasSubstr("Your lamp is full."));
    EXPECT_THAT(pack_names(), IsEmpty());
}

TEST_F(Command, InscriptionsAreWrittenAndRemoved) {
    put_in_pack(some(food::meal));
    // The first a picks the meal and the rest up to Enter is the text. Writing takes no time.
    EXPECT_EQ(perform(inscribe_command, "asupper\r"), 0);
    EXPECT_THAT(pack_names(), ElementsAre("a Meal {supper}"));
    perform(uninscribe_command, "a");
    EXPECT_THAT(pack_names(), ElementsAre("a Meal"));
}

TEST_F(Command, ItemListShowsTheLoadGivesBackTheScreenAndQueuesTheNextKey) {
    put_in_pack(some(chest));
    // Puts the map on the screen first, so there is a picture that the list has to give back.
    look_around();
    const std::string before = screen_text();
    perform(show_inventory_command, "\033");
    EXPECT_EQ(prompts_seen.back(), "Inventory: carrying 25.0 pounds (26% of capacity). Command:");
    EXPECT_THAT(screens_seen.back(), HasSubstr("a Chest"));
    EXPECT_EQ(screen_text(), before);
    EXPECT_EQ(cmd_queued, key::none);

    // A key that the list has no use for closes it and is kept as the next command, whereas Escape
    // leaves nothing queued.
    EXPECT_EQ(perform(show_equipment_command, "t"), 0);
    EXPECT_EQ(cmd_queued, 't');
}

}  // namespace
}  // namespace duskmoor

/*
 * Prices objects in two ways: by their true properties and by what the player knows of them. Each
 * test builds an item, changes its fields step by step and spells out the expected price as a sum,
 * so that a wrong term can be told from the difference.
 */
#include "objects/value.h"

#include "base/inscriptions.h"
#include "support/objects_fixture.h"

namespace duskmoor {
namespace {

using enum object_flag;

TEST_F(Objects, ValueCountsBonusesDiceAndCharges) {
    // In the first row the bonuses 3 + 4 + 1 cost 100 each and two extra four-sided dice cost 2 *
    // 4 * 100. In the second, hit and damage sum to -1, and an armour bonus of 20 can't save the
    // price from 0. Ammunition pays 5 instead of 100 and ignores armour. The wand adds 10 for each
    // of its 7 charges to 200, while the rod's pval adds nothing.
    const struct {
        kind_key key;
        int pval, to_h, to_d, to_a, dice, value;
    } cases[] = {
        {sword::dagger, 0, 3, 4, 1, 3, 10 + 800 + 2 * 4 * 100},
        {sword::dagger, 0, -3, 2, 20, 1, 0},
        {arrow::plain, 0, 3, 4, 9, 2, 1 + 35 + 4 * 5},
        {soft_armour::robe, 0, -1, 0, 3, 0, 4 + 200},
        {soft_armour::robe, 0, 9, 0, -1, 0, 0},
        {ring::ox, 3, 0, 0, 4, 0, 500 + 600 + 400},
        {ring::ox, 3, -1, 0, 4, 0, 0},
        {ring::ox, -1, 0, 0, 4, 0, 0},
        {wand::magic_missile, 7, 0, 0, 0, 0, 270},
        {rod::light, 7, 0, 0, 0, 0, 500},
    };
    for (const auto& row : cases) {
        object item = some(row.key);
        item.pval = row.pval;
        item.to_h = row.to_h;
        item.to_d = row.to_d;
        item.to_a = row.to_a;
        item.damage_dice = row.dice;
        EXPECT_EQ(object_true_value(item), row.value) << build_object_name_as_known(item);
    }
}

TEST_F(Objects, ExtraPowersArePricedOneByOneInPlaceOfTheEgoOrArtefact) {
    define_egos("N:74:of Flame \n W:0:0:0:2000 \n F:BRAND_FIRE");
    define_artefacts("N:67:of Brutus \n W:1:1:12:9000");
    object item = some(sword::dagger);
    item.name1 = artefact_id::brutus;
    EXPECT_EQ(object_true_value(item), 9000);
    item.name1 = artefact_id::none;
    item.name2 = ego_id::fire_brand;
    EXPECT_EQ(object_true_value(item), 2010);

    item.pval = 2;
    item.extra_flags = {STR, SPEED, TELEPORT};
    // The ego's flat 2000 gives way to a price for each power, and the pval of 2 is then charged
    // again as 400 + 6000.
    EXPECT_EQ(object_true_value(item), 10 + (5000 + 2000 + 15000 + 250) + (400 + 6000));
    item.ident.set(ident_flag::cursed);
    // With -1 as the bonus, STR costs 1000 and SPEED adds nothing, while the curse turns TELEPORT
    // from +250 into -7500.
    EXPECT_EQ(price_of_flags(item, -1), 5000 - 1000 - 7500);

    item = some(sword::dagger);
    item.artefact_name = inscription_intern("'Thorn'");
    item.extra_flags = {ACTIVATE, AGGRAVATE};
    item.power_choice = 14;
    EXPECT_EQ(object_true_value(item), 10 + 100 - 10000 + 1000);
    item.power_choice = 255;
    // This power choice adds nothing to the 100 for ACTIVATE, and the sum may stay below zero.
    EXPECT_EQ(object_true_value(item), 10 + 100 - 10000);
}

TEST_F(Objects, ApparentValueFollowsWhatIsKnown) {
    object item = some(wand::magic_missile);
    item.pval = 7;
    EXPECT_EQ(object_apparent_value(item), 50);
    item.kind_record().aware = true;
    EXPECT_EQ(object_apparent_value(item), 200);
    item.ident = ident_flag::cursed;
    EXPECT_EQ(object_apparent_value(item), 200);
    // A curse lowers the apparent price only once it has been sensed.
    item.ident.set(ident_flag::sensed);
    EXPECT_EQ(object_apparent_value(item), 0);
    // Assigning the flags drops the curse too, so the full 270 shows. A quarter of that is 67.5,
    // and the discount is rounded down to 67.
    item.ident = ident_flag::identified;
    item.discount = 25;
    EXPECT_EQ(object_apparent_value(item), 270 - 67);
}

}  // namespace

}  // namespace duskmoor

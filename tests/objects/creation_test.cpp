/*
 * Tests how new objects are drawn, enchanted and laid down, largely by repeating a call many times
 * and judging the shares, ranges or sets of results. Cases define the few kinds, egos or artefacts
 * they need, so that a wrong draw can't hide among others. Globals such as level_rating,
 * forced_coin_type and object_level steer the creation code or record its work, so their values
 * must be right before the calls that use them. The last case runs on the shipped data, one depth
 * after another.
 */
#include "objects/creation.h"

#include <map>
#include <set>

#include "data/artefact.h"
#include "data/ego_item.h"
#include "objects/new_magic.h"
#include "support/objects_fixture.h"
#include "world/level.h"

namespace duskmoor {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

TEST_F(Objects, KindsAreDrawnByDepthAndTheDeeperIsFavoured) {
    EXPECT_EQ(create_random_object(), std::nullopt);
    const kind_index shallow = define_kind(food::biscuit, "Biscuit", "A:0/1");
    const kind_index deep = define_kind({object_type::chest, 2}, "Coffer", "A:5/1");
    const auto share_of_deep = [&](int level) {
        int count = 0;
        // For a share near 0.66 the standard error over 4000 draws is about 0.0075, so the
        // tolerance of 0.025 below leaves more than three of them.
        for (int i = 0; i < 4000; ++i) count += pick_kind_for_level(level) == deep;
        return count / 4000.0;
    };

    EXPECT_EQ(share_of_deep(0), 0);
    // The deeper of one, two or three even draws: 0.4 x 1/2 + 0.5 x 3/4 + 0.1 x 7/8.
    EXPECT_NEAR(share_of_deep(5), 0.6625, 0.025);
    // Chests are left out while the contents of a chest are made, so the biscuit must win each
    // draw although level 5 reaches the Coffer.
    making_chest_contents = true;
    for (int i = 0; i < 50; ++i) EXPECT_EQ(pick_kind_for_level(5), shallow);
}

TEST_F(Objects, GoodObjectsComeFromDeeperGoodKindsAndRaiseTheRating) {
    const kind_index biscuit = define_kind(food::biscuit, "Biscuit", "A:0/1");
    define_kind(crossbow_bolt::plain, "& Bolt~", "W:11:0:3:2 \n A:11/1 \n P:0:1d5:0:0:0");
    // An ego without cost would turn the bonuses of the bolts into penalties and break the check
    // on to_d.
    for (ego_item& ego : ego_item_table) ego.cost = 1;

    for (int i = 0; i < 20; ++i) {
        const object bolts = create_random_object(object_quality::good).value();
        EXPECT_TRUE(bolts.is(crossbow_bolt::plain));
        EXPECT_THAT(bolts.number, AllOf(Ge(6), Le(42)));
        EXPECT_GT(bolts.to_d, 0);
    }
    EXPECT_EQ(level_rating, 20 * 10);
    // An ordinary draw at level 0 still gives the biscuit, so it was the wish for a good object
    // that reached down to the bolt at depth 11.
    EXPECT_EQ(pick_kind_for_level(0), biscuit);
}

TEST_F(Objects, SpecialSearchStopsAtTheFirstFailedRarityRoll) {
    // The Phial has no allocation line, so ordinary draws find nothing and whatever turns up below
    // comes from the search for special artefacts.
    define_kind(light_source::phial, "& Phial~");
    define_artefacts(
        "N:1:of Dawn \n I:39:4:0 \n W:1:1:10:100 \n"
        "N:2:of Noon \n I:39:4:0 \n W:1:250:10:100 \n"
        "N:3:of Dusk \n I:39:4:0 \n W:1:1:10:100");
    std::vector<artefact_id> found;
    for (int i = 0; i < 100; ++i) {
        if (const auto item = create_random_object(object_quality::good)) found.push_back(item->name1);
    }
    // Once the first artefact exists, the search goes on to the second, whose rarity is 250. A
    // failed roll there must end the search: if it went on, the third, with a rarity of 1, would
    // turn up as well.
    EXPECT_THAT(found, testing::ElementsAre(artefact_id{1}));
    EXPECT_TRUE(level_is_special);
}

TEST_F(Objects, GoldLiesOnlyOnBareFloorAndCanBeOfForcedCoin) {
    define_kinds("N:497:adamantite\n I:100:18:0 \n W:1:0:0:80");
    forced_coin_type = coin_type{20};
    draw_level({"#####",  //
                "#@1>#",  //
                "#####"});
    // Only the first call succeeds. The second finds the square taken, and stairs and walls hold
    // no gold.
    for (char symbol : {'1', '1', '>', '#'}) put_gold_on_floor(spot(symbol));

    EXPECT_EQ(object_count, 1);
    EXPECT_THAT(names_at(spot('1')), testing::ElementsAre("adamantite"));
    // The bounds fit a cost of 80, plus eight times a roll of 1 to 80, plus a roll of 1 to 8: at
    // least 80 + 8 + 1 = 89 and at most 80 + 640 + 8 = 728.
    EXPECT_THAT(objects_at(spot('1')).first()->pval, AllOf(Ge(80 + 8 + 1), Le(80 + 640 + 8)));
}

TEST_F(Objects, FixedArtefactIsMadeOnceFromASingleObject) {
    define_kind(helm::barbute, "& Barbute~");
    define_artefacts("N:41:of Ares\n I:32:5:2 \n W:1:1:75:60000 \n P:6:1d3:4:5:15");
    player.player_class = class_id::mage;
    const auto great = [](object item, fixed_artefacts artefacts = fixed_artefacts::allowed) {
        enchant_new_object(item, 10, artefacts, object_quality::great);
        return item;
    };

    // The two refusals, for a pair and for a barred artefact, must come before the success. Once
    // the artefact has been made they would pass for the wrong reason.
    EXPECT_FALSE(great(some(helm::barbute, 2)).is_fixed_artefact());
    EXPECT_FALSE(great(some(helm::barbute), fixed_artefacts::barred).is_fixed_artefact());
    // The two great helms above may have raised the rating, so it starts afresh to measure the
    // artefact alone.
    level_rating = 0;
    const object helm = great(some(helm::barbute));
    EXPECT_EQ(build_object_name_as_known(helm), "The Barbute of Ares (+4,+5) [6,+15] {cursed}");
    EXPECT_EQ(level_rating, 20);
    EXPECT_FALSE(great(some(helm::barbute)).is_fixed_artefact());
}

TEST_F(Objects, PowerFollowsTheChancesOfTheLevel) {
    std::map<int, int> signs;
    for (int i = 0; i < 4000; ++i) {
        object robe = some(soft_armour::robe);
        enchant_new_object(robe, 30, fixed_artefacts::barred);
        // The difference of the two comparisons is 1 for a bonus, -1 for a penalty and 0 for a
        // plain robe.
        ++signs[(robe.to_a > 0) - (robe.to_a < 0)];
        // Barring fixed artefacts still leaves random ones, for which a curse need not go with
        // negative armour.
        if (!robe.is_artefact()) {
            ASSERT_EQ(robe.is_cursed(), robe.to_a < 0);
        }
    }
    // At level 30 a robe is good with a chance of 0.4. Of the other 0.6 a share of 0.4 is bad,
    // which makes 0.24, and the remaining 0.36 stay plain.
    EXPECT_NEAR(signs[1] / 4000.0, 0.4, 0.025);
    EXPECT_NEAR(signs[-1] / 4000.0, 0.6 * 0.4, 0.025);
}

TEST_F(Objects, WeaponEgosSuitTheTypeAndDiceStayInBounds) {
    // Eight dice leave room for just one more before the limit of nine, so any larger growth has
    // to be cut off.
    define_kind(polearm::trident, "& Trident~", "P:0:8d9:0:0:0");
    define_kind(hafted::scourge, "& Scourge~", "P:0:1d0:0:0:0");
    const auto egos_of = [](kind_key key) {
        std::set<ego_id> egos;
        for (int i = 0; i < 2000; ++i) {
            object item = some(key);
            enchant_new_weapon(item, 50, magic_power::great);
            EXPECT_LE(item.damage_dice, 9);
            egos.insert(item.name2);
        }
        return egos;
    };

    // Twenty-three egos, four greater forms and the random artefact.
    std::set<ego_id> common = egos_of(polearm::trident);
    EXPECT_EQ(common.size(), 28U);
    for (const auto& [key, own] :
         {std::pair<kind_key, ego_id>{sword::dagger, ego_id::schism}, {hafted::scourge, ego_id::landslide}}) {
        std::set<ego_id> expected = common;
        // The insertion succeeds only if the trident lacked this ego, which proves that the ego
        // belongs to the other weapon's type.
        EXPECT_TRUE(expected.insert(own).second);
        EXPECT_EQ(egos_of(key), expected);
    }
}

TEST_F(Objects, WorthlessEgoTurnsItsBonusesIntoPenalties) {
    define_kind(digger::pick, "& Pick~");
    for (const bool worthless : {false, true}) {
        // Both limits are 1, so each bonus is exactly 1 before any change of sign. The second
        // definition has no W line and must also clear the cost of 500 left by the first.
        define_egos(worthless ? "N:100:of Sand \n C:0:0:1:1" : "N:100:of Rock \n W:0:0:0:500 \n C:0:0:1:1");
        object pick = some(digger::pick);
        enchant_new_object(pick, 10, fixed_artefacts::barred, object_quality::great);
        EXPECT_EQ(pick.is_broken(), worthless);
        EXPECT_EQ(pick.to_a, worthless ? -1 : 1);
        EXPECT_EQ(pick.pval, worthless ? -1 : 1);
    }
}

TEST_F(Objects, NewObjectsGetAPvalInTheRangeOfTheirKind) {
    // This chest has 100 in the first field of its W line, yet its pval must stop at 59.
    define_kind({object_type::chest, 7}, "& Reliquary~", "W:100:0:250:20");
    define_kind(ring::sloth, "Sloth");
    define_kind(light_source::lantern, "& Lantern~");
    const struct {
        kind_key key;
        int least, most;
    } cases[] = {
        {wand::magic_missile, 7, 16},
        {staff::light, 9, 28},
        {chest, 1, 10},
        {{object_type::chest, 7}, 1, 59},
        {light_source::lantern, 0, 0},
        {ring::ox, -6, 6},
        {ring::sloth, -6, -1},
    };
    for (const auto& row : cases) {
        std::set<int> seen;
        for (int i = 0; i < 1500; ++i) {
            object item = some(row.key);
            enchant_new_object(item, 64, fixed_artefacts::barred);
            ASSERT_EQ(item.is_cursed(), item.pval < 0);
            seen.insert(item.pval);
        }
        // The set is sorted, so its ends are the least and greatest pval seen. Both limits must
        // really turn up in the 1500 draws, not merely hold.
        EXPECT_EQ(*seen.begin(), row.least);
        EXPECT_EQ(*seen.rbegin(), row.most);
    }
}

TEST_F(Dungeon, ShippedDataYieldsWellFormedObjectsAtEveryDepth) {
    use_shipped_data();
    for (current_depth = 0; current_depth <= bottom_depth; ++current_depth) {
        object_level = current_depth;
        EXPECT_TRUE(create_gold_pile().is(object_type::gold));
        for (int i = 0; i < 60; ++i) {
            // The second flag is never set without the first: of 60 objects 30 have neither, 15
            // the first alone and 15 both.
            const object item = create_random_object(quality_for(i % 2 == 0, i % 4 == 0)).value();
            const std::string name = build_object_name_as_known(item);
            // These characters are marks in the name templates, as in "& Bolt~", and one left over
            // means that the name was not fully built.
            ASSERT_EQ(name.find_first_of("&~#"), std::string::npos) << name;
            ASSERT_TRUE(!item.is_ego() || ego_item_table[item.name2].is_defined()) << name;
            ASSERT_TRUE(!item.is_artefact() || item.number == 1) << name;
        }
    }
}

}  // namespace

}  // namespace duskmoor

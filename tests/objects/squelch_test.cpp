/*
 * Checks which objects the squelch levels mark for destruction, what exempts an object, and how
 * marked stacks are removed. Marking and destroying are separate steps: squelch_check only sets
 * squelch_mark, and destroy_squelched_items later acts on it in the pack and on the floor. The
 * levels are global, and is_marked sets them all alike, so a test need not know which one applies
 * to its object.
 */
#include "objects/squelch.h"

#include "base/inscriptions.h"
#include "base/options.h"
#include "support/objects_fixture.h"

namespace duskmoor {
namespace {

using testing::ElementsAre;
using enum squelch_level;

class Squelch : public Objects {
protected:
    // Works on a copy, so the caller's object keeps its mark and its knowledge. The levels stay as
    // set here.
    static bool is_marked(object item, squelch_level level) {
        squelch_levels.fill(level);
        squelch_check(item);
        return item.squelch_mark;
    }

    /// A dagger that the player has a feeling about.
    static object felt_dagger(int bonus) {
        object item = some(sword::dagger);
        item.to_h = bonus;
        // Sensed but not identified: the bonus is there, but the player has only a feeling to go
        // by.
        item.ident.set(ident_flag::sensed);
        return item;
    }
};

TEST_F(Squelch, LevelsMarkWhatFallsBelowThem) {
    object closed_chest = some(chest);
    // A chest with something in it, unlike the plain one below, whose pval is 0.
    closed_chest.pval = 5;
    // A dagger without a feeling is marked only at keep_artefacts, since nothing is known of it
    // yet. With a feeling, a bonus of 0 falls below keep_good, while +3 passes there and falls
    // below keep_excellent. The torch needs no feeling to be judged.
    const struct {
        object item;
        squelch_level level;
        bool marked;
    } cases[] = {
        {some(sword::dagger), keep_excellent, false},
        {some(sword::dagger), keep_artefacts, true},
        {felt_dagger(0), keep_good, true},
        {felt_dagger(3), keep_good, false},
        {felt_dagger(3), keep_excellent, true},
        {felt_dagger(0), keep_unknown, false},
        {some(light_source::torch), keep_great, true},
        {known(potion::water), keep_none, false},
        {some(scroll::light), keep_none, false},
        {some(chest), keep_closed, true},
        {closed_chest, keep_closed, false},
    };
    for (const auto& [item, level, marked] : cases) {
        EXPECT_EQ(is_marked(item, level), marked)
            << build_object_name(item) << ", " << squelch_level_name(level);
    }

    player.player_class = class_id::mage;  // To whom a good dagger and an excellent one feel alike.
    EXPECT_FALSE(is_marked(felt_dagger(3), keep_excellent));
    EXPECT_TRUE(is_marked(felt_dagger(0), keep_excellent));
}

TEST_F(Squelch, InscriptionsAndSanityChecksSaveThings) {
    // At this level a known dagger is marked unless something exempts it, so a false result shows
    // that the change saved it.
    const auto dagger_is_marked_once = [](auto change) {
        object item = known(sword::dagger);
        change(item);
        return is_marked(item, keep_artefacts);
    };
    // Only "!k" in this order protects, but it may stand anywhere in the text.
    EXPECT_TRUE(dagger_is_marked_once([](object& item) { item.inscription = inscription_intern("k!"); }));
    EXPECT_FALSE(dagger_is_marked_once([](object& item) { item.inscription = inscription_intern("my !k"); }));
    EXPECT_FALSE(dagger_is_marked_once([](object& item) { item.ident.set(ident_flag::store_bought); }));
    // A cost of 5000 is still within the limit; one more saves the dagger.
    EXPECT_TRUE(dagger_is_marked_once([](object& item) { item.kind_record().cost = 5000; }));
    EXPECT_FALSE(dagger_is_marked_once([](object& item) { item.kind_record().cost = 5001; }));

    // The cost of 5001 set just above stays in the kind's record. With this option left on, it
    // would save every dagger below.
    options.sanity_price = false;
    EXPECT_FALSE(dagger_is_marked_once([](object& item) { item.extra_flags = object_flag::SPEED; }));
    // Unlike SPEED, resistance to chaos does not save the dagger by itself. It does once the
    // dagger is fully known, or together with a second flag such as WRAITH.
    EXPECT_TRUE(dagger_is_marked_once([](object& item) { item.extra_flags = object_flag::RES_CHAOS; }));
    EXPECT_FALSE(dagger_is_marked_once([](object& item) {
        item.extra_flags = object_flag::RES_CHAOS;
        item.ident.set(ident_flag::fully_known);
    }));
    EXPECT_FALSE(dagger_is_marked_once([](object& item) {
        item.extra_flags = {object_flag::RES_CHAOS, object_flag::WRAITH};
    }));
    EXPECT_FALSE(dagger_is_marked_once([](object& item) {  // The spare bit that definitions call XXX4.
        item.extra_flags = {object_flag::IM_FIRE, object_flag{to_int(object_flag::NO_TELE) - 1}};
    }));

    const kind_key book{object_type::nature_book, 1};
    define_kind(book, "[Herbal]");
    EXPECT_TRUE(is_marked(some(book), keep_dungeon_books));
    // A book of the player's own second realm is kept at the level that marked it before.
    player.realm2 = realm_id::nature;
    EXPECT_FALSE(is_marked(some(book), keep_dungeon_books));
}

TEST_F(Squelch, ArtefactIsRevealedInstead) {
    object item = some(sword::dagger);
    item.artefact_name = inscription_intern("'Sliver'");
    squelch_levels.fill(keep_artefacts);
    // An artefact is never marked here; the check leaves the feeling "special" on it, so that the
    // player learns why it stays.
    squelch_check(item);
    EXPECT_FALSE(item.squelch_mark);
    EXPECT_EQ(build_object_name(item), "a Dagger (1d4) {special}");
}

TEST_F(Squelch, MarkedStacksGoWholeFromPackAndFloor) {
    for (const object& item : {some(food::meal, 3), some(sword::dagger), some(arrow::plain)}) {
        // In the pack the meals and the dagger are marked and the arrow is not; on the floor only
        // the dagger is. Thus a mark on one stack must not spread to its like elsewhere.
        put_in_pack(item).squelch_mark = !item.is(arrow::plain);
        put_on_floor(item, player_position()).squelch_mark = item.is(sword::dagger);
    }
    destroy_squelched_items();

    EXPECT_THAT(messages(),
                ElementsAre("You stomp 3 Meals.", "You have no more Meals.", "You stomp a Dagger (1d4).",
                            "You have no more Daggers (1d4).", "You stomp a Dagger (1d4) on the floor."));
    EXPECT_THAT(pack_names(), ElementsAre("an Arrow (1d4)"));
    EXPECT_THAT(names_at(player_position()), ElementsAre("an Arrow (1d4)", "3 Meals"));
    // What is left is the weight of the arrow, so the weight of the destroyed stacks has been
    // taken off.
    EXPECT_EQ(carried_weight, 2);
}

}  // namespace

}  // namespace duskmoor

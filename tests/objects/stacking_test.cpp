/*
 * Checks when two stacks may join and what the joined stack keeps. objects_can_stack only answers
 * the question, while merge_stacks does the joining and changes its first argument. The table of
 * cases runs with the default options, and the stricter ones are set only after it.
 */
#include "objects/stacking.h"

#include "base/inscriptions.h"
#include "base/options.h"
#include "support/objects_fixture.h"

namespace duskmoor {
namespace {

// Changes a copy and returns it, so one base object can serve many cases. The member pointer
// limits it to int fields.
object with(object item, int object::*field, int value) {
    item.*field = value;
    return item;
}

TEST_F(Objects, OnlyLikeThingsStack) {
    const object water = some(potion::water);
    const object marked = with(water, &object::inscription, inscription_intern("mine"));
    const object dagger = known(sword::dagger);
    object cursed = dagger;
    cursed.ident.set(ident_flag::cursed);

    // The limit is 99: 60 and 39 fit, 60 and 40 do not. Wands may differ in charges because these
    // are pooled, but staffs must match. A note or discount on one side is no obstacle, while two
    // different inscriptions are. Chests and charging items refuse even their exact like.
    const struct {
        const char* what;
        object a, b;
        bool stack;
    } cases[] = {
        {"99 in all", some(potion::water, 60), some(potion::water, 39), true},
        {"100 in all", some(potion::water, 60), some(potion::water, 40), false},
        {"two kinds", water, some(potion::marsh_tea), false},
        {"chests", known(chest), known(chest), false},
        {"unknown arrows", some(arrow::plain), some(arrow::plain), true},
        {"known and unknown arrows", known(arrow::plain), some(arrow::plain), false},
        {"known daggers", dagger, dagger, true},
        {"unknown daggers", some(sword::dagger), some(sword::dagger), false},
        {"unlike bonuses", dagger, with(dagger, &object::to_d, 1), false},
        {"charging", with(dagger, &object::timeout, 5), with(dagger, &object::timeout, 5), false},
        {"one cursed", dagger, cursed, false},
        {"wands of unlike charges", wands(1, 3), wands(1, 8), true},
        {"staffs of unlike charges", known(staff::light), with(known(staff::light), &object::pval, 2), false},
        {"one inscribed", water, marked, true},
        {"two inscriptions", marked, with(water, &object::inscription, inscription_intern("yours")), false},
        {"one discounted", water, with(water, &object::discount, 25), true},
    };
    for (const auto& pair : cases) EXPECT_EQ(objects_can_stack(pair.a, pair.b), pair.stack) << pair.what;

    // Set after the table, whose cases with one note, one discount and two known daggers need
    // these options on.
    options.stack_force_notes = options.stack_force_costs = options.stack_allow_items = false;
    EXPECT_FALSE(objects_can_stack(water, marked));
    EXPECT_FALSE(objects_can_stack(water, with(water, &object::discount, 25)));
    // Even identical known daggers stay apart when items such as weapons may not stack.
    EXPECT_FALSE(objects_can_stack(dagger, dagger));
}

TEST_F(Objects, JoinedStackPoolsChargesAndKeepsNotes) {
    options.plain_descriptions = true;
    object stack = wands(2, 9);
    stack.ident.set(ident_flag::store_bought);
    // The discount and the inscription are only on the added wand, so both must be carried over to
    // the stack.
    object more = with(wands(1, 4), &object::discount, 25);
    more.inscription = inscription_intern("@a1");

    merge_stacks(stack, more);
    // 2 and 1 wands make 3, and 9 and 4 charges make 13.
    EXPECT_EQ(build_object_name(stack), "3 Wands of Magic Missile (13 charges) {@a1, 25% off}");
    // Only one part came from a store, so the joined stack no longer counts as bought.
    EXPECT_FALSE(stack.has(ident_flag::store_bought));
}

}  // namespace

}  // namespace duskmoor

/*
 * Handles an item the same way wherever it lies, by testing whether the reference is to an
 * inventory slot or to a floor object and calling the function for that place. Changing a quantity
 * and tidying the place are separate steps, so a stack that has dropped to nothing can still be
 * spoken of in between.
 */
#include "objects/item_ref.h"

#include "base/messages.h"
#include "objects/naming.h"
#include "objects/stacking.h"

namespace duskmoor {
namespace {

bool shows_charges(const object& item) {
    return item.is_any(object_type::staff, object_type::wand) && item.is_known();
}

}  // namespace

void report_pack_item(slot place) {
    message_show_formatted("You have %s.", build_object_name(inventory[place]));
}

void report_floor_item(const object& item) { message_show_formatted("You see %s.", build_object_name(item)); }

void report_item(item_ref item) {
    item.is_carried() ? report_pack_item(item.place()) : report_floor_item(*item);
}

void report_pack_item_charges(slot place) {
    const object& item = inventory[place];
    if (!shows_charges(item)) return;
    if (item.pval == 1) {
        message_show_formatted("You have %d charge remaining.", item.pval);
    } else {
        message_show_formatted("You have %d charges remaining.", item.pval);
    }
}

void report_floor_item_charges(const object& item) {
    if (!shows_charges(item)) return;
    if (item.pval == 1) {
        message_show_formatted("There is %d charge remaining.", item.pval);
    } else {
        message_show_formatted("There are %d charges remaining.", item.pval);
    }
}

void report_item_charges(item_ref item) {
    item.is_carried() ? report_pack_item_charges(item.place()) : report_floor_item_charges(*item);
}

void adjust_item_quantity(item_ref item, int delta) {
    item.is_carried() ? adjust_pack_item_quantity(item.place(), delta)
                      : adjust_floor_item_quantity(*item, delta);
}

void tidy_item(item_ref item) { item.is_carried() ? tidy_pack_slot(item.place()) : tidy_floor_object(*item); }

void use_up_item(item_ref item, int count) {
    // The report comes between the two because tidying may remove the stack or put something else
    // in its place, and a stack of zero must still be there to be named as "no more".
    adjust_item_quantity(item, -count);
    report_item(item);
    tidy_item(item);
}

object take_from_stack(item_ref item, int count) {
    // The portion is made first, while the stack is whole, and its own number, not count, is what
    // the stack then loses.
    const object taken = stack_portion(*item, count);
    adjust_item_quantity(item, -taken.number);
    tidy_item(item);
    return taken;
}

}  // namespace duskmoor

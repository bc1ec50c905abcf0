#pragma once

#include "objects/object.h"

namespace duskmoor {

/// Whether two objects have the same bonuses, dice and names, and neither is one of a kind or charging.
bool have_equal_figures(const object& a, const object& b);

/// Whether two stacks are the same thing and small enough to become one.
bool objects_can_stack(const object& a, const object& b);

/// Adds the stack `from` to the stack `into`.
void merge_stacks(object& into, const object& from);

/// Takes `count` items (at most all) off a stack and returns them, belonging to no pile.
/// Wands take their share of the charges, the odd ones staying behind; a whole stack takes all.
/// An emptied stack is left as it was but for its count, so that it can still be named.
object split_stack(object& stack, int count);

/// Changes a stack's count within 0 to `max_quantity`, shrinking it as `split_stack` does, and returns
/// the change made.
int change_stack_size(object& stack, int delta);

/// A copy of an object that belongs to no pile.
inline object loose_copy(object item) {
    item.at = {};
    item.next = 0;
    item.carrier = 0;
    return item;
}

/// What `split_stack` would return, leaving the stack alone.
inline object stack_portion(object stack, int count) { return split_stack(stack, count); }

}  // namespace duskmoor

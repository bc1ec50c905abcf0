/*
 * Decides whether two stacks may become one, joins them, and takes items off a stack.
 * objects_can_stack is the gate: merge_stacks tests nothing itself and settles the differences
 * that the gate let through, such as discounts and inscriptions. Shrinking by change_stack_size
 * goes through split_stack, so wand charges leave with the wands.
 */
#include "objects/stacking.h"

#include <algorithm>

#include "base/options.h"
#include "objects/knowledge.h"

namespace duskmoor {
namespace {

/// The conditions that depend on the type of two objects of one kind.
bool type_allows_stacking(const object& a, const object& b) {
    const bool both_known = a.is_known() && b.is_known();
    const bool equally_known = a.is_known() == b.is_known();

    if (a.is(object_type::chest)) return false;
    if (is_ammunition(a.tval)) return equally_known && have_equal_figures(a, b);
    if (is_weapon(a.tval) || is_armour(a.tval)) {
        return options.stack_allow_items && both_known && have_equal_figures(a, b);
    }
    if (a.is(object_type::light) || is_jewellery(a.tval)) return both_known && have_equal_figures(a, b);
    if (a.is_any(object_type::staff, object_type::rod)) return equally_known && a.pval == b.pval;
    // Charges are not compared, because merge_stacks adds them up; for the staffs and rods above
    // pval has to match, since merging leaves it alone.
    if (a.is(object_type::wand)) return equally_known;
    return both_known || a.is_any(object_type::scroll, object_type::potion, object_type::food);
}

bool inscriptions_allow_stacking(const object& a, const object& b) {
    if (a.inscription == b.inscription) return true;
    // An empty inscription may give way to a written one, which merge_stacks keeps whichever side
    // it was on; two different texts never join.
    return options.stack_force_notes && (a.inscription == 0 || b.inscription == 0);
}

}  // namespace

bool have_equal_figures(const object& a, const object& b) {
    const auto is_one_of_many = [](const object& item) {
        return !item.is_random_artefact() && item.power_kind == extra_power::none && item.timeout == 0;
    };
    return a.to_h == b.to_h && a.to_d == b.to_d && a.to_a == b.to_a && a.pval == b.pval &&
           a.name1 == b.name1 && a.name2 == b.name2 && a.ac == b.ac && a.damage() == b.damage() &&
           is_one_of_many(a) && is_one_of_many(b);
}

bool objects_can_stack(const object& a, const object& b) {
    if (a.kind != b.kind || !type_allows_stacking(a, b)) return false;
    if (a.extra_flags != b.extra_flags) return false;
    if (a.is_cursed() != b.is_cursed() || a.is_broken() != b.is_broken()) return false;
    if (!inscriptions_allow_stacking(a, b)) return false;
    if (a.discount != b.discount && !options.stack_force_costs) return false;
    return a.number + b.number <= stack_limit;
}

void merge_stacks(object& into, const object& from) {
    into.number = std::min(into.number + from.number, stack_limit);
    if (into.is(object_type::wand)) into.pval += from.pval;
    if (from.is_known()) mark_object_identified(into, auto_destroy::skip);
    if (!from.has(ident_flag::store_bought)) into.ident.clear(ident_flag::store_bought);
    if (from.has(ident_flag::fully_known)) into.ident.set(ident_flag::fully_known);
    if (from.inscription != 0) into.inscription = from.inscription;
    into.discount = std::max(into.discount, from.discount);
}

object split_stack(object& stack, int count) {
    object taken = loose_copy(stack);
    taken.number = std::clamp(count, 0, stack.number);
    // Charges are shared out only when some wands stay, which also keeps an empty stack from being
    // a divisor.
    if (stack.is(object_type::wand) && taken.number < stack.number) {
        // Dividing first rounds each wand's share down: taking 3 of 4 wands with 10 charges moves
        // 10 / 4 * 3 = 6 and leaves 4.
        taken.pval = stack.pval / stack.number * taken.number;
        stack.pval -= taken.pval;
    }
    stack.number -= taken.number;
    return taken;
}

int change_stack_size(object& stack, int delta) {
    // The result is what was really removed: a delta of -8 on 5 items returns -5.
    if (delta < 0) return -split_stack(stack, -delta).number;
    const int added = std::min(delta, max_quantity - stack.number);
    stack.number += added;
    return added;
}

}  // namespace duskmoor

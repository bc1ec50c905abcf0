/*
 * Decides which of two objects is listed first by going through tests in turn, each used only when
 * the earlier ones leave the two level.
 */
#include "objects/item_order.h"

#include "objects/value.h"

namespace duskmoor {
namespace {

bool is_recognised(const object& item) {
    return item.has(ident_flag::identified) || item.kind_record().easy_know;
}

}  // namespace

bool belongs_before(const object& item, const object& other, std::initializer_list<object_type> first_types) {
    if (other.empty()) return true;
    for (const object_type type : first_types) {
        if (item.is(type) != other.is(type)) return item.is(type);
    }
    if (item.tval != other.tval) return item.tval > other.tval;
    // Two objects that are both of unknown kind give false either way round, so neither goes
    // before the other and the tests below reveal nothing.
    if (!item.is_aware() || !other.is_aware()) return item.is_aware();
    if (item.sval != other.sval) return item.sval < other.sval;
    if (!is_recognised(item) || !is_recognised(other)) return is_recognised(item);
    if (item.is(object_type::rod) && item.pval != other.pval) return item.pval < other.pval;
    return object_apparent_value(item) > object_apparent_value(other);
}

}  // namespace duskmoor

#include "magic_commands/item_use.h"

#include <algorithm>

#include "base/messages.h"
#include "objects/knowledge.h"
#include "player/experience.h"
#include "player/pending_work.h"
#include "world/game_state.h"

namespace duskmoor {
namespace {

/// Deeper devices are no harder to work.
constexpr int hardest_device_level = 50;

/// The least margin of skill over a device's level with which it can be worked at all.
constexpr int least_device_margin = 3;

}  // namespace

std::optional<item_ref> obtain_item(std::optional<item_ref> given, const item_demand& demand) {
    const std::optional<item_ref> item =
        given ? given : choose_item(demand.prompt, demand.none_message, demand.sources, demand.filter);
    if (!item || object_passes_item_filter(**item, demand.filter)) return item;
    message_show(demand.unsuitable_message);
    return std::nullopt;
}

int cost_of_using(item_ref item) { return item.is_in_pouch() ? pouch_use_cost : full_turn_cost; }

bool device_skill_check(int item_level) {
    const int skill = player.is(timed::confused) ? player.skill_device / 2 : player.skill_device;
    int margin = skill - std::min(item_level, hardest_device_level);
    if (margin < least_device_margin) {
        // Even the clumsiest hand is lucky now and then.
        if (!one_in(least_device_margin + 1 - margin)) return false;
        margin = least_device_margin;
    }
    return randint(margin) >= least_device_margin;
}

/// Stacks of one kind are told apart by their charges, which change only with the size of the stack.
bool item_in_use::is_same_stack(const object& candidate) const {
    return candidate.kind == as_chosen_.kind &&
           (candidate.pval == as_chosen_.pval || candidate.number != as_chosen_.number);
}

std::optional<item_ref> item_in_use::find() const {
    if (place_.is_equipped()) return place_->kind == as_chosen_.kind ? std::optional(place_) : std::nullopt;

    if (place_.is_in_pack()) {
        for (int number = to_int(place_.place()); number >= 0; --number) {
            if (is_same_stack(inventory[pack_slot(number)])) return pack_slot(number);
        }
        return std::nullopt;
    }

    std::optional<item_ref> found;
    for (const object& candidate : objects_at(as_chosen_.at)) {
        if (is_same_stack(candidate) && found != place_) found = item_ref::on_floor(candidate);
    }
    return found;
}

void learn_by_use(const item_in_use& item, effect_result result) {
    request(NOTICE_COMBINE, NOTICE_REORDER, WINDOW_PACK, WINDOW_GEAR, WINDOW_CHARACTER);
    mark_kind_tried(item.as_chosen());

    object_kind& kind = item.as_chosen().kind_record();
    if (result == effect_result::unnoticed || kind.aware) return;
    if (const std::optional<item_ref> place = item.find()) {
        mark_kind_aware(**place);
    } else {
        kind.aware = true;
    }
    add_experience((kind.level + player.level / 2) / player.level);
}

}  // namespace duskmoor

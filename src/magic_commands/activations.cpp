/*
 * Calls on the power of a worn item: the item is chosen, the player must pass a skill check, and
 * an item still recharging only whines. The power is then looked up, with random artefacts, fixed
 * artefacts and ordinary items each having a lookup of their own. A power that is found and not
 * cancelled starts the recharge, which is kept in the item's timeout.
 */
#include "magic_commands/activations.h"

#include "base/failure_message.h"
#include "data/artefact.h"
#include "magic_commands/item_use.h"
#include "magic_commands/items/item_tables.h"
#include "objects/knowledge.h"
#include "player/pending_work.h"
#include "world/game_state.h"

namespace duskmoor {
namespace {

bool item_test_activatable(const object& item) {
    return item.is_known() && object_has_flag(item, object_flag::ACTIVATE);
}

constexpr item_demand activation_demand{item_test_activatable, item_source::equipment,
                                        "Activate which item? ", "You have nothing to activate.",
                                        "You can't activate that!"};

// A random artefact is judged by the level of its kind, like an ordinary item; only a fixed
// artefact has a level of its own.
int difficulty_of(const object& item) {
    return item.is_fixed_artefact() ? artefact_table[item.name1].level : item.kind_record().level;
}

const item_power* power_of(const object& item) {
    if (item.is_random_artefact()) return find_random_artefact_power(activation{item.power_choice});
    if (item.is_fixed_artefact()) return find_fixed_artefact_power(item.name1);
    return find_ordinary_item_power(item);
}

void report_missing_power(const object& item) {
    if (item.is_random_artefact()) {
        message_show_formatted("Unknown activation effect: %d.", item.power_choice);
    } else if (!item.is_fixed_artefact()) {
        message_show("Oops.  That object cannot be activated.");
    }
}

void release_power(const item_in_use& item, const item_power& power) {
    if (!power.message.empty()) message_show(power.message);
    // A cancelled effect starts no recharge. Otherwise the item is looked up anew after the
    // effect, and the recharge is dropped if it can't be found.
    if (power.effect.cause() == effect_result::cancelled) return;
    if (const std::optional<item_ref> place = item.find()) (*place)->timeout = power.recharge.roll();
}

}  // namespace

void activate_item_command(std::optional<item_ref> item) {
    item = obtain_item(item, activation_demand);
    if (!item) return;
    // From here the turn is spent, even if the check fails or the item is still recharging.
    action_cost = full_turn_cost;

    const object& chosen = **item;
    if (!device_skill_check(difficulty_of(chosen)))
        return message_show_failure("You failed to activate it properly.");
    if (chosen.timeout != 0) return message_show("It whines, glows and fades...");
    message_show("You activate it...");
    sound_request(sound::use_device);

    if (const item_power* const power = power_of(chosen)) {
        release_power(item_in_use(*item), *power);
    } else {
        report_missing_power(chosen);
    }

    // The blows of a whirlwind have set a cost of their own.
    action_cost = full_turn_cost;
    request(WINDOW_PACK, WINDOW_GEAR);
}

}  // namespace duskmoor

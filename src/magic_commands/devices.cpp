/*
 * Zaps rods, aims wands and uses staffs. Each command obtains a device and, where needed, a
 * direction, then work_device spends the turn and decides whether the device answers. After the
 * effect the device is found again and pays with its pval: a rod gets a waiting time, a wand or
 * staff loses a charge. Rods and staffs pay through set_apart, which splits one from a stack,
 * while a wand pays where it lies.
 */
#include "magic_commands/devices.h"

#include "base/failure_message.h"
#include "magic_commands/item_use.h"
#include "magic_commands/items/item_tables.h"
#include "objects/dropping.h"
#include "player/pending_work.h"
#include "player/targeting.h"
#include "world/game_state.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

/// A type of device, as the messages speak of it.
struct device_type {
    std::string_view noun;
    item_demand demand;
};

constexpr device_type rods{
    "rod",
    {object_type::rod, pack_or_floor, "Zap which rod? ", "You have no rod to zap.", "That is not a rod!"}};
constexpr device_type wands{"wand",
                            {object_type::wand, any_item_source, "Aim which wand? ",
                             "You have no wand to aim.", "That is not a wand!"}};
constexpr device_type staffs{"staff",
                             {object_type::staff, pack_or_floor, "Use which staff? ",
                              "You have no staff to use.", "That is not a staff!"}};

std::optional<item_ref> obtain_device(std::optional<item_ref> given, const device_type& type) {
    const std::optional<item_ref> device = obtain_item(given, type.demand);
    // A pile of several that isn't carried is refused, since set_apart changes a device on the
    // floor in place and would change the whole pile.
    if (!device || device->is_carried() || (*device)->number == 1) return device;
    message_show_formatted("You must first pick up the %ss.", type.noun);
    return std::nullopt;
}

/// A rod's `pval` is the time until it is ready; that of a wand or staff is its charges.
bool has_charge(const object& device) {
    // A pval of 0 therefore means a rod that is ready, but a wand or staff that is empty.
    return device.is(object_type::rod) ? device.pval == 0 : device.pval > 0;
}

void report_no_charge(object& device, const device_type& type) {
    if (device.is(object_type::rod)) return message_show_failure("The rod is still charging.");
    message_show_failure(format_text("The %s has no charges left.", type.noun));
    // Only wands and staffs are marked as empty; a rod becomes ready again with time.
    device.ident.set(ident_flag::known_empty);
    request(WINDOW_PACK, WINDOW_GEAR);
}

/// Spends the turn on a device; true when it answers.
bool work_device(item_ref device, const device_type& type) {
    // Charged before either test, so a clumsy attempt and an empty device both cost the turn. The
    // skill check comes first, and a player who fails it learns nothing about the charges.
    action_cost = cost_of_using(device);
    if (!device_skill_check(device->kind_record().level)) {
        message_show_failure(format_text("You failed to use the %s properly.", type.noun));
        return false;
    }
    if (!has_charge(*device)) {
        report_no_charge(*device, type);
        return false;
    }
    sound_request(sound::use_device);
    return true;
}

/// Gives a rod or staff its new `pval`, which takes it out of a stack in the pack. Returns its place,
/// unless it had to be put down.
std::optional<item_ref> set_apart(item_ref device, int pval, const device_type& type) {
    if (device.is_on_floor() || device->number == 1) {
        device->pval = pval;
        return device;
    }
    // From a stack of three staffs with 5 charges, one is taken out and gets 4, while the other
    // two keep 5. If the pack has no place for it, it is put down near the player and the empty
    // result tells the caller so.
    object used = take_from_stack(device, 1);
    used.pval = pval;
    const std::optional<slot> place = add_to_pack(used);
    message_show_formatted("You unstack your %s.", type.noun);
    if (!place) settle_object_near(used, never_breaks, player_position());
    return place;
}

}  // namespace

void zap_rod_command(std::optional<item_ref> item) {
    item = obtain_device(item, rods);
    if (!item) return;
    const item_in_use device(*item);
    const rod_row* const row = find_rod_row(device.as_chosen().subtype<rod>());

    // Every unknown rod is aimed, or the prompt would give away what sort it is.
    const bool is_aimed = !row || row->effect.is_aimed() || !device.as_chosen().is_aware();
    // The value direction::none still counts as an answer, so only a prompt that was called off
    // stops the command, and it does so before any time is spent.
    const std::optional<direction> way = is_aimed ? ask_aim_direction() : direction::none;
    if (!way || !work_device(*item, rods)) return;

    // A rod without a row still costs the turn, but has no effect and is given no waiting time.
    const effect_result result = row ? row->effect.cause(*way) : effect_result::unnoticed;
    learn_by_use(device, result);
    const std::optional<item_ref> place = device.find();
    // A cancelled effect leaves the rod ready.
    if (place && row && result != effect_result::cancelled) set_apart(*place, row->recharge.roll(), rods);
}

void aim_wand_command(std::optional<item_ref> item) {
    item = obtain_device(item, wands);
    if (!item) return;
    const std::optional<direction> way = ask_aim_direction();
    // The direction is asked before work_device, so calling off the prompt costs no turn.
    if (!way || !work_device(*item, wands)) return;

    const item_in_use device(*item);
    learn_by_use(device, cause_wand_effect(device.as_chosen().subtype<wand>(), *way));
    const std::optional<item_ref> place = device.find();
    if (!place) return;
    // Tested again because the effect may have changed the wand; the count can't drop below zero
    // here. The charge is spent whatever the result, with no exception for a cancelled effect.
    if (has_charge(**place)) --(*place)->pval;
    report_item_charges(*place);
}

void use_staff_command(std::optional<item_ref> item) {
    item = obtain_device(item, staffs);
    if (!item || !work_device(*item, staffs)) return;

    const item_in_use device(*item);
    const effect_result result = cause_staff_effect(device.as_chosen().subtype<staff>());
    learn_by_use(device, result);
    std::optional<item_ref> place = device.find();
    // A cancelled effect keeps the charge, and the staff stays in its stack.
    if (!place || result == effect_result::cancelled) return;
    place = set_apart(*place, device.as_chosen().pval - 1, staffs);
    // A staff that had to be put down has no place to report, so its charges go unmentioned.
    if (place) report_item_charges(*place);
}

}  // namespace duskmoor

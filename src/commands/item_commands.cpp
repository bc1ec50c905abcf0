/*
 * Carries out the player's commands on items, from listing and wearing to inscribing, refuelling
 * and using. Most start with choose_item, return when nothing is chosen, make their refusals, and
 * set action_cost just before the first change. Worn gear is reached through the shared inventory,
 * and request calls name what must be updated afterwards. The general use command sorts an item by
 * place and type and passes it to a more specific command, so such a command may receive an item
 * that its own prompt did not filter.
 */
#include "commands/item_commands.h"

#include <algorithm>

#include "base/input/command_request.h"
#include "base/input/read_key.h"
#include "base/inscriptions.h"
#include "base/messages.h"
#include "base/options.h"
#include "base/prompts.h"
#include "base/terminal/saved_screen.h"
#include "base/terminal/text_output.h"
#include "magic_commands/activations.h"
#include "magic_commands/consumables.h"
#include "magic_commands/devices.h"
#include "magic_commands/study.h"
#include "objects/attributes_screen.h"
#include "objects/item_lists.h"
#include "objects/item_prompt.h"
#include "objects/naming.h"
#include "player/bonuses.h"
#include "player/pending_work.h"
#include "player/player.h"
#include "world/game_state.h"

namespace duskmoor {
namespace {

constexpr int longest_inscription = 80;

/// Items with the same inscription may now stack.
constexpr work_set inscription_changed{NOTICE_COMBINE, WINDOW_PACK, WINDOW_GEAR};

void show_item_list(std::string_view title, void (*draw_menu)(const item_filter&)) {
    // Lives until the function returns, so the list stays on screen while the key is read.
    const screen_snapshot under_the_list;
    draw_menu(item_filter::everything());

    // The load counts as full where it begins to slow the player.
    const int percent = carried_weight * 100 / (carrying_limit() / 2);
    show_line(format_text("%s: carrying %d.%d pounds (%d%% of capacity). Command: ", title,
                          carried_weight / 10, carried_weight % 10, percent),
              0, 0);

    const char pressed = read_key();
    // Escape closes the list and resets the menu column. Other keys are queued as the next
    // command, so the player can act straight from the list.
    if (pressed == key::escape) {
        item_menu_column = default_item_menu_column;
    } else {
        cmd_queued = pressed;
    }
}

bool item_test_wearable(const object& item) { return equip_slot_for_object(item).has_value(); }

std::string_view wearing_phrase(slot place) {
    if (place == slot::weapon) return "You are wielding";
    if (place == slot::bow) return "You are shooting with";
    if (place == slot::light) return "Your light source is";
    return is_pouch_slot(place) ? "You have readied" : "You are wearing";
}

bool confirm_wearing(const object& item) {
    // A curse that is neither known nor sensed brings no question, so the player finds out after
    // putting the item on.
    const bool known_cursed = item.is_cursed() && (item.is_known() || item.has(ident_flag::sensed));
    return !known_cursed || !options.confirm_wear ||
           ask_yes_no(format_text("Really use the %s {cursed}? ", short_object_name(item)));
}

/// Whether a curse keeps an item on the player, which is then told.
bool clings_to_player(item_ref item) {
    // A cursed item in the pack or on the floor does not cling; the curse binds once the item is
    // equipped.
    if (!item.is_equipped() || !item->is_cursed()) return false;
    message_show("Hmmm, it seems to be cursed.");
    return true;
}

bool item_test_lantern_fuel(const object& item) {
    // Another lantern serves as fuel too, and its remaining oil is poured over like a flask's.
    return item.is_any(object_type::flask, light_source::lantern);
}

bool item_test_torch(const object& item) { return item.is(light_source::torch); }

void fuel_lantern(object& lantern, const object& fuel) {
    message_show("You fuel your lamp.");
    // Oil above the limit is lost, because refill_light_command uses up the fuel item whatever
    // amount was needed.
    lantern.pval = std::min(lantern.pval + fuel.pval, lantern_fuel_limit);
    if (lantern.pval == lantern_fuel_limit) message_show("Your lamp is full.");
}

void fuel_torch(object& torch, const object& fuel) {
    message_show("You combine the torches.");
    // Joining torches gives 5 on top of what both hold: 2000 and 1500 make 3505, if the limit
    // allows it.
    torch.pval = std::min(torch.pval + fuel.pval + 5, torch_fuel_limit);
    message_show(torch.pval == torch_fuel_limit ? "Your torch is fully fueled."
                                                : "Your torch glows more brightly.");
}

// Holds all that differs between lanterns and torches, so refill_light_command can follow one path
// for both. is_fuel serves as the filter of the prompt and as the later check.
struct refill_method {
    std::string_view prompt;
    std::string_view none_message;
    std::string_view wrong_fuel_message;
    bool (*is_fuel)(const object&);
    void (*pour)(object& light, const object& fuel);
};

constexpr refill_method lantern_refill{"Refill with which flask? ", "You have no flasks of oil.",
                                       "You can't refill a lantern from that!", item_test_lantern_fuel,
                                       fuel_lantern};
constexpr refill_method torch_refill{"Refuel with which torch? ", "You have no extra torches.",
                                     "You can't refill a torch with that!", item_test_torch, fuel_torch};

// The commands share one signature with an optional item; handing one over spares the player a
// second prompt.
struct item_use {
    object_type type;
    void (*command)(std::optional<item_ref>);
};

constexpr item_use item_uses[] = {
    {object_type::light, refill_light_command},  {object_type::flask, refill_light_command},
    {object_type::staff, use_staff_command},     {object_type::wand, aim_wand_command},
    {object_type::rod, zap_rod_command},         {object_type::scroll, read_scroll_command},
    {object_type::potion, quaff_potion_command}, {object_type::food, eat_food_command},
};

}  // namespace

void show_inventory_command() { show_item_list("Inventory", draw_pack_item_menu); }

void show_equipment_command() { show_item_list("Equipment", draw_gear_item_menu); }

void wear_wield_command() {
    const auto chosen = choose_item("Wear/Wield which item? ", "You have nothing you can wear or wield.",
                                    pack_or_floor, item_test_wearable);
    if (!chosen) return;
    // The value is present because the prompt was filtered with item_test_wearable, which tests
    // this same call.
    const slot place = equip_slot_for_object(**chosen).value();
    // A reference to the slot, not to the item now in it. After put_in_equipment_slot it names the
    // newly worn item, which the closing messages and the curse check rely on.
    object& worn = inventory[place];
    // A cursed item in the slot blocks the exchange before any time is spent.
    if (worn.is_cursed()) {
        return message_show_formatted("The %s you are %s appears to be cursed.", short_object_name(worn),
                                      equip_slot_use_phrase(place));
    }
    if (!confirm_wearing(**chosen)) return;

    action_cost = full_turn_cost;
    // Taken out as a copy of one before the old item comes off, so the chosen reference is no
    // longer needed once take_off_item changes what is carried. The rest of a stack stays where it
    // was.
    const object item = take_from_stack(*chosen, 1);
    take_off_item(place, max_quantity);
    put_in_equipment_slot(item, place);

    message_show_formatted("%s %s (%c).", wearing_phrase(place), build_object_name(worn), slot_letter(place));
    if (worn.is_cursed()) {
        message_show("Oops! It feels deathly cold!");
        // Marking the curse as sensed makes confirm_wearing ask the next time, even if the item is
        // not otherwise known.
        worn.ident.set(ident_flag::sensed);
    }
    request(REDRAW_EQUIPPY, WINDOW_PACK, WINDOW_CHARACTER);
}

void take_off_command() {
    const auto item = choose_item("Take off which item? ", "You are not wearing anything to take off.",
                                  item_source::equipment);
    // The cling test comes before the cost, so tugging at a cursed item takes no time.
    if (!item || clings_to_player(*item)) return;

    action_cost = full_turn_cost;
    take_off_item(item->place(), max_quantity);
    request(REDRAW_EQUIPPY);
}

int ask_how_many(const object& stack) {
    // A single item is not worth a question. A stack may come back as 0, which callers must treat
    // as a change of mind.
    return stack.number > 1 ? prompt_quantity("", stack.number, quantity_offer::all) : 1;
}

void drop_item_command() {
    const auto item = choose_item("Drop which item? ", "You have nothing to drop.", equipment_or_pack);
    if (!item || clings_to_player(*item)) return;
    const int count = ask_how_many(**item);
    if (count <= 0) return;

    // Charged once the count is settled, so backing out of the quantity prompt is free.
    action_cost = half_turn_cost;
    drop_pack_item(item->place(), count);
    request(REDRAW_EQUIPPY);
}

void examine_item_command() {
    const auto chosen = choose_item("Examine which item? ", "You have nothing to examine.", any_item_source);
    if (!chosen) return;
    const object& item = **chosen;
    // Full knowledge of this item or an easily known kind is enough. An item that is merely
    // identified may still be refused.
    if (!item.has(ident_flag::fully_known) && !item.kind_record().flags.has(object_flag::EASY_KNOW)) {
        return message_show("You have no special knowledge about that item.");
    }

    message_show_formatted("Examining %s...", build_object_name(item));
    if (!show_object_attributes_screen(item)) message_show("You see nothing special.");
}

void inscribe_command() {
    const auto chosen =
        choose_item("Inscribe which item? ", "You have nothing to inscribe.", any_item_source);
    if (!chosen) return;
    object& item = **chosen;
    message_show_flush(format_text("Inscribing %s.", build_object_name(item)));

    // The prompt starts from the present inscription. Cancelling leaves it as it was and skips the
    // request.
    const auto text = prompt_text("Inscription: ", inscription_text(item.inscription), longest_inscription);
    if (!text) return;
    item.inscription = inscription_intern(*text);
    request(inscription_changed);
}

void uninscribe_command() {
    const auto chosen =
        choose_item("Un-inscribe which item? ", "You have nothing to un-inscribe.", any_item_source);
    if (!chosen) return;
    object& item = **chosen;
    // An inscription of 0 means none, which is also how it is removed below.
    if (item.inscription == 0) return message_show("That item had no inscription to remove.");

    message_show("Inscription removed.");
    item.inscription = 0;
    request(inscription_changed);
}

// Called without an item it asks for fuel; use_any_item_command passes one in. What is refilled is
// the light in the light slot in both cases.
void refill_light_command(std::optional<item_ref> item) {
    object& light = inventory[slot::light];
    if (!light.is(object_type::light)) return message_show("You are not wielding a light.");
    if (!light.burns_fuel()) return message_show("Your light cannot be refilled.");

    const refill_method& method = light.is(light_source::lantern) ? lantern_refill : torch_refill;
    if (!item) item = choose_item(method.prompt, method.none_message, pack_or_floor, method.is_fuel);
    if (!item) return;
    // An item passed in has not been through the prompt's filter. Using a flask while a torch is
    // lit ends here with "You can't refill a torch with that!".
    if (!method.is_fuel(**item)) return message_show(method.wrong_fuel_message);

    action_cost = half_turn_cost;
    // Must come before use_up_item, because the fuel left in the item is read here.
    method.pour(light, **item);
    use_up_item(*item);
    request(UPDATE_LIGHT_RADIUS, WINDOW_GEAR);
}

void use_any_item_command() {
    const auto chosen = choose_item("Use which item? ", "You have nothing to use.", any_item_source);
    if (!chosen) return;
    // Worn gear is activated, while items in the pouch go on to be used by type like those in the
    // pack.
    if (chosen->is_equipped() && !chosen->is_in_pouch()) return activate_item_command(chosen);

    const object& item = **chosen;
    // A book that is not carried is not passed on; browse_book_command then starts without an
    // item. Books are dealt with here because they have no row in item_uses.
    if (is_book(item.tval)) return browse_book_command(chosen->is_carried() ? chosen : std::nullopt);
    for (const item_use& use : item_uses) {
        if (item.is(use.type)) return use.command(chosen);
    }
    // Reached when no row matches. Wearable items get a hint, since equipping them opens the
    // activation path above.
    message_show(item_test_wearable(item) ? "That item must be wielded to be used."
                                          : "That item can't be used directly.");
}

}  // namespace duskmoor

/*
 * Changes the player's items by magic: blessing, enchanting, uncursing, recharging, identifying
 * and turning them to gold. The chosen-item functions share one course: choose_item asks, an empty
 * answer ends the matter without effect, the item is altered in place, and request notes which
 * bonuses, pack order and windows need renewing. Where there is a result, its meaning differs: for
 * enchanting and recharging it tells that an item was chosen, not that the magic worked. Names for
 * messages are often built before a change and must stay there.
 */
#include "magic/effects/item_magic.h"

#include <algorithm>

#include "base/failure_message.h"
#include "base/input/command_request.h"
#include "base/inscriptions.h"
#include "base/messages.h"
#include "base/options.h"
#include "base/prompts.h"
#include "magic/item_damage.h"
#include "objects/attributes_screen.h"
#include "objects/item_lists.h"
#include "objects/item_prompt.h"
#include "objects/knowledge.h"
#include "objects/naming.h"
#include "objects/stacking.h"
#include "objects/value.h"
#include "player/pending_work.h"
#include "world/map_memory.h"

namespace duskmoor {
namespace {

using enum object_flag;

// Combining and reordering are included because a changed item may now match another stack or sort
// elsewhere.
constexpr work_set items_changed{UPDATE_BONUSES, NOTICE_COMBINE, NOTICE_REORDER,
                                 WINDOW_PACK,    WINDOW_GEAR,    WINDOW_CHARACTER};

/// In a thousand, the chance that an enchantment fails to raise a plus of 0, 1, 2 and so on.
constexpr checked_array<int, 16> enchant_failure_table{
    {0, 10, 50, 100, 200, 300, 400, 500, 650, 800, 950, 987, 993, 995, 998, 1000}};

// forget_item_feelings erases an inscription only if it is one of these words. A feeling word
// added elsewhere must be added here too, or it will outlive the forgetting.
constexpr std::string_view feeling_words[] = {"cursed",    "broken",    "good",    "average",
                                              "excellent", "worthless", "special", "terrible"};

// A limit on one whole transmutation, not on each item of the stack.
constexpr int most_coins_made = 30000;

/// "your" or "the".
std::string_view determiner(item_ref item) { return item.is_carried() ? "your" : "the"; }
std::string_view was_or_were(const object& item) { return item.number > 1 ? "were" : "was"; }
std::string_view verb_ending(const object& item) { return item.number > 1 ? "" : "s"; }

// Touches only the identification marks and the inscription, which it overwrites. The curse flags
// themselves are cleared by break_curse.
void mark_uncursed(object& item) {
    item.ident.clear(ident_flag::cursed);
    item.ident.set(ident_flag::sensed);
    item.inscription = inscription_intern("uncursed");
    request(UPDATE_BONUSES, WINDOW_GEAR);
}

void break_curse(object& item) {
    mark_uncursed(item);
    item.extra_flags.clear({CURSED, HEAVY_CURSE});
}

bool uncurse_equipment(const object_flags& too_strong) {
    bool any = false;
    for (object& item : worn_items()) {
        // `too_strong` is compared with the flags from object_flag_words, not just extra_flags.
        // The light version passes over heavy and permanent curses, the full one only over
        // permanent ones.
        if (!item.is_cursed() || object_flag_words(item).has_any(too_strong)) continue;
        break_curse(item);
        any = true;
    }
    return any;
}

// Tries to raise one plus by 1. `plus` refers to a field of `item`, so the change is made at once.
bool enchant_plus(object& item, int& plus) {
    // The plus picks the table entry, clamped at both ends: 0 or less never fails here, 9 fails
    // 800 times in 1000, and 15 or more always fails. Artefacts then fail half of what is left.
    if (randint(1000) <= enchant_failure_table[std::clamp(plus, 0, enchant_failure_table.size() - 1)])
        return false;
    if (item.is_artefact() && !percent_chance(50)) return false;
    ++plus;
    // Looks at the plus after the rise, so going from -1 to 0 already gives the one in four chance
    // of ending the curse.
    if (item.is_cursed() && !object_has_flag(item, PERMA_CURSE) && plus >= 0 && percent_chance(25)) {
        message_show("The curse is broken!");
        break_curse(item);
    }
    return true;
}

/// A rod's `pval` is the time until it can be used again.
void recharge_rod(object& rod, int power) {
    // Stronger magic and lower rod levels make a backfire rarer: power 60 on a level 30 rod gives
    // 130 / 5, one in 26.
    if (one_in((power - rod.kind_record().level + 100) / 5)) {
        message_show("The recharge backfires, draining the rod further!");
        // A wait of 50 becomes 300. Waits of 10000 or more are left alone, which keeps repeated
        // backfires from growing without end.
        if (rod.pval < 10000) rod.pval = rod.pval * 2 + 200;
    } else {
        // With power 60 and a roll of 5 the wait drops by 300, but never below zero.
        rod.pval = std::max(rod.pval - dice{2, 4}.roll() * power, 0);
    }
}

void recharge_wand_or_staff(item_ref device, int power) {
    const int level = device->kind_record().level;
    // Here `pval` holds charges, and each makes an explosion likelier. Power 60 on a level 20 wand
    // gives one in 6 with 4 charges, since 100 / 15 is 6, and one in 2 with 10.
    if (one_in((power - level + 100 - 10 * device->pval) / 15)) {
        message_show("There is a bright flash of light.");
        // The whole stack is destroyed, so the function must leave before touching the device
        // again.
        return use_up_item(device, device->number);
    }
    // The same power and level give a spread of 60 / 22 + 1 = 3, and so 3 to 5 new charges.
    const int spread = power / (level + 2) + 1;
    if (spread > 0) device->pval += 3 + random_below(spread);
    // The number of charges has changed, so what the player knew of it no longer holds.
    device->ident.clear({ident_flag::known_empty, ident_flag::identified});
}

std::optional<item_ref> choose_item_to_identify() {
    return choose_item("Identify which item? ", "You have nothing to identify.", any_item_source);
}

void identify(object& item) {
    // Awareness belongs to the kind, and so covers other items like this one; the next call deals
    // with this object alone.
    mark_kind_aware(item);
    mark_object_identified(item, auto_destroy::check);
}

void report_identified(item_ref item) {
    const std::string name = build_object_name(*item);
    if (item.is_on_floor()) {
        message_show_formatted("On the ground: %s.", name);
    } else if (item.is_equipped()) {
        message_show_formatted("%^s: %s (%c).", equip_slot_use_phrase(item.place()), name,
                               slot_letter(item.place()));
    } else {
        message_show_formatted("In your pack: %s (%c).", name, slot_letter(item.place()));
    }
}

// Pays for `amount` items of the stack but does not remove them; the caller must do that
// afterwards, fool's gold included.
void mint_coins(object& item, int amount) {
    const int value = object_true_value(item);
    if (value <= 0)
        return message_show_formatted("You turn %s to fool's gold.",
                                      build_object_name(stack_portion(item, amount)));

    // Each item brings a third of its value, rounded down before multiplying: five worth 100 give
    // 5 * 33 = 165 coins, and one worth 2 gives none. The 64-bit product cannot overflow before
    // the limit is applied.
    const auto coins =
        static_cast<int>(std::min<std::int64_t>(std::int64_t{amount} * (value / 3), most_coins_made));
    // Marks the whole stack, so anything left over is known as well. Automatic destruction is
    // skipped because the item is still needed for the message and for the caller's removal.
    mark_kind_aware(item);
    mark_object_identified(item, auto_destroy::skip);
    item.ident.set(ident_flag::fully_known);
    message_show_formatted("You turn %s to %ld coins worth of gold.",
                           build_object_name(stack_portion(item, amount)), coins);
    add_gold(coins);
    request(REDRAW_GOLD, WINDOW_CHARACTER);
}

}  // namespace

bool item_test_weapon(const object& item) { return is_weapon_or_ammunition(item.tval); }
// Anything with a positive armour plus is accepted, even if it is not armour by type.
bool item_test_armour(const object& item) { return is_armour(item.tval) || item.to_a > 0; }
bool item_test_device(const object& item) {
    return item.is_any(object_type::staff, object_type::wand, object_type::rod);
}

void bless_chosen_weapon() {
    const std::optional<item_ref> chosen = choose_item("Bless which weapon? ", "You have no weapon to bless.",
                                                       any_item_source, item_test_weapon);
    if (!chosen) return;
    object& weapon = **chosen;
    // Flags and name are taken before the weapon changes, and the later tests rely on this copy.
    const object_flags flags = object_flag_words(weapon);
    const std::string name = format_text("%s %s", determiner(*chosen), short_object_name(weapon));

    if (weapon.is_cursed()) {
        // A permanent curse always blocks the blessing, a heavy one in 32 cases of 100, and a
        // light one never.
        if (flags.has(PERMA_CURSE) || (flags.has(HEAVY_CURSE) && percent_chance(32))) {
            return message_show_formatted("The black aura on %s disrupts the blessing!", name);
        }
        message_show_formatted("A malignant aura leaves %s.", name);
        // Makes its own request, so the early return for a weapon already blessed still updates
        // the bonuses.
        mark_uncursed(weapon);
    }
    if (flags.has(BLESSED))
        return message_show_formatted("%^s %s blessed already.", name, was_or_were(weapon));

    // Ordinary weapons always take the blessing; an artefact does so one time in three and
    // otherwise risks losing some of its pluses.
    if (!weapon.is_artefact() || one_in(3)) {
        message_show_formatted("%^s shine%s!", name, verb_ending(weapon));
        weapon.extra_flags.set(BLESSED);
    } else {
        message_show("The artefact resists your blessing!");
        if (wear_down_pluses(weapon, 33)) {
            message_show("There is a static feeling in the air...");
            message_show_formatted("%^s %s disenchanted!", name, was_or_were(weapon));
        }
    }
    request(UPDATE_BONUSES, WINDOW_GEAR, WINDOW_CHARACTER);
}

bool enchant_item_pluses(object& item, int attempts, item_pluses pluses) {
    // Maps each plus to its member, so that one loop can hand enchant_plus a reference to the
    // right field.
    constexpr enum_array<item_plus, int object::*, 3> fields{{&object::to_h, &object::to_d, &object::to_a}};
    // A stack is harder to enchant than one item, though twenty missiles count as one.
    const int difficulty = item.number * (is_ammunition(item.tval) ? 5 : 100);
    bool raised = false;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        // A single item gives a difficulty of 100 and always gets through. Two swords or 40 arrows
        // give 200, so half the attempts are lost.
        if (random_below(difficulty) >= 100) continue;
        // `|=` keeps trying the remaining pluses after one has risen.
        for (const item_plus plus : pluses) raised |= enchant_plus(item, item.*fields[plus]);
    }
    if (raised) request(items_changed);
    return raised;
}

void report_failed_enchantment() { message_show_failure("The enchantment failed."); }

bool enchant_chosen_item(enchant_attempts attempts) {
    const std::optional<item_ref> chosen =
        choose_item("Enchant which item? ", "You have nothing to enchant.", any_item_source,
                    attempts.to_armour > 0 ? item_test_armour : item_test_weapon);
    if (!chosen) return false;
    object& item = **chosen;
    message_show_formatted("%^s %s glow%s brightly!", determiner(*chosen), short_object_name(item),
                           verb_ending(item));

    // A count of zero makes its call do nothing, so all three can be made regardless of the kind
    // of enchantment.
    bool raised = enchant_item_pluses(item, attempts.to_hit, item_plus::to_hit);
    raised |= enchant_item_pluses(item, attempts.to_damage, item_plus::to_damage);
    raised |= enchant_item_pluses(item, attempts.to_armour, item_plus::to_armour);
    if (!raised) report_failed_enchantment();
    return true;
}

void rustproof_armour() {
    const std::optional<item_ref> chosen =
        choose_item("Rustproof which piece of armour? ", "You have nothing to rustproof.", any_item_source,
                    item_test_armour);
    if (!chosen) return;
    object& item = **chosen;
    const std::string name = format_text("%^s %s", determiner(*chosen), short_object_name(item));

    item.extra_flags.set(IGNORE_ACID);
    // A cursed piece keeps its negative armour plus, though it is still protected from acid.
    if (item.to_a < 0 && !item.is_cursed()) {
        message_show_formatted("%s look%s as good as new!", name, verb_ending(item));
        item.to_a = 0;
    }
    message_show_formatted("%s %s now protected against corrosion.", name, item.number > 1 ? "are" : "is");
    request(items_changed);
}

bool uncurse_equipment_lightly() { return uncurse_equipment({PERMA_CURSE, HEAVY_CURSE}); }

bool uncurse_equipment_fully() { return uncurse_equipment(PERMA_CURSE); }

bool recharge_chosen_device(int power) {
    const std::optional<item_ref> chosen = choose_item(
        "Recharge which item? ", "You have nothing to recharge.", any_item_source, item_test_device);
    if (!chosen) return false;
    // Rods go their own way because their `pval` counts waiting time, which recharging must lower,
    // not raise.
    if ((*chosen)->is(object_type::rod)) {
        recharge_rod(**chosen, power);
    } else {
        recharge_wand_or_staff(*chosen, power);
    }
    request(NOTICE_COMBINE, NOTICE_REORDER, WINDOW_PACK);
    // True even if the recharge backfired or destroyed the device.
    return true;
}

bool identify_chosen_item() {
    const std::optional<item_ref> chosen = choose_item_to_identify();
    if (!chosen) return false;
    identify(**chosen);
    request(items_changed);
    report_identified(*chosen);
    return true;
}

bool fully_know_chosen_item() {
    const std::optional<item_ref> chosen = choose_item_to_identify();
    if (!chosen) return false;
    mark_object_fully_known(**chosen);
    request(items_changed);
    // The pending work is done now, ahead of the report and the attributes screen, where
    // identify_chosen_item leaves it for later.
    run_pending_work();
    report_identified(*chosen);
    show_object_attributes_screen(**chosen);
    return true;
}

void identify_all_carried() {
    for (object& item : carried_items()) identify(item);
    request(items_changed);
}

bool turn_item_to_gold() {
    // Read before any prompt opens, so that nothing the prompts do to the count can alter the
    // decision below.
    const bool has_count = cmd_count > 0;
    const std::optional<item_ref> chosen =
        choose_item("Turn which item to gold? ", "You have nothing to turn to gold.", pack_or_floor);
    if (!chosen) return false;
    object& item = **chosen;
    const int amount = item.number > 1 ? prompt_quantity({}, item.number) : 1;
    if (amount <= 0) return false;

    const std::string name = build_object_name(stack_portion(item, amount));
    // A count given with the command stands for consent, as does the auto_destroy option for an
    // item that seems worthless.
    const bool needs_asking = !has_count && !(options.auto_destroy && object_apparent_value(item) <= 0);
    if (needs_asking && !ask_yes_no(format_text("Really turn %s to gold? ", name))) return false;

    // The attempt on an artefact fails but still teaches the player something: the inscription
    // replaces the old one and tells a cursed or broken artefact from a sound one.
    if (item.is_artefact()) {
        message_show_formatted("You fail to turn %s to gold!", name);
        item.inscription = inscription_intern(item.is_cursed() || item.is_broken() ? "terrible" : "special");
        item.ident.set(ident_flag::sensed);
        request(NOTICE_COMBINE, WINDOW_PACK, WINDOW_GEAR);
        return false;
    }
    // The coins are reckoned while the items still exist; using them up first could leave
    // mint_coins nothing to value or name.
    mint_coins(item, amount);
    use_up_item(*chosen, amount);
    return true;
}

bool forget_item_feelings() {
    for (object& item : carried_items()) {
        // Full knowledge is proof against forgetting.
        if (item.has(ident_flag::fully_known)) continue;
        const bool bears_feeling = std::ranges::count(feeling_words, inscription_text(item.inscription)) > 0;
        // Both conditions are needed, so that the player's own inscriptions survive. This has to
        // precede the next line, which clears the `sensed` mark it reads.
        if (item.has(ident_flag::sensed) && bears_feeling) item.inscription = 0;
        item.ident.clear({ident_flag::sensed, ident_flag::known_empty, ident_flag::identified});
    }
    request(items_changed);
    // The map of the level is forgotten along with the items, which callers such as cloud_memory
    // get without asking.
    level_forget();
    return true;
}

}  // namespace duskmoor

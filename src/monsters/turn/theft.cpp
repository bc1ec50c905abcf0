/*
 * Carries out the thefts and drains that a monster's blow can inflict on the player. Both kinds of
 * stealing first let the player foil the thief by dexterity and level, while the drains and the
 * eating give no such chance. Pack items are chosen by random probing, so these blows may find
 * nothing and then have no effect. What is lost leaves the player's store before it is passed on,
 * and the parts of the display that depend on it are asked to refresh.
 */
#include "monsters/turn/theft.h"

#include "base/messages.h"
#include "base/options.h"
#include "base/text/strings.h"
#include "monsters/monster_list.h"
#include "monsters/turn/combat.h"
#include "monsters/wounds.h"
#include "objects/item_ref.h"
#include "objects/naming.h"
#include "objects/stores/turnover.h"
#include "player/pending_work.h"
#include "player/tables/stat_tables.h"

namespace duskmoor {
namespace {

constexpr int rummaging_tries = 10;

/// A random item of the pack that is `wanted`. The emptier the pack, the likelier that none is found.
object* rummage(bool (*wanted)(const object&)) {
    // Each try draws from all the pack slots, empty ones included. If half of them hold something
    // suitable, all ten tries miss about once in 1024.
    for (int attempt = 0; attempt < rummaging_tries; ++attempt) {
        object& item = inventory[random_element(pack_slots)];
        if (!item.empty() && wanted(item)) return &item;
    }
    return nullptr;
}

/// Tells of the loss of one item of a stack in the pack, and returns that item.
object lose_one(const object& stack, std::string_view fate) {
    // Described before the removal, while the stack still has its old count. The prefix completes
    // "our", giving "One of your" or "Your".
    message_show_formatted("%sour %s (%c) was %s!", stack.number > 1 ? "One of y" : "Y",
                           build_object_name(stack, article::without), slot_letter(slot_of(stack)), fate);
    return take_from_stack(slot_of(stack), 1);
}

// A paralysed player never foils a thief. Otherwise the table's figure for dexterity and the
// player's level add up to a percentage.
bool player_foils_thief() {
    return !player.is(timed::paralyzed) &&
           percent_chance(dex_safety_table.of(stat_id::dexterity) + player.level);
}

// About a tenth of the purse, or about a twentieth plus up to 3000 once the tenth passes 5000:
// 60000 gold gives 3000 plus the roll. The last cap keeps the purse from going negative, so 1 gold
// yields 1 and an empty purse 0.
int size_of_haul() {
    int amount = std::max(player.gold / 10 + randint(25), 2);
    if (amount > 5000) amount = player.gold / 20 + randint(3000);
    return std::min(amount, player.gold);
}

/// Where monsters carry nothing, the black market's own agents may still deliver what they steal.
void fence(const monster& thief, const object& loot) {
    if (!str_contains(race_of(thief).name(), "black market") || one_in(2)) return;
    // Gives up while the object list is nearly full.
    if (object_count >= object_list_size - 1) return;
    if (options.debug_xtra || options.debug_peek) message_show("Moving object to black market...");
    put_in_black_market(loot);
}

}  // namespace

bool steal_gold(monster&) {
    if (player_foils_thief()) {
        message_show("You quickly protect your money pouch!");
        // Even a foiled thief makes off two times in three.
        return !one_in(3);
    }

    const int amount = size_of_haul();
    player.gold -= amount;
    if (amount == 0) {
        message_show("Nothing was stolen.");
    } else {
        message_show("Your purse feels lighter.");
        // The amount is already deducted, so zero here means that the whole purse went.
        message_show(player.gold == 0 ? "All of your coins were stolen!"
                                      : format_text("%ld coins were stolen!", amount));
    }
    request(REDRAW_GOLD, WINDOW_CHARACTER);
    return true;
}

bool steal_item(monster& thief) {
    if (player_foils_thief()) {
        message_show("You grab hold of your backpack!");
        return true;
    }

    const object* const stack = rummage([](const object& item) { return !item.is_artefact(); });
    // With nothing suitable found, the thief stays.
    if (!stack) return false;
    object loot = lose_one(*stack, "stolen");
    loot.seen = false;
    if (options.monsters_carry) {
        add_object_to_monster(loot, index_of(thief));
    } else {
        fence(thief, loot);
    }
    return true;
}

void drain_charges(monster& drainer) {
    object* const device = rummage([](const object& item) {
        return item.is_any(object_type::staff, object_type::wand) && item.pval > 0;
    });
    if (!device) return;
    message_show("Energy drains from your pack!");
    // Healing is charges times stack size times level, so two wands with 5 charges at level 10
    // give 100. It must be worked out before the charges are cleared.
    change_monster_hit_points(drainer, device->number * device->pval * combat_level(race_of(drainer)));
    device->pval = 0;
    request(NOTICE_COMBINE, NOTICE_REORDER, WINDOW_PACK);
}

void eat_food_from_pack(monster&) {
    const object* const stack = rummage([](const object& item) { return item.is(object_type::food); });
    if (stack) lose_one(*stack, "eaten");
}

void drain_light(monster&) {
    object& lamp = inventory[slot::light];
    if (!lamp.burns_fuel() || lamp.pval <= 0 || lamp.is_fixed_artefact()) return;
    // A light with 300 turns left ends between 1 and 49.
    lamp.pval = std::max(lamp.pval - random_between(251, 500), 1);
    if (!player.is(timed::blind)) message_show("Your light dims.");
    request(WINDOW_GEAR);
}

}  // namespace duskmoor

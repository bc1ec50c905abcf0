/*
 * Fills the pack and the equipment of a new character, first with supplies that depend on the
 * race, then with the rows of the table for its class. Race, class and realms are read from the
 * player, so they must be settled before this runs.
 */
#include "player/creation/starting_kit.h"

#include "base/random/chance.h"
#include "objects/creation.h"
#include "objects/inventory.h"
#include "objects/knowledge.h"
#include "player/pending_work.h"
#include "player/tables/races.h"
#include "player/tables/spells.h"
#include "player/tables/starting_kits.h"

namespace duskmoor {
namespace {

void give_kit_item(kind_key kind, int number) {
    object item = make_object(kind);
    item.number = number;
    mark_object_store_known(item);
    add_to_pack(item);
}

void wield_kit_item(object item) {
    mark_object_store_known(item);
    const std::optional<slot> place = equip_slot_for_object(item);
    // An item that has no slot to go to lands in the pack, so it is not lost.
    if (!place) {
        add_to_pack(item);
        return;
    }
    put_in_equipment_slot(item, *place);
    request(UPDATE_BONUSES, UPDATE_LIGHT_RADIUS, UPDATE_MANA, REDRAW_EQUIPPY, WINDOW_PACK, WINDOW_GEAR,
            WINDOW_CHARACTER);
}

void give_supplies() {
    give_kit_item(scroll::word_of_recall, 1);
    give_kit_item(scroll::teleportation, random_between(2, 3));

    if (player_race_row().eats_food) {
        give_kit_item(food::meal, random_between(3, 7));
    } else {
        give_kit_item(scroll::satisfy_hunger, random_between(2, 5));
    }

    // A race that light hurts gets scrolls in place of the lantern.
    if (player_race_row().hurt_by_light) {
        give_kit_item(scroll::light, random_between(3, 7));
        give_kit_item(scroll::darkness, random_between(2, 5));
    } else {
        object lantern = make_object(light_source::lantern);
        lantern.pval = lantern_fuel_limit;
        wield_kit_item(lantern);
    }
}

kind_key kind_of(const kit_entry& entry) {
    // For a book the row gives only the sval. The type comes from the player's own realm, so one
    // row serves different realms.
    if (entry.source == kit_source::first_realm_book) return {book_type_of(player.realm1), entry.kind.sval};
    if (entry.source == kit_source::second_realm_book) return {book_type_of(player.realm2), entry.kind.sval};
    if (entry.kind == ring::courage && player_race_row().alternate_kit_ring) return ring::lasting_strength;
    return entry.kind;
}

void give_class_item(const kit_entry& entry) {
    if (!entry.worn) return give_kit_item(kind_of(entry), 1);

    object item = make_object(kind_of(entry));
    const bool is_assassin = player.is(class_id::rogue) && player.realm1 == realm_id::death;
    // Set before the item is marked as known and worn, so both steps see the branded sword.
    if (is_assassin && item.is(object_type::sword)) item.name2 = ego_id::poison_brand;
    wield_kit_item(item);
}

}  // namespace

void give_starting_kit() {
    give_supplies();
    for (const kit_entry& entry : starting_kit_table(player.player_class)) give_class_item(entry);
}

}  // namespace duskmoor

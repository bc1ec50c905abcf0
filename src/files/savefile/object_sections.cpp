/*
 * Moves the inventory and the stores between the game and a savefile, with each object stored as
 * one object record. The inventory is a run of slot numbers and records closed by an end marker,
 * while a store gives the number of its records beforehand. Reading rebuilds the counts and the
 * carried weight item by item instead of loading them.
 */
#include "files/savefile/object_record.h"
#include "files/savefile/section_stream.h"
#include "files/savefile/sections.h"
#include "objects/inventory.h"
#include "objects/stores/store.h"

namespace duskmoor {
namespace {

/// Stands in place of a slot behind the inventory's last object.
constexpr int end_of_inventory = 0xFFFF;

void write_inventory(section_stream& file) {
    for (const object& item : carried_items()) {
        file.number(u16, to_int(slot_of(item)));
        write_object_record(file, item);
    }
    file.number(u16, end_of_inventory);
}

void take_into_inventory(section_stream& file, const object& item, slot saved_place) {
    if (!inventory.holds(saved_place) || item.empty()) return file.refuse("Bad item in the inventory!");

    // The pack is filled without holes, as far as the overflow slot.
    const bool in_pack = is_pack_slot(saved_place);
    // Saved pack places 0, 2 and 5 become 0, 1 and 2, while equipment returns to its own slot.
    // Once the pack is full, the next place is no pack slot any more, which the test below
    // refuses.
    const slot place = in_pack ? pack_slot(pack_count) : saved_place;
    if (in_pack != is_pack_slot(place) || !inventory[place].empty()) {
        return file.refuse("Too many items in the inventory!");
    }

    inventory[place] = item;
    ++(in_pack ? pack_count : equipment_count);
    carried_weight += item.stack_weight();
}

void read_inventory(section_stream& file) {
    clear_inventory();
    while (file.ok()) {
        // The end marker is also what a refused read returns, so a file that breaks off here ends
        // the loop too.
        const std::int64_t place = file.number(u16, end_of_inventory);
        if (place == end_of_inventory) return;
        take_into_inventory(file, read_object_record(file), static_cast<slot>(place));
    }
}

void read_stock(section_stream& file, store& shop, int records) {
    shop.stock.fill({});
    shop.stock_count = 0;
    for (; records > 0 && file.ok(); --records) {
        const object ware = read_object_record(file);
        // Wares beyond the capacity are dropped but still read, so that the stream stands at the
        // next store afterwards.
        if (!ware.empty() && shop.stock_count < stock_capacity) shop.stock[shop.stock_count++] = ware;
    }
}

void transfer_store(section_stream& file, store& shop) {
    int records = shop.stock_count;
    file.fields(u8, shop.entrance.x, shop.entrance.y);
    file.fields(s32, shop.closed_until);
    file.fields(s16, shop.insults);
    file.fields(u8, shop.bought);
    file.fields(u8.below(owners_per_store), shop.owner);
    file.fields(u8, records);
    file.fields(s16, shop.good_buys, shop.bad_buys);

    if (file.reading()) return read_stock(file, shop, records);
    for (const object& ware : shop.wares()) write_object_record(file, ware);
}

}  // namespace

void transfer_inventory(section_stream& file) {
    file.reading() ? read_inventory(file) : write_inventory(file);
}

void transfer_stores(section_stream& file) {
    // A file with fewer stores leaves the remaining ones untouched, and a refused count gives 0.
    const int count = file.count(store_count, store_count, "Too many (%u) stores!");
    for (store& shop : std::span(store_list).first(count)) transfer_store(file, shop);
}

}  // namespace duskmoor

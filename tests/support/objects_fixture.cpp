/*
 * Builds a small set of object kinds for tests and makes, names and piles up objects of them. The
 * constructor must define the kinds before the flavours are dealt, and the helpers then create
 * objects from those kinds by key.
 */
#include "support/objects_fixture.h"

#include "objects/flavours.h"
#include "objects/knowledge.h"

namespace duskmoor {

Objects::Objects() {
    define_kind(chest, "& Chest~", "W:10:0:250:20");
    define_kind(arrow::plain, "& Arrow~", "W:1:0:2:1 \n P:0:1d4:0:0:0");
    define_kind(launcher::war_bow, "& War Bow~", "W:1:0:40:120");
    define_kind(sword::dagger, "& Dagger~", "W:1:0:12:10 \n P:0:1d4:0:0:0");
    define_kind(soft_armour::robe, "& Robe~", "W:1:0:20:4 \n P:2:0d0:0:0:0");
    define_kind(light_source::torch, "& Torch~", "I:39:0:4000 \n W:1:0:30:2");
    define_kind(food::meal, "& Meal~", "W:1:0:8:3");
    for (const kind_index flavoured : {
             define_kind(ring::ox, "the Ox", "W:1:0:2:500 \n F:STR"),
             define_kind(staff::light, "Light", "W:1:0:50:250"),
             define_kind(wand::magic_missile, "Magic Missile", "W:1:0:10:200"),
             define_kind(rod::light, "Light", "W:1:0:15:500"),
             define_kind(scroll::light, "Light", "W:1:0:5:15"),
             define_kind(potion::water, "Water", "W:1:0:4:1"),
             define_kind(potion::marsh_tea, "Tea", "W:1:0:4:2"),
         }) {
        // Only the flavoured kinds are made unknown, so `some` gives them unlearned until `known`
        // marks the kind.
        object_kind_table[flavoured].aware = false;
    }
    shuffle_flavours_and_titles();
}

object Objects::some(kind_key key, int number) {
    object item = make_object(key);
    item.number = number;
    return item;
}

object Objects::known(kind_key key, int number) {
    object item = some(key, number);
    mark_kind_aware(item);
    mark_object_identified(item, auto_destroy::skip);
    return item;
}

object Objects::wands(int number, int charges) {
    object item = known(wand::magic_missile, number);
    // The charges are a total for the stack: `wands(3, 7)` is three wands with 7 charges among
    // them, not 21.
    item.pval = charges;
    return item;
}

std::vector<std::string> Objects::pack_names() {
    std::vector<std::string> names;
    // The extra slot is the one that holds the overflow of a full pack.
    for (const object& item : items_in_slots(slot::first_in_pack, pack_size + 1))
        names.push_back(build_object_name(item));
    return names;
}

std::vector<std::string> Objects::names_at(position at) {
    std::vector<std::string> names;
    for (const object& item : objects_at(at)) names.push_back(build_object_name(item));
    return names;
}

// A pack that already uses `count` slots or more is left as it is.
void Objects::fill_pack(int count) {
    while (pack_count < count) put_in_pack(some(chest));
}

// The last index in use is one below the list's size, as index 0 means "no object" on a grid. Each
// chest must take an entry of its own, or the loop would not end.
void Objects::fill_object_list(position at) {
    while (object_count < object_list_size - 1) put_on_floor(some(chest), at);
}

}  // namespace duskmoor

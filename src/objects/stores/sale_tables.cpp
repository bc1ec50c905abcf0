/*
 * Holds the weighted list of wares for each store that restocks and turns the lists into tables of
 * kind indices. store_stock_kinds maps a store to its list, and build_store_sale_tables walks all
 * stores, looks up each ware and writes it into the store's sale_table as many times as its
 * weight. A plain even draw from that table then follows the weights. The tables are a snapshot of
 * the lookup, so they have to be built again if the kinds change.
 */
#include "objects/stores/sale_tables.h"

namespace duskmoor {
namespace {

// The weights in this list add up to 48, and so do those of each list below. Building the tables
// does not depend on that sum, but keeping it makes a weight comparable between stores: oil at 10
// fills 10 of 48 entries, a little over a fifth. Raising one weight lowers the share of every
// other ware in the store.
constexpr sale_row general_wares[] = {
    {food::meal, 9},
    {food::biscuit, 1},
    {food::smoked_eel, 2},
    {food::wine, 1},
    {food::ale, 1},
    {light_source::torch, 5},
    {light_source::lantern, 4},
    {light_source::wisp_lamp, 1},
    {flask::oil, 10},
    {spike::plain, 2},
    {sling_shot::plain, 2},
    {arrow::plain, 2},
    {crossbow_bolt::plain, 2},
    {digger::spade, 2},
    {digger::pick, 1},
    {cloak::travelling, 3},
};

// By type, soft armour fills 15 of the 48 entries, hard armour 10, boots, helms and shields 6
// each, and gloves 5.
constexpr sale_row armoury_wares[] = {
    {boots::pilgrims, 2},
    {boots::hobnailed, 4},
    {helm::arming_cap, 4},
    {helm::kettle_hat, 1},
    {helm::barbute, 1},
    {soft_armour::robe, 3},
    {soft_armour::quilted_jack, 4},
    {soft_armour::buff_coat, 3},
    {soft_armour::leather_cuirass, 2},
    {soft_armour::riveted_jerkin, 3},
    {hard_armour::ring_byrnie, 2},
    {hard_armour::mail_shirt, 4},
    {hard_armour::brigandine, 1},
    {hard_armour::lamellar_coat, 1},
    {hard_armour::mail_hauberk, 1},
    {hard_armour::bronze_cuirass, 1},
    {gloves::kidskin, 3},
    {gloves::mail_gauntlets, 2},
    {shield::buckler, 4},
    {shield::heater, 1},
    {shield::targe, 1},
};

// Swords fill 21 of the 48 entries and ammunition 10. Arrows and bolts weigh twice what they do in
// the general store, while sling shot weighs the same.
constexpr sale_row weaponsmith_wares[] = {
    {sword::dagger, 2},        {sword::baselard, 2},
    {sword::xiphos, 2},        {sword::gladius, 2},
    {sword::hanger, 2},        {sword::falcata, 1},
    {sword::messer, 1},        {sword::spatha, 1},
    {sword::arming_sword, 2},  {sword::schiavona, 2},
    {sword::falchion, 2},      {sword::estoc, 1},
    {sword::war_sword, 1},     {polearm::boar_spear, 1},
    {polearm::billhook, 1},    {polearm::trident, 1},
    {polearm::sarissa, 1},     {polearm::bearded_axe, 1},
    {polearm::labrys, 1},      {polearm::voulge, 1},
    {polearm::battle_axe, 1},  {hafted::scourge, 2},
    {launcher::sling, 1},      {launcher::hunting_bow, 2},
    {launcher::war_bow, 2},    {launcher::light_crossbow, 2},
    {sling_shot::plain, 2},    {arrow::plain, 4},
    {crossbow_bolt::plain, 4},
};

// Word of recall and restore experience, at 6 each, make up a quarter of the table. Books are
// given as a type and a number within that type.
constexpr sale_row temple_wares[] = {
    {hafted::scourge, 2},
    {hafted::quarterstaff, 1},
    {hafted::flanged_mace, 2},
    {hafted::threshing_flail, 2},
    {hafted::horsemans_hammer, 2},
    {hafted::goedendag, 1},
    {hafted::morning_star, 1},
    {hafted::chain_flail, 1},
    {hafted::bar_mace, 1},
    {scroll::remove_curse, 3},
    {scroll::grace, 1},
    {scroll::benediction, 1},
    {potion::heroism, 1},
    {scroll::word_of_recall, 6},
    {potion::salving, 1},
    {potion::mending, 2},
    {potion::deep_mending, 4},
    {potion::restore_experience, 6},
    {{object_type::miracles_book, 0}, 4},
    {{object_type::miracles_book, 1}, 4},
    {scroll::remove_all_curses, 2},
};

// The six potions that restore a stat fill 12 of the 48 entries between them, twice as many as
// identify, the heaviest single row.
constexpr sale_row alchemist_wares[] = {
    {scroll::enchant_to_hit, 1},
    {scroll::enchant_to_damage, 1},
    {scroll::enchant_armour, 3},
    {scroll::identify, 6},
    {scroll::light, 2},
    {scroll::short_flight, 2},
    {scroll::teleportation, 3},
    {scroll::confusing_touch, 1},
    {scroll::mapping, 1},
    {scroll::find_gold, 1},
    {scroll::find_objects, 1},
    {scroll::find_traps, 1},
    {scroll::find_invisible, 1},
    {scroll::recharging, 2},
    {scroll::satisfy_hunger, 4},
    {scroll::word_of_recall, 4},
    {potion::restore_strength, 2},
    {potion::restore_intelligence, 2},
    {potion::restore_wisdom, 2},
    {potion::restore_dexterity, 2},
    {potion::restore_constitution, 2},
    {potion::restore_charisma, 2},
    {scroll::identify_fully, 2},
};

// Most rows weigh 1, so a single ware is seldom drawn; the six book rows at 2 each still fill a
// quarter of the table.
constexpr sale_row magic_shop_wares[] = {
    {ring::shielding, 2},
    {ring::thistledown, 1},
    {ring::fire_warding, 1},
    {ring::frost_warding, 1},
    {amulet::allure, 1},
    {amulet::fasting, 1},
    {amulet::acid_warding, 1},
    {amulet::lynx, 1},
    {wand::slow_monster, 1},
    {wand::confuse_monster, 1},
    {wand::sleep_monster, 1},
    {wand::magic_missile, 1},
    {wand::poison_ball, 1},
    {wand::wonder, 1},
    {wand::unlocking, 1},
    {staff::light, 1},
    {staff::mapping, 1},
    {staff::find_traps, 1},
    {staff::find_ways, 1},
    {staff::find_gold, 1},
    {staff::find_objects, 1},
    {staff::find_invisible, 1},
    {staff::find_evil, 1},
    {light_source::wisp_lamp, 1},
    {staff::teleportation, 3},
    {staff::identify, 5},
    {staff::remove_curse, 1},
    {staff::salving, 1},
    {staff::probing, 1},
    {{object_type::sorcery_book, 0}, 2},
    {{object_type::sorcery_book, 1}, 2},
    {{object_type::charms_book, 0}, 2},
    {{object_type::charms_book, 1}, 2},
    {{object_type::charms_book, 2}, 2},
    {{object_type::charms_book, 3}, 2},
};

// Nature, death and charms fill 8 of the 48 entries each, the first two through a weight of 4 and
// charms through having four volumes. The other six types fill 4 each.
constexpr sale_row library_wares[] = {
    {{object_type::sorcery_book, 0}, 2},  {{object_type::sorcery_book, 1}, 2},
    {{object_type::nature_book, 0}, 4},   {{object_type::nature_book, 1}, 4},
    {{object_type::chaos_book, 0}, 2},    {{object_type::chaos_book, 1}, 2},
    {{object_type::death_book, 0}, 4},    {{object_type::death_book, 1}, 4},
    {{object_type::tarot_book, 0}, 2},    {{object_type::tarot_book, 1}, 2},
    {{object_type::charms_book, 0}, 2},   {{object_type::charms_book, 1}, 2},
    {{object_type::charms_book, 2}, 2},   {{object_type::charms_book, 3}, 2},
    {{object_type::miracles_book, 0}, 2}, {{object_type::miracles_book, 1}, 2},
    {{object_type::demonic_book, 0}, 2},  {{object_type::demonic_book, 1}, 2},
    {{object_type::somatic_book, 0}, 2},  {{object_type::somatic_book, 1}, 2},
};

// The three foods weigh exactly twice what they do in the general store.
constexpr sale_row inn_wares[] = {
    {food::meal, 18}, {food::biscuit, 2}, {food::smoked_eel, 4},
    {food::wine, 10}, {food::ale, 10},    {scroll::satisfy_hunger, 4},
};

}  // namespace

std::span<const sale_row> store_stock_kinds(store_kind kind) {
    switch (kind) {
        case store_kind::general: return general_wares;
        case store_kind::armoury: return armoury_wares;
        case store_kind::weaponsmith: return weaponsmith_wares;
        case store_kind::temple: return temple_wares;
        case store_kind::alchemist: return alchemist_wares;
        case store_kind::magic_shop: return magic_shop_wares;
        case store_kind::library: return library_wares;
        case store_kind::inn: return inn_wares;
        // A store kind without a case ends up here without any warning and gets an empty table.
        default: return {};
    }
}

void build_store_sale_tables() {
    for (const store_kind kind : all_store_kinds) {
        std::vector<kind_index>& table = store_list[kind].sale_table;
        // Without this, a second call would append to the old entries instead of replacing them.
        table.clear();
        for (const sale_row& row : store_stock_kinds(kind)) {
            // An index of 0 means that no kind matches. The ware is then skipped and the others
            // gain its share: without oil, torches would fill 5 of 38 entries instead of 5 of 48.
            const kind_index ware = first_kind_of(row.ware.tval, row.ware.sval);
            // Inserts weight copies of the index, so a weight of 3 gives three equal entries. A
            // weight must not be negative, as it is converted to an unsigned count.
            if (ware != 0) table.insert(table.end(), row.weight, ware);
        }
    }
}

}  // namespace duskmoor

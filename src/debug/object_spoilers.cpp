/*
 * Writes two text tables from the game's definitions into a stream that the caller has opened. The
 * kind table turns each group of types into identified sample objects, sorts them by apparent
 * value and prints one row for each. The artefact list walks its own groups, builds an object from
 * each matching record and leaves the text to write_artefact_description. Both follow the order of
 * their group tables, so a type that no group names gets no entry.
 */
#include "debug/object_spoilers.h"

#include <algorithm>
#include <vector>

#include "base/program_state.h"
#include "data/artefact.h"
#include "debug/object_making.h"
#include "files/artefact_description.h"
#include "objects/creation.h"
#include "objects/naming.h"
#include "objects/value.h"

namespace duskmoor {
namespace {

/// Object types that are listed under one heading.
struct type_group {
    std::string_view name;
    std::vector<object_type> types;
};

std::vector<type_group> kind_groups() {
    using enum object_type;
    return {
        {"Ammo", {shot, arrow, bolt}},
        {"Bows", {bow}},
        {"Weapons", {sword, polearm, hafted, digger}},
        {"Armour (Body)", {soft_armour, hard_armour, dragon_armour}},
        {"Armour (Misc)", {cloak, shield, helm, crown, gloves, boots}},
        {"Amulets", {amulet}},
        {"Rings", {ring}},
        {"Scrolls", {scroll}},
        {"Potions", {potion}},
        {"Food", {food}},
        {"Rods", {rod}},
        {"Wands", {wand}},
        {"Staffs", {staff}},
        {"Books (Miracles)", {miracles_book}},
        {"Books (Sorcery)", {sorcery_book}},
        {"Books (Nature)", {nature_book}},
        {"Books (Demonic)", {chaos_book}},
        {"Books (Death)", {death_book}},
        {"Books (Tarot)", {tarot_book}},
        {"Books (Charms)", {charms_book}},
        {"Books (Somatic)", {somatic_book}},
        {"Books (Demon)", {demonic_book}},
        {"Chests", {chest}},
        {"Various", {spike, light, flask, junk, bottle, skeleton}},
    };
}

// Within a group the types are written one after another, so the helms all come before the first
// crown.
std::vector<type_group> artefact_groups() {
    using enum object_type;
    return {
        {"Edged Weapons", {sword}},
        {"Polearms", {polearm}},
        {"Hafted Weapons", {hafted}},
        {"Bows", {bow}},
        {"Body Armor", {soft_armour, hard_armour, dragon_armour}},
        {"Cloaks", {cloak}},
        {"Shields", {shield}},
        {"Helms/Crowns", {helm, crown}},
        {"Gloves", {gloves}},
        {"Boots", {boots}},
        {"Light Sources", {light}},
        {"Amulets", {amulet}},
        {"Rings", {ring}},
    };
}

/// An identified object of a kind, without bonuses or charges.
object plain_sample(kind_index kind) {
    object item = init_object_from_kind(kind);
    // The printed name and value are both worked out from this object. Identifying it and clearing
    // its bonuses makes the row describe the bare kind and not one specimen.
    item.ident.set(ident_flag::identified);
    item.pval = item.to_a = item.to_h = item.to_d = 0;
    return item;
}

std::vector<object> samples_by_cost(const type_group& group) {
    std::vector<object> samples;
    for (const object_type tval : group.types) {
        for (const kind_index kind : ordinary_kinds_of(tval)) samples.push_back(plain_sample(kind));
    }
    // The sort key is the pair of value and level, so of two objects worth 50 the one from level 5
    // precedes the one from level 10. Full ties keep the order in which the loops above added
    // them, because the sort is stable.
    std::ranges::stable_sort(samples, {}, [](const object& item) {
        return std::pair{object_apparent_value(item), item.kind_record().level};
    });
    return samples;
}

// Armour gives its base armour class, ammunition and melee weapons their dice, such as 2d5.
// Anything else, a potion for instance, gives an empty text, which the row format pads to the full
// column.
std::string damage_or_armour(const object& item) {
    if (is_armour(item.tval)) return std::to_string(item.ac);
    if (!is_ammunition(item.tval) && !is_melee_weapon(item.tval)) return "";
    return format_text("%dd%d", item.damage_dice, item.damage_sides);
}

void write_underlined(const text_stream& file, std::string_view text) {
    stream_put_line(file, text);
    stream_put_line(file, std::string(text.size(), '-'));
}

void write_artefacts_of(const text_stream& file, object_type tval) {
    // The whole table is scanned again for each type, so artefacts of one type keep the order of
    // all_artefact_ids. A record from which no object can be made is passed over.
    for (const artefact_id id : all_artefact_ids) {
        if (artefact_table[id].tval != tval) continue;
        if (const std::optional<object> item = artefact_from_record(id))
            write_artefact_description(file, *item);
    }
}

}  // namespace

void write_kind_spoiler(const text_stream& file) {
    // The heading has five blanks after its first column, while the rows have them before it.
    // Either way 50 characters precede the damage column, so the figures line up; a width changed
    // here must also change in the row format.
    static constexpr std::string_view heading = "%-45s     %8s%7s%5s%9s\n";
    stream_put_text(file, "Spoiler File -- Basic Items (2.?.?)\n\n\n");
    stream_put_formatted(file, heading, "Description", "Dam/AC", "Wgt", "Lev", "Cost");
    stream_put_formatted(file, heading, std::string(40, '-'), "------", "---", "---", "----");

    for (const type_group& group : kind_groups()) {
        stream_put_formatted(file, "\n\n%s\n\n", group.name);
        for (const object& item : samples_by_cost(group)) {
            // Weight is held in tenths of a pound, so 125 is printed as 12.5.
            stream_put_formatted(file, "     %-45s%8s%7s%5d%9ld\n",
                                 build_object_name_as_known(item, article::without, name_detail::base),
                                 damage_or_armour(item), format_text("%3d.%d", item.wgt / 10, item.wgt % 10),
                                 item.kind_record().level, object_apparent_value(item));
        }
    }
}

void write_artefact_spoiler(const text_stream& file) {
    write_underlined(file, format_text("Artifact Spoilers for Duskmoor Version %d.%d.%d", version_major,
                                       version_minor, version_patch));
    for (const type_group& group : artefact_groups()) {
        stream_put_text(file, "\n\n");
        write_underlined(file, group.name);
        stream_put_text(file, "\n");
        for (const object_type tval : group.types) write_artefacts_of(file, tval);
    }
}

}  // namespace duskmoor

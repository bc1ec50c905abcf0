/*
 * Carries one object into a savefile or out of it through a single field list, with the stream
 * deciding the direction. An object that was read is then refreshed from the present tables. Its
 * kind sets the course: one span of kinds is left alone, wearables take their build from the kind
 * and then from a fixed artefact, and other objects fall back to their kind's numbers.
 */
#include "files/savefile/object_record.h"

#include "base/inscriptions.h"
#include "data/artefact.h"
#include "data/ego_item.h"
#include "files/savefile/section_stream.h"
#include "monsters/monster_list.h"

namespace duskmoor {
namespace {

constexpr std::size_t longest_loaded_inscription = 127;

// Objects of these kinds come back just as they were saved.
constexpr kind_index first_unrefreshed_kind = 445;
constexpr kind_index last_unrefreshed_kind = 479;

/// Handles hold for one run of the program, so the file has the text.
void transfer_inscription(section_stream& file, inscription_handle& handle) {
    // Starts from the handle's present text, which a refused read leaves in place.
    std::string text(inscription_text(handle));
    file.text(text, longest_loaded_inscription);
    if (file.reading() && !text.empty()) handle = inscription_intern(text);
}

// The order and stored types of these calls are the layout of the record, so changing either
// shifts all that follows in existing savefiles.
void transfer_object(section_stream& file, object& item) {
    file.fields(s16.below(object_kind_count), item.kind);
    file.fields(u8, item.at.y, item.at.x);
    file.fields(u8.below(object_type_count), item.tval);
    file.fields(u8, item.sval);
    file.fields(s16, item.pval);
    file.fields(u8, item.discount, item.number);
    file.fields(s16, item.wgt);
    file.fields(u8.below(artefact_count), item.name1);
    file.fields(u8.below(ego_item_count), item.name2);
    file.fields(s16, item.timeout, item.to_h, item.to_d, item.to_a, item.ac);
    file.fields(u8, item.damage_dice, item.damage_sides);
    file.flags(u8, item.ident);
    file.fields(u8, item.seen);
    file.flags(u32, item.extra_flags);
    file.fields(s16.below(monster_list_size), item.carrier);
    file.fields(u8.within(0, to_int(extra_power::ability)), item.power_kind);
    file.fields(u8, item.power_choice);
    transfer_inscription(file, item.inscription);
    transfer_inscription(file, item.artefact_name);
}

void take_build_from(object& item, const item_template& record) {
    item.wgt = record.wgt;
    // What a curse has ruined stays ruined.
    if (!item.is_any(ego_id::ruined_weapon, ego_id::ruined_armour)) item.ac = record.ac;
    // Egos and random artefacts keep the dice from the file, though their weight has just been
    // taken from the record.
    if (item.is_ego() || item.is_random_artefact()) return;
    item.damage_dice = record.damage_dice;
    item.damage_sides = record.damage_sides;
}

void refresh_wearable(object& item) {
    // Comes before the tests below: a name whose definition is gone is dropped, so the object goes
    // on without it.
    if (!artefact_table[item.name1].is_defined()) item.name1 = {};
    if (!ego_item_table[item.name2].is_defined()) item.name2 = {};

    take_build_from(item, item.kind_record());
    if (item.is_fixed_artefact()) {
        const artefact& record = artefact_table[item.name1];
        take_build_from(item, record);
        item.pval = record.pval;
        if (record.cost == 0) item.ident.set(ident_flag::broken);
    }
    if (item.is_ego() && ego_item_table[item.name2].cost == 0) item.ident.set(ident_flag::broken);
}

void refresh_plain_object(object& item) {
    const object_kind& kind = item.kind_record();
    item.name1 = {};
    item.name2 = {};
    item.to_h = kind.to_h;
    item.to_d = kind.to_d;
    item.to_a = kind.to_a;
    item.ac = kind.ac;
    item.damage_dice = kind.damage_dice;
    item.damage_sides = kind.damage_sides;
    item.wgt = kind.wgt;
}

void refresh_from_definitions(object& item) {
    if (item.kind >= first_unrefreshed_kind && item.kind <= last_unrefreshed_kind) return;

    const object_kind& kind = item.kind_record();
    // The present kind's tval replaces the saved one before it chooses the branch, so a kind that
    // has changed its type is refreshed as what it is now.
    item.tval = kind.tval;
    item.sval = kind.sval;
    if (kind.cost <= 0) item.ident.set(ident_flag::broken);
    is_wearable(item.tval) ? refresh_wearable(item) : refresh_plain_object(item);
}

}  // namespace

// Takes a copy because the shared field list assigns to its variables even when writing.
void write_object_record(section_stream& file, object item) { transfer_object(file, item); }

object read_object_record(section_stream& file) {
    object item;
    transfer_object(file, item);
    refresh_from_definitions(item);
    return item;
}

}  // namespace duskmoor

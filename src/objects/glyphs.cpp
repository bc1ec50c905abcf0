/*
 * Works out default looks and writes them over the current ones. Features and monster races copy
 * the defaults in their own records, kinds prefer a disguise's colour, and object types take a
 * colour by rule and a symbol from the kind table. The preference file is loaded last so that its
 * settings land on top.
 */
#include "objects/glyphs.h"

#include "base/program_state.h"
#include "base/text/format.h"
#include "data/feature.h"
#include "data/monster_race.h"
#include "objects/flavours.h"
#include "world/map_display.h"
#include "world/upward_calls.h"

namespace duskmoor {
namespace {

// The first match wins, so body armour is slate because it is caught before the general armour
// test. Types that match nothing are white.
colour default_type_colour(object_type type) {
    using enum object_type;
    if (is_body_armour(type) || is_one_of(type, spike, chest, digger)) return colour::slate;
    if (is_armour(type) || type == food) return colour::light_umber;
    if (is_melee_weapon(type) || type == charms_book) return colour::light_slate;
    if (is_ammunition(type) || is_one_of(type, bow, staff)) return colour::umber;
    if (is_jewellery(type) || type == tarot_book) return colour::orange;
    if (is_one_of(type, light, flask, somatic_book)) return colour::yellow;
    switch (type) {
        case wand: return colour::green;
        case rod: return colour::violet;
        case potion: return colour::blue;
        case sorcery_book: return colour::light_blue;
        case nature_book: return colour::light_green;
        case chaos_book: return colour::light_red;
        case death_book: return colour::light_dark;
        case demonic_book: return colour::red;
        default: return colour::white;
    }
}

char default_type_symbol(object_type type) {
    // Index 0 is passed over. The defined kind with the lowest index supplies the symbol, and a
    // type without one gets a blank.
    for (kind_index kind = 1; kind < object_kind_count; ++kind) {
        const object_kind& record = object_kind_table[kind];
        if (record.tval == type && record.is_defined()) return record.default_char;
    }
    return ' ';
}

// A disguise gives its colour as it stands. Without one, a default of dark becomes white and other
// colours are kept.
colour default_kind_colour(const object_kind& kind) {
    const auto disguise = kind.flavour ? flavour_of({kind.tval, kind.sval}) : std::nullopt;
    if (disguise) return disguise->attr;
    return kind.default_attr == colour::dark ? colour::white : kind.default_attr;
}

template <typename Record>
void show_default_glyph(Record& record) {
    record.shown_attr = record.default_attr;
    record.shown_char = record.default_char;
}

}  // namespace

void restore_default_glyphs() {
    for (feature& record : feature_table) show_default_glyph(record);
    for (monster_race& race : monster_race_table) show_default_glyph(race);
    for (object_kind& kind : object_kind_table) {
        // Both looks start out equal, so learning a kind changes neither colour nor symbol unless
        // one look has been altered since.
        kind.unaware_attr = kind.shown_attr = default_kind_colour(kind);
        kind.unaware_char = kind.shown_char = kind.default_char;
    }
    for (const object_type type : enum_values<object_type, object_type_count>()) {
        type_attr_table[type] = default_type_colour(type);
        type_char_table[type] = default_type_symbol(type);
    }
    load_pref_file(format_text("%s-%s.prf", tiles_in_use() ? "graf" : "font", system_name));
}

}  // namespace duskmoor

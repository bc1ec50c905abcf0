/*
 * Makes objects and artefacts beside the player, and offers a two-step menu of types and then
 * kinds. Both menus draw their entries and read the answer through key_of_entry, so the key shown
 * is the key accepted. choose_debug_kind normally just returns the chosen kind, with 0 for none,
 * and leaves the making to its caller. Everything made here is dropped and reported by deliver.
 */
#include "debug/object_making.h"

#include <algorithm>

#include "base/messages.h"
#include "base/prompts.h"
#include "base/terminal/term.h"
#include "base/terminal/text_output.h"
#include "data/artefact.h"
#include "objects/creation.h"
#include "objects/dropping.h"
#include "objects/new_magic.h"
#include "player/pending_work.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

struct type_row {
    object_type tval;
    std::string_view name;
};

// The order decides the keys: the first 20 rows get 'a' to 't' and the other 18 get 'A' to 'R'.
// choose_type does not cut the list, so it must not grow beyond most_entries.
constexpr type_row debug_type_table[] = {
    {object_type::sword, "Sword"},
    {object_type::polearm, "Polearm"},
    {object_type::hafted, "Hafted Weapon"},
    {object_type::bow, "Bow"},
    {object_type::arrow, "Arrows"},
    {object_type::bolt, "Bolts"},
    {object_type::shot, "Shots"},
    {object_type::shield, "Shield"},
    {object_type::crown, "Crown"},
    {object_type::helm, "Helm"},
    {object_type::gloves, "Gloves"},
    {object_type::boots, "Boots"},
    {object_type::cloak, "Cloak"},
    {object_type::dragon_armour, "Dragon Scale Mail"},
    {object_type::hard_armour, "Hard Armor"},
    {object_type::soft_armour, "Soft Armor"},
    {object_type::ring, "Ring"},
    {object_type::amulet, "Amulet"},
    {object_type::light, "Lite"},
    {object_type::potion, "Potion"},
    {object_type::scroll, "Scroll"},
    {object_type::wand, "Wand"},
    {object_type::staff, "Staff"},
    {object_type::rod, "Rod"},
    {object_type::miracles_book, "Miracles Spellbook"},
    {object_type::sorcery_book, "Sorcery Spellbook"},
    {object_type::nature_book, "Nature Spellbook"},
    {object_type::chaos_book, "Chaos Spellbook"},
    {object_type::death_book, "Death Spellbook"},
    {object_type::tarot_book, "Tarot Spellbook"},
    {object_type::charms_book, "Charms Spellbook"},
    {object_type::somatic_book, "Somatic Spellbook"},
    {object_type::demonic_book, "Demonic Spellbook"},
    {object_type::spike, "Spikes"},
    {object_type::digger, "Digger"},
    {object_type::chest, "Chest"},
    {object_type::food, "Food"},
    {object_type::flask, "Flask"},
};

// The menus have three columns, whose keys run on from these.
constexpr std::string_view first_keys = "aA0";
constexpr std::size_t entries_per_column = 20;
// Three columns of 20 give 60. A higher entry number would index past the end of first_keys.
constexpr std::size_t most_entries = first_keys.size() * entries_per_column;
// Comes before '0' in ASCII and so lies outside all three runs of keys; no entry can claim it.
constexpr char create_all_key = '*';

// Entry 0 gives 'a', 20 gives 'A' and 40 gives '0'. The third column runs on past '9' through
// punctuation, so entry 50 is ':' and 59 is 'C'.
char key_of_entry(std::size_t entry) {
    return static_cast<char>(first_keys[entry / entries_per_column] + entry % entries_per_column);
}

// The columns start at 0, 30 and 60. Entry 45 is in the third, at row 7 and column 60, with the
// key '5'.
void draw_entry(std::size_t entry, std::string_view name) {
    show_line(format_text("[%c] %s", key_of_entry(entry), name),
              static_cast<int>(2 + entry % entries_per_column),
              static_cast<int>(entry / entries_per_column * 30));
}

/// The keys of the third column end in "ABC", which choose in the second.
std::optional<std::size_t> entry_for_key(std::optional<char> typed, std::size_t entry_count) {
    for (std::size_t entry = 0; entry < entry_count; ++entry) {
        // An empty answer equals no key, so escaping falls through to the empty result.
        if (key_of_entry(entry) == typed) return entry;
    }
    return std::nullopt;
}

// Blanks the screen without keeping it, so the caller must hold a saved_screen. The pointer is
// into the constant table and stays valid; null means that no listed key was typed.
const type_row* choose_type() {
    term_blank_screen();
    for (std::size_t entry = 0; const type_row& type : debug_type_table) draw_entry(entry++, type.name);
    const auto entry = entry_for_key(prompt_key("Get what type of object? "), std::size(debug_type_table));
    return entry ? &debug_type_table[*entry] : nullptr;
}

/// A kind's name without the marks for its article and its plural.
std::string plain_name(const object_kind& kind) {
    // A name stored as "& Long Sword~" comes out as "Long Sword".
    std::string name = kind.name();
    name.erase(0, name.find_first_not_of(" &"));
    std::erase(name, '~');
    return name;
}

void deliver(const object& item) {
    settle_object_near(item, never_breaks, player_position());
    message_show("Allocated.");
}

}  // namespace

// Kinds flagged INSTA_ART are left out, and the rest keep the order of the table, which decides
// their menu keys.
std::vector<kind_index> ordinary_kinds_of(object_type tval) {
    std::vector<kind_index> kinds;
    for (kind_index index = 1; index < object_kind_count; ++index) {
        const object_kind& kind = object_kind_table[index];
        if (kind.tval == tval && !kind.has(object_flag::INSTA_ART)) kinds.push_back(index);
    }
    return kinds;
}

// The table is indexed before anything else is checked, so the number must lie within it. Kind 0
// stands for no choice and makes nothing.
void create_debug_object(kind_index kind) {
    if (!object_kind_table[kind].is_defined() || kind == 0) return;
    object item = init_object_from_kind(kind);
    enchant_new_object(item, current_depth, fixed_artefacts::barred);
    deliver(item);
}

// The number may come straight from a typed count, so it is checked against the table before any
// lookup. A record that yields no object ends the call silently.
void create_debug_artefact(artefact_id id) {
    if (id == artefact_id::none || !artefact_table.holds(id)) return;
    std::optional<object> item = artefact_from_record(id);
    if (!item) return;

    if (artefact_table[id].has(object_flag::CURSED)) item->ident.set(ident_flag::cursed);
    // As worthless as one found, or as a savefile brings it back.
    if (artefact_table[id].cost == 0) item->ident.set(ident_flag::broken);
    give_artefact_extra_powers(*item);
    deliver(*item);
}

kind_index choose_debug_kind(bool create_all) {
    const type_row* const type = choose_type();
    if (!type) return 0;

    std::vector<kind_index> kinds = ordinary_kinds_of(type->tval);
    // A type with 75 kinds offers the first 60; the rest can be neither chosen nor made by the
    // create-all pass.
    kinds.resize(std::min(kinds.size(), most_entries));
    if (create_all) {
        for (const kind_index kind : kinds) create_debug_object(kind);
        // Each object made has left a message, and these are flushed before the menu blanks the
        // screen.
        message_flush();
        request(REDRAW_MAP);
    }

    term_blank_screen();
    for (std::size_t entry = 0; const kind_index kind : kinds)
        draw_entry(entry++, plain_name(object_kind_table[kind]));
    const std::optional<char> typed = prompt_key(format_text("What Kind of %s? ", type->name));
    if (typed == create_all_key) choose_debug_kind(true);
    // After the create-all key no entry matches, so the result is 0 and the caller makes nothing
    // more.
    const auto entry = entry_for_key(typed, kinds.size());
    return entry ? kinds[*entry] : 0;
}

}  // namespace duskmoor

/*
 * Marks objects that fall below the level set for their category, and destroys the marked ones in
 * the pack and under the player. `squelch_check` turns an object into an `impression`, which
 * weighs what the player has sensed or identified, and compares that with the level. Artefacts are
 * inscribed instead of marked, and optional sanity checks can save the rest. Marking and
 * destroying are separate steps, so a marked object lives on until `destroy_squelched_items`
 * reaches it.
 */
#include "objects/squelch.h"

#include <cstdint>
#include <optional>

#include "base/inscriptions.h"
#include "base/messages.h"
#include "base/options.h"
#include "base/program_state.h"
#include "objects/item_filter.h"
#include "objects/knowledge.h"
#include "objects/naming.h"
#include "objects/sensing.h"
#include "objects/value.h"
#include "player/pending_work.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

using enum squelch_category;
using enum squelch_level;
using enum object_flag;

constexpr squelch_level equipment_levels[] = {keep_all, keep_good, keep_excellent, keep_artefacts};
constexpr squelch_level ammo_levels[] = {keep_all, keep_good, keep_excellent, keep_none};
constexpr squelch_level trinket_levels[] = {keep_all, keep_great, keep_artefacts};
constexpr squelch_level device_levels[] = {keep_all, keep_great, keep_none};
constexpr squelch_level book_levels[] = {keep_all, keep_dungeon_books, keep_none};
constexpr squelch_level misc_levels[] = {keep_all, keep_none};
constexpr squelch_level chest_levels[] = {keep_all, keep_closed, keep_none};

struct category_row {
    std::string_view label;
    std::span<const squelch_level> levels;
};

// Looked up by category, so the rows must stand in the order of `squelch_category`. A level listed
// in a row needs a case in `falls_below_level` that covers the category, or choosing it has no
// effect.
constexpr enum_array<squelch_category, category_row, squelch_category_count> category_rows{{{
    {"Weapons", equipment_levels},
    {"Armours", equipment_levels},
    {"Ammo", ammo_levels},
    {"Jewelry", trinket_levels},
    {"Lights", trinket_levels},
    {"Wands", device_levels},
    {"Staves", device_levels},
    {"Rods", device_levels},
    {"Scrolls", device_levels},
    {"Books", book_levels},
    {"Misc", misc_levels},
    {"Chests", chest_levels},
}}};

// Looked up by level, so the names must stand in the order of `squelch_level`.
constexpr enum_array<squelch_level, std::string_view, squelch_level_count> squelch_level_names{
    {"Keep all", "Keep good and better", "Keep excellent and better", "Keep great", "Keep unknown",
     "Keep only dungeon books", "Keep closed", "Keep none", "Keep only artefacts"}};

/// An inscription that guards against this command guards against automatic destruction too.
constexpr char destroy_command = 'k';

/// The first two subtypes of lights, jewellery and books are the humblest.
constexpr int humble_subtypes = 2;

constexpr object_flags immunities_and_high_resistances{IM_ACID,    IM_ELEC,   IM_FIRE,   IM_COLD,
                                                       RES_NETHER, RES_NEXUS, RES_CHAOS, RES_DISEN};

/// The first eight bits of the word that begins with the auras, its two spare bits included: with any of
/// them, an object's immunities save it even before it is fully known.
constexpr object_flags telltale_powers = [] {
    constexpr int aura_word = to_int(SH_FIRE) / object_flags::word_bits;
    constexpr std::uint32_t first_eight_bits = 0xff;
    object_flags bits;
    bits.set_word(aura_word, first_eight_bits);
    return bits;
}();
// Stops the build if the flags are reordered so that these no longer sit in the first eight bits
// of that word.
static_assert(telltale_powers.has_all({SH_FIRE, SH_ELEC, NO_TELE, NO_MAGIC, WRAITH, TY_CURSE}));

// An object whose type gets no category is never marked.
std::optional<squelch_category> category_of(object_type type) {
    if (is_weapon(type)) return weapons;
    if (is_armour(type)) return armours;
    if (is_ammunition(type)) return ammo;
    if (is_jewellery(type)) return jewelry;
    if (is_book(type)) return books;
    switch (type) {
        case object_type::light: return lights;
        case object_type::wand: return wands;
        case object_type::staff: return staves;
        case object_type::rod: return rods;
        case object_type::scroll: return scrolls;
        case object_type::chest: return chests;
        case object_type::bottle:
        case object_type::junk:
        case object_type::spike:
        case object_type::flask:
        case object_type::food: return misc;
        default: return std::nullopt;
    }
}

/// What the player has to go on in judging an object.
struct impression {
    explicit impression(const object& item)
        : sensed(item.has(ident_flag::sensed)),
          identified(item.ident.has_any({ident_flag::identified, ident_flag::fully_known})),
          strong(sense_word_heavy(item)),
          feel(heavy ? strong : sense_word_light(item)) {}

    bool is_below_good() const {
        // To a strong sense a cursed artefact is "terrible" and a cursed ego "worthless". Neither
        // word is listed, so they do not count as low.
        return (sensed || identified) && is_one_of(strong, "cursed", "broken", "average");
    }
    bool is_surely_below_excellent() const {
        return ((sensed && heavy) || identified) && is_one_of(strong, "cursed", "broken", "average", "good");
    }
    bool seems_below_excellent() const {
        // To a weak sense a sound ego and a plain object with bonuses are both "good". That word
        // therefore saves an object until it is identified, while "cursed", "broken" and no
        // feeling at all count against it.
        return is_surely_below_excellent() || (sensed && !heavy && feel != "good");
    }

    // Members are set in the order of declaration, not of the initializer list: `heavy` and
    // `strong` must stay above `feel`, which is chosen from them.
    bool heavy = has_heavy_sense();
    bool sensed;
    bool identified;
    std::string_view strong;  ///< What a strong sense would say, whatever the player's is.
    std::string_view feel;
};

void trace_impression(const object& item, squelch_level level, const impression& judged) {
    debug_message_formatted("Squelch %s ?", build_object_name(item));
    debug_message_formatted("SVAL %d ?", item.sval);
    debug_message_formatted("Option for that :(%s)", squelch_level_name(level));
    if (!judged.sensed && !judged.identified) return debug_message("No feeling or id.");
    debug_message_formatted("Feel:%s", judged.feel);
    // The strong word is traced only if the player has a heavy sense or has identified the object.
    if (judged.heavy || judged.identified) debug_message_formatted("Feel_heavy : %s.", judged.strong);
}

bool falls_below_level(const object& item, squelch_category category, const impression& judged) {
    const bool is_equipment = is_one_of(category, weapons, armours, ammo);
    const bool is_trinket = is_one_of(category, jewelry, lights);
    switch (squelch_levels[category]) {
        case keep_good: return is_equipment && judged.is_below_good();
        case keep_excellent: return is_equipment && judged.seems_below_excellent();
        case keep_great:
            // Subtypes 0 and 1 fall below even when nothing is known about them; other trinkets
            // need a feeling or identification.
            if (is_trinket) return judged.seems_below_excellent() || item.sval < humble_subtypes;
            // The remaining categories take the firmer test, so a weak sense alone never condemns
            // an unidentified object.
            return judged.is_surely_below_excellent();
        case keep_dungeon_books: return category == books && item.sval < first_dungeon_book;
        case keep_closed: return category == chests && item.pval == 0;
        case keep_none: return true;
        // This takes in artefacts as well; `squelch_check` holds them back afterwards.
        case keep_artefacts: return is_equipment || is_trinket;
        default: return false;
    }
}

void reveal_artefact(object& item) {
    // Unlike `note_feeling`, this replaces an inscription that is already there.
    item.inscription = inscription_intern(sense_word_heavy(item));
    item.ident.set(ident_flag::sensed);
    request(NOTICE_COMBINE, REDRAW_EQUIPPY, WINDOW_PACK, WINDOW_GEAR);
}

bool is_saved_by_its_powers(const object& item) {
    const object_flags powers = object_flag_words(item);
    if (options.sanity_speed && powers.has(SPEED)) return true;
    if (options.sanity_telepathy && powers.has(TELEPATHY)) return true;
    return options.sanity_immune && powers.has_any(immunities_and_high_resistances) &&
           (item.has(ident_flag::fully_known) || powers.has_any(telltale_powers));
}

/// Traces that the last question's answer was no, and the next question.
void trace_next_check(std::string_view question) {
    debug_message("No.");
    debug_message(question);
}

bool is_saved_by_sanity_checks(const object& item, squelch_category category, bool identified) {
    // The trace calls must keep the order of the checks: this first one answers the "Artefact ?"
    // that `squelch_check` has asked.
    trace_next_check("Sane & Storebought ?");
    if (options.sanity_store && item.has(ident_flag::store_bought)) return true;

    trace_next_check("Sane & Unknown?");
    if (options.sanity_id && !identified && !item.is_aware()) return true;

    trace_next_check("Sane & High Price?");
    const std::int64_t value = object_apparent_value(item);
    // A price equal to the threshold does not save the object, and an unidentified one is not
    // saved by its price at all.
    if (options.sanity_price && identified && value > squelch_price_threshold) return true;
    debug_message("No.");

    // For these two categories the checks end here, so neither realm nor powers can save them.
    if (is_one_of(category, misc, chests)) return false;
    if (options.sanity_realm && is_player_realm_book(item.tval)) return true;
    // A curse cancels the protection that powers give.
    return identified && !item.is_cursed() && is_saved_by_its_powers(item);
}

}  // namespace

std::string_view squelch_category_label(squelch_category category) { return category_rows[category].label; }

std::string_view squelch_level_name(squelch_level level) { return squelch_level_names[level]; }

std::span<const squelch_level> squelch_levels_offered(squelch_category category) {
    return category_rows[category].levels;
}

void squelch_check(object& item) {
    // A mark once set stays: a later change of level or inscription does not undo it here.
    if (item.squelch_mark || count_inscribed_guards(item.inscription, '!', destroy_command) > 0) return;
    const std::optional<squelch_category> category = category_of(item.tval);
    if (!category || squelch_levels[*category] == keep_all) return;

    const impression judged(item);
    if (fiddle_flag) trace_impression(item, squelch_levels[*category], judged);
    // The level is tested before the artefact check, so an artefact is revealed only if its
    // category's level would have let it go.
    if (!falls_below_level(item, *category, judged)) return;

    debug_message("go_squelch=TRUE");
    debug_message("Artefact ?");
    if (item.is_artefact()) return reveal_artefact(item);
    item.squelch_mark = !is_saved_by_sanity_checks(item, *category, judged.identified);
}

void destroy_squelched_items() {
    for (const slot place : pack_slots) {
        // What follows a destroyed stack moves up into its slot.
        while (inventory[place].squelch_mark) {
            // The message comes first, because using up the stack takes away what it names.
            message_show_flush(format_text("You stomp %s.", build_object_name(inventory[place])));
            use_up_item(place, inventory[place].number);
        }
    }
    // Only the player's own grid is cleared; marked objects on other grids stay until this runs
    // with the player standing there.
    for (object& item : objects_at(player_position())) {
        if (!item.squelch_mark) continue;
        message_show_formatted("You stomp %s on the floor.", build_object_name(item));
        release_object_entry(item);
    }
}

}  // namespace duskmoor

/*
 * Builds the text by which an object is shown, piece by piece from left to right. parts_of picks a
 * pattern and the words to fill it, by type and by what the player knows; article_for and
 * append_pattern turn them into the name proper, with its number and plural. Title, combat
 * numbers, charges and notes follow as knowledge and the detail asked for allow. The notes come
 * last because their room depends on how much the name has already taken. The finished text is cut
 * to the maximum length.
 */
#include "objects/naming.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "base/inscriptions.h"
#include "base/options.h"
#include "base/scoped_value.h"
#include "base/text/format.h"
#include "data/artefact.h"
#include "data/ego_item.h"
#include "objects/chest_traps.h"
#include "objects/flavours.h"
#include "objects/knowledge.h"
#include "player/tables/classes.h"

namespace duskmoor {
namespace {

using enum object_flag;

// In a pattern, a leading "& " stands for the article, '~' for the plural ending and '#' for the modifier.
constexpr char article_marker = '&';
constexpr char plural_marker = '~';
constexpr char modifier_marker = '#';

/// An artefact's name that begins with this is a whole pattern.
constexpr char whole_name_marker = '!';

/// The notes are cut so that they and the name before them take no more than this, braces aside.
constexpr int room_for_name_and_notes = 75;

struct flavoured_patterns {
    object_type type;
    std::string_view with_flavour;
    std::string_view without_flavour;
};

constexpr flavoured_patterns flavoured_types[] = {
    {object_type::amulet, "& # Amulet~", "& Amulet~"},
    {object_type::ring, "& # Ring~", "& Ring~"},
    {object_type::staff, "& # Staff~", "& Staff~"},
    {object_type::wand, "& # Wand~", "& Wand~"},
    {object_type::rod, "& # Rod~", "& Rod~"},
    {object_type::scroll, "& Scroll~ titled \"#\"", "& Scroll~"},
    {object_type::potion, "& # Potion~", "& Potion~"},
    {object_type::food, "& # Mushroom~", "& Mushroom~"},
};

// The choice between the two patterns depends on the player's casting style, not on anything in
// the book.
struct book_patterns {
    object_type type;
    std::string_view to_the_devout;
    std::string_view to_others;
};

constexpr book_patterns book_types[] = {
    {object_type::miracles_book, "& Book~ of Miracles #", "& Book~ of Miracles #"},
    {object_type::sorcery_book, "& Book~ of Sorcery #", "& Sorcery Spellbook~ #"},
    {object_type::nature_book, "& Book~ of Nature Magic #", "& Nature Spellbook~ #"},
    {object_type::chaos_book, "& Book~ of the Abyss #", "& Chaos Spellbook~ #"},
    {object_type::death_book, "& Book~ of Death Magic #", "& Death Spellbook~ #"},
    {object_type::tarot_book, "& Book~ of Tarot Magic #", "& Tarot Spellbook~ #"},
    {object_type::charms_book, "& Book~ of Charms #", "& Book~ of Charms #"},
    {object_type::somatic_book, "& Book~ of Somatic Magic #", "& Somatic Spellbook~ #"},
    {object_type::demonic_book, "& Book~ of the Damned #", "& Demonic Spellbook~ #"},
};

struct pval_phrase {
    object_flag flag;
    std::string_view text;
};

/// The first that applies is shown.
constexpr pval_phrase pval_phrases[] = {
    {SPEED, " to movement speed"}, {BLOWS, " to attack speed"}, {STEALTH, " to stealth"},
    {SEARCH, " to searching"},     {INFRA, " to infravision"},
};

/// What the name proper is made from.
struct name_parts {
    std::string_view pattern;
    std::string_view modifier{};
    std::string_view effect{};  ///< Follows " of ".
    bool names_artefact = false;
};

// Types that fail this come out as "(nothing)", except gold, which is named before the test is
// made.
bool type_has_a_name(object_type type) {
    using enum object_type;
    return is_weapon_or_ammunition(type) || is_armour(type) || is_jewellery(type) || is_book(type) ||
           is_one_of(type, skeleton, bottle, junk, spike, chest, light, staff, wand, rod, scroll, potion,
                     flask, food);
}

name_parts plain_parts(const object& item) {
    if (item.is_fixed_artefact() && item.is_known() && item.is_aware()) {
        const std::string_view title = artefact_table[item.name1].name();
        // A title such as "!The Lamp" becomes the pattern "The Lamp", and names_artefact keeps
        // append_title from adding the title a second time.
        if (title.starts_with(whole_name_marker)) return {.pattern = title.substr(1), .names_artefact = true};
    }
    return {item.kind_record().name()};
}

name_parts flavoured_parts(const object& item) {
    // The table needs a row for each type that reaches this point, as the result is dereferenced
    // without a test.
    const auto& patterns = *std::ranges::find(flavoured_types, item.tval, &flavoured_patterns::type);
    const std::optional<flavour> look = flavour_of({item.tval, item.sval});
    const bool hides_flavour =
        (item.is_aware() && options.plain_descriptions) || item.has(ident_flag::store_bought);

    name_parts parts{patterns.without_flavour};
    if (look && !hides_flavour) parts = {patterns.with_flavour, look->word};
    // Knowing the kind adds its name as the effect, so that an "Azure Potion" becomes an "Azure
    // Potion of Speed".
    if (item.is_aware()) parts.effect = item.kind_record().name();
    return parts;
}

name_parts book_parts(const object& item) {
    const auto& patterns = *std::ranges::find(book_types, item.tval, &book_patterns::type);
    const bool devout = player_magic_row().spell_type == casting_style::prayers;
    return {devout ? patterns.to_the_devout : patterns.to_others, item.kind_record().name()};
}

name_parts parts_of(const object& item) {
    if (is_book(item.tval)) return book_parts(item);
    // Comes before the flavour test so that a recognised artefact ring or amulet takes its kind's
    // name or its own whole title, not a flavour.
    if (is_jewellery(item.tval) && item.is_fixed_artefact() && item.is_aware()) return plain_parts(item);
    return is_flavoured({item.tval, item.sval}) ? flavoured_parts(item) : plain_parts(item);
}

std::string_view without_article_marker(std::string_view pattern) {
    if (pattern.starts_with(article_marker)) pattern.remove_prefix(std::min<std::size_t>(2, pattern.size()));
    return pattern;
}

// Count is tested before knowledge, and knowledge before the pattern: five objects give "5 ", a
// single known artefact "The ", and a pattern with no '&' gives nothing.
std::string article_for(const object& item, const name_parts& parts) {
    if (item.number <= 0) return "no more ";
    if (item.number > 1) return format_text("%d ", item.number);
    if (item.is_artefact() && item.is_known()) return "The ";
    if (!parts.pattern.starts_with(article_marker)) return "";

    std::string_view first_word = without_article_marker(parts.pattern);
    // The article has to suit the word that will follow it, so "& # Ring~" with the modifier
    // "Opal" is judged by the O, not by the R of Ring.
    if (first_word.starts_with(modifier_marker)) first_word = parts.modifier;
    return !first_word.empty() && is_vowel(first_word.front()) ? "an " : "a ";
}

void append_pattern(std::string& name, const name_parts& parts, bool plural) {
    for (char c : without_article_marker(parts.pattern)) {
        if (c == modifier_marker) {
            name += parts.modifier;
        } else if (c != plural_marker) {
            name += c;
        } else if (plural) {
            // Judged by the letters added so far: "Torch" takes "es" and "Staff" takes "s". The
            // marker can therefore stand in mid-pattern, as in the one for scrolls, where the
            // title comes after it.
            name += name.ends_with('s') || name.ends_with('h') ? "es" : "s";
        }
    }
    if (!parts.effect.empty()) name.append(" of ").append(parts.effect);
}

/// The name of a known object's artefact or ego.
void append_title(std::string& name, const object& item, const name_parts& parts) {
    if (item.is_random_artefact()) {
        name.append(" ").append(inscription_text(item.artefact_name));
    } else if (item.is_fixed_artefact()) {
        if (!parts.names_artefact) name.append(" ").append(artefact_table[item.name1].name());
    } else if (item.is_ego()) {
        name.append(" ").append(ego_item_table[item.name2].name());
    }
}

std::string_view chest_state(const object& chest) {
    // The sign of pval holds the chest's state and its size the traps: zero is empty, negative is
    // unlocked or disarmed, and positive is still locked or trapped.
    const chest_traps traps = chest_trap_table(std::abs(chest.pval));
    if (chest.pval == 0) return " (empty)";
    if (chest.pval < 0) return traps.any() ? " (disarmed)" : " (unlocked)";
    if (traps.none()) return " (Locked)";
    // Tested before the single kinds, so that the lines below deal with exactly one trap; one that
    // matches none of them is called a needle.
    if (traps.count() > 1) return " (Multiple Traps)";
    if (traps.has(chest_trap::explosion)) return " (Explosion Device)";
    if (traps.has(chest_trap::summoning)) return " (Summoning Runes)";
    return traps.has_any({chest_trap::poison_gas, chest_trap::paralysis_gas}) ? " (Gas Trap)"
                                                                              : " (Poison Needle)";
}

void append_combat_numbers(std::string& name, const object& item, const object_flags& flags) {
    const bool shows_armour = is_armour(item.tval) || item.ac != 0;

    if (item.is(object_type::chest) && item.is_known()) name += chest_state(item);
    if (is_ammunition(item.tval) || is_melee_weapon(item.tval)) {
        name += format_text(" (%dd%d)", item.damage_dice, item.damage_sides);
    } else if (item.is(object_type::bow)) {
        // The last digit of sval is the multiplier: an sval of 13 shows (x3), or (x4) with
        // XTRA_MIGHT.
        name += format_text(" (x%d)", item.sval % 10 + (flags.has(XTRA_MIGHT) ? 1 : 0));
    }
    if (!item.is_known()) {
        // An unknown item shows its dice and base armour value, but not to_h, to_d or to_a.
        if (shows_armour) name += format_text(" [%d]", item.ac);
        return;
    }

    // Weapons show both numbers even when they are zero, as (+0,+0). Other items show both only
    // with SHOW_MODS or when neither is zero; with to_h 0 and to_d 5 the next branch gives (+5).
    if (is_weapon_or_ammunition(item.tval) || flags.has(SHOW_MODS) || (item.to_h != 0 && item.to_d != 0)) {
        name += format_text(" (%+d,%+d)", item.to_h, item.to_d);
    } else if (item.to_h != 0 || item.to_d != 0) {
        name += format_text(" (%+d)", item.to_h != 0 ? item.to_h : item.to_d);
    }
    if (shows_armour) {
        name += format_text(" [%d,%+d]", item.ac, item.to_a);
    } else if (item.to_a != 0) {
        name += format_text(" [%+d]", item.to_a);
    }
}

std::string_view what_pval_changes(const object_flags& flags) {
    if (flags.has(HIDE_TYPE)) return "";
    // The table's order decides: an object with both SPEED and STEALTH and a pval of 3 reads (+3
    // to movement speed).
    for (const pval_phrase& phrase : pval_phrases) {
        if (flags.has(phrase.flag)) return phrase.text;
    }
    return "";
}

void append_charges(std::string& name, const object& item, const object_flags& flags) {
    // Fuel comes before the test for knowledge, so an unidentified light still tells its turns.
    if (item.burns_fuel()) name += format_text(" (with %d turns of light)", item.pval);
    if (!item.is_known()) return;

    if (item.is_any(object_type::staff, object_type::wand)) {
        name += format_text(" (%d charge%s)", item.pval, item.pval == 1 ? "" : "s");
    } else if (item.is(object_type::rod) && item.pval != 0) {
        // A rod counts as charging while its pval is not zero; timeout is a separate test below.
        name += " (charging)";
    }
    if (flags.has_any(pval_flags)) name += format_text(" (%+d%s)", item.pval, what_pval_changes(flags));
    if (item.timeout != 0) name += " (charging)";
}

void append_notes(std::string& name, const object& item) {
    std::string notes;
    const auto note = [&](std::string_view text) { notes.append(notes.empty() ? "" : ", ").append(text); };

    // An inscription takes the place of the "cursed" note, so a cursed item that has one is not
    // marked as such here.
    if (item.inscription != 0) {
        note(inscription_text(item.inscription));
    } else if (item.is_cursed() && (item.is_known() || item.has(ident_flag::sensed))) {
        note("cursed");
    }
    if (!item.is_known() && item.has(ident_flag::known_empty)) note("empty");
    if (item.discount != 0) note(format_text("%d%% off", item.discount));
    if (!item.is_aware() && item.kind_record().tried) note("tried");
    if (notes.empty()) return;

    // A name of 70 characters leaves 5 for the notes, and one of 75 or more leaves 0, which gives
    // empty braces.
    const int room = std::max(0, room_for_name_and_notes - length_of(name));
    name.append(" {").append(notes, 0, room).append("}");
}

std::string uncut_name(const object& item, article prefix, name_detail detail) {
    if (item.is(object_type::gold)) return item.kind_record().name();
    if (!type_has_a_name(item.tval)) return "(nothing)";

    const name_parts parts = parts_of(item);
    std::string name = prefix == article::with ? article_for(item, parts) : "";
    // Zero counts as plural, to agree with "no more".
    append_pattern(name, parts, item.number != 1);
    if (item.is_known()) append_title(name, item, parts);

    // The flags are the full set, not the known one, so what the text holds back depends on the
    // is_known tests in the functions below.
    const object_flags flags = object_flag_words(item);
    // The comparisons rely on the order of name_detail, where a later level also shows what the
    // earlier ones do.
    if (detail >= name_detail::combat) append_combat_numbers(name, item, flags);
    if (detail >= name_detail::charges) append_charges(name, item, flags);
    if (detail >= name_detail::notes) append_notes(name, item);
    return name;
}

}  // namespace

std::string build_object_name(const object& item, article prefix, name_detail detail) {
    return uncut_name(item, prefix, detail).substr(0, max_object_name_length);
}

std::string build_object_name_as_known(const object& item, article prefix, name_detail detail) {
    // Awareness belongs to the record of the kind, not to the object, so changing a copy of the
    // object is not enough. The record is altered only while the name is built and gets its old
    // value back on return.
    const scoped_value aware(item.kind_record().aware, true);
    object known = item;
    known.ident.set(ident_flag::identified);
    return build_object_name(known, prefix, detail);
}

}  // namespace duskmoor

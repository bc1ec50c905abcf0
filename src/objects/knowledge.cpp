/*
 * Works out an object's powers and records what the player learns of it. The powers are gathered
 * from the kind or artefact, the ego and the object's own extras, in full or as far as the player
 * knows them. Knowledge is kept in two places: flags on the single object, and aware and tried on
 * the record of its kind, which other objects of the kind share. The fuller marks are built from
 * the simpler ones.
 */
#include "objects/knowledge.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "base/inscriptions.h"
#include "data/artefact.h"
#include "data/ego_item.h"
#include "objects/recipes.h"
#include "objects/squelch.h"

namespace duskmoor {
namespace {

using enum object_flag;

constexpr object_flag extra_sustains[] = {SUST_STR, SUST_INT, SUST_WIS, SUST_DEX, SUST_CON, SUST_CHA};
constexpr object_flag extra_resistances[] = {RES_BLIND,  RES_CONF,  RES_SOUND, RES_SHARDS,
                                             RES_NETHER, RES_NEXUS, RES_CHAOS, RES_DISEN,
                                             RES_POIS,   RES_DARK,  RES_LITE};
constexpr object_flag extra_abilities[] = {FEATHER,     LITE,  SEE_INVIS, TELEPATHY,
                                           SLOW_DIGEST, REGEN, FREE_ACT,  HOLD_LIFE};

/// The inscriptions that sensing leaves and identification removes.
constexpr std::string_view feeling_words[] = {"cursed",    "broken",    "good",    "great",   "average",
                                              "excellent", "worthless", "special", "terrible"};

object_flags extra_power_of(const object& item) {
    const auto chosen_from = [&](std::span<const object_flag> powers) {
        // The remainder keeps the stored choice inside the table: a choice of 13 among the six
        // sustains gives index 1, SUST_INT.
        return powers[static_cast<std::size_t>(item.power_choice) % powers.size()];
    };
    switch (item.power_kind) {
        case extra_power::sustain: return chosen_from(extra_sustains);
        case extra_power::resistance: return chosen_from(extra_resistances);
        case extra_power::ability: return chosen_from(extra_abilities);
        default: return {};
    }
}

object_flags ego_flags_of(const object& item) {
    return item.is_ego() ? ego_item_table[item.name2].flags : object_flags{};
}

bool is_inscribed_with_feeling(const object& item) {
    return item.has(ident_flag::sensed) &&
           std::ranges::count(feeling_words, inscription_text(item.inscription)) != 0;
}

void learn_recipe(int sval) {
    if (!potion_recipes.holds(sval)) return;
    potion_recipes[sval].first_known = true;
    potion_recipes[sval].second_known = true;
    announce_recipe(sval);
}

}  // namespace

object_flags object_flag_words(const object& item) {
    // A fixed artefact's flags replace those of its kind instead of adding to them.
    object_flags flags =
        item.is_fixed_artefact() ? artefact_table[item.name1].flags : item.kind_record().flags;
    flags |= ego_flags_of(item) | item.extra_flags;
    if (!item.is_random_artefact()) flags |= extra_power_of(item);
    return flags;
}

object_flags object_known_flag_words(const object& item) {
    if (!item.is_known()) return {};
    if (item.has(ident_flag::fully_known)) return object_flag_words(item);
    // For an object identified but not fully known, the artefact's flags, the extra flags and the
    // extra power are held back.
    return item.kind_record().flags | ego_flags_of(item);
}

void mark_kind_aware(object& item) {
    item.kind_record().aware = true;
    item.ident.set(ident_flag::sensed);
}

void mark_kind_tried(const object& item) { item.kind_record().tried = true; }

void mark_object_identified(object& item, auto_destroy destruction) {
    // Must come before sensed is cleared, since the test for a feeling needs that flag and the
    // word would otherwise stay. An inscription that is not one of the feeling words is kept.
    if (is_inscribed_with_feeling(item)) item.inscription = 0;
    item.ident.clear({ident_flag::sensed, ident_flag::known_empty});
    item.ident.set(ident_flag::identified);
    if (destruction == auto_destroy::check) squelch_check(item);
}

void mark_object_fully_known(object& item) {
    item.ident.set(ident_flag::fully_known);
    // This sets sensed and the next call clears it, so changing their order would leave the flag
    // set.
    mark_kind_aware(item);
    mark_object_identified(item, auto_destroy::check);
    if (item.is(object_type::potion)) learn_recipe(item.sval);
}

void mark_object_store_known(object& item) {
    item.ident.set(ident_flag::store_bought);
    mark_kind_aware(item);
    mark_object_identified(item, auto_destroy::skip);
}

}  // namespace duskmoor

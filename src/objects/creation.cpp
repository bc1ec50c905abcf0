/*
 * Draws object kinds by weighted chance, turns them into finished objects or coins, and lays them
 * on the level. The shared allocation table carries three chances for an entry: the base one, the
 * one left by the kind filter, and the one worked out afresh for each pick. Changing the filter
 * hook therefore has no effect until the filter is applied again. A random object starts with a
 * rare try at a special artefact, falls back on a plain kind, and then gets its magic, its number
 * and its share in the level rating.
 */
#include "objects/creation.h"

#include <algorithm>
#include <span>

#include "base/messages.h"
#include "base/options.h"
#include "base/scoped_value.h"
#include "data/allocation.h"
#include "data/artefact.h"
#include "objects/dropping.h"
#include "objects/naming.h"
#include "objects/new_magic.h"
#include "objects/object_list.h"
#include "world/grid.h"
#include "world/level.h"
#include "world/map_display.h"
#include "world/map_memory.h"

namespace duskmoor {
namespace {

/// Good objects are drawn as if from so much deeper.
constexpr int good_level_bonus = 10;

/// How many spikes or missiles are found together.
constexpr dice bundle_size{6, 7};

/// The entries up to a level, their chances in this draw worked out.
std::span<const alloc_entry> entries_within(int level) {
    // Relies on the table being sorted by level, since the first entry that is too deep ends the
    // scan. A barred chest stays in the span with a chance of 0.
    std::size_t count = 0;
    for (alloc_entry& entry : object_alloc_table) {
        if (entry.level > level) break;
        const bool barred =
            making_chest_contents && object_kind_table[entry.index].tval == object_type::chest;
        entry.draw_prob = barred ? 0 : entry.filtered_prob;
        ++count;
    }
    return {object_alloc_table.data(), count};
}

// Takes each chance off the roll until the rest falls inside one. With chances 10, 0 and 5 and a
// roll of 12, 2 is left after the first, the second is passed because 2 >= 0, and the third is
// taken. `total` must be the positive sum of the chances, or the walk runs off the end.
const alloc_entry& draw_entry(std::span<const alloc_entry> entries, int total) {
    auto entry = entries.begin();
    for (int roll = random_below(total); roll >= entry->draw_prob; ++entry) roll -= entry->draw_prob;
    return *entry;
}

kind_index pick_good_kind(int level) {
    kind_index kind = 0;
    {
        // The former hook is back once this block closes, and only then can the second call
        // rebuild the table from it. Inside the block, that call would leave the good filter in
        // force.
        const scoped_value only_good(kind_filter_hook, accept_good_kind);
        apply_kind_filter_to_allocation();
        kind = pick_kind_for_level(level);
    }
    apply_kind_filter_to_allocation();
    return kind;
}

/// One of the artefacts that have no plain counterpart, not yet given its figures.
std::optional<object> find_special_artefact() {
    for (artefact_id id : special_artefact_ids) {
        const artefact& record = artefact_table[id];
        if (!record.is_defined() || record.created != 0 || !artefact_passes_depth_test(id)) continue;
        // A failed rarity roll ends the whole search, while a failed depth roll below only moves
        // on to the next artefact.
        if (!one_in(record.rarity)) break;

        object item = make_object({record.tval, record.sval});
        // A kind 2 levels deeper than `object_level` passes one time in 10.
        if (item.empty() || !one_in((item.kind_record().level - object_level) * 5)) continue;
        item.name1 = id;
        return item;
    }
    return std::nullopt;
}

std::optional<object> pick_plain_object(bool good) {
    const kind_index kind =
        good ? pick_good_kind(object_level + good_level_bonus) : pick_kind_for_level(object_level);
    if (kind == 0) return std::nullopt;
    return init_object_from_kind(kind);
}

void rate_out_of_depth_find(const object& item) {
    // Measured against the depth of the level, not `object_level`: a kind of level 12 at depth 5
    // adds 7 to the rating.
    const int excess = item.kind_record().level - current_depth;
    if (excess <= 0 || item.is_cursed() || item.is_broken()) return;
    level_rating += excess;
    announce_created_object(item);
}

bool can_receive_new_object(position at) { return fully_inside_level(at) && grid_is_clean_floor(at); }

void lay_on_floor(const object& item, position at) {
    if (item.empty()) return;
    if (!add_object_to_grid(item, at)) return return_unplaced_artefact(item);
    remember_seen_grid(at);
    grid_redraw(at);
}

}  // namespace

void apply_kind_filter_to_allocation() {
    for (alloc_entry& entry : object_alloc_table) {
        // Starts from the base chance each time, so that one filter leaves no trace in the next.
        entry.filtered_prob = !kind_filter_hook || kind_filter_hook(entry.index) ? entry.base_prob : 0;
    }
}

bool accept_good_kind(kind_index kind) {
    const object_kind& record = object_kind_table[kind];
    // Accepted ahead of the weapon test, so negative bonuses do not rule these out.
    if (is_one_of(record.tval, object_type::arrow, object_type::bolt)) return true;
    if (is_weapon(record.tval)) return record.to_h >= 0 && record.to_d >= 0;
    if (is_armour(record.tval)) return record.to_a >= 0;
    if (is_book(record.tval))
        return record.tval != object_type::charms_book && record.sval >= first_dungeon_book;
    return is_one_of(kind_key{record.tval, record.sval}, amulet::sibyl, amulet::four_rivers, ring::swiftness);
}

kind_index pick_kind_for_level(int level) {
    // A roll of half `alloc_level_count` turns level 10 into 21. Level 0 is never raised.
    if (level > 0 && one_in(20)) level = level * alloc_level_count / randint(alloc_level_count) + 1;

    const std::span<const alloc_entry> entries = entries_within(level);
    int total = 0;
    for (const alloc_entry& entry : entries) total += entry.draw_prob;
    // Without this, `draw_entry` would have no entry to stop at.
    if (total == 0) return 0;

    // Most picks are the deeper of two draws, and a few the deepest of three.
    const alloc_entry* pick = &draw_entry(entries, total);
    const int luck = random_below(100);
    // One roll settles both steps: 70 keeps the first draw, 35 adds a second, and 5 adds a third.
    // A tie in level goes to the later draw.
    for (int percent : {60, 10}) {
        if (luck >= percent) break;
        const alloc_entry& rival = draw_entry(entries, total);
        if (rival.level >= pick->level) pick = &rival;
    }
    return pick->index;
}

kind_index find_kind_by_type_subtype(kind_key key) {
    const kind_index kind = first_kind_of(key.tval, key.sval);
    if (kind == 0) message_show_formatted("No object (%d,%d)", to_int(key.tval), key.sval);
    return kind;
}

object init_object_from_kind(kind_index kind) {
    object item;
    if (kind == 0) return item;

    const object_kind& record = object_kind_table[kind];
    item.kind = kind;
    item.tval = record.tval;
    item.sval = record.sval;
    item.number = 1;
    take_figures_from(item, record);
    item.ident.set(ident_flag::broken, record.cost <= 0);
    item.ident.set(ident_flag::cursed, record.has(object_flag::CURSED));
    return item;
}

void take_figures_from(object& item, const item_template& record) {
    item.pval = record.pval;
    item.wgt = record.wgt;
    item.to_h = record.to_h;
    item.to_d = record.to_d;
    item.to_a = record.to_a;
    item.ac = record.ac;
    item.damage_dice = record.damage_dice;
    item.damage_sides = record.damage_sides;
}

std::optional<object> artefact_from_record(artefact_id id) {
    const artefact& record = artefact_table[id];
    if (!record.is_defined()) return std::nullopt;

    object item = make_object({record.tval, record.sval});
    if (item.empty()) return std::nullopt;
    item.name1 = id;
    take_figures_from(item, record);
    return item;
}

object create_gold_pile() {
    // At level 10 this gives 0 to 6, and one time in 20 up to 11 more is added. The sum is capped
    // at the last coin kind below.
    int coin = (random_below(object_level + 2) + 3) / 2 - 1;
    if (one_in(20)) coin += randint(object_level + 1);
    if (forced_coin_type != coin_type::by_depth) coin = to_int(forced_coin_type);

    object pile = init_object_from_kind(first_coin_kind + std::min(coin, coin_kind_count - 1));
    const int worth = pile.kind_record().cost;
    // A coin worth 10 makes a pile of 19 to 98: 10, plus 8 to 80, plus 1 to 8.
    pile.pval = worth + 8 * randint(worth);
    pile.pval += randint(8);
    return pile;
}

std::optional<object> create_random_object(object_quality quality) {
    const bool good = demands_good(quality);
    std::optional<object> item;
    if (one_in(good ? 10 : 1000)) item = find_special_artefact();
    if (!item) item = pick_plain_object(good);
    if (!item) return std::nullopt;

    enchant_new_object(*item, object_level, fixed_artefacts::allowed, quality);
    if (item->is(object_type::spike) || is_ammunition(item->tval)) item->number = bundle_size.roll();
    rate_out_of_depth_find(*item);
    return item;
}

void return_unplaced_artefact(const object& item) {
    if (item.is_fixed_artefact()) artefact_table[item.name1].created = 0;
}

void put_gold_on_floor(position at) {
    if (can_receive_new_object(at)) lay_on_floor(create_gold_pile(), at);
}

void put_random_object_on_floor(position at, object_quality quality) {
    // Asked before anything is made, so that no artefact is used up on a grid that cannot take it.
    if (!can_receive_new_object(at)) return;
    if (const std::optional<object> item = create_random_object(quality)) lay_on_floor(*item, at);
}

void create_good_objects_near(position at, int count, object_quality quality) {
    for (int i = 0; i < count; ++i) {
        // The first demand is forced to true, so `any` becomes good and `lucky` becomes great. A
        // try that makes nothing is not repeated.
        const std::optional<object> item = create_random_object(quality_for(true, demands_great(quality)));
        if (item) settle_object_near(*item, never_breaks, at);
    }
}

void announce_created_object(const object& item) {
    if (!options.debug_peek) return;
    const std::string name = build_object_name_as_known(item, article::without, name_detail::base);
    if (item.is_fixed_artefact()) {
        message_show_formatted("Artifact (%s)", name);
    } else if (item.is_random_artefact()) {
        message_show("Random artefact");
    } else if (item.is_ego()) {
        message_show_formatted("Ego-item (%s)", name);
    } else {
        message_show_formatted("Object (%s)", name);
    }
}

}  // namespace duskmoor

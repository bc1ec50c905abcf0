/*
 * Parses the text form of the definition tables, line by line. Each public reader gives an
 * `edit_reader` the limits of its table and passes it to `read_records`, which opens a record at
 * every N line and hands each line to the `apply` overload for that record type. `apply` picks a
 * helper by the directive letter, and the helper checks numbers against the ranges in
 * `definition_limits.h`, which the cache readers use as well. Errors travel back as `edit_error`
 * values and are collected by the reader, whose result is returned at the end.
 */
#include "data/definition_parser.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>

#include "base/text/strings.h"
#include "data/definition_limits.h"
#include "data/edit_reader.h"
#include "data/flag_names.h"

namespace duskmoor {
namespace {

using enum edit_error;

/// The numbers of a line, or none when one is missing or outside the range of its field.
template <std::size_t Count>
std::optional<std::array<int, Count>> read_fields(std::string_view argument, const char (&separators)[Count],
                                                  const std::array<number_range, Count>& ranges) {
    // `Count` comes from the separator literal, whose terminating zero is counted too: "::" is an
    // array of 3 characters and stands for 3 numbers. The list of ranges must have the same
    // length, or the call does not compile.
    const auto numbers = scan_numbers(argument, separators);
    if (!numbers) return std::nullopt;
    for (std::size_t i = 0; i < Count; ++i) {
        if (!ranges[i].holds((*numbers)[i])) return std::nullopt;
    }
    return numbers;
}

// Callers cast the position to an enum value, so a name list has to be in the order of its enum.
std::optional<int> position_in(name_list names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return std::nullopt;
    return static_cast<int>(found - names.begin());
}

/// The first bit of that name among a race's spell words, or among its other words.
std::optional<int> race_bit_named(std::string_view name, bool is_spell) {
    // The result counts from the first of all the words, not from the first of the chosen sort:
    // position 5 in word 2 gives `2 * word_bits + 5`.
    constexpr int word_bits = race_flags::word_bits;
    for (int word = 0; word < race_flag_word_count; ++word) {
        // Skipping the other sort of word keeps an F line from setting spells and an S line from
        // setting plain flags.
        if (is_spell_word(word) != is_spell) continue;
        const auto bit = position_in(race_flag_names().subspan(word * word_bits, word_bits), name);
        if (bit) return word * word_bits + *bit;
    }
    return std::nullopt;
}

/// Applies each name of a flag line, up to the first error.
template <typename Apply>
edit_error for_each_name(std::string_view names, Apply apply) {
    // With "A | B" the first name is "A"; the search from its end finds "B" at 4, and four
    // characters are removed. When nothing but separators follows, the search finds nothing and
    // `std::min` turns that into the full length, which ends the loop. Names applied before an
    // error stay applied.
    constexpr std::string_view separators = " |";
    while (!names.empty()) {
        const std::string_view name = names.substr(0, names.find_first_of(separators));
        if (const edit_error error = apply(name); error != none) return error;
        names.remove_prefix(std::min(names.find_first_not_of(separators, name.size()), names.size()));
    }
    return none;
}

// Directives that several files have.

template <typename Record>
edit_error read_glyph(Record& record, std::string_view argument) {
    // The character is at position 0 and the colour letter at position 2, so at least three
    // characters are needed. Going by position, not by splitting, lets the glyph itself be a
    // colon, as in "::w".
    const auto attr = argument.size() >= 3 ? colour_letter_index(argument[2]) : std::nullopt;
    if (!attr) return parse_error;
    record.default_char = argument[0];
    record.default_attr = *attr;
    return none;
}

edit_error read_text(described_record& record, std::string_view more, edit_reader& reader) {
    // Room is claimed before the text grows, so a line that does not fit leaves the record's text
    // as it was. The second argument says whether this is the first part of that text.
    if (!reader.texts().take(more.size(), record.text().empty())) return out_of_memory;
    record.append_text(more);
    return none;
}

// `what` serves only to report an unknown name. The value that `unknown_flag` returns decides
// whether the names after it are still applied.
edit_error read_object_flags(object_flags& flags, std::string_view names, std::string_view what,
                             edit_reader& reader) {
    return for_each_name(names, [&](std::string_view name) {
        const auto bit = position_in(object_flag_names(), name);
        if (!bit) return reader.unknown_flag(what, name);
        flags.set(static_cast<object_flag>(*bit));
        return none;
    });
}

edit_error read_item_type(item_template& item, std::string_view argument,
                          const std::array<number_range, 3>& ranges) {
    // The caller supplies the ranges, because an artefact's pval may use all 16 bits while a
    // kind's has to leave headroom. Nothing is stored unless all three numbers pass.
    const auto numbers = read_fields(argument, "::", ranges);
    if (!numbers) return parse_error;
    const auto [tval, sval, pval] = *numbers;
    item.tval = static_cast<object_type>(tval);
    item.sval = sval;
    item.pval = pval;
    return none;
}

/// The second number of the line means one thing for a kind and another for an artefact.
edit_error read_item_worth(item_template& item, int& second_field, std::string_view argument) {
    // Kinds pass `extra` as the second field and artefacts pass `rarity`; both are held to a byte
    // by the same list of ranges.
    const auto numbers = read_fields(argument, ":::", item_worth_fields);
    if (!numbers) return parse_error;
    const auto [level, second, weight, cost] = *numbers;
    item.level = level;
    second_field = second;
    item.wgt = weight;
    item.cost = cost;
    return none;
}

edit_error read_item_power(item_template& item, std::string_view argument,
                           const std::array<number_range, 6>& ranges) {
    const auto numbers = read_fields(argument, ":d:::", ranges);
    if (!numbers) return parse_error;
    const auto [ac, count, sides, to_h, to_d, to_a] = *numbers;
    // The ranges test dice and sides one at a time, but the largest roll is their product: 255d128
    // gives 32640 and passes, 255d129 gives 32895 and is refused.
    if (!is_dice_roll(count, sides)) return parse_error;
    item.ac = ac;
    item.damage_dice = count;
    item.damage_sides = sides;
    item.to_h = to_h;
    item.to_d = to_d;
    item.to_a = to_a;
    return none;
}

// Features.

edit_error read_mimic(feature& record, std::string_view argument) {
    const auto number = take_number(argument);
    if (!number || !is_feature_number(*number)) return parse_error;
    record.mimic = static_cast<terrain>(*number);
    return none;
}

edit_error apply(feature& record, directive line, edit_reader& reader) {
    switch (line.letter) {
        // A feature starts out with its own index as `mimic`, which stays unless an M line
        // replaces it.
        case 'N': record.mimic = static_cast<terrain>(reader.record_index()); return none;
        case 'G': return read_glyph(record, line.argument);
        case 'M': return read_mimic(record, line.argument);
        default: return undefined_directive;
    }
}

// Object kinds and artefacts.

edit_error read_allocation(object_kind& kind, std::string_view pairs) {
    // Each A line starts again at pair 0, so a second one writes over the pairs of the first.
    // Pairs that a line does not give are left alone.
    for (int pair = 0; !pairs.empty(); ++pair) {
        std::string_view text = take_field(pairs, ':');
        const int depth = leading_number(take_field(text, '/'));
        // A rarity below 1 counts as 1, so "5/0" is stored as depth 5 with rarity 1. The range
        // check below can then fail only for a rarity above 255.
        const int rarity = std::max(leading_number(text), 1);
        // The count is tested first and stops a line with too many pairs before anything is
        // written past the end of the arrays.
        if (pair == alloc_pairs_per_kind || !is_alloc_level(depth) || !alloc_rarity_field.holds(rarity))
            return parse_error;
        kind.alloc_depth[pair] = depth;
        kind.alloc_rarity[pair] = rarity;
    }
    return none;
}

edit_error read_kind_type(object_kind& kind, std::string_view argument) {
    if (const edit_error error = read_item_type(kind, argument, kind_type_fields); error != none)
        return error;
    // The type has to be stored before this check, as it decides the range. A pval of -1 passes
    // the general range of kinds but is refused here for a rod or a flask.
    return kind_pval_field(kind.tval).holds(kind.pval) ? none : parse_error;
}

/// The cost of a coin kind is what its piles of gold are made from.
edit_error read_kind_worth(object_kind& kind, std::string_view argument, kind_index index) {
    if (const edit_error error = read_item_worth(kind, kind.extra, argument); error != none) return error;
    // Only the coin slots have the tighter limit, so the index of the record is needed besides its
    // cost. The cache reader makes the same check in `is_sound_table`.
    return is_coin_kind(index) && !coin_cost_field.holds(kind.cost) ? parse_error : none;
}

edit_error apply(object_kind& kind, directive line, edit_reader& reader) {
    switch (line.letter) {
        case 'N': return none;
        case 'G': return read_glyph(kind, line.argument);
        case 'I': return read_kind_type(kind, line.argument);
        case 'W': return read_kind_worth(kind, line.argument, reader.record_index());
        case 'A': return read_allocation(kind, line.argument);
        case 'P': return read_item_power(kind, line.argument, kind_power_fields);
        case 'F': return read_object_flags(kind.flags, line.argument, "object", reader);
        default: return undefined_directive;
    }
}

/// Only what can be worn comes back from a savefile as the artefact that it was.
edit_error read_artefact_type(artefact& relic, std::string_view argument) {
    if (const edit_error error = read_item_type(relic, argument, artefact_type_fields); error != none)
        return error;
    // The range check has only placed the type between the two outer wearable types; this refuses
    // the ones in between that cannot be worn.
    return is_wearable(relic.tval) ? none : parse_error;
}

edit_error apply(artefact& relic, directive line, edit_reader& reader) {
    switch (line.letter) {
        // Every artefact gets these flags from its N line, and F lines add to them.
        case 'N': relic.flags.set(ignore_elements_flags); return none;
        case 'I': return read_artefact_type(relic, line.argument);
        case 'W': return read_item_worth(relic, relic.rarity, line.argument);
        case 'P': return read_item_power(relic, line.argument, artefact_power_fields);
        case 'F': return read_object_flags(relic.flags, line.argument, "artefact", reader);
        default: return undefined_directive;
    }
}

// Ego items.

edit_error read_ego_slot(ego_item& ego, std::string_view argument) {
    const auto numbers = read_fields(argument, ":", ego_slot_fields);
    if (!numbers) return parse_error;
    const auto [slot, rating] = *numbers;
    ego.slot = slot;
    ego.rating = rating;
    return none;
}

edit_error read_ego_worth(ego_item& ego, std::string_view argument) {
    // The third number is not kept, but it must be there and fit 32 bits, or the whole line is
    // refused.
    const auto numbers = read_fields(argument, ":::", ego_worth_fields);
    if (!numbers) return parse_error;
    const auto [level, rarity, ignored, cost] = *numbers;
    ego.level = level;
    ego.rarity = rarity;
    ego.cost = cost;
    return none;
}

edit_error read_ego_bonuses(ego_item& ego, std::string_view argument) {
    // These are the largest bonuses that an ego can give, each from 0 to 255. The headroom of 275
    // kept free in a kind's figures counts on that upper limit.
    const auto numbers = read_fields(argument, ":::", ego_bonus_fields);
    if (!numbers) return parse_error;
    const auto [to_h, to_d, to_a, pval] = *numbers;
    ego.max_to_h = to_h;
    ego.max_to_d = to_d;
    ego.max_to_a = to_a;
    ego.max_pval = pval;
    return none;
}

edit_error apply(ego_item& ego, directive line, edit_reader& reader) {
    switch (line.letter) {
        case 'N': return none;
        case 'X': return read_ego_slot(ego, line.argument);
        case 'W': return read_ego_worth(ego, line.argument);
        case 'C': return read_ego_bonuses(ego, line.argument);
        case 'F': return read_object_flags(ego.flags, line.argument, "ego-item", reader);
        default: return undefined_directive;
    }
}

// Monster races.

/// People can work doors; angels and dragons fly.
edit_error read_race_glyph(monster_race& race, std::string_view argument) {
    // The glyph must be read first, since the flags below follow from the character just stored.
    if (const edit_error error = read_glyph(race, argument); error != none) return error;
    if (race.default_char == 'p') race.flags.set({race_flag::OPEN_DOOR, race_flag::BASH_DOOR});
    if (is_one_of(race.default_char, 'A', 'd', 'D')) race.flags.set(race_flag::FLIGHT);
    return none;
}

edit_error read_race_body(monster_race& race, std::string_view argument) {
    // "::d:::" is an array of 7 characters with its terminator, which matches the seven entries of
    // `race_body_fields`.
    const auto numbers = read_fields(argument, "::d:::", race_body_fields);
    if (!numbers) return parse_error;
    const auto [speed, attack_rate, count, sides, vision, armour, sleep] = *numbers;
    if (!is_dice_roll(count, sides)) return parse_error;
    race.speed = speed;
    race.attack_rate = attack_rate;
    race.hit_dice = count;
    race.hit_sides = sides;
    race.vision = vision;
    race.armour = armour;
    race.sleep = sleep;
    return none;
}

edit_error read_race_worth(monster_race& race, std::string_view argument) {
    // Unlike an item's level, which may be any byte, a race's level has to be a valid allocation
    // level.
    const auto numbers = read_fields(argument, ":::", race_worth_fields);
    if (!numbers) return parse_error;
    const auto [level, rarity, extra, experience] = *numbers;
    race.level = level;
    race.rarity = rarity;
    race.w_extra = extra;
    race.experience = experience;
    return none;
}

edit_error read_blow(monster_race& race, std::string_view argument) {
    // A blow whose method is `none` marks a free slot, so B lines fill the slots in order and one
    // line too many is an error.
    const auto free_slot = std::ranges::find(race.blows, blow_method::none, &monster_blow::method);
    const auto method = position_in(blow_method_names(), take_field(argument, ':'));
    const auto effect = position_in(blow_effect_names(), take_field(argument, ':'));
    // What remains after the two names has the form "3d8", which gives a count of 3 and 8 sides.
    const int count = leading_number(take_field(argument, 'd'));
    const int sides = leading_number(argument);
    // The test for a free slot has to come before the writes below, because `end()` must not be
    // dereferenced.
    if (free_slot == race.blows.end() || !method || !effect) return parse_error;
    if (!blow_dice_field.holds(count) || !blow_dice_field.holds(sides) || !is_dice_roll(count, sides))
        return parse_error;

    free_slot->method = static_cast<blow_method>(*method);
    free_slot->effect = static_cast<blow_effect>(*effect);
    free_slot->damage_dice = count;
    free_slot->damage_sides = sides;
    return none;
}

edit_error read_race_flag(monster_race& race, std::string_view name, edit_reader& reader) {
    // Plain flag names are tried first, so a flag whose own name begins with the escort prefix is
    // not taken for a race number.
    if (const auto bit = race_bit_named(name, false)) {
        race.flags.set(static_cast<race_flag>(*bit));
        return none;
    }
    constexpr std::string_view escort_prefix = "ESCORT_";
    if (!name.starts_with(escort_prefix)) return reader.unknown_flag("monster", name);

    // "ESCORT_12" leaves "12" and so race 12. Race 0 is refused, since an escort of 0 stands for
    // none.
    const race_index escort = leading_number(name.substr(escort_prefix.size()));
    if (!is_escort_race(escort)) return parse_error;
    race.escort = escort;
    return none;
}

edit_error read_race_flags(monster_race& race, std::string_view names, edit_reader& reader) {
    const edit_error error =
        for_each_name(names, [&](std::string_view name) { return read_race_flag(race, name, reader); });
    // The implied flags are added after the whole line has been read, so the order of its names
    // does not matter. This happens even when a name was wrong, and the error is still returned.
    if (race.has(race_flag::DROP_GREAT)) race.flags.set(race_flag::DROP_GOOD);
    if (race.has(race_flag::UNIQUE)) race.flags.set(race_flag::FORCE_MAXHP);
    if (race.has(race_flag::STORM)) race.spells.set(monster_spell::BLINK);
    return error;
}

/// The n of "1_IN_n".
std::optional<int> casting_odds(std::string_view name) {
    // The result is empty both for another prefix and for a missing number after it.
    // `read_race_spells` then looks the word up as a spell, so a malformed entry ends as an
    // unknown flag.
    constexpr std::string_view prefix = "1_IN_";
    if (!name.starts_with(prefix)) return std::nullopt;
    name.remove_prefix(prefix.size());
    return take_number(name);
}

edit_error read_race_spells(monster_race& race, std::string_view names, edit_reader& reader) {
    return for_each_name(names, [&](std::string_view name) {
        if (const auto odds = casting_odds(name)) {
            // Odds of 0 are refused before the division. The frequency is a percentage rounded
            // down: "1_IN_3" gives 33, and odds above 100 give 0. Both frequencies get the same
            // value.
            if (!casting_odds_field.holds(*odds)) return parse_error;
            race.freq_innate = race.freq_spell = 100 / *odds;
            return none;
        }
        const auto bit = race_bit_named(name, true);
        if (!bit) return reader.unknown_flag("monster", name);
        race.spells.set(static_cast<monster_spell>(*bit));
        return none;
    });
}

edit_error apply(monster_race& race, directive line, edit_reader& reader) {
    switch (line.letter) {
        case 'N': return none;
        case 'G': return read_race_glyph(race, line.argument);
        case 'I': return read_race_body(race, line.argument);
        case 'W': return read_race_worth(race, line.argument);
        case 'B': return read_blow(race, line.argument);
        case 'F': return read_race_flags(race, line.argument, reader);
        case 'S': return read_race_spells(race, line.argument, reader);
        case 'D': return read_text(race, line.argument, reader);
        default: return undefined_directive;
    }
}

// Runs once the whole race file has been read without error, and sets the name and text directly
// instead of claiming room from the reader. `read_race_text` has to make sure of that room
// beforehand.
void make_ghost_template(monster_race& ghost) {
    ghost.set_name("Nobody, the Undefined Ghost");
    ghost.set_text("It seems strangely familiar...");
    ghost.default_attr = ghost.shown_attr = colour::white;
    ghost.default_char = ghost.shown_char = 'G';
    ghost.flags.set({race_flag::UNIQUE, race_flag::NEVER_BLOW, race_flag::NEVER_MOVE});
    ghost.hit_dice = 1;
    ghost.hit_sides = 1;
    ghost.experience = 1;
}

// Vaults.

edit_error read_vault_shape(vault& plan, std::string_view argument) {
    // The shape is not compared with the text here, as the D lines may not have been read yet;
    // `finish_record` does that.
    const auto numbers = read_fields(argument, ":::", vault_shape_fields);
    if (!numbers) return parse_error;
    const auto [type, rating, height, width] = *numbers;
    plan.type = static_cast<vault_type>(type);
    plan.rating = rating;
    plan.height = height;
    plan.width = width;
    return none;
}

edit_error apply(vault& plan, directive line, edit_reader& reader) {
    switch (line.letter) {
        case 'N': return none;
        case 'X': return read_vault_shape(plan, line.argument);
        case 'D': return read_text(plan, line.argument, reader);
        default: return undefined_directive;
    }
}

// The walk through a file.

/// What can be checked only when a record has had all its lines.
template <typename Record>
void finish_record([[maybe_unused]] const Record* record, [[maybe_unused]] edit_reader& reader) {
    // `record` is null when no N line has come. A vault of height 3 and width 5 needs at least 15
    // symbols, and a longer text is accepted.
    if constexpr (std::is_same_v<Record, vault>) {
        if (record && !plan_is_complete(*record)) reader.report(parse_error);
    }
}

template <typename Index, typename Record, int Count>
parse_result read_records(edit_reader& reader, indexed_array<Index, Record, Count>& table) {
    Record* current = nullptr;
    while (const auto line = reader.next()) {
        if (line->letter == 'N') {
            // The next N line is the first sign that the record before it is complete, so that
            // record is checked before `current` moves on.
            finish_record(current, reader);
            const auto name = reader.begin_record(line->argument);
            if (!name) break;

            Record& named = table[static_cast<Index>(reader.record_index())];
            // A new record is cleared, but an N line that repeats the current index keeps what has
            // been read and adds to the name: the parts "Ab" and "cd" give "Abcd". Slots that the
            // file does not name are left as they were.
            if (std::exchange(current, &named) != &named) named = {};
            named.set_name(named.name() + std::string(*name));
        }
        // The N line itself also goes through `apply`, after the record was cleared, because
        // features and artefacts set their starting values there.
        reader.report(apply(*current, *line, reader));
    }
    // No N line follows the last record, so it is checked here.
    finish_record(current, reader);
    return reader.result();
}

}  // namespace

std::string_view edit_error_name(edit_error error) {
    // The texts must stay in the order of the enum, whose values index them.
    static constexpr enum_array<edit_error, std::string_view, 8> names{"unknown",
                                                                       "parse error",
                                                                       "obsolete file",
                                                                       "missing record header",
                                                                       "non-sequential records",
                                                                       "invalid flag specification",
                                                                       "undefined directive",
                                                                       "out of memory"};
    // A value outside the array gets the text of `none` and does not read past the end.
    return names[names.holds(error) ? error : none];
}

parse_result read_feature_text(const text_stream& text, feature_records& table) {
    edit_reader reader(text, {.count = feature_count, .name_room = name_blob_max});
    return read_records(reader, table);
}

parse_result read_kind_text(const text_stream& text, object_kind_records& table) {
    edit_reader reader(text, {.count = object_kind_count, .name_room = name_blob_max});
    return read_records(reader, table);
}

parse_result read_artefact_text(const text_stream& text, artefact_records& table) {
    // Artefacts may give one index on several N lines; for features and kinds the option is not
    // set.
    edit_reader reader(text, {.count = artefact_count, .name_room = name_blob_max, .index_may_repeat = true});
    return read_records(reader, table);
}

parse_result read_ego_text(const text_stream& text, ego_item_records& table) {
    edit_reader reader(text, {.count = ego_item_count, .name_room = name_blob_max, .index_may_repeat = true});
    return read_records(reader, table);
}

parse_result read_race_text(const text_stream& text, monster_race_records& table) {
    edit_reader reader(text,
                       {.count = monster_race_count, .name_room = name_blob_max, .index_may_repeat = true});
    read_records(reader, table);
    // The ghost's name and text come from the program, not the file, so space for both must still
    // be free after the last race. In the cache each of them takes a field of `ghost_text_room`
    // bytes.
    if (!reader.names().has_reserve(ghost_text_room) || !reader.texts().has_reserve(ghost_text_room)) {
        reader.report(out_of_memory);
    }
    // The template is written only when there was no error, including one about the room just
    // checked.
    if (reader.result().ok()) make_ghost_template(table[ghost_race_slot]);
    return reader.result();
}

parse_result read_vault_text(const text_stream& text, vault_records& table) {
    // Vault names get a larger limit than those of the other tables. Their cache offsets have 32
    // bits, and 65535 is the largest size that the 16-bit count in the header can hold.
    edit_reader reader(text, {.count = vault_count, .name_room = vault_name_blob_max});
    return read_records(reader, table);
}

}  // namespace duskmoor

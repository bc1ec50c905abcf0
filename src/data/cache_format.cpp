/*
 * Converts definition tables to cache images and fills them again from such bytes, refusing an
 * image that does not fit the program. Each `layout` specialisation lists its fields once in
 * `transfer`, which stores them when given a `field_writer` and loads them when given a
 * `field_reader`, so both directions keep one order. `encode` builds the records and both blobs
 * first, because the header needs the blob sizes. In `decode`, `split_cache` checks the header and
 * cuts the pieces, `decode_record` fills each slot, and the `is_sound` overloads hold the result
 * to the parser's limits.
 */
#include "data/cache_format.h"

#include <algorithm>
#include <cassert>
#include <concepts>
#include <optional>
#include <string>
#include <type_traits>

#include "data/definition_limits.h"

namespace duskmoor {
namespace {

using std::int16_t, std::int32_t, std::uint16_t, std::uint32_t, std::uint8_t;
using byte_list = std::vector<uint8_t>;

/// Appends little-endian fields to a file image.
class field_writer {
public:
    explicit field_writer(byte_list& bytes) : bytes_(bytes) {}

    // Stores the low bytes of the value, lowest first, whatever the byte order of the machine. A
    // negative number goes through its two's complement form: -2 as `int16_t` becomes FE FF.
    // Higher bits are dropped without notice, so the value has to fit `Stored` beforehand.
    template <typename Stored, typename Value>
    void field(const Value& value) {
        const auto bits = static_cast<uint32_t>(value);
        for (std::size_t i = 0; i < sizeof(Stored); ++i)
            bytes_.push_back(static_cast<uint8_t>(bits >> (8 * i)));
    }
    void zeros(std::size_t count) { bytes_.resize(bytes_.size() + count); }

    void flags(const object_flags& set) {
        for (int word = 0; word < object_flags::word_count; ++word) field<uint32_t>(set.word(word));
    }
    void flags(const monster_race& race) {
        for (int word = 0; word < race_flag_word_count; ++word) field<uint32_t>(race.flag_word(word));
    }

private:
    byte_list& bytes_;
};

/// Takes the same fields from bytes that are known to be enough.
class field_reader {
public:
    explicit field_reader(cache_bytes bytes) : rest_(bytes) {}

    // At least `sizeof(Stored)` bytes must be left, as reading past the end of a span is undefined
    // behaviour. The last cast brings back the sign: FE FF is put together as 0xFFFE, which as
    // `int16_t` is -2.
    template <typename Stored>
    Stored take() {
        uint32_t bits = 0;
        for (std::size_t i = 0; i < sizeof(Stored); ++i) bits |= uint32_t{rest_[i]} << (8 * i);
        rest_ = rest_.subspan(sizeof(Stored));
        return static_cast<Stored>(bits);
    }
    template <typename Stored, typename Value>
    void field(Value& value) {
        value = static_cast<Value>(take<Stored>());
    }
    // The skipped bytes are not looked at, so members stored as zeros keep the defaults that
    // `decode_record` gave the record.
    void zeros(std::size_t count) { rest_ = rest_.subspan(count); }

    void flags(object_flags& set) {
        for (int word = 0; word < object_flags::word_count; ++word) set.set_word(word, take<uint32_t>());
    }
    void flags(monster_race& race) {
        for (int word = 0; word < race_flag_word_count; ++word) race.set_flag_word(word, take<uint32_t>());
    }

    bool at_end() const { return rest_.empty(); }

private:
    cache_bytes rest_;
};

// The comma fold runs from left to right, so the order of the arguments is the order of the bytes
// in the file.
template <typename Stored>
void fields(auto& file, auto&... values) {
    (file.template field<Stored>(values), ...);
}

/// How one kind of record is stored. It begins with the offsets of its name and its text;
/// `transfer` writes or reads the rest. What only play fills in is stored as zeros.
template <typename Record>
struct layout;

template <>
struct layout<feature> {
    // Two 16-bit offsets take 4 bytes and `transfer` adds 1 + 3 + 2 + 2, which makes 12. A new
    // field has to be counted here too, or the assertion in `decode_record` fails.
    static constexpr std::size_t size = 12;

    static void transfer(auto& file, auto& record) {
        fields<uint8_t>(file, record.mimic);
        file.zeros(3);
        fields<uint8_t>(file, record.default_attr, record.default_char);
        file.zeros(2);  // The shown glyph.
    }
};

// Kinds and artefacts share this run of fields, so a change here moves what follows in both
// layouts and alters both sizes.
void transfer_item_template(auto& file, auto& item) {
    fields<uint8_t>(file, item.tval, item.sval);
    fields<int16_t>(file, item.pval, item.to_h, item.to_d, item.to_a, item.ac);
    fields<uint8_t>(file, item.damage_dice, item.damage_sides);
    fields<int16_t>(file, item.wgt);
    fields<int32_t>(file, item.cost);
    file.flags(item.flags);
}

template <>
struct layout<object_kind> {
    static constexpr std::size_t size = 60;

    static void transfer(auto& file, auto& kind) {
        transfer_item_template(file, kind);
        for (auto& depth : kind.alloc_depth) fields<uint8_t>(file, depth);
        for (auto& rarity : kind.alloc_rarity) fields<uint8_t>(file, rarity);
        fields<uint8_t>(file, kind.level, kind.extra, kind.default_attr, kind.default_char);
        file.zeros(12);  // The other glyphs, and what the player knows.
    }
};

template <>
struct layout<artefact> {
    static constexpr std::size_t size = 40;

    static void transfer(auto& file, auto& relic) {
        transfer_item_template(file, relic);
        fields<uint8_t>(file, relic.level, relic.rarity);
        file.zeros(2);  // How many were made.
    }
};

template <>
struct layout<ego_item> {
    static constexpr std::size_t size = 28;

    static void transfer(auto& file, auto& ego) {
        fields<uint8_t>(file, ego.slot, ego.rating, ego.level, ego.rarity);
        fields<uint8_t>(file, ego.max_to_h, ego.max_to_d, ego.max_to_a, ego.max_pval);
        fields<int32_t>(file, ego.cost);
        file.flags(ego.flags);
    }
};

template <>
struct layout<monster_race> {
    static constexpr std::size_t size = 132;

    static void transfer(auto& file, auto& race) {
        fields<uint8_t>(file, race.hit_dice, race.hit_sides);
        fields<int16_t>(file, race.armour, race.sleep);
        fields<uint8_t>(file, race.vision, race.speed);
        fields<int32_t>(file, race.experience);
        fields<int16_t>(file, race.w_extra);
        fields<uint8_t>(file, race.freq_innate, race.freq_spell);
        file.flags(race);
        for (auto& blow : race.blows)
            fields<uint8_t>(file, blow.method, blow.effect, blow.damage_dice, blow.damage_sides);
        fields<uint8_t>(file, race.level, race.rarity);
        fields<uint8_t>(file, race.default_attr, race.default_char, race.shown_attr, race.shown_char);
        file.zeros(18);  // How many live, and the lore's counts.
        fields<uint8_t>(file, race.attack_rate);
        file.zeros(35);  // The blows and flags of the lore.
        fields<int32_t>(file, race.escort);
    }
};

template <>
struct layout<vault> {
    // A vault has a text, so its two offsets take 8 bytes, and the four single bytes bring the
    // record to 12.
    static constexpr std::size_t size = 12;

    static void transfer(auto& file, auto& plan) {
        fields<uint8_t>(file, plan.type, plan.rating, plan.height, plan.width);
    }
};

template <typename Record>
constexpr bool has_text = std::derived_from<Record, described_record>;

// Texts may take up to 92160 bytes, more than a 16-bit offset can reach. Tables without texts hold
// their names to 20480 bytes, for which 16 bits are enough.
template <typename Record>
using blob_offset = std::conditional_t<has_text<Record>, uint32_t, uint16_t>;

// Whether the parser could have made a record.

bool is_lettered(colour attr) { return attr <= colour::light_umber; }

// The stored widths hold the other numbers to the ranges that the parser allows.

bool is_sound(const feature& record) {
    return is_feature_number(to_int(record.mimic)) && is_lettered(record.default_attr);
}
bool is_sound(const item_template& item) {
    // The byte widths alone do not limit a roll: 200 dice of 200 sides fit in two bytes but could
    // give 40000, above the 32767 allowed.
    return cost_field.holds(item.cost) && weight_field.holds(item.wgt) &&
           is_dice_roll(item.damage_dice, item.damage_sides);
}
bool is_sound(const object_kind& kind) {
    // Sixteen bits hold more than a kind may have. The limits are -32493 and 32492, which leave
    // 275 at either end for what is added when an item is made.
    const bool figures_fit = std::ranges::all_of(std::array{kind.pval, kind.to_h, kind.to_d, kind.to_a},
                                                 [](int figure) { return item_figure_field.holds(figure); });
    // The cast picks the overload for the shared fields; without it this function would call
    // itself without end.
    return is_sound(static_cast<const item_template&>(kind)) && figures_fit &&
           object_type_field.holds(to_int(kind.tval)) && kind_pval_field(kind.tval).holds(kind.pval) &&
           std::ranges::all_of(kind.alloc_depth, is_alloc_level) && is_lettered(kind.default_attr);
}
bool is_sound(const artefact& relic) {
    const bool has_type = relic.tval != object_type{};
    return is_sound(static_cast<const item_template&>(relic)) && (!has_type || is_wearable(relic.tval));
}
bool is_sound(const ego_item& ego) { return cost_field.holds(ego.cost); }
bool is_sound(const vault& plan) { return plan_is_complete(plan); }

bool is_sound(const monster_race& race) {
    const auto is_known = [](const monster_blow& blow) {
        return to_int(blow.method) < blow_method_count && to_int(blow.effect) < blow_effect_count &&
               is_dice_roll(blow.damage_dice, blow.damage_sides);
    };
    // An escort of 0 means that there is none. It needs its own test because `escort_race_field`
    // starts at 1.
    return is_speed(race.speed) && is_attack_rate(race.attack_rate) && is_alloc_level(race.level) &&
           (race.escort == 0 || is_escort_race(race.escort)) && is_lettered(race.default_attr) &&
           std::ranges::all_of(race.blows, is_known) && is_dice_roll(race.hit_dice, race.hit_sides) &&
           sleep_field.holds(race.sleep) && experience_field.holds(race.experience);
}

/// What the parser checks of a record by where it lies in its table.
template <typename Table>
bool is_sound_table(const Table&) {
    return true;
}
// Overload resolution prefers this function to the template for kinds. The limit depends on the
// slot, which `is_sound` does not know: a coin kind may cost at most 3639, since 3639 * 9 + 8 =
// 32759 fits in 16 bits while 3640 would give 32768.
bool is_sound_table(const object_kind_records& table) {
    for (kind_index coin = first_coin_kind; coin < first_coin_kind + coin_kind_count; ++coin) {
        if (!coin_cost_field.holds(table[coin].cost)) return false;
    }
    return true;
}

constexpr std::size_t header_size = 24;

// The shape is compared as a whole, so a new version, record count or record size makes older
// files unreadable. Reordering fields of equal width changes none of these, and then only a new
// `data_version` tells the files apart.
struct raw_cache_header {
    /// What must be as the program expects it.
    struct table_shape {
        std::array<int, 4> version{};
        std::size_t record_count = 0;
        std::size_t record_size = 0;
        std::size_t own_size = 0;
        std::size_t record_bytes = 0;

        bool operator==(const table_shape&) const = default;
    } shape;
    std::size_t name_bytes = 0;
    std::size_t text_bytes = 0;
};

// The fields add up to `header_size`: 4 for the version, 6 for three 16-bit numbers, 2 of padding,
// 4, 2, 2 of padding and 4 make 24. The 16 bits of `name_bytes` can just hold the largest name
// limit, 65535.
void transfer_header(auto& file, auto& header) {
    for (auto& number : header.shape.version) fields<uint8_t>(file, number);
    fields<uint16_t>(file, header.shape.record_count, header.shape.record_size, header.shape.own_size);
    file.zeros(2);
    fields<uint32_t>(file, header.shape.record_bytes);
    fields<uint16_t>(file, header.name_bytes);
    file.zeros(2);
    fields<uint32_t>(file, header.text_bytes);
}

constexpr raw_cache_header::table_shape shape_of(std::size_t count, std::size_t size) {
    return {{data_version[0], data_version[1], data_version[2], 0}, count, size, header_size, count * size};
}

/// Terminated texts one after another. Offset 0 is the empty text.
class blob_builder {
public:
    // Adding "ab" to a new builder returns 1 and leaves the bytes 0, a, b, 0, so the next text
    // starts at 4. Equal texts are not shared.
    std::size_t add(std::string_view text) {
        if (text.empty()) return 0;
        const std::size_t offset = bytes_.size();
        bytes_.insert(bytes_.end(), text.begin(), text.end());
        bytes_.push_back(0);
        return offset;
    }

    /// The ghost's texts stand apart, each in a field of fixed size.
    std::size_t add_for_ghost(std::string_view text) {
        // The text is cut to one less than the room, which leaves space for its terminator, and
        // `resize` fills the remainder of the field with zeros. The end is worked out before
        // `add`, so the field has the same size for a short or an empty text.
        bytes_.push_back(0);
        const std::size_t end = bytes_.size() + ghost_text_room;
        const std::size_t offset = add(text.substr(0, ghost_text_room - 1));
        bytes_.resize(end);
        return offset;
    }

    const byte_list& bytes() const { return bytes_; }

private:
    // The braces make a list of one byte with the value 0, not an empty vector; that byte is the
    // empty text at offset 0.
    byte_list bytes_{0};
};

template <typename Index, typename Record, int Count>
byte_list encode(const indexed_array<Index, Record, Count>& table) {
    byte_list records;
    field_writer record_file(records);
    blob_builder names;
    blob_builder texts;

    for (const Record& record : table) {
        // An undefined slot still takes its full size, because a record's place in the file is its
        // index in the table.
        if (!record.is_defined()) {
            record_file.zeros(layout<Record>::size);
            continue;
        }
        // The distance from the start of the table is the slot number. The type is compared as
        // well, since other tables may have a slot with the same number.
        const bool is_ghost =
            std::is_same_v<Record, monster_race> && &record - table.data() == ghost_race_slot;
        const auto add = [&](blob_builder& blob, std::string_view text) {
            return is_ghost ? blob.add_for_ghost(text) : blob.add(text);
        };
        const std::size_t name = add(names, record.name());
        // A table without texts still writes this zero, so that every record starts with a pair of
        // offsets.
        std::size_t text = 0;
        if constexpr (has_text<Record>) text = add(texts, record.text());
        fields<blob_offset<Record>>(record_file, name, text);
        layout<Record>::transfer(record_file, record);
    }

    byte_list image;
    field_writer file(image);
    const raw_cache_header header{shape_of(Count, layout<Record>::size), names.bytes().size(),
                                  texts.bytes().size()};
    transfer_header(file, header);
    for (const cache_bytes piece :
         {cache_bytes(records), cache_bytes(names.bytes()), cache_bytes(texts.bytes())}) {
        image.insert(image.end(), piece.begin(), piece.end());
    }
    return image;
}

/// The pieces of a cache file. A blob that its table has no use for is empty.
struct cache_pieces {
    cache_bytes records;
    cache_bytes names;
    cache_bytes texts;
};

// The first zero makes offset 0 the empty text. The last one ensures that a text starting anywhere
// in the blob ends inside it, which `text_at` relies on.
bool is_sound_blob(cache_bytes blob) { return !blob.empty() && blob.front() == 0 && blob.back() == 0; }

std::optional<cache_pieces> split_cache(cache_bytes file, const raw_cache_header::table_shape& expected,
                                        bool with_texts) {
    if (file.size() < header_size) return std::nullopt;
    raw_cache_header header;
    field_reader header_file(file);
    transfer_header(header_file, header);

    // `encode` writes a blob of one byte even for a table without texts. Its size is taken as 0
    // here, and the length check below accepts the byte left over at the end of the file.
    const std::size_t text_bytes = with_texts ? header.text_bytes : 0;
    if (header.shape != expected || text_bytes > text_blob_max) return std::nullopt;

    const std::size_t names_at = header_size + expected.record_bytes;
    const std::size_t texts_at = names_at + header.name_bytes;
    if (texts_at + text_bytes > file.size()) return std::nullopt;

    const cache_pieces pieces{file.subspan(header_size, expected.record_bytes),
                              file.subspan(names_at, header.name_bytes), file.subspan(texts_at, text_bytes)};
    if (!is_sound_blob(pieces.names) || (with_texts && !is_sound_blob(pieces.texts))) return std::nullopt;
    return pieces;
}

// The offset must be less than the size of the blob. The string runs up to the next zero byte.
std::string text_at(cache_bytes blob, std::size_t offset) {
    return reinterpret_cast<const char*>(&blob[offset]);
}

template <typename Record>
bool decode_record(cache_bytes stored, const cache_pieces& pieces, Record& record) {
    record = {};
    field_reader file(stored);
    const std::size_t name = file.take<blob_offset<Record>>();
    // This offset is taken even when the record has no text, as the fields of the layout start
    // after it.
    [[maybe_unused]] const std::size_t text = file.take<blob_offset<Record>>();
    // No defined record has name offset 0, so this must be an empty slot, and any other byte set
    // in it means damage.
    if (name == 0) return std::ranges::all_of(stored, [](uint8_t byte) { return byte == 0; });

    if (name >= pieces.names.size()) return false;
    record.set_name(text_at(pieces.names, name));
    if constexpr (has_text<Record>) {
        if (text >= pieces.texts.size()) return false;
        record.set_text(text_at(pieces.texts, text));
    }
    layout<Record>::transfer(file, record);
    // Holds only if the offsets and the fields of `transfer` use up exactly `layout<Record>::size`
    // bytes.
    assert(file.at_end());
    // The check comes after the text is set, because a vault's text is measured against its height
    // and width.
    return record.is_defined() && is_sound(record);
}

template <typename Index, typename Record, int Count>
bool decode(cache_bytes file, indexed_array<Index, Record, Count>& table) {
    constexpr std::size_t size = layout<Record>::size;
    const auto pieces = split_cache(file, shape_of(Count, size), has_text<Record>);
    if (!pieces) return false;

    // `first` and `subspan` stay in bounds because the header check has fixed the records at
    // `Count * size` bytes.
    cache_bytes rest = pieces->records;
    for (Record& record : table) {
        if (!decode_record(rest.first(size), *pieces, record)) return false;
        rest = rest.subspan(size);
    }
    return is_sound_table(table);
}

}  // namespace

// The table type alone selects the layout, the slot count and the offset width, here and in the
// readers below.
byte_list cache_image(const feature_records& table) { return encode(table); }
byte_list cache_image(const object_kind_records& table) { return encode(table); }
byte_list cache_image(const artefact_records& table) { return encode(table); }
byte_list cache_image(const ego_item_records& table) { return encode(table); }
byte_list cache_image(const monster_race_records& table) { return encode(table); }
byte_list cache_image(const vault_records& table) { return encode(table); }

bool read_feature_cache(cache_bytes file, feature_records& table) { return decode(file, table); }
bool read_kind_cache(cache_bytes file, object_kind_records& table) { return decode(file, table); }
bool read_artefact_cache(cache_bytes file, artefact_records& table) { return decode(file, table); }
bool read_ego_cache(cache_bytes file, ego_item_records& table) { return decode(file, table); }
bool read_race_cache(cache_bytes file, monster_race_records& table) { return decode(file, table); }
bool read_vault_cache(cache_bytes file, vault_records& table) { return decode(file, table); }

}  // namespace duskmoor

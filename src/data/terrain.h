#pragma once

#include <cstdint>

#include "base/checked_array.h"

namespace duskmoor {

/// What a grid is made of: an entry of the feature table. Savefiles store these numbers.
enum class terrain : std::uint8_t {
    nothing = 0,
    floor = 1,
    hidden_trap = 2,
    glyph_of_warding = 3,
    open_door = 4,
    broken_door = 5,
    up_stairs = 6,
    down_stairs = 7,

    trap_door = 16,
    pit,
    spiked_pit,
    poison_pit,
    summon_rune,
    teleport_rune,
    fire_trap,
    acid_trap,
    slow_dart,
    strength_dart,
    dexterity_dart,
    constitution_dart,
    blinding_gas,
    confusing_gas,
    poison_gas,
    paralysing_gas,

    closed_door = 32,  ///< Followed by the locked doors, weakest first.
    last_locked_door = 39,
    stuck_door = 40,  ///< The weakest of eight.
    last_stuck_door = 47,
    secret_door = 48,
    rubble = 49,

    magma = 50,
    quartz = 51,
    magma_hidden_treasure = 52,
    quartz_hidden_treasure = 53,
    magma_treasure = 54,
    quartz_treasure = 55,

    granite = 56,
    inner_wall = 57,
    outer_wall = 58,
    solid_granite = 59,
    building_wall = 60,
    vault_wall = 61,
    permanent_wall = 62,
    level_border = 63,

    explosive_rune = 64,
    pattern_start = 65,
    pattern_section_1 = 66,
    pattern_section_2 = 67,
    pattern_section_3 = 68,
    pattern_section_4 = 69,
    pattern_end = 70,
    pattern_end_used = 71,
    pattern_teleport = 72,
    pattern_corrupted = 73,

    first_shop = 74,
    last_shop = 85,

    water = 97,
    tree = 98,
    bush = 99,
};

inline constexpr int trap_kind_count = 16;

/// The strength of the best lock, and of the worst jam.
inline constexpr int max_door_strength = 7;

/// The terrain whose number lies `steps` further on.
constexpr terrain terrain_after(terrain first, int steps) {
    return static_cast<terrain>(to_int(first) + steps);
}

/// Whether `what` lies from `first` to `last`, both included.
constexpr bool terrain_between(terrain what, terrain first, terrain last) {
    return what >= first && what <= last;
}

/// Whether sight and projections pass through.
constexpr bool is_open(terrain what) {
    constexpr int blocking_bit = 0x20;
    return (to_int(what) & blocking_bit) == 0 || what == terrain::water;
}

constexpr bool is_stairs(terrain what) { return what == terrain::up_stairs || what == terrain::down_stairs; }
constexpr bool is_known_trap(terrain what) {
    return terrain_between(what, terrain::trap_door, terrain::paralysing_gas);
}
constexpr bool is_any_trap(terrain what) { return what == terrain::hidden_trap || is_known_trap(what); }

/// A door that is seen and shut, whether plain, locked or stuck.
constexpr bool is_closed_door(terrain what) {
    return terrain_between(what, terrain::closed_door, terrain::last_stuck_door);
}
constexpr bool is_locked_door(terrain what) {
    return what > terrain::closed_door && what <= terrain::last_locked_door;
}
constexpr bool is_stuck_door(terrain what) {
    return terrain_between(what, terrain::stuck_door, terrain::last_stuck_door);
}

/// A door that stands open or is broken.
constexpr bool is_open_doorway(terrain what) {
    return what == terrain::open_door || what == terrain::broken_door;
}

/// How well a closed door is locked or jammed.
constexpr int door_strength(terrain door) { return to_int(door) & max_door_strength; }
constexpr terrain locked_door(int strength) { return terrain_after(terrain::closed_door, strength); }
constexpr terrain jammed_door(int strength) { return terrain_after(terrain::stuck_door, strength); }

constexpr bool is_vein(terrain what) {
    return terrain_between(what, terrain::magma, terrain::quartz_treasure);
}
constexpr bool is_quartz(terrain what) {
    return is_one_of(what, terrain::quartz, terrain::quartz_hidden_treasure, terrain::quartz_treasure);
}
constexpr bool holds_treasure(terrain what) {
    return terrain_between(what, terrain::magma_hidden_treasure, terrain::quartz_treasure);
}
constexpr bool hides_treasure(terrain what) {
    return what == terrain::magma_hidden_treasure || what == terrain::quartz_hidden_treasure;
}

/// The same vein with its treasure showing.
constexpr terrain with_visible_treasure(terrain vein) {
    return is_quartz(vein) ? terrain::quartz_treasure : terrain::magma_treasure;
}

constexpr bool is_granite(terrain what) {
    return terrain_between(what, terrain::granite, terrain::solid_granite);
}
constexpr bool is_permanent_wall(terrain what) {
    return terrain_between(what, terrain::building_wall, terrain::level_border);
}

/// A vein, granite or a permanent wall.
constexpr bool is_rock(terrain what) { return terrain_between(what, terrain::magma, terrain::level_border); }

constexpr bool is_pattern(terrain what) {
    return terrain_between(what, terrain::pattern_start, terrain::pattern_corrupted);
}
constexpr bool is_vegetation(terrain what) { return what == terrain::tree || what == terrain::bush; }

constexpr bool is_shop_entrance(terrain what) {
    return terrain_between(what, terrain::first_shop, terrain::last_shop);
}
constexpr terrain shop_entrance(int store_number) { return terrain_after(terrain::first_shop, store_number); }
constexpr int shop_number(terrain entrance) { return to_int(entrance) - to_int(terrain::first_shop); }

}  // namespace duskmoor

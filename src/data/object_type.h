#pragma once

namespace duskmoor {

/// The type of an object, which the files call its tval. The pack is sorted by these numbers.
enum class object_type {
    none = 0,
    skeleton = 1,
    bottle = 2,
    junk = 3,
    spike = 5,
    chest = 7,
    shot = 16,
    arrow = 17,
    bolt = 18,
    bow = 19,
    digger = 20,
    hafted = 21,
    polearm = 22,
    sword = 23,
    boots = 30,
    gloves = 31,
    helm = 32,
    crown = 33,
    shield = 34,
    cloak = 35,
    soft_armour = 36,
    hard_armour = 37,
    dragon_armour = 38,
    light = 39,
    amulet = 40,
    ring = 45,
    staff = 55,
    wand = 65,
    rod = 66,
    scroll = 70,
    potion = 75,
    flask = 77,
    food = 80,
    miracles_book = 90,
    sorcery_book = 91,
    nature_book = 92,
    chaos_book = 93,
    death_book = 94,
    tarot_book = 95,
    charms_book = 96,
    somatic_book = 97,
    demonic_book = 98,
    gold = 100,
};

/// The size of a table with an entry for each type.
inline constexpr int object_type_count = 128;

constexpr bool is_ammunition(object_type type) {
    return type >= object_type::shot && type <= object_type::bolt;
}

/// Whatever is wielded in the weapon hand, diggers included.
constexpr bool is_melee_weapon(object_type type) {
    return type >= object_type::digger && type <= object_type::sword;
}

/// A melee weapon or a bow.
constexpr bool is_weapon(object_type type) { return type == object_type::bow || is_melee_weapon(type); }

constexpr bool is_weapon_or_ammunition(object_type type) { return is_weapon(type) || is_ammunition(type); }
constexpr bool is_armour(object_type type) {
    return type >= object_type::boots && type <= object_type::dragon_armour;
}
constexpr bool is_body_armour(object_type type) {
    return type >= object_type::soft_armour && type <= object_type::dragon_armour;
}
constexpr bool is_jewellery(object_type type) {
    return type == object_type::amulet || type == object_type::ring;
}
/// What can be worn or wielded: weapons, ammunition, armour, jewellery and lights.
constexpr bool is_wearable(object_type type) {
    return is_weapon_or_ammunition(type) || is_armour(type) || is_jewellery(type) ||
           type == object_type::light;
}
constexpr bool is_book(object_type type) {
    return type >= object_type::miracles_book && type <= object_type::demonic_book;
}

}  // namespace duskmoor

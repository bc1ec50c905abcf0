/*
 * Ties subtype numbers to their object types at compile time, so that code can write
 * `scroll::light` where the tables hold a type and a number. A scoped enum supplies the number,
 * the `type_of` overload chosen by that enum supplies the type, and `kind_key` joins the two into
 * a value that can be compared. `first_kind_of` searches the kind table for such a pair, so the
 * numbers here must equal those in the object definitions. Types without an enum, such as chests
 * and books, are named by giving `kind_key` the type and number directly.
 */
#pragma once

// The subtypes that the rules know by number, one enum for each object type. The object definition
// file may add others; those are what their numbers and flags make them, and no more.

#include <concepts>

#include "data/object_type.h"

namespace duskmoor {

// Spikes and flasks start at 0, unlike the ammunition below, so a subtype of 0 can be a real
// object and does not by itself mean "none".
enum class spike { plain = 0 };
enum class flask { oil = 0 };

// The three ammunition enums all use 1 and are told apart by type alone: `sling_shot::plain`
// becomes shot 1, `arrow::plain` arrow 1 and `crossbow_bolt::plain` bolt 1.
enum class sling_shot { plain = 1 };
enum class arrow { plain = 1 };
enum class crossbow_bolt { plain = 1 };

/// The last digit of a launcher's subtype is its multiplier.
enum class launcher { sling = 2, hunting_bow = 12, war_bow = 13, light_crossbow = 23, heavy_crossbow = 24 };

// `is_melee_weapon` counts diggers in, but their numbers are separate from those of swords: digger
// 4 is the pick and sword 4 the dagger. Test the type before the subtype.
enum class digger { spade = 1, pick = 4 };

enum class hafted {
    scourge = 2,
    quarterstaff = 3,
    flanged_mace = 5,
    threshing_flail = 6,
    horsemans_hammer = 8,
    goedendag = 10,
    morning_star = 12,
    chain_flail = 13,
    bar_mace = 15,
    // `crown::lucifers` is 50 as well; the two do not clash because the types differ.
    lucifers_sceptre = 50,
};

enum class polearm {
    boar_spear = 2,
    billhook = 4,
    trident = 5,
    sarissa = 8,
    bearded_axe = 10,
    labrys = 11,
    voulge = 20,
    battle_axe = 22,
};

enum class sword {
    dagger = 4,
    baselard = 5,
    xiphos = 7,
    gladius = 8,
    hanger = 10,
    falcata = 11,
    messer = 12,
    spatha = 15,
    arming_sword = 16,
    schiavona = 17,
    falchion = 18,
    estoc = 20,
    war_sword = 21,
    montante = 25,
    headsmans_sword = 28,
    misrule = 30,  ///< The blade of chaos.
};

enum class boots { pilgrims = 2, hobnailed = 3 };
enum class gloves { kidskin = 1, mail_gauntlets = 2 };
// `wyrmskull` is a helm, as `wyrmscale` below is a shield. Neither has the type `dragon_armour`,
// so a test for that type passes them by.
enum class helm { arming_cap = 2, kettle_hat = 3, barbute = 5, wyrmskull = 7 };
enum class crown { lucifers = 50 };
enum class shield { buckler = 2, targe = 3, heater = 4, wyrmscale = 6 };
enum class cloak { travelling = 1, ashes = 2 };
// Body armour is spread over three types, each with its own numbering. Subtype 4 is a quilted jack
// here, a mail shirt in `hard_armour` and the fire armour in `dragon_armour`.
enum class soft_armour {
    robe = 2,
    quilted_jack = 4,
    buff_coat = 6,
    leather_cuirass = 7,
    riveted_jerkin = 11
};

enum class hard_armour {
    ring_byrnie = 3,
    mail_shirt = 4,
    brigandine = 6,
    mail_hauberk = 7,
    lamellar_coat = 8,
    bronze_cuirass = 9,
};

/// Named by what the wearer breathes.
enum class dragon_armour {
    acid = 1,
    lightning = 2,
    frost = 3,
    fire = 4,
    poison = 5,
    multi_hued = 6,
    light_and_dark = 10,
    sound_and_shards = 12,
    confusion = 14,
    sound = 16,
    chaos = 18,
    balance = 20,
    elements = 30,
};

enum class light_source {
    torch = 0,
    lantern = 1,
    phial = 4,      ///< Its light hurts the undead.
    gem = 5,        ///< Its light hurts the undead.
    wisp_lamp = 7,  ///< Needs no fuel.
};

enum class amulet {
    millstone = 0,  ///< Always cursed.
    whirlwind = 1,
    fasting = 3,
    acid_warding = 4,
    lynx = 5,
    prudence = 6,
    allure = 7,
    sibyl = 8,
    unbelief = 13,
    anchor = 14,
    four_rivers = 15,
};

// `fire_warding` (8) and `fire` (18) are different rings, and so are `frost_warding` (9) and
// `cold` (19). Warding against acid is found among the amulets, while `ring::acid` is 17.
enum class ring {
    despair = 0,  ///< Always cursed.
    clamour = 1,
    sloth = 2,  ///< Always cursed.
    dunce = 3,  ///< Always cursed.
    thistledown = 7,
    fire_warding = 8,
    frost_warding = 9,
    lasting_strength = 10,
    lasting_wit = 11,
    shielding = 16,
    acid = 17,
    fire = 18,
    cold = 19,
    ferret = 23,
    ox = 24,
    owl = 25,
    cat = 26,
    oak = 27,
    true_aim = 28,
    wounding = 29,
    butchery = 30,
    swiftness = 31,
    courage = 38,
    dominion = 48,
    hundred_hands = 49,
};

// The names fill 0 to 29 without a gap, so a further staff needs a number from 30 up; a lower one
// would be taken for a staff named here.
enum class staff {
    darkness = 0,
    slowness = 1,
    haste_monsters = 2,
    summoning = 3,
    teleportation = 4,
    identify = 5,
    remove_curse = 6,
    sunburst = 7,
    light = 8,
    mapping = 9,
    find_gold = 10,
    find_objects = 11,
    find_traps = 12,
    find_ways = 13,
    find_invisible = 14,
    find_evil = 15,
    salving = 16,
    cleansing = 17,
    healing = 18,
    restore_mana = 19,
    sleep_monsters = 20,
    slow_monsters = 21,
    speed = 22,
    probing = 23,
    dispel_evil = 24,
    smiting = 25,
    sanctity = 26,
    purge = 27,
    earthquake = 28,
    mana_storm = 29,
};

// Wands and rods share many names but not their numbers: `drain_life` is 12 here and 18 for a rod,
// `teleport_away` 3 here and 13 for a rod. Casting a number from one enum to the other would pick
// a different power.
enum class wand {
    heal_monster = 0,
    haste_monster = 1,
    clone_monster = 2,
    teleport_away = 3,
    unlocking = 4,
    door_breaking = 5,
    stone_to_mud = 6,
    light = 7,
    sleep_monster = 8,
    slow_monster = 9,
    confuse_monster = 10,
    scare_monster = 11,
    drain_life = 12,
    polymorph = 13,
    poison_ball = 14,
    magic_missile = 15,
    acid_bolt = 16,
    charm_monster = 17,
    fire_bolt = 18,
    cold_bolt = 19,
    acid_ball = 20,
    lightning_ball = 21,
    fire_ball = 22,
    cold_ball = 23,
    wonder = 24,
    greater_drain_life = 25,
    greater_fire_ball = 26,
    greater_cold_ball = 27,
    dragons_breath = 28,
    shard_ball = 29,
};

enum class rod {
    find_traps = 0,
    find_ways = 1,
    identify = 2,
    recall = 3,
    illumination = 4,
    mapping = 5,
    detection = 6,
    probing = 7,
    cleansing = 8,
    healing = 9,
    restoration = 10,
    speed = 11,
    teleport_away = 13,
    unlocking = 14,
    light = 15,
    sleep_monster = 16,
    slow_monster = 17,
    drain_life = 18,
    polymorph = 19,
    acid_bolt = 20,
    lightning_bolt = 21,
    fire_bolt = 22,
    cold_bolt = 23,
    acid_ball = 24,
    lightning_ball = 25,
    fire_ball = 26,
    cold_ball = 27,
    pandemonium = 28,
};

// The numbers have gaps, such as 6, 19 and 23, so a loop from the first scroll to the last also
// meets subtypes that have no name here.
enum class scroll {
    darkness = 0,
    uproar = 1,
    curse_armour = 2,
    curse_weapon = 3,
    summon_monsters = 4,
    summon_undead = 5,
    create_traps = 7,
    short_flight = 8,
    teleportation = 9,
    teleport_level = 10,
    word_of_recall = 11,
    identify = 12,
    identify_fully = 13,
    remove_curse = 14,
    remove_all_curses = 15,
    enchant_armour = 16,
    enchant_to_hit = 17,
    enchant_to_damage = 18,
    greater_enchant_armour = 20,
    greater_enchant_weapon = 21,
    recharging = 22,
    light = 24,
    mapping = 25,
    find_gold = 26,
    find_objects = 27,
    find_traps = 28,
    find_ways = 29,
    find_invisible = 30,
    satisfy_hunger = 32,
    grace = 33,
    benediction = 34,
    high_mass = 35,
    confusing_touch = 36,
    protection_from_evil = 37,
    glyph_of_warding = 38,
    break_doors_and_traps = 39,
    cataclysm = 41,
    dispel_undead = 42,
    purge = 44,
    mass_purge = 45,
    mammons_favour = 46,
    mammons_largesse = 47,
    fire = 48,
    ice = 49,
    chaos = 50,
    rumour = 51,
    forge_artefact = 52,
};

/// The three runs of six (lower, restore and raise) are in the order of the stats.
enum class potion {
    water = 0,
    small_beer = 1,
    marsh_tea = 2,
    slowness = 4,
    salt_water = 5,
    poison = 6,
    blindness = 7,
    strong_drink = 9,
    sleep = 11,
    lethe = 13,
    ruination = 15,
    // With the stats counted from 0 in the order strength, intelligence, wisdom, dexterity,
    // constitution, charisma, a potion is the start of its run plus the stat. For dexterity, stat
    // 3, that gives 16 + 3 = 19 to lower, 42 + 3 = 45 to restore and 48 + 3 = 51 to raise. Moving
    // one entry breaks this sum for its stat.
    lower_strength = 16,
    lower_intelligence = 17,
    lower_wisdom = 18,
    lower_dexterity = 19,
    lower_constitution = 20,
    lower_charisma = 21,
    detonation = 22,
    death = 23,
    infravision = 24,
    see_invisible = 25,
    lessen_poison = 26,
    cure_poison = 27,
    nerve = 28,
    speed = 29,
    resist_fire = 30,
    resist_cold = 31,
    heroism = 32,
    fury = 33,
    salving = 34,
    mending = 35,
    deep_mending = 36,
    healing = 37,
    great_healing = 38,
    life = 39,
    restore_mana = 40,
    restore_experience = 41,
    restore_strength = 42,
    restore_intelligence = 43,
    restore_wisdom = 44,
    restore_dexterity = 45,
    restore_constitution = 46,
    restore_charisma = 47,
    raise_strength = 48,
    raise_intelligence = 49,
    raise_wisdom = 50,
    raise_dexterity = 51,
    raise_constitution = 52,
    raise_charisma = 53,
    perfection = 55,
    birds_eye = 56,
    beatific_vision = 57,
    self_scrutiny = 58,
    experience = 59,
    resistance = 60,
    cleansing = 61,
    invulnerability = 62,
    rebirth = 63,
};

// The numbers fall into two groups split by `first_plain_food`: 0 to 19 are mushrooms and 32 to 39
// plain food. A new food's number therefore also decides whether it has a flavour.
enum class food {
    poison = 0,
    blindness = 1,
    terror = 2,
    confusion = 3,
    hallucination = 4,
    paralysis = 5,
    palsy = 6,
    ague = 7,
    dull_wits = 8,
    folly = 9,
    consumption = 10,
    withering = 11,
    cure_poison = 12,
    cure_blindness = 13,
    cure_terror = 14,
    cure_confusion = 15,
    mending = 16,
    restore_strength = 17,
    restore_constitution = 18,
    restoration = 19,
    biscuit = 32,
    smoked_eel = 33,
    meal = 35,
    pomegranate = 36,
    ambrosia = 37,
    ale = 38,
    wine = 39,
};

/// Food of a lower subtype is a mushroom, and has a flavour.
inline constexpr int first_plain_food = 32;

/// Each realm has four books, of subtypes 0 to 3; from this one on they are found in the dungeon.
inline constexpr int first_dungeon_book = 2;

/// The object type to which a subtype belongs.
constexpr object_type type_of(spike) { return object_type::spike; }
// The parameters have no names because the enum's type alone selects the overload; the value
// passed does not matter. An enum without an overload here does not satisfy `object_subtype`, and
// `kind_key` will not convert from it.
constexpr object_type type_of(flask) { return object_type::flask; }
constexpr object_type type_of(sling_shot) { return object_type::shot; }
constexpr object_type type_of(arrow) { return object_type::arrow; }
constexpr object_type type_of(crossbow_bolt) { return object_type::bolt; }
// Some enums are named differently from their object type: `launcher` maps to `bow`, `sling_shot`
// to `shot`, `crossbow_bolt` to `bolt` and `light_source` to `light`.
constexpr object_type type_of(launcher) { return object_type::bow; }
constexpr object_type type_of(digger) { return object_type::digger; }
constexpr object_type type_of(hafted) { return object_type::hafted; }
constexpr object_type type_of(polearm) { return object_type::polearm; }
constexpr object_type type_of(sword) { return object_type::sword; }
constexpr object_type type_of(boots) { return object_type::boots; }
constexpr object_type type_of(gloves) { return object_type::gloves; }
constexpr object_type type_of(helm) { return object_type::helm; }
constexpr object_type type_of(crown) { return object_type::crown; }
constexpr object_type type_of(shield) { return object_type::shield; }
constexpr object_type type_of(cloak) { return object_type::cloak; }
constexpr object_type type_of(soft_armour) { return object_type::soft_armour; }
constexpr object_type type_of(hard_armour) { return object_type::hard_armour; }
constexpr object_type type_of(dragon_armour) { return object_type::dragon_armour; }
constexpr object_type type_of(light_source) { return object_type::light; }
constexpr object_type type_of(amulet) { return object_type::amulet; }
constexpr object_type type_of(ring) { return object_type::ring; }
constexpr object_type type_of(staff) { return object_type::staff; }
constexpr object_type type_of(wand) { return object_type::wand; }
constexpr object_type type_of(rod) { return object_type::rod; }
constexpr object_type type_of(scroll) { return object_type::scroll; }
constexpr object_type type_of(potion) { return object_type::potion; }
constexpr object_type type_of(food) { return object_type::food; }

/// One of the enums above.
template <typename T>
concept object_subtype = requires(T subtype) {
    { type_of(subtype) } -> std::same_as<object_type>;
};

/// Names an object kind as tables do: `sword::dagger`, or `{book_type, 0}`.
struct kind_key {
    // A default key is type `none` with subtype 0, which equals no key made from the enums, since
    // `type_of` does not return `none`.
    constexpr kind_key() = default;
    // Takes the pair as it stands, without checking that such a kind exists. Types that have no
    // enum need this form, as with `{object_type::chest, 1}`.
    constexpr kind_key(object_type type, int subtype) : tval(type), sval(subtype) {}
    // Left implicit, so that an enumerator can be passed wherever a key is expected:
    // `sword::dagger` becomes type `sword` and subtype 4. The constraint keeps out plain integers
    // and a bare `object_type`, for which there is no `type_of`.
    template <object_subtype Subtype>
    constexpr kind_key(Subtype subtype) : tval(type_of(subtype)), sval(static_cast<int>(subtype)) {}

    // Both members must match, as a subtype means nothing without its type: `ring::acid` and
    // `staff::cleansing` are both 17 but make unequal keys.
    constexpr bool operator==(const kind_key&) const = default;

    // The empty braces give the value 0, which is `object_type::none`.
    object_type tval{};
    int sval = 0;
};

}  // namespace duskmoor

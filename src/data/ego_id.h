#pragma once

namespace duskmoor {

/// An entry of the ego item table. Those that the rules single out have names.
enum class ego_id {
    none = 0,

    // Body armour
    armour_resist_acid = 4,
    armour_resist_lightning = 5,
    armour_resist_fire = 6,
    armour_resist_cold = 7,
    armour_four_torments = 8,
    noble_castle = 9,
    blessed_dead = 11,

    // Shields
    shield_resist_acid = 16,
    shield_resist_lightning = 17,
    shield_resist_fire = 18,
    shield_resist_cold = 19,
    shield_four_torments = 20,
    retribution = 21,

    // Helms and crowns
    philosopher = 24,
    confessor = 25,
    troubadour = 26,
    archmage = 27,
    tyrant = 28,
    pontiff = 29,
    vigilance = 30,
    night_watch = 31,
    halo = 32,
    soothsayer = 33,
    evergreen = 34,
    restless = 35,
    dullard = 36,
    heretic = 37,
    leper = 38,
    backward_gaze = 39,

    // Cloaks
    shelter = 40,
    shade = 41,
    guide = 42,
    ulysses_flame = 43,
    hypocrite = 44,
    quarry = 45,
    tangling = 46,
    tempest = 47,

    // Gloves
    loosed_bonds = 48,
    brawler = 49,
    juggler = 50,
    titan = 51,
    sluggard = 54,
    fumbler = 55,

    // Boots
    updraught = 56,
    thief = 57,
    ford = 58,
    messenger = 59,
    lepers_bell = 61,
    mire = 62,
    simonist = 63,

    // Weapons
    archangel = 64,
    sentinel = 65,
    saints = 66,
    crusade = 68,
    furies = 69,
    carnage = 70,
    acid_brand = 72,
    lightning_brand = 73,
    fire_brand = 74,
    cold_brand = 75,
    poison_brand = 76,
    chaotic = 77,
    schism = 78,
    landslide = 79,
    hunt = 80,
    judgement = 81,
    last_rites = 82,
    exorcism = 83,
    fall = 84,
    loyal_host = 85,
    phlegra = 86,
    cadmus = 87,
    wild_hunt = 88,
    last_judgement = 89,
    second_death = 90,
    saint_george = 95,
    vampiric = 96,
    crossroads = 98,
    labyrinth = 99,
    underminer = 100,
    cain = 102,

    // Launchers
    marksman = 104,
    centaur = 105,
    far_shooter = 108,
    hailstorm = 109,

    // Ammunition
    ammo_hunt = 112,
    ammo_judgement = 113,
    ammo_last_rites = 114,
    ammo_exorcism = 115,
    ammo_cadmus = 119,
    ammo_fall = 120,
    ammo_lightning_brand = 121,
    ammo_fire_brand = 122,
    ammo_cold_brand = 123,
    ammo_anguish = 124,
    ammo_ill_omen = 125,

    // What a black aura leaves
    ruined_weapon = 126,
    ruined_armour = 127,

    // Lights; the good ones, of one power each, run from 128 to 156
    first_good_light = 128,
    empyrean = 157,
    false_fire = 158,
    wrecker = 159,

    // Given only by branding
    elemental_violence = 160,
};

}  // namespace duskmoor

#pragma once

namespace duskmoor {

/// An entry of the artefact table. Those that the rules single out have names.
enum class artefact_id {
    none = 0,

    // The special artefacts, which are made without a plain object to start from
    beatrices_tears = 1,
    eos = 2,
    saint_lucy = 3,
    prometheus = 4,
    saint_michael = 5,
    saint_bernard = 6,
    red_dragon = 8,
    atalanta = 9,
    seraphim = 10,
    boreas = 11,
    solomon = 12,
    firmament = 13,
    demogorgon = 14,
    gyges = 15,

    // Body armour and shields
    ladon = 16,
    python = 17,
    opening_word = 18,
    farinata = 21,
    ninth_choir = 22,
    achilles = 24,
    dark_waters = 25,
    camilla = 26,
    titivillus = 27,
    antaeus = 28,
    avernus = 29,
    salmoneus = 30,
    brontes = 31,
    geryon = 32,
    typhon = 33,
    leviathan = 34,
    pallas = 35,
    ajax = 36,
    shield_of_perseus = 37,
    aeneas = 39,

    // Helms and crowns
    ares = 41,
    tiresias = 42,
    hades = 43,
    tisiphone = 44,
    melchizedek = 45,
    lucifers_crown = 46,

    // Cloaks, gloves and boots
    simon_magus = 47,
    iris = 49,
    alichino = 50,
    medea = 51,
    persephone = 52,
    nyx = 54,
    albertus = 56,
    scaevola = 57,
    fra_alberigo = 58,
    steropes = 59,
    capocchio = 60,
    pollux = 62,
    saint_james = 63,
    empedocles = 64,
    talaria = 65,
    brunetto = 66,

    // Daggers and swords
    brutus = 67,
    dido = 68,
    cassius = 69,
    locusta = 70,
    judecca = 71,
    judith = 72,
    harpe_of_perseus = 76,
    saladin = 79,
    durendal = 80,
    joyeuse = 81,
    ciampolo = 82,
    eastern_gate = 83,
    ascalon = 86,
    great_expulsion = 87,
    nemesis = 91,
    penitent_thief = 92,
    abaddon = 95,
    ninth_bolgia = 96,

    // Polearms
    harvest_home = 94,
    minerva = 98,
    cadmus = 99,
    clytemnestra = 102,
    tenth_plague = 113,
    penthesilea = 115,
    neptune = 117,

    // Hafted weapons
    nimrod = 106,
    phlegyas = 107,
    bishop_turpin = 108,
    vulcan = 118,
    lucifers_sceptre = 120,
    aristotle = 122,
    jael = 123,
    trismegistus = 124,

    // Launchers
    ulysses = 126,
    walls_of_dis = 128,
};

}  // namespace duskmoor

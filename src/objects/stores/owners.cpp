/*
 * Puts together the owner of a store from two constant tables, one of names and races and one of
 * business terms. The owner number in store_list picks the name directly and the terms by
 * remainder, so more than one name shares a row of terms. owner_of builds the result afresh on
 * each call, so a changed number takes effect at the next call, while a store_owner held from
 * earlier keeps the old one. The order of entries matters: moving a person or a row changes who
 * deals on which terms.
 */
#include "objects/stores/owners.h"

#include <span>

namespace duskmoor {
namespace {

using enum race_id;

/// Townsfolk are of no particular descent; the race table calls them "Human".
constexpr race_id townsfolk = afflicted;

// A name alone in braces leaves race at townsfolk; the race matters because store_price looks up
// the owner's regard for the player by it.
struct person {
    std::string_view name;
    race_id race = townsfolk;
};
using owner_list = checked_array<person, owners_per_store>;

// A store's owners take its rows of terms in turn.

constexpr owner_terms general_terms[] = {
    {250, 170, 108, 5, 15}, {500, 175, 108, 4, 12}, {750, 170, 107, 5, 15}, {1000, 165, 107, 6, 18}};
// Columns follow owner_terms: purse, asking greed, final greed, haggle percent, insult limit. The
// first row opens at 210 percent of the value and gives way to 115, before race and charisma
// count.
constexpr owner_terms armoury_terms[] = {
    {10000, 210, 115, 5, 7}, {15000, 190, 111, 4, 9}, {25000, 200, 112, 4, 10}, {30000, 200, 112, 4, 5}};
// In the first row a step of under 6 percent of the gap is an insult: with a last offer of 100
// against a price of 200, 105 closes 5 percent and offends, 106 does not.
constexpr owner_terms weaponsmith_terms[] = {
    {10000, 210, 115, 6, 6}, {15000, 185, 110, 5, 9}, {25000, 190, 115, 5, 7}, {30000, 195, 112, 4, 8}};
// Insults are counted before they are compared, so a limit of 15 bears fifteen of them and the
// sixteenth closes the store.
constexpr owner_terms temple_terms[] = {
    {10000, 175, 109, 6, 15}, {15000, 185, 110, 5, 23}, {25000, 180, 107, 6, 20}, {30000, 185, 109, 5, 15}};
constexpr owner_terms alchemist_terms[] = {
    {10000, 190, 111, 5, 8}, {10000, 190, 110, 6, 8}, {15000, 200, 116, 6, 9}, {15000, 220, 111, 4, 9}};
// Eight rows here, so persons 0 and 8 share the first, where a table of four rows repeats after
// every fourth person.
constexpr owner_terms magic_shop_terms[] = {
    {30000, 175, 110, 5, 11}, {15000, 200, 110, 7, 8},  {15000, 200, 110, 7, 8},  {20000, 215, 113, 6, 10},
    {30000, 200, 110, 7, 10}, {30000, 175, 110, 5, 11}, {20000, 215, 113, 6, 10}, {30000, 200, 110, 7, 10}};
// value_to_store doubles the value for a buyer on top of this greed: an object worth 100 opens at
// 500 and stops at 300 when race and charisma are neutral.
constexpr owner_terms black_market_terms[] = {
    {20000, 250, 150, 10, 5}, {20000, 250, 150, 10, 5}, {30000, 250, 150, 10, 5}, {30000, 250, 150, 10, 5}};
constexpr owner_terms library_and_inn_terms[] = {
    {15000, 175, 108, 4, 12}, {20000, 120, 105, 6, 16}, {25000, 120, 110, 7, 19}, {30000, 140, 105, 6, 12}};
// Equal greeds make the opening price and the limit the same, so the owner has no room to give
// way.
constexpr owner_terms pawnbroker_terms[] = {
    {2000, 100, 100, 4, 12}, {4000, 100, 100, 6, 16}, {5000, 100, 100, 7, 19}, {10000, 100, 100, 6, 12}};
// A purse of 0 is never above the limit of a sale, so haggle_to_sell would settle at 0 with such a
// keeper.
constexpr owner_terms clerk_terms[] = {{0, 100, 100, 0, 99}};

// clang-format off
constexpr owner_list chandlers{{{
    {"Bindo the Chandler"}, {"Monna Tessa"}, {"Lapo Halfpenny"}, {"Old Ghita"},
    {"Nuto Short-Measure"}, {"Widow Bice"}, {"Cecco of the Well"}, {"Dianora Tallow"},
    {"Puccio the Pedlar"}, {"Sandra Sackcloth"}, {"Meo Odds-and-Ends"}, {"Lisabetta Wick"},
    {"Tano the Carter"}, {"Fiora Saltbox"}, {"Gianni Threadbare"}, {"Nonna Piera"},
}}};

constexpr owner_list armourers{{{
    {"Baldo Rivet"}, {"Ugolina the Patient"}, {"Corso Dentmender"}, {"Maestro Ferrante"},
    {"Neri the Tanner"}, {"Gostanza Buckle"}, {"Vieri of Brescia"}, {"Sour Ottone"},
    {"Duccio Ringmail"}, {"Orsola Hardhand"}, {"Manetto the Deaf"}, {"Grim Rinieri"},
    {"Cambio Boiled-Hide"}, {"Selvaggia Plate"}, {"Taddeo the Burnisher"}, {"Captain Bardo"},
}}};

constexpr owner_list weaponsmiths{{{
    {"Guccio Whetstone"}, {"Berta the Cutler"}, {"Hallvard Far-Strayed", nordic}, {"Thornwhistle", seelie_fae},
    {"Simone Nine-Fingers"}, {"Ragna Ash-Haft", nordic}, {"Lotto the Fletcher"}, {"Brokmar Slagbeard", dwarf},
    {"Naldo Quench"}, {"Imelda Keen"}, {"Steinar the Hoarse", nordic}, {"Nettleprick", seelie_fae},
    {"Fazio the Bowyer"}, {"Torunn Coldforge", nordic}, {"Azzo of Pistoia"}, {"Dagna Clinker", dwarf},
}}};

constexpr owner_list clerics{{{
    {"Fra Anselmo"}, {"Sister Umiliana"}, {"Prior Bonagiunta"}, {"Abbess Chiara"},
    {"Deacon Ristoro"}, {"Fra Masseo the Meek"}, {"Mother Agnesa"}, {"Canon Ildebrando"},
    {"Sexton Pacino"}, {"Sister Diletta"}, {"Father Gherardo"}, {"Bishop Ardingo"},
    {"Novice Zanobi"}, {"Blind Fra Lucio"}, {"Prioress Benedetta"}, {"Monsignor Tebaldo"},
}}};

constexpr owner_list alchemists{{{
    {"Dino No-Eyebrows"}, {"Salvestra Stillwater"}, {"Doctor Morello"}, {"Yellow Jacopo"},
    {"Orm Saltpetre", dwarf}, {"Nera the Herbwife"}, {"Maso Quicksilver"}, {"Dewdrinker", seelie_fae},
    {"Coughing Benci"}, {"Ginevra Alembic"}, {"Doctor Pelacane"}, {"Arrigo Almost-Gold"},
    {"Hedda Cinnabar", dwarf}, {"Vanna Vitriol"}, {"Folco the Stained"}, {"Mothmilk", seelie_fae},
}}};

constexpr owner_list magicians{{{
    {"Vezzarith the Suave", devilspawn}, {"Gloamwing", seelie_fae}, {"Ciano Star-Reckoner"}, {"Madonna Oretta"},
    {"Ruggiero of Toledo"}, {"Adalagia the Veiled"}, {"Skarn Smallprint", devilspawn}, {"Ishkavel", devilspawn},
    {"Cinderlip", devilspawn}, {"Lady Foxfire", seelie_fae}, {"Muttering Bonaccorso"}, {"Isotta Glasseye"},
    {"Magister Ubaldo"}, {"Nicolosa Twice-Burnt"}, {"Oun Who Was Before", elder}, {"Mazzorax", devilspawn},
}}};

constexpr owner_list fences{{{
    {"Nameless Nello"}, {"Magpie", seelie_fae}, {"Ciuto the Fence"}, {"Velvet Lagia"},
    {"Smiling Scolaio"}, {"Geri Gallows-Cheat"}, {"Aunt Nobody"}, {"Baccio Back-Door"},
    {"One-Ear Tuccio"}, {"Cradlesnatch", seelie_fae}, {"Mea the Clipper"}, {"Honest Forese"},
    {"Lippo Lightfingers"}, {"The Sexton's Cousin"}, {"Whispering Tita"}, {"Don Malvezzo"},
}}};

constexpr owner_list librarians{{{
    {"Ser Chiaro the Copyist"}, {"Compiuta Inkhorn"}, {"Dusty Onesto"}, {"Rector Aldobrando"},
    {"Cino Dog-Ear"}, {"Novella the Learned"}, {"Squinting Matteo"}, {"Ser Bonifazio"},
    {"Lando the Binder"}, {"Maddalena Margin"}, {"Silent Egidio"}, {"Dottoressa Bettisia"},
    {"Noffo Palimpsest"}, {"Alessa Rubric"}, {"Giunta the Glossator"}, {"Archivist Remigio"},
}}};

constexpr owner_list innkeepers{{{
    {"Fat Bartolo"}, {"Mamma Nuccia"}, {"Pippo Tapster"}, {"Rosa of the Last Lamp"},
    {"Goro Waterwine"}, {"Merry Caterina"}, {"Sleepless Betto"}, {"Goodwife Lena"},
    {"Biagio Bedbug"}, {"Tancia Ladle"}, {"Red-Nosed Berto"}, {"Mistress Fiammetta"},
    {"Nanni the Ostler"}, {"Cilia Warming-Pan"}, {"Old Host Ventura"}, {"Dame Contessina"},
}}};

constexpr owner_list pawnbrokers{{{
    {"Uncle Lamberto"}, {"Ravenna Tallystick"}, {"Bonsi One-Third"}, {"Messer Accerrito"},
    {"Pinching Feo"}, {"Gemma Ticket"}, {"Dry-Eyed Doffo"}, {"Madonna Ermellina"},
    {"Chele Ragpicker"}, {"Sismonda Strongbox"}, {"Patient Talano"}, {"Messer Ricovero"},
    {"Mino Mothball"}, {"Bruna the Appraiser"}, {"Coppo Never-Forgets"}, {"Banker Orlanduccio"},
}}};
// clang-format on

constexpr owner_list nameless_clerks;

struct trade {
    std::span<const owner_terms> terms;
    const owner_list* owners;
};

/// In the order of the stores, the guild aside.
constexpr enum_array<store_kind, trade, store_count - 1> store_owner_table{{{
    {general_terms, &chandlers},
    {armoury_terms, &armourers},
    {weaponsmith_terms, &weaponsmiths},
    {temple_terms, &clerics},
    {alchemist_terms, &alchemists},
    {magic_shop_terms, &magicians},
    {black_market_terms, &fences},
    {clerk_terms, &nameless_clerks},
    {library_and_inn_terms, &librarians},
    {library_and_inn_terms, &innkeepers},
    {clerk_terms, &nameless_clerks},
    {pawnbroker_terms, &pawnbrokers},
}}};

}  // namespace

store_owner owner_of(store_kind kind) {
    // The table has no row for the guild, so this comes before any lookup; the guild's own owner
    // number is never read here.
    if (kind == store_kind::guild) kind = store_kind::library;
    const int row = store_list[kind].owner;
    const auto& [terms, owners] = store_owner_table[kind];
    const person& owner = (*owners)[row];
    // The remainder fits any table length: magician 14 gets row 14 % 8 = 6, with a purse of 20000,
    // and a clerk always gets row 0. The number must not be negative, as the remainder is taken
    // unsigned.
    return {terms[row % terms.size()], owner.name, owner.race};
}

}  // namespace duskmoor

/*
 * Builds a name by joining one random syllable from each of three lists: a beginning, a middle and
 * an end. A constant table groups races by the sound of their names, and each row holds its own
 * three lists. The one public function walks the table, finds the row that includes the given race
 * and appends the three draws. Nothing is kept between calls, so the same name can come up again.
 */
#include "player/creation/random_names.h"

#include <string_view>
#include <vector>

#include "base/random/chance.h"

namespace duskmoor {
namespace {

using enum race_id;
using syllables = std::vector<std::string_view>;

/// The sound of the names of some races. A syllable that is listed twice is twice as likely.
struct tongue {
    // Each race stands in at most one row. A race in two rows would get the syllables of both, six
    // in one name, and a race in none gets an empty name.
    flag_set<race_id> speakers;
    // These carry the capital letter, since nothing later changes the case of the joined name.
    // Each list of a row has at least one entry, because a draw is made from all three.
    syllables first;
    // Joined to its neighbours with no separator, so a hyphen or an apostrophe that the name
    // should show is part of the syllable, as in "il-Ga".
    syllables middle;
    // The row of the imps shows the weight of a repeat: "iel" fills two of its seven places and so
    // ends two names in seven, while "ubim" ends one in seven.
    syllables last;
};

// clang-format off
const tongue tongues[] = {
    {.speakers = {florentian, gypsy, nordic, titan, vampire, skeleton, mummy, spectre},
     .first = {"Ab", "Ac", "Ad", "Af", "Agr", "Ast", "As", "Al", "Adw", "Adr", "Ar", "B", "Br", "C", "Cr",
         "Ch", "Cad", "D", "Dr", "Dw", "Ed", "Eth", "Et", "Er", "El", "Eow", "F", "Fr", "G", "Gr", "Gw",
         "Gal", "Gl", "H", "Ha", "Ib", "Jer", "K", "Ka", "Ked", "L", "Loth", "Lar", "Leg", "M", "Mir", "N",
         "Nyd", "Ol", "Oc", "On", "P", "Pr", "R", "Rh", "S", "Sev", "T", "Tr", "Th", "V", "Y", "Z", "W",
         "Wic"},
     .middle = {"a", "ae", "au", "ao", "are", "ale", "ali", "ay", "ardo", "e", "ei", "ea", "eri", "era",
         "ela", "eli", "enda", "erra", "i", "ia", "ie", "ire", "ira", "ila", "ili", "ira", "igo", "o", "oa",
         "oi", "oe", "ore", "u", "y"},
     .last = {"a", "and", "b", "bwyn", "baen", "bard", "c", "ctred", "cred", "ch", "can", "d", "dan", "don",
         "der", "dric", "dfrid", "dus", "f", "g", "gord", "gan", "l", "li", "lgrin", "lin", "lith", "lath",
         "loth", "ld", "ldric", "ldan", "m", "mas", "mos", "mar", "mond", "n", "nydd", "nidd", "nnon",
         "nwan", "nyth", "nad", "nn", "nnor", "nd", "p", "r", "ron", "rd", "s", "sh", "seth", "sean", "t",
         "th", "tha", "tlan", "trem", "tram", "v", "vudd", "w", "wan", "win", "wyn", "wyr", "wyr", "wyth"}},
    {.speakers = {atlantian, elf, seelie_fae, leprechaun},
     .first = {"Al", "An", "Bal", "Bel", "Cal", "Cel", "El", "Elr", "Elv", "Eow", "Ear", "F", "Fal", "Fel",
         "Fin", "G", "Gal", "Gel", "Gl", "Is", "Lan", "Leg", "Lom", "N", "Nal", "Nel", "S", "Sal", "Sel",
         "T", "Tal", "Tel", "Thr", "Tin"},
     .middle = {"a", "adrie", "ara", "e", "ebri", "ele", "ere", "i", "io", "ithra", "ilma", "il-Ga", "ili",
         "o", "orfi", "u", "y"},
     .last = {"l", "las", "lad", "ldor", "ldur", "linde", "lith", "mir", "n", "nd", "ndel", "ndil", "ndir",
         "nduil", "ng", "mbor", "r", "rith", "ril", "riand", "rion", "s", "thien", "viel", "wen", "wyn"}},
    {.speakers = {dwarf, giant, elder_guardian},
     .first = {"B", "D", "F", "G", "Gl", "H", "K", "L", "M", "N", "R", "S", "T", "Th", "V"},
     .middle = {"a", "e", "i", "o", "oi", "u"},
     .last = {"bur", "fur", "gan", "gnus", "gnar", "li", "lin", "lir", "mli", "nar", "nus", "rin", "ran",
         "sin", "sil", "sur"}},
    {.speakers = {ogre, troll, kobold},
     .first = {"B", "Er", "G", "Gr", "H", "P", "Pr", "R", "V", "Vr", "T", "Tr", "M", "Dr"},
     .middle = {"a", "i", "o", "oo", "u", "ui"},
     .last = {"dash", "dish", "dush", "gar", "gor", "gdush", "lo", "gdish", "k", "lg", "nak", "rag", "rbag",
         "rg", "rk", "ng", "nk", "rt", "ol", "urk", "shnak", "mog", "mak", "rak"}},
    {.speakers = {nephilim, devilspawn, imp, succubus, lili},
     .first = {"Sa", "A", "U", "Mi", "Ra", "Ana", "Pa", "Lu", "She", "Ga", "Da", "O", "Pe", "Lau"},
     .middle = {"br", "m", "l", "z", "zr", "mm", "mr", "r", "ral", "ch", "zaz", "tr", "n", "lar"},
     .last = {"iel", "ial", "ael", "ubim", "aphon", "iel", "ael"}},
    {.speakers = {gnome},
     .first = {"Aar", "An", "Ar", "As", "C", "H", "Han", "Har", "Hel", "Iir", "J", "Jan", "Jar", "K", "L",
         "M", "Mar", "N", "Nik", "Os", "Ol", "P", "R", "S", "Sam", "San", "T", "Ter", "Tom", "Ul", "V", "W",
         "Y"},
     .middle = {"a", "aa", "ai", "e", "ei", "i", "o", "uo", "u", "uu"},
     .last = {"ron", "re", "la", "ki", "kseli", "ksi", "ku", "ja", "ta", "na", "namari", "neli", "nika",
         "nikki", "nu", "nukka", "ka", "ko", "li", "kki", "rik", "po", "to", "pekka", "rjaana", "rjatta",
         "rjukka", "la", "lla", "lli", "mo", "nni"}},
    {.speakers = {elder, elder_horror},
     .first = {"Cth", "Az", "Fth", "Ts", "Xo", "Q'N", "R'L", "Ghata", "L", "Zz", "Fl", "Cl", "S", "Y"},
     .middle = {"nar", "loi", "ul", "lu", "noth", "thon", "ath", "'N", "rhy", "oth", "aza", "agn", "oa",
         "og"},
     .last = {"l", "a", "u", "oa", "oggua", "oth", "ath", "aggua", "lu", "lo", "loth", "lotha", "agn",
         "axl"}},
};
// clang-format on

}  // namespace

// A dwarf that draws "Th", "o" and "rin" becomes "Thorin".
std::string make_random_name(race_id race) {
    std::string name;
    for (const tongue& speech : tongues) {
        // The walk goes on after a match, so it relies on the rows having no race in common.
        if (!speech.speakers.has(race)) continue;
        // Separate statements fix the order of the draws, so the same random numbers give the same
        // name. The operands of one long sum could be evaluated in any order.
        name += random_element(speech.first);
        name += random_element(speech.middle);
        name += random_element(speech.last);
    }
    return name;
}

}  // namespace duskmoor

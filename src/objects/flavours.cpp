/*
 * Gives flavoured objects the look they have in one game, such as the wood of a staff or the
 * nonsense title of a scroll. Constant word tables are copied into one shared set of lists, which
 * is shuffled from the seed of the game; a look is then found with the subtype as index. The same
 * seed yields the same looks only as long as the tables, their order and the sequence of draws
 * stay as they are. The deal has to run before looks are asked for, since until then the lists
 * hold unshuffled words and empty titles.
 */
#include "objects/flavours.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "base/random/chance.h"
#include "base/random/generator.h"
#include "base/text/strings.h"
#include "data/object_kind.h"
#include "world/game_state.h"

namespace duskmoor {
namespace {

using enum colour;

// clang-format off
constexpr auto amulet_words = std::to_array<flavour>({
    {"Amber", yellow}, {"Driftwood", light_umber}, {"Coral", white}, {"Scallop", white},
    {"Horsehair", umber}, {"Beeswax", yellow}, {"Enamel", blue}, {"Terracotta", orange},
    {"Cameo", light_red}, {"Boar Tusk", light_slate}, {"Rosewood", red}, {"Sea Glass", light_green},
    {"Pumice", slate}, {"Faience", light_blue}, {"Bog Oak", light_dark}, {"Filigree", light_slate},
    {"Murex", violet}, {"Mandrake", umber}, {"Verdigris", green},
});

// The order of the entries counts as much as the words. A shuffle from a given seed moves
// positions, so inserting or reordering entries changes the looks in games already under way.
constexpr auto ring_words = std::to_array<flavour>({
    {"Bloodstone", red}, {"Chevron", light_blue}, {"Alabaster", white}, {"Porphyry", violet},
    {"Serpentine", green}, {"Basalt", light_dark}, {"Travertine", light_umber}, {"Cinnabar", red},
    {"Lodestone", slate}, {"Toadstone", umber}, {"Sard", orange}, {"Chrysolite", light_green},
    {"Chalcedony", light_blue}, {"Carbuncle", red}, {"Balas", light_red}, {"Prase", green},
    {"Hematite", slate}, {"Galena", light_slate}, {"Orpiment", yellow}, {"Realgar", orange},
    {"Selenite", white}, {"Soapstone", light_slate}, {"Touchstone", light_dark}, {"Bezoar", umber},
    {"Horn", light_umber}, {"Antler", light_umber}, {"Whalebone", white}, {"Nacre", white},
    {"Niello", light_dark}, {"Damascened", light_slate}, {"Braided", yellow}, {"Knotted", umber},
    {"Fluted", light_slate}, {"Beaded", light_blue}, {"Thorny", green}, {"Coiled", orange},
    {"Signet", yellow}, {"Gimmel", light_red}, {"Mourning", light_dark}, {"Episcopal", violet},
    {"Intaglio", blue}, {"Millefiori", light_red}, {"Majolica", blue}, {"Smalt", blue},
    {"Scorched", light_dark}, {"Frosted", light_blue}, {"Pitted", slate}, {"Tarnished", slate},
    {"Lacquered", red}, {"Gilt", yellow}, {"Etruscan", orange}, {"Byzantine", violet},
    {"Eel-skin", green}, {"Rush", light_green}, {"Sulphur", yellow}, {"Ouroboros", light_green},
});

constexpr auto staff_words = std::to_array<flavour>({
    {"Aspen", light_umber}, {"Fir", light_umber}, {"Birch", light_umber}, {"Olive", green},
    {"Laurel", light_green}, {"Myrtle", green}, {"Fig", light_umber}, {"Cornel", red},
    {"Holm Oak", umber}, {"Poplar", white}, {"Alder", orange}, {"Yew", umber},
    {"Boxwood", yellow}, {"Juniper", blue}, {"Tamarisk", light_red}, {"Terebinth", umber},
    {"Acacia", yellow}, {"Almond", white}, {"Chestnut", umber}, {"Blackthorn", light_dark},
    {"Vinewood", violet}, {"Wormwood", light_green}, {"Medlar", light_umber}, {"Quince", yellow},
    {"Larch", orange}, {"Hornbeam", light_slate}, {"Reed", light_umber}, {"Charred", light_dark},
    {"Petrified", slate}, {"Forked", umber}, {"Worm-eaten", slate}, {"Iron-shod", light_slate},
});

// Serves wands and rods alike. Each type has its own copy and its own shuffle, so a wand and a rod
// may both be Copper in the same game.
constexpr auto wand_words = std::to_array<flavour>({
    {"Triple Plated", light_blue}, {"Cast Iron", light_dark}, {"Copper", light_umber},
    {"Latten", yellow}, {"Bell Metal", orange}, {"Billon", slate}, {"Antimony", light_slate},
    {"Bismuth", violet}, {"Quicksilver", white}, {"Wrought Iron", light_dark}, {"Bog Iron", umber},
    {"Star Iron", light_blue}, {"Blued Steel", blue}, {"Watered Steel", light_slate},
    {"Toledo Steel", white}, {"Red Brass", light_red}, {"Green Bronze", green}, {"Black Tin", light_dark},
    {"White Lead", white}, {"Rose Gold", light_red}, {"Silver-gilt", yellow}, {"Ormolu", yellow},
    {"Speculum", light_blue}, {"Slag", slate}, {"Hammered", light_slate}, {"Burnished", orange},
    {"Riveted", slate}, {"Wire-wound", light_umber}, {"Barbed", red}, {"Twisted", umber},
    {"Tapered", light_slate}, {"Grooved", slate}, {"Hollow", light_umber}, {"Sooty", light_dark},
    {"Enamelled", blue}, {"Inlaid", violet}, {"Serpent-headed", light_green}, {"Claw-tipped", red},
    {"Corroded", green},
});

constexpr auto mushroom_words = std::to_array<flavour>({
    {"Blue", blue}, {"Black Spotted", light_dark}, {"Brown", umber}, {"Ashen", light_slate},
    {"Bleeding", red}, {"Inky", light_dark}, {"Waxen", white}, {"Sulphurous", yellow},
    {"Bruised", violet}, {"Warty", light_umber}, {"Veiled", white}, {"Horned", orange},
    {"Shaggy", slate}, {"Glimmering", light_green}, {"Leathery", umber}, {"Weeping", light_blue},
    {"Mossy", green}, {"Fleshy", light_red}, {"Honeycombed", yellow}, {"Shrivelled", slate},
});

// The first four entries stay where they are, so potion subtypes 0 to 3 are Clear, Light Brown,
// Icky Green and xxx. The other 62 are dealt among themselves.
constexpr auto potion_words = std::to_array<flavour>({
    {"Clear", white}, {"Light Brown", light_umber}, {"Icky Green", green}, {"xxx", white},
    {"Azure", light_blue}, {"Saffron", yellow}, {"Madder", red}, {"Woad", blue},
    {"Ochre", light_umber}, {"Sienna", umber}, {"Ultramarine", blue}, {"Carmine", red},
    {"Russet", umber}, {"Tawny", orange}, {"Sable", light_dark}, {"Perse", violet},
    {"Murrey", violet}, {"Sanguine", red}, {"Livid", slate}, {"Sallow", yellow},
    {"Dun", light_umber}, {"Glaucous", light_green}, {"Celadon", light_green}, {"Sea-green", green},
    {"Rose", light_red}, {"Peach", light_red}, {"Apricot", orange}, {"Straw", yellow},
    {"Lavender", violet}, {"Wine-dark", violet}, {"Milky", white}, {"Chalky", white},
    {"Pearly", light_slate}, {"Leaden", slate}, {"Silvery", light_slate}, {"Brassy", yellow},
    {"Tarry", light_dark}, {"Sooty", light_dark}, {"Silty", umber}, {"Brackish", green},
    {"Briny", light_blue}, {"Bilious", light_green}, {"Curdled", white}, {"Clotted", red},
    {"Syrupy", orange}, {"Honeyed", yellow}, {"Resinous", light_umber}, {"Greasy", slate},
    {"Seething", light_red}, {"Simmering", orange}, {"Steaming", light_slate}, {"Fuming", green},
    {"Frothing", white}, {"Hissing", light_green}, {"Icy", light_blue}, {"Slushy", light_blue},
    {"Glinting", yellow}, {"Iridescent", violet}, {"Marbled", light_slate}, {"Layered", orange},
    {"Swirling", blue}, {"Stagnant", green}, {"Gritty", slate}, {"Ember-flecked", red},
    {"Moonlit", light_blue}, {"Starry", blue},
});

constexpr auto title_syllables = std::to_array<std::string_view>({
    "a", "ab", "ag", "aks", "ala", "an", "ankh", "app", "arg", "arze", "ash", "aus", "ban", "bar", "bat",
    "bek", "bie", "bin", "bit", "bjor", "blu", "bot", "bu", "byt", "comp", "con", "cos", "cre", "dalf",
    "dan", "den", "der", "doe", "dok", "eep", "el", "eng", "er", "ere", "erk", "esh", "evs", "fa", "fid",
    "flit", "for", "fri", "fu", "gan", "gar", "glen", "gop", "gre", "ha", "he", "hyd", "i", "ing", "ion",
    "ip", "ish", "it", "ite", "iv", "jo", "kho", "kli", "klis", "la", "lech", "man", "mar", "me", "mi",
    "mic", "mik", "mon", "mung", "mur", "nag", "nej", "nelg", "nep", "ner", "nes", "nis", "nih", "nin", "o",
    "od", "ood", "org", "orn", "ox", "oxy", "pay", "pet", "ple", "plu", "po", "pot", "prok", "re", "rea",
    "rhov", "ri", "ro", "rog", "rok", "rol", "sa", "san", "sat", "see", "sef", "seh", "shu", "ski", "sna",
    "sne", "snik", "sno", "so", "sol", "sri", "sta", "sun", "ta", "tab", "tem", "ther", "ti", "tox", "trol",
    "tue", "turs", "u", "ulk", "um", "un", "uni", "ur", "val", "viv", "vly", "vom", "wah", "wed", "werg",
    "wex", "whon", "wun", "x", "yerg", "yp", "zun", "tri", "blaa", "jah", "bul", "on", "foo", "ju", "xuxu",
});
// clang-format on

static_assert(amulet_words.size() == 19 && ring_words.size() == 56 && staff_words.size() == 32);
// The length of a list sets the range of the draws from it, so one word more or less would deal
// different looks from the same seed.
static_assert(wand_words.size() == 39 && mushroom_words.size() == 20 && potion_words.size() == 66);
static_assert(title_syllables.size() == 164);

/// The plain drinks look the same in every game.
constexpr int fixed_potion_count = 4;

// Titles exist for scroll subtypes 0 to 53; beyond that `flavour_of` has none to give.
constexpr int scroll_title_count = 54;
constexpr int max_title_length = 14;

/// Any two titles differ within so many characters.
constexpr int distinct_title_prefix = 4;

/// The lists of one game, each indexed by subtype.
struct flavour_lists {
    // Each copy takes its size and its starting order from its table, so the two cannot differ in
    // length.
    std::array<flavour, amulet_words.size()> amulet_flavours = amulet_words;
    std::array<flavour, ring_words.size()> ring_flavours = ring_words;
    std::array<flavour, staff_words.size()> staff_flavours = staff_words;
    std::array<flavour, wand_words.size()> wand_flavours = wand_words;
    std::array<flavour, wand_words.size()> rod_flavours = wand_words;
    std::array<flavour, mushroom_words.size()> mushroom_flavours = mushroom_words;
    std::array<flavour, potion_words.size()> potion_flavours = potion_words;
    checked_array<std::string, scroll_title_count> scroll_titles;
};

// Written by the deal and read by the lookups. `list_for` hands out views into it, so a new deal
// also changes what an older view shows.
flavour_lists dealt;

std::span<const flavour> list_for(object_type type) {
    switch (type) {
        case object_type::amulet: return dealt.amulet_flavours;
        case object_type::ring: return dealt.ring_flavours;
        case object_type::staff: return dealt.staff_flavours;
        case object_type::wand: return dealt.wand_flavours;
        case object_type::rod: return dealt.rod_flavours;
        case object_type::food: return dealt.mushroom_flavours;
        case object_type::potion: return dealt.potion_flavours;
        // Scrolls land here too, because their titles are kept as strings and not as flavours.
        // Callers deal with scrolls before they trust an empty list.
        default: return {};
    }
}

void shuffle_list(std::span<flavour> list) {
    // Swaps each entry in turn with one picked from the whole list, perhaps itself, so no word is
    // lost or doubled. Another way of shuffling would give other looks for the same seed.
    for (flavour& entry : list) std::swap(entry, random_element(list));
}

std::string random_title_word() {
    const int syllables = percent_chance(30) ? 1 : 2;
    std::string word;
    for (int i = 0; i < syllables; ++i) word += random_element(title_syllables);
    return word;
}

/// Words, up to the first that would not fit.
std::string random_title() {
    // The first word needs no length check: two syllables of at most four letters make 8, and 14
    // characters fit.
    std::string title = random_title_word();
    while (true) {
        const std::string longer = title + ' ' + random_title_word();
        // At 13 characters, as in "blaa snik foo", no further word fits, since even a single
        // letter brings a space with it and makes 15. The refused word is dropped, but its draws
        // are spent.
        if (length_of(longer) > max_title_length) return title;
        title = longer;
    }
}

/// Fills the titles, which must be empty.
void make_scroll_titles() {
    // Compares the first four characters, so "foo bul" and "foo jah" clash on "foo ". A title has
    // at least 6 characters, because the word refused at its end has 8 at most, and so the prefix
    // is always full. Slots that are still empty match nothing, which is why old titles must be
    // gone beforehand and why a title does not clash with its own slot.
    const auto begins_like_another = [](const std::string& title) {
        return std::ranges::any_of(dealt.scroll_titles, [&](const std::string& other) {
            return other.starts_with(title.substr(0, distinct_title_prefix));
        });
    };
    for (std::string& title : dealt.scroll_titles) {
        // Rejected candidates use up draws as well, so the prefix length and the title length are
        // also part of what a seed yields.
        std::string candidate = random_title();
        while (begins_like_another(candidate)) candidate = random_title();
        title = candidate;
    }
}

/// Saved games rely on the order of these draws.
void deal_flavours() {
    // Must stay alive for the whole function, since the draws below come from `flavour_seed` only
    // while it exists.
    const seeded_sequence sequence(flavour_seed);
    // Goes back to the tables first. A second deal in the same run would otherwise shuffle lists
    // that are already shuffled, and the old titles would stand in the way of the same ones being
    // made again.
    dealt = {};
    shuffle_list(dealt.ring_flavours);
    shuffle_list(dealt.amulet_flavours);
    shuffle_list(dealt.staff_flavours);
    shuffle_list(dealt.wand_flavours);
    shuffle_list(dealt.rod_flavours);
    shuffle_list(dealt.mushroom_flavours);
    shuffle_list(std::span(dealt.potion_flavours).subspan(fixed_potion_count));
    // Comes last, so that the number of rejected titles has no effect on the shuffles above.
    make_scroll_titles();
}

bool is_easy_to_know(const object_kind& kind) {
    // For lights and jewellery the flag has the last word; the types listed below are not
    // consulted.
    if (kind.tval == object_type::light || is_jewellery(kind.tval)) return kind.has(object_flag::EASY_KNOW);
    return is_book(kind.tval) ||
           is_one_of(kind.tval, object_type::skeleton, object_type::bottle, object_type::junk,
                     object_type::spike, object_type::rod, object_type::scroll, object_type::potion,
                     object_type::flask, object_type::food);
}

}  // namespace

bool is_flavoured(kind_key key) {
    // The mushroom list is never empty, so food needs a test of its own: only subtypes below
    // `first_plain_food` have a look.
    if (key.tval == object_type::food) return key.sval < first_plain_food;
    return key.tval == object_type::scroll || !list_for(key.tval).empty();
}

std::optional<flavour> flavour_of(kind_key key) {
    if (key.tval == object_type::scroll) {
        if (!dealt.scroll_titles.holds(key.sval)) return std::nullopt;
        return flavour{dealt.scroll_titles[key.sval], white};
    }
    const std::span<const flavour> list = list_for(key.tval);
    // With 32 staff looks, subtype 31 gets the last and 32 gets none. A type without looks has an
    // empty list, so no subtype of it passes.
    if (key.sval < 0 || key.sval >= std::ssize(list)) return std::nullopt;
    return list[key.sval];
}

void shuffle_flavours_and_titles() {
    deal_flavours();
    for (object_kind& kind : object_kind_table) {
        if (!kind.is_defined()) continue;
        kind.flavour = is_flavoured({kind.tval, kind.sval});
        kind.easy_know = is_easy_to_know(kind);
        // Kinds without a look have nothing to find out and count as known at once. For the others
        // `aware` is left alone, so dealing again does not take away what was learnt.
        if (!kind.flavour) kind.aware = true;
    }
}

}  // namespace duskmoor

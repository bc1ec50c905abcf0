/*
 * Checks the text that names an object, from what the player knows of it, and the text that
 * describes its activation. The tests define kinds, egos and artefacts as data lines, set fields
 * on an item and compare whole names, so spacing, order and signs count. Many go on changing one
 * item, and each expectation then rests on the changes before it.
 */
#include "objects/naming.h"

#include "base/inscriptions.h"
#include "base/options.h"
#include "objects/activation_text.h"
#include "objects/flavours.h"
#include "objects/knowledge.h"
#include "support/objects_fixture.h"

namespace duskmoor {
namespace {

TEST_F(Objects, NamesGrowWithKnowledge) {
    options.plain_descriptions = true;
    // The -2 is a penalty to hit that comes with the kind, so the identified mail shows (-2)
    // though its row sets no such bonus.
    define_kind(hard_armour::mail_shirt, "& Mail Shirt~", "P:14:1d4:-2:0:0");
    // Both flags use the same bonus, but the name mentions only the speed.
    define_kind(boots::pilgrims, "& Pair~ of Boots", "P:2:0d0:0:0:0 \n F:STEALTH | SPEED");
    define_kind(launcher::sling, "& Sling~", "F:XTRA_MIGHT");
    // SHOW_MODS prints the pair (+0,+5) even on gloves, and HIDE_TYPE leaves the last bonus as a
    // bare (+1).
    define_kind(gloves::kidskin, "Gloves", "F:SHOW_MODS | HIDE_TYPE | SEARCH");

    // The rows set only the fields listed here; others keep the value of the kind. A count of 0
    // reads "no more", and the charges shown are those of the whole stack: two wands with a pval
    // of 1 have 1 charge between them.
    const struct {
        kind_key key;
        int number, pval, to_d, to_a;
        std::string unknown, identified;  // '#' is the flavour
    } cases[] = {
        {potion::water, 1, 0, 0, 0, "a Clear Potion", "a Potion of Water"},
        {potion::marsh_tea, 1, 0, 0, 0, "an Icky Green Potion", "a Potion of Tea"},
        {scroll::light, 3, 0, 0, 0, "3 Scrolls titled \"#\"", "3 Scrolls of Light"},
        {wand::magic_missile, 2, 1, 0, 0, "2 # Wands", "2 Wands of Magic Missile (1 charge)"},
        {staff::light, 0, 0, 0, 0, "no more # Staffs", "no more Staffs of Light (0 charges)"},
        {rod::light, 2, 9, 0, 0, "2 # Rods", "2 Rods of Light (charging)"},
        {ring::ox, 2, -2, 5, 3, "2 # Rings", "2 Rings of the Ox (+5) [+3] (-2)"},
        {light_source::torch, 2, 90, 0, 0, "2 Torches (with 90 turns of light)",
         "2 Torches (with 90 turns of light)"},
        {arrow::plain, 1, 0, -3, 0, "an Arrow (1d4)", "an Arrow (1d4) (+0,-3)"},
        {launcher::sling, 1, 0, 4, 0, "a Sling (x3)", "a Sling (x3) (+0,+4)"},
        {hard_armour::mail_shirt, 1, 0, 0, 5, "a Mail Shirt [14]", "a Mail Shirt (-2) [14,+5]"},
        {boots::pilgrims, 1, 3, 0, 0, "a Pair of Boots [2]", "a Pair of Boots [2,+0] (+3 to movement speed)"},
        {gloves::kidskin, 1, 1, 5, 0, "Gloves [0]", "Gloves (+0,+5) [0,+0] (+1)"},
    };
    // Taken by value because the flavour is written into the row's text below.
    for (auto row : cases) {
        object item = some(row.key, row.number);
        item.pval = row.pval;
        item.to_d = row.to_d;
        item.to_a = row.to_a;
        // Flavoured rows such as the Clear Potion hold no '#', and replacing at npos would throw.
        if (const auto look = flavour_of(row.key); look && row.unknown.find('#') != std::string::npos) {
            row.unknown.replace(row.unknown.find('#'), 1, look->word);
        }
        // Asked for first, so that the next line also shows that building the full name teaches
        // the player nothing.
        EXPECT_EQ(build_object_name_as_known(item), row.identified);
        EXPECT_EQ(build_object_name(item), row.unknown);
    }
    EXPECT_EQ(build_object_name(object{}), "(nothing)");
}

TEST_F(Objects, FlavourStaysUnlessBoughtOrOutOfRange) {
    object water = known(potion::water);
    EXPECT_EQ(build_object_name(water), "a Clear Potion of Water");
    mark_object_store_known(water);
    // Goods from a store drop the flavour: "Clear" goes though the kind still has it.
    EXPECT_EQ(build_object_name(water), "a Potion of Water");

    define_kind({object_type::amulet, 19}, "Oddity");
    // The amulet was never identified, but without a flavour to show its kind is named outright.
    EXPECT_EQ(build_object_name(some({object_type::amulet, 19})), "an Amulet of Oddity");
}

TEST_F(Objects, EgosAndArtefactsAreNamedOnceKnown) {
    define_egos("N:74:of Flame");
    // A leading '!' makes the text replace the kind's name, so a dagger with the second name reads
    // "The Thorn of Carthage" and not "The Dagger ...".
    define_artefacts("N:67:of Brutus\n N:68:!Thorn~ of Carthage\n N:69:of Gyges");
    define_kind({object_type::ring, 50}, "& Seal~");
    const auto name = [](const object& item) {
        // This level of detail leaves out dice and bonuses.
        return build_object_name_as_known(item, article::with, name_detail::base);
    };

    object item = some(sword::dagger);
    item.name2 = ego_id::fire_brand;
    EXPECT_EQ(name(item), "a Dagger of Flame");
    // The ego is still set, but the artefact's name wins over it.
    item.name1 = artefact_id::brutus;
    EXPECT_EQ(name(item), "The Dagger of Brutus");
    item.name1 = artefact_id::dido;
    EXPECT_EQ(name(item), "The Thorn of Carthage");
    // To a player who has not identified it, neither name shows.
    EXPECT_EQ(build_object_name(item), "a Dagger (1d4)");

    item = some({object_type::ring, 50});
    item.name1 = artefact_id::cassius;
    EXPECT_EQ(name(item), "The Seal of Gyges");

    item = known(sword::dagger);
    item.artefact_name = inscription_intern(std::string(200, 'x'));
    // The whole name is cut at 79 characters: 11 for "The Dagger " and 68 of the 200 letters.
    EXPECT_EQ(build_object_name(item), "The Dagger " + std::string(68, 'x'));
}

TEST_F(Objects, BooksAreNamedAsTheClassSeesThem) {
    define_kind({object_type::chaos_book, 0}, "'Sparks'");
    // Made once for both classes, since the title is chosen when the name is built.
    const object books = some({object_type::chaos_book, 0}, 2);
    player.player_class = class_id::mage;
    EXPECT_EQ(build_object_name(books), "2 Chaos Spellbooks 'Sparks'");
    player.player_class = class_id::priest;
    EXPECT_EQ(build_object_name(books), "2 Books of the Abyss 'Sparks'");
}

TEST_F(Objects, KnownChestShowsItsTrap) {
    // Zero is an empty chest, a positive value a lock that may have a trap, and a negative value
    // an opened one. So 2 has a needle and -2 reads "disarmed", while 1 has only a lock and -1
    // reads "unlocked".
    const std::pair<int, std::string> cases[] = {
        {0, "empty"},           {1, "Locked"},           {2, "Poison Needle"},
        {9, "Gas Trap"},        {14, "Summoning Runes"}, {21, "Explosion Device"},
        {63, "Multiple Traps"}, {64, "Locked"},          {-2, "disarmed"},
        {-1, "unlocked"},       {-900, "unlocked"},
    };
    for (const auto& [pval, state] : cases) {
        object item = known(chest);
        item.pval = pval;
        EXPECT_EQ(build_object_name(item), "a Chest (" + state + ")");
    }
}

TEST_F(Objects, NotesAreListedAndCutToFit) {
    object item = some(potion::water);
    item.ident.set({ident_flag::cursed, ident_flag::sensed, ident_flag::known_empty});
    item.discount = 20;
    mark_kind_tried(item);
    EXPECT_EQ(build_object_name(item), "a Clear Potion {cursed, empty, 20% off, tried}");
    EXPECT_EQ(build_object_name(item, article::without, name_detail::charges), "Clear Potion");

    item.inscription = inscription_intern("100%s");
    // The inscription takes the place of the feeling "cursed", and its percent sign must come
    // through as plain text, not as a format directive.
    EXPECT_EQ(build_object_name(item), "a Clear Potion {100%s, empty, 20% off, tried}");
    item.inscription = inscription_intern(std::string(70, 'x'));
    // The notes give way, not the name: 16 characters up to the brace, 61 letters and the closing
    // brace make 78, and the later notes no longer fit.
    EXPECT_EQ(build_object_name(item), "a Clear Potion {" + std::string(61, 'x') + "}");
}

TEST_F(Objects, ActivationIsDescribedByCodeArtefactEgoOrKind) {
    define_kind(ring::fire, "Fire");
    object item = some(ring::fire);
    // The kind has an activation text, but without the ACTIVATE flag nothing is described.
    EXPECT_EQ(activation_description(item), std::nullopt);
    item.extra_flags = object_flag::ACTIVATE;
    EXPECT_EQ(activation_description(item), "ball of fire and resist fire");
    item.power_choice = 126;
    EXPECT_EQ(activation_description(item), "word of recall every 200 turns");
    item.power_choice = 18;
    // A code without a description does not fall back to the text of the kind.
    EXPECT_EQ(activation_description(item), "something undefined");
    item.name2 = ego_id::crossroads;
    // The code 18 is still set; the ego's text is given in spite of it, and below the artefact's
    // in spite of both.
    EXPECT_EQ(activation_description(item), "teleport every 50+d50 turns");
    item.name1 = artefact_id::dido;
    EXPECT_EQ(activation_description(item), "fire bolt (9d8) every 8+d8 turns");
}

}  // namespace

}  // namespace duskmoor

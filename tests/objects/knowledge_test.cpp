/*
 * Checks how the flags, feelings and looks an object shows depend on what has been learnt about
 * it. The object tests raise an item's state step by step and compare what the query functions
 * return after each step, so the order of the statements matters. The flavour tests set the global
 * seed, reshuffle and read the words back by subtype.
 */
#include "objects/knowledge.h"

#include <set>

#include "base/inscriptions.h"
#include "base/options.h"
#include "base/random/generator.h"
#include "objects/flavours.h"
#include "objects/recipes.h"
#include "objects/sensing.h"
#include "support/objects_fixture.h"
#include "world/game_state.h"

namespace duskmoor {
namespace {

using enum object_flag;

TEST_F(Objects, PowersComeToLightInStages) {
    define_kind(sword::hanger, "& Hanger~", "F:SHOW_MODS");
    define_egos("N:74:of Flame \n F:BRAND_FIRE");
    object sword = some(sword::hanger);
    sword.name2 = ego_id::fire_brand;
    sword.extra_flags = REGEN;
    // These two fields together stand for one more flag: choice 13 among the resistances yields
    // RES_SOUND, which neither the kind, the ego nor extra_flags supplies.
    sword.power_kind = extra_power::resistance;
    sword.power_choice = 13;
    const object_flags all{SHOW_MODS, BRAND_FIRE, REGEN, RES_SOUND};

    EXPECT_EQ(object_flag_words(sword), all);
    EXPECT_TRUE(object_known_flag_words(sword).none());
    mark_object_identified(sword, auto_destroy::skip);
    // Plain identification reveals the flags of the kind and the ego. REGEN and RES_SOUND belong
    // to this one sword and stay hidden until it is fully known.
    EXPECT_EQ(object_known_flag_words(sword), (object_flags{SHOW_MODS, BRAND_FIRE}));
    mark_object_fully_known(sword);
    EXPECT_EQ(object_known_flag_words(sword), all);

    // An object with a name of its own no longer reads its power fields as a flag, so RES_SOUND
    // goes while REGEN stays.
    sword.artefact_name = inscription_intern("'Thorn'");
    EXPECT_EQ(object_flag_words(sword), all - RES_SOUND);
    define_artefacts("N:67:of Brutus \n F:SLAY_EVIL");
    // The artefact's flags take the place of the kind's instead of adding to them.
    sword.name1 = artefact_id::brutus;
    EXPECT_TRUE(object_has_flag(sword, SLAY_EVIL));
    EXPECT_FALSE(object_has_flag(sword, SHOW_MODS));
}

TEST_F(Objects, IdentifyingRemovesAFeelingButNoOtherInscription) {
    const auto inscription_after = [](std::string_view text, bool sensed) {
        object item = some(sword::dagger);
        item.inscription = inscription_intern(text);
        item.ident.set(ident_flag::sensed, sensed);
        mark_object_identified(item, auto_destroy::skip);
        return inscription_text(item.inscription);
    };
    // The text goes only if the object was sensed and the whole text is a feeling word; "goodly"
    // merely begins with one.
    EXPECT_EQ(inscription_after("good", true), "");
    EXPECT_EQ(inscription_after("good", false), "good");
    EXPECT_EQ(inscription_after("goodly", true), "goodly");
}

TEST_F(Objects, FullKnowledgeOfAPotionTeachesItsRecipeIfItCanHaveOne) {
    define_kind({object_type::potion, 64}, "Oddity");
    object odd = some({object_type::potion, 64});
    mark_object_fully_known(odd);
    EXPECT_THAT(messages(), testing::IsEmpty());

    object tea = some(potion::marsh_tea);
    mark_object_fully_known(tea);
    // Both halves of the recipe become known at once.
    EXPECT_TRUE(potion_recipes[tea.sval].first_known && potion_recipes[tea.sval].second_known);
    EXPECT_EQ(messages().at(0), "You have gained alchemical knowledge!");
}

TEST_F(Objects, StrongSenseTellsWhatWeakSenseLumpsTogether) {
    object item = some(sword::dagger);
    // Captures the item by reference, so each call judges it as changed so far.
    const auto feelings = [&] {
        return std::string(sense_word_light(item)) + "/" + std::string(sense_word_heavy(item));
    };
    EXPECT_EQ(feelings(), "/average");
    // The cost belongs to the kind, so this raises it for other daggers too.
    item.kind_record().cost = 1001;
    EXPECT_EQ(feelings(), "/great");
    item.to_d = 1;
    EXPECT_EQ(feelings(), "good/good");
    item.name2 = ego_id::fire_brand;
    EXPECT_EQ(feelings(), "good/excellent");
    // The curse outranks the bonus and the ego in both senses.
    item.ident.set(ident_flag::cursed);
    EXPECT_EQ(feelings(), "cursed/worthless");
    item.name1 = artefact_id::brutus;
    EXPECT_EQ(feelings(), "cursed/terrible");
}

// Counts subtypes up from 0 until one has no flavour; the size of the list doubles as the next
// subtype. The seed and the shuffled tables stay changed for the caller.
std::vector<std::string> flavours_dealt(std::uint32_t seed, object_type type) {
    flavour_seed = seed;
    shuffle_flavours_and_titles();
    std::vector<std::string> words;
    while (const auto look = flavour_of({type, static_cast<int>(words.size())}))
        words.emplace_back(look->word);
    return words;
}

TEST_F(Objects, FlavoursDependOnTheSeedAlone) {
    using enum object_type;
    // Compared again at the end, to show that shuffling leaves the game's own random sequence
    // where it was.
    const auto sequence_before = rng_words;
    for (object_type type : {amulet, ring, staff, wand, rod, scroll, potion, food}) {
        const std::vector<std::string> first = flavours_dealt(7, type);
        EXPECT_EQ(std::set(first.begin(), first.end()).size(), first.size());
        EXPECT_NE(flavours_dealt(8, type), first);
        // The result must not depend on how the game's generator draws numbers.
        options.rand_unbiased = !options.rand_unbiased;
        EXPECT_EQ(flavours_dealt(7, type), first);
    }
    EXPECT_NE(flavours_dealt(7, wand), flavours_dealt(7, rod));
    EXPECT_EQ(rng_words, sequence_before);
}

TEST_F(Objects, ScrollTitlesAreShortAndDifferAtTheStart) {
    for (std::uint32_t seed = 0; seed < 20; ++seed) {
        std::set<std::string> beginnings;
        for (const std::string& title : flavours_dealt(seed, object_type::scroll)) {
            EXPECT_THAT(title.size(), testing::AllOf(testing::Ge(6U), testing::Le(14U))) << title;
            // Titles that share their first four characters fall together in the set and lower the
            // count.
            beginnings.insert(title.substr(0, 4));
        }
        EXPECT_EQ(beginnings.size(), 54U);
    }
}

}  // namespace

}  // namespace duskmoor

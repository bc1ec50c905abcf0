/*
 * Finds the phrase that describes what activating an object does. The lookup runs from the
 * particular to the general: a randomly chosen power first, then the artefact's own text, then one
 * ego type, and last the object's kind. Three constant tables hold the phrases, each with its own
 * type of key, and one template searches them all. The phrases are fixed wording with nothing
 * filled in, so a change to an effect or its delay has to be repeated here by hand. An object
 * without a power to activate yields no text at all.
 */
#include "objects/activation_text.h"

#include <cstddef>

#include "magic/activation.h"
#include "objects/knowledge.h"

namespace duskmoor {
namespace {

// One row of a lookup table, generic in its key so that powers, artefacts and object kinds can
// share a single search. The text is a view of a string literal, which lives as long as the
// program. A description handed out from here therefore stays valid after the object it was asked
// for is gone.
template <typename Key>
struct text_row {
    // Should be unique within its table, since the search stops at the first match. Different keys
    // may share the same wording, as several of the artefacts do.
    Key key;
    std::string_view text;
};

// Phrases for powers picked individually for an item, keyed by the power rather than the object.
// Delays are in dice notation: "every 4+d4 turns" means a fixed 4 plus a roll of 1 to 4, so 5 to 8
// turns. Words such as "level" are printed as they stand; the player's actual level is not put in.
// A power without a row here is still described, by the stand-by text that the caller of the
// search supplies.
constexpr text_row<activation> random_activation_texts[] = {
    {activation::sunlight, "beam of sunlight every 10 turns"},
    {activation::magic_missile, "magic missile (2d6) every 2 turns"},
    {activation::stinking_cloud, "stinking cloud (12), rad. 3, every 4+d4 turns"},
    {activation::lightning_bolt, "lightning bolt (4d8) every 6+d6 turns"},
    {activation::acid_bolt, "acid bolt (5d8) every 5+d5 turns"},
    {activation::frost_bolt, "frost bolt (6d8) every 7+d7 turns"},
    {activation::fire_bolt, "fire bolt (9d8) every 8+d8 turns"},
    {activation::cold_ball_48, "ball of cold (48) every 400 turns"},
    {activation::fire_ball_72, "ball of fire (72) every 400 turns"},
    {activation::drain_life_100, "drain life (100) every 100+d100 turns"},
    {activation::cold_ball_100, "ball of cold (100) every 300 turns"},
    {activation::lightning_ball_100, "ball of lightning (100) every 500 turns"},
    {activation::drain_life_120, "drain life (120) every 400 turns"},
    {activation::vampiric_drain_50, "vampiric drain (3*50) every 400 turns"},
    {activation::arrows, "arrows (150) every 90+d90 turns"},
    {activation::fire_ball_120, "fire ball (120) every 225+d225 turns"},
    {activation::cold_ball_200, "ball of cold (200) every 325+d325 turns"},
    {activation::whirlwind, "whirlwind attack every 250 turns"},
    {activation::vampiric_drain_100, "vampiric drain (3*100) every 400 turns"},
    {activation::call_chaos, "call chaos every 350 turns"},
    {activation::shard_ball, "shard ball (120+level) every 400 turns"},
    {activation::dispel_evil, "dispel evil (level*5) every 300+d300 turns"},
    {activation::elemental_breath, "elemental breath (300) every 500 turns"},
    {activation::dispel_good, "dispel good (level*5) every 300+d300 turns"},
    {activation::confuse_monster, "confuse monster every 15 turns"},
    {activation::sleep_nearby, "sleep nearby monsters every 55 turns"},
    {activation::earthquake, "earthquake (rad 10) every 50 turns"},
    {activation::terror, "terror every 3 * (level+10) turns"},
    {activation::teleport_away, "teleport away every 200 turns"},
    {activation::banish_evil, "banish evil every 250+d250 turns"},
    {activation::genocide, "genocide every 500 turns"},
    {activation::mass_genocide, "mass genocide every 1000 turns"},
    {activation::charm_animal, "charm animal every 300 turns"},
    {activation::enslave_undead, "enslave undead every 333 turns"},
    {activation::charm_monster, "charm monster every 400 turns"},
    {activation::animal_friendship, "animal friendship every 500 turns"},
    {activation::mass_charm, "mass charm every 750 turns"},
    {activation::summon_animal, "summon animal every 200+d300 turns"},
    {activation::summon_phantasmal, "summon phantasmal servant every 200+d200 turns"},
    {activation::summon_elemental, "summon elemental every 750 turns"},
    {activation::summon_demon, "summon demon every 666+d333 turns"},
    {activation::summon_undead, "summon undead every 666+d333 turns"},
    {activation::cure_light, "remove fear & heal 30 hp every 10 turns"},
    {activation::cure_serious, "heal 4d8 & wounds every 3+d3 turns"},
    {activation::cure_poison, "remove fear and cure poison every 5 turns"},
    {activation::restore_life, "restore life levels every 450 turns"},
    {activation::restore_all, "restore stats and life levels every 750 turns"},
    {activation::heal_700, "heal 700 hit points every 250 turns"},
    {activation::heal_1000, "heal 1000 hit points every 888 turns"},
    {activation::telepathy, "temporary ESP (dur 25+d30) every 200 turns"},
    {activation::berserk, "heroism and berserk (dur 50+d50) every 100+d100 turns"},
    {activation::protect_evil, "protect evil (dur level*3 + d25) every 225+d225 turns"},
    {activation::resist_elements, "resist elements (dur 40+d40) every 200 turns"},
    {activation::speed_20, "speed (dur 20+d20) every 250 turns"},
    {activation::speed_75, "speed (dur 75+d75) every 200+d200 turns"},
    {activation::wraith_form, "wraith form (level/2 + d(level/2)) every 1000 turns"},
    {activation::invulnerability, "invulnerability (dur 8+d8) every 1000 turns"},
    {activation::light_area, "light area (dam 2d15) every 10+d10 turns"},
    {activation::light_and_map, "light (dam 2d15) & map area every 50+d50 turns"},
    {activation::detection, "detection every 55+d55 turns"},
    {activation::detect_probe_identify, "detection, probing and identify true every 1000 turns"},
    {activation::identify_fully, "identify true every 750 turns"},
    {activation::identify, "identify spell every 10 turns"},
    {activation::explosive_rune, "explosive rune every 200 turns"},
    {activation::rune_of_protection, "rune of protection every 400 turns"},
    {activation::satisfy_hunger, "satisfy hunger every 200 turns"},
    {activation::destroy_doors, "destroy doors every 10 turns"},
    {activation::stone_to_mud, "stone to mud every 5 turns"},
    {activation::recharge, "recharging every 70 turns"},
    {activation::alchemy, "alchemy every 500 turns"},
    {activation::dimension_door, "dimension door every 100 turns"},
    {activation::teleport, "teleport (range 100) every 45 turns"},
    {activation::word_of_recall, "word of recall every 200 turns"},
};

// Phrases for particular artefacts, searched by the artefact's identity, whatever kind of object
// it is. This table is consulted before the one for kinds, so a row here overrides the general
// description of, say, a dragon armour. An artefact without a row is not an error: the search goes
// on to the ego type and the kind, and may end with no text. Some rows give no delay, so a reader
// of the text cannot count on finding one.
constexpr text_row<artefact_id> artefact_activation_texts[] = {
    {artefact_id::beatrices_tears, "illumination every 10+d10 turns"},
    {artefact_id::eos, "magic mapping and light every 20+d20 turns, draining you"},
    {artefact_id::saint_lucy, "clairvoyance and cure"},
    {artefact_id::prometheus, "fireball(250) and protection from fire every 450+d50 turns"},
    {artefact_id::saint_michael, "dispel evil (x5) and protection from evil every 450+d450 turns"},
    {artefact_id::saint_bernard, "dispel evil (x5) and protection from evil every 450+d450 turns"},
    {artefact_id::red_dragon, "shield and berserk (100+d25 turns) every 100+d100 turns"},
    {artefact_id::atalanta, "haste self (125 turns) every 150+d150 turns"},
    {artefact_id::seraphim, "fireball(250), healing and protective magic every 700+d250 turns"},
    {artefact_id::boreas, "frostball(200) and combat magic  every 250+d250 turns"},
    {artefact_id::firmament, "lightning ball(250) and heal(700) every 700+d300 turns"},
    {artefact_id::demogorgon, "bizarre things every 450+d450 turns"},
    {artefact_id::opening_word, "door and trap destruction every 10 turns"},
    {artefact_id::ninth_choir, "heal (777), curing and heroism every 300 turns"},
    {artefact_id::dark_waters, "storm of the Dark Waters every 500 turns"},
    {artefact_id::antaeus, "heal (1000) every 888 turns"},
    {artefact_id::avernus, "poisonous nether breath(700) every 888 turns"},
    {artefact_id::salmoneus, "star ball (150) every 1000 turns"},
    {artefact_id::brontes, "star ball (150) every 1000 turns"},
    {artefact_id::geryon, "breathe elements (300), berserk rage, bless, and resistance"},
    {artefact_id::typhon, "breathe elements (300), berserk rage, bless, and resistance"},
    {artefact_id::leviathan, "breathe elements (300), berserk rage, bless, and resistance"},
    {artefact_id::ares, "rays of fear in every direction"},
    {artefact_id::tiresias, "detection every 55+d55 turns"},
    {artefact_id::tisiphone, "rays of fear in every direction"},
    {artefact_id::melchizedek, "heal (700) every 250 turns"},
    {artefact_id::simon_magus, "teleport every 45 turns"},
    {artefact_id::iris, "resistance (20+d20 turns) every 111 turns"},
    {artefact_id::alichino, "confusion ball (200) radius 5 and blink"},
    {artefact_id::medea, "recharge item I every 70 turns"},
    {artefact_id::persephone, "restore life levels every 450 turns"},
    {artefact_id::albertus, "magic missile (2d6) every 2 turns"},
    {artefact_id::scaevola, "fire bolt (9d8) every 8+d8 turns"},
    {artefact_id::fra_alberigo, "frost bolt (6d8) every 7+d7 turns"},
    {artefact_id::steropes, "lightning bolt (4d8) every 6+d6 turns"},
    {artefact_id::capocchio, "acid bolt (5d8) every 5+d5 turns"},
    {artefact_id::pollux, "a magical seeker bolt (450) every 90+d90 turns"},
    {artefact_id::saint_james, "remove fear and cure poison every 5 turns"},
    {artefact_id::talaria, "haste self (50 turns) every 200 turns"},
    {artefact_id::brunetto, "haste self (50 turns) every 200 turns"},
    {artefact_id::brutus, "frost bolt (6d8) every 7+d7 turns"},
    {artefact_id::dido, "fire bolt (9d8) every 8+d8 turns"},
    {artefact_id::cassius, "lightning bolt (4d8) every 6+d6 turns"},
    {artefact_id::locusta, "stinking cloud (12) every 4+d4 turns"},
    {artefact_id::judecca, "frost ball (48) every 5+d5 turns"},
    {artefact_id::ciampolo, "a getaway every 35 turns"},
    {artefact_id::eastern_gate, "fire ball (72) every 400 turns"},
    {artefact_id::great_expulsion, "frost ball (100) every 300 turns"},
    {artefact_id::harvest_home, "word of recall every 200 turns"},
    {artefact_id::abaddon, "summon a Black Reaver every 500+d500 turns"},
    {artefact_id::minerva, "lightning ball (100) every 500 turns"},
    {artefact_id::cadmus, "stone to mud every 5 turns"},
    {artefact_id::clytemnestra, "drain life (120) every 400 turns"},
    {artefact_id::nimrod, "confuse monster every 15 turns"},
    {artefact_id::phlegyas, "large fire ball (72) every 100 turns"},
    {artefact_id::bishop_turpin, "haste self (20+d20 turns) every 100+d100 turns"},
    {artefact_id::tenth_plague, "mass genocide every 1000 turns"},
    {artefact_id::penthesilea, "cure wounds (4d7) every 3+d3 turns"},
    {artefact_id::neptune, "teleport away every 150 turns"},
    {artefact_id::aristotle, "identify every 10 turns"},
    {artefact_id::jael, "drain life (90) every 70 turns"},
    {artefact_id::trismegistus, "probing, detection and full id  every 1000 turns"},
    {artefact_id::walls_of_dis, "fire branding of bolts every 999 turns"},
};

// Phrases for ordinary kinds of object, the last table to be tried. Each row names a ring or a
// dragon armour, which converts to the pair of type and subtype that makes up the key. Both parts
// take part in the comparison, so an acid ring and an acid dragon armour keep separate texts. An
// enchanted or named item of one of these kinds also gets its phrase from here when nothing more
// specific matched.
constexpr text_row<kind_key> kind_activation_texts[] = {
    {ring::acid, "ball of acid and resist acid"},
    {ring::fire, "ball of fire and resist fire"},
    {ring::cold, "ball of cold and resist cold"},
    {dragon_armour::acid, "breathe acid (130) every 450+d450 turns"},
    {dragon_armour::lightning, "breathe lightning (100) every 450+d450 turns"},
    {dragon_armour::frost, "breathe frost (110) every 450+d450 turns"},
    {dragon_armour::fire, "breathe fire (200) every 450+d450 turns"},
    {dragon_armour::poison, "breathe poison gas (150) every 450+d450 turns"},
    {dragon_armour::multi_hued, "breathe multi-hued (250) every 225+d225 turns"},
    {dragon_armour::light_and_dark, "breathe light/darkness (200) every 300+d300 turns"},
    {dragon_armour::sound_and_shards, "breathe sound/shards (230) every 300+d300 turns"},
    {dragon_armour::confusion, "breathe confusion (120) every 450+d450 turns"},
    {dragon_armour::sound, "breathe sound (130) every 450+d450 turns"},
    {dragon_armour::chaos, "breathe chaos/disenchant (220) every 300+d300 turns"},
    {dragon_armour::balance, "You breathe balance (250) every 300+d300 turns"},
    {dragon_armour::elements, "breathe the elements (300) every 300+d300 turns"},
};

// Searches one table from top to bottom and returns the first match. The table is taken by
// reference to the array, so its length is deduced and a new row needs no count to be updated. The
// key type is deduced from both the rows and the argument, and the two must agree exactly. That is
// why the callers below build an `activation` or a `kind_key` explicitly before they pass it.
template <typename Key, std::size_t Size>
std::optional<std::string_view> text_for(const text_row<Key> (&rows)[Size], Key key) {
    for (const text_row<Key>& row : rows) {
        if (row.key == key) return row.text;
    }
    // No match is an ordinary outcome rather than a failure; each caller decides whether to supply
    // a substitute or try the next source.
    return std::nullopt;
}

// Tells whether `power_choice` is to be read as an activation. Fixed artefacts and ego items are
// ruled out, because their phrases come from the later steps. A `power_kind` other than none rules
// it out as well, whatever number `power_choice` holds, and zero means that no power was chosen.
bool has_random_activation(const object& item) {
    return !item.is_fixed_artefact() && !item.is_ego() && item.power_kind == extra_power::none &&
           item.power_choice != 0;
}

}  // namespace

std::optional<std::string_view> activation_description(const object& item) {
    // Comes before all the tables, since a matching artefact or kind is not enough: the object
    // itself must have the flag.
    if (!object_has_flag(item, object_flag::ACTIVATE)) return std::nullopt;
    if (has_random_activation(item)) {
        // The stored number is turned into a key without a range check, so an unlisted value
        // simply finds no row and gets the substitute text. This branch always returns something,
        // and an item with a random power never falls through to the description of its kind.
        return text_for(random_activation_texts, activation{item.power_choice})
            .value_or(undefined_activation_text);
    }
    // Items that are no artefact pass through here too, and rely on their `name1` matching no row.
    // The result is returned only if it holds a text; otherwise the search carries on.
    if (const auto text = text_for(artefact_activation_texts, item.name1)) return text;
    // The one ego type with a phrase of its own, tested before the kind so that it wins over any
    // text for the base item.
    if (item.is(ego_id::crossroads)) return "teleport every 50+d50 turns";
    // May still be empty for an object that can be activated but whose kind has no row. Callers
    // must therefore not take an empty result as proof that the object lacks the ability.
    return text_for(kind_activation_texts, kind_key{item.tval, item.sval});
}

}  // namespace duskmoor

/*
 * Holds the prose that the creation menus show beside each choice and lays it out for the pane.
 * Each of five constant tables is indexed by one enumeration, and the overloads of
 * birth_description_of pick the table by the type of their argument. description_lines then takes
 * one such record and wraps its two paragraphs into separate lines. The tables never change and
 * there is no other state, so the functions may be called in any order. What must hold is the
 * agreement between positions in a table and the values of its enumeration, since a misplaced
 * entry still compiles and shows the wrong text.
 */
#include "player/creation/descriptions.h"

#include "player/creation/text_lines.h"

namespace duskmoor {
namespace {

// Entries are matched to sex_id by position alone: the first speaks to a lady and the second to a
// gentleman. Each gives only a story, which leaves traits an empty view, and description_lines
// then returns one paragraph with no blank line after it. The pieces of a long string are joined
// by the compiler with nothing between them, so a piece that is not the last needs its own space
// at the end, as in "will take your " before "chances below." A comma between two pieces would
// make the second one the traits.
constexpr enum_array<sex_id, birth_description, sex_count> sex_descriptions{{{
    {"They told you that Hell is no place for a lady. You have seen the places that are, and will take your "
     "chances below."},
    {"A gentleman keeps his word, pays his debts and goes in first. In Hell he will have occasion to regret "
     "all three."},
}}};

// One entry for each genus, with the story before the comma and the traits after it. The entries
// bear no labels, so a new genus must go in at the position of its enumerator; ask_genus turns the
// chosen number straight back into a genus_id. The remark that an unafflicted human is also born
// under a constellation restates a rule that choose_race_and_sign carries out, so the two have to
// be changed together. The views point at string literals, which last as long as the program, so
// nothing here owns memory.
constexpr enum_array<genus_id, birth_description, genus_count> genus_descriptions{{{
    {"The children of Adam, for whom the whole place was dug. Some have older blood in their veins, and some "
     "a curse upon them.",
     "The widest choice of peoples. Unless afflicted, a human is also born under a constellation, whose "
     "gifts last a lifetime."},
    {"The small folk of hedge, hill and mine, who took no side in the war in Heaven and have been trusted by "
     "neither since.",
     "Most are quick, quiet and clever with magic, and most are easily broken."},
    {"Begotten in Hell, or by something that came out of it. For you the descent is a homecoming, though "
     "nobody there will be glad of it.",
     "Hardy creatures, at ease with fire or with chaos."},
    {"Those who were made before the Garden was planted, and remember when the Pit was level ground.",
     "Great gifts, very unevenly shared out. The old are slow to learn anything new."},
}}};

// The 28 entries follow race_id by position, and the names beside them are for the reader only.
// Counted from zero, Afflicted stands at 11 and Vampire at 23, so an entry put in between would
// shift the text of the later races. Afflicted is a step in the menus and not a final race:
// choosing it opens a second menu from vampire to spectre, the five that its traits name. The
// remarks that leprechauns are men, and Succubus and Lili women, match what fit_sex_to_race
// enforces. Levels and resistances are plain prose that no code here checks against the rules.
constexpr enum_array<race_id, birth_description, race_count> race_descriptions{{{
    // Florentian
    {"You come from the city of bankers, painters and feuds, which has sent so many of its sons below that "
     "you expect to be recognised. You have no strange blood and no strange powers, only a good head and a "
     "habit of getting on.",
     "Florentians are fit for any vocation, and have no weakness. No other human gains levels as quickly."},
    // Gypsy
    {"Your people have been moved on from every town between the Indus and the sea, and have learned "
     "something in each. One more road, even this one, holds few terrors for you.",
     "Deft and well spoken, you are a little better than most with locks, traps and magical devices, tread "
     "more softly, and shrug off a curse more often."},
    // Nordic
    {"You were raised where the sun fails for half the year, on tales in which even the gods lose. A warm "
     "Hell strikes you as rather soft.",
     "Nordics fight and shoot well and resist fear, but have no patience with wands and staffs. From level 8 "
     "they can work themselves into a berserk rage."},
    // Atlantian
    {"The sea closed over your forebears' towers in a single night. The few who escaped saved their books "
     "before their gold, and their heirs still read by very little light.",
     "Brilliant but frail, Atlantians excel with devices and resist darkness. They conjure missiles from "
     "level 2, and see the invisible from level 20."},
    // Dwarf descendant
    {"Somewhere in your line is one of the delvers who dug too near the roof of Hell and heard it through "
     "the floor. You have the family shoulders, and the family manners.",
     "Sturdy fighters who cannot be blinded and see warm creatures far off in the dark. From level 5 they "
     "can sense the traps and doors around them."},
    // Elf descendant
    {"A stranger came out of the woods one midsummer, and your family has been slender and long-lived ever "
     "since. You have never felt quite at home under a roof.",
     "Quick of wit and hand but lightly built, you are a fine archer and a keen searcher. No light is bright "
     "enough to harm you much."},
    // Ogre descendant
    {"Nobody in your family speaks of the ancestor who had to be fed outdoors. You have the appetite, the "
     "reach, and a low cunning that takes people by surprise.",
     "Very strong and tough, with a strength that cannot be drained, you also resist darkness. From level 25 "
     "you can lay runes that explode under your foes."},
    // Troll descendant
    {"Your forebears lived under bridges and took their toll in kind. Thinking is slow work for you, but few "
     "of your problems survive until you have finished.",
     "Immensely strong, and proof against weakening; also clumsy and dull. You can go berserk from level 10, "
     "and from level 15 your wounds close quickly and you need less food."},
    // Giant descendant
    {"There were giants in the earth in those days, and the Flood missed a few. You have been stooping "
     "through other people's doors all your life.",
     "A mighty fighter and a poor scholar. Your strength cannot be drained and your hide resists shards. "
     "From level 20 you can make doors of your own, through solid rock."},
    // Titan descendant
    {"Your ancestors ruled the world before the gods did, and lie chained at the bottom of the Pit for "
     "trying to get it back. You have been meaning to visit.",
     "No people is stronger or harder to kill, and none is slower to gain levels. You resist chaos, and late "
     "in life learn to take a foe's measure at a glance."},
    // Nephilim
    {"The angels who were set to watch over mankind watched its daughters too closely. You are what came of "
     "it, and neither side of the family will have you in the house.",
     "Gifted in every way, but slow to advance. You heal quickly and your health cannot be drained. From "
     "level 30 you can call on divine powers."},
    // Afflicted
    {"You were born as human as anyone. Then came the bite, or the curse, or the funeral that did not take. "
     "Hell may hold a cure; it certainly holds those who are to blame.",
     "Choose this to be a Vampire, Werewolf, Skeleton, Mummy or Spectre. The affliction takes the place of "
     "both your people and your birth sign."},
    // Seelie Fae
    {"You belong to the bright court, which pays Hell a tithe of its fairest every seven years. You are "
     "hardly three feet tall, and have come to discuss the arrangement.",
     "Clever, nimble and very weak. Your wings let you fall gently, and you resist light. From level 12 you "
     "can throw a dust that puts your foes to sleep."},
    // Gnome
    {"Gnomes move through the earth as gossip moves through a village. You have taken apart everything you "
     "ever owned, and much that you did not.",
     "Handy with traps, devices and bows, but no great fighter. Nothing can paralyse you, and from level 5 "
     "you can teleport out of trouble."},
    // Leprechaun
    {"Cobbler, hoarder and liar, you have been caught a hundred times and never kept. There is said to be a "
     "great deal of gold in the fourth circle. All leprechauns are men; nobody has had a straight answer as "
     "to why.",
     "Charming, all but silent and quick to advance, but dreadfully frail. You cannot be paralysed, and can "
     "teleport from level 5."},
    // Kobold
    {"Miners blame your kind for bad air and worse ore, and they are right. You grew up on fumes that would "
     "kill an ox, and it shows in your complexion.",
     "A wiry, unlovely scrapper, best as a Warrior or Rogue. You resist poison, and from level 12 can spit "
     "it."},
    // Devilspawn
    {"Your father was a devil and did not stay. Your flesh has never settled on what it wants to be, and "
     "every mirror brings fresh news.",
     "Strong and tough, you resist confusion, chaos and sound. You begin with one corruption, for better or "
     "worse, and are apt to gain more as you rise in level."},
    // Imp
    {"For centuries you carried messages, stoked furnaces and were kicked by every rank of the lower "
     "nobility. You know the back stairs, and you have a list.",
     "Imps advance quickly and resist fire. They hurl it from level 9, see the invisible from level 10, and "
     "from level 20 cannot be burned at all."},
    // Succubus
    {"You were sent up to trouble the sleep of holy men, and found that you liked the daylight. Your masters "
     "want you back. They shall have you, but not as they intend.",
     "Always a woman; clever, graceful and very hard to refuse a discount. You fight well, and resist "
     "confusion, chaos and sound."},
    // Lili
    {"You are a daughter of Lilith, who walked out of Eden on her own two feet rather than take orders. "
     "Deserts and ruins were your nursery, and owls your nurses.",
     "Always a woman; as enduring as you are beautiful. You fight well, and resist confusion, chaos and "
     "sound."},
    // Elder
    {"You woke when the world was still warm from the making, and a little of that first light clings to "
     "you. You have seen everything under the sun, and now mean to see the rest.",
     "Better than mankind at nearly everything, but needing twice the experience. You shine in the dark, "
     "resist light and see the invisible."},
    // Elder Guardian
    {"You were shaped from stone and told to guard a gate. The gate has long since crumbled, and after some "
     "ages of thought you have decided to take the initiative.",
     "A born Warrior, who gets little good from food. You resist poison, see the invisible and cannot be "
     "paralysed. From level 20 you can harden your skin."},
    // Elder Horror
    {"You are a first draft of life, left in the margins when the work went another way. Your mind is vast "
     "and cold, and people do not like to look at the rest.",
     "A feeble body, with wits and wisdom that cannot be drained. From level 15 you blast minds and see the "
     "invisible; from level 30 you hear every thought nearby."},
    // Vampire
    {"You have given up mirrors, mornings and garlic, and in return may live for ever. Hell at least keeps "
     "the sun off.",
     "You resist darkness, nether, cold and poison, hold fast to your life force, and need no lantern. "
     "Daylight burns you, and food does you little good: from level 2 you feed on the living. You set out at "
     "dusk."},
    // Werewolf
    {"It seemed a small bite at the time. You have since lost your home, your good name and a number of "
     "neighbours. There is no moon below, which is some comfort.",
     "The beast lends you its strength, cunning and soft tread, and eyes that find warm prey in the dark. "
     "You have no magical gifts and no dread of the sun, but you advance slowly."},
    // Skeleton
    {"You crossed someone who knew the right words, and have been losing weight ever since. There is little "
     "left of you to hurt, and you have nothing to lose but your grin.",
     "You resist shards and poison, and cold from level 10. You see the invisible and hold fast to your life "
     "force, which you can restore from level 30. Food falls straight through you."},
    // Mummy
    {"You were salted, wrapped and promised eternity in a field of reeds. You woke in a dealer's cellar, and "
     "wish to speak to whoever is in charge.",
     "Enormously tough, but your brain is in a jar: be a Warrior. You resist nether and poison, and cold "
     "from level 5, see the invisible and hold fast to your life force. You get little from food, and set "
     "out at dusk."},
    // Spectre
    {"You died with something left undone, and have forgotten what. The answer is surely filed somewhere "
     "below.",
     "A fine mind in almost no body. You drift through walls, though it hurts; you glow, see the invisible, "
     "and resist nether, poison and cold. You terrify from level 4 and hear thoughts from level 35. You get "
     "little from food, and set out at dusk."},
}}};

// Five entries in the order of sign_id, the same order as sign_menu_names in identity.cpp: no
// sign, then Draco, Serpens, Plutus and Morui. The two lists are kept apart, so a new sign has to
// go at the same position in both, or its menu name would stand beside another sign's text. The
// first entry is a real choice and not a filler: a human may pick to be free of the stars, and its
// text is shown like the others.
constexpr enum_array<sign_id, birth_description, sign_count> sign_descriptions{{{
    {"It was cloudy on the night of your birth. No star has any claim on you, and whatever you become will "
     "be your own doing.",
     "You have no gifts from the heavens, and owe them nothing in return."},
    {"The Dragon coiled over your cradle, and there has been smoke on your breath ever since.",
     "You can breathe the elements and fall gently. As you grow you come to resist fire, cold, acid, "
     "lightning and at last poison. No sign gives more, and the price is steep: you gain levels very "
     "slowly."},
    {"The Serpent was rising when you were born, and the midwife never heard you arrive. People still start "
     "when they notice you.",
     "You resist poison, miss little, and move so softly that most sleepers sleep on."},
    {"The blind lord of riches smiled on your birth. You knew a bad coin from a good one before you could "
     "walk.",
     "You have a sure feeling for the worth of what you carry, and a knack with devices. You resist "
     "disenchantment and darkness, and from level 5 can sense doors and traps."},
    {"Morui is a swarm of faint stars that the almanacs leave out. Its children are hard of skin and strange "
     "of habit, and seldom asked to dinner twice.",
     "You are strong, tough and good with traps, and resist acid and confusion. From level 9 you can spit "
     "acid."},
}}};

// Thirteen entries in the order of class_id, labelled for the reader only. What they say of magic
// has to agree with class_realm_choices in identity.cpp, which decides what the realm menus offer.
// The Mage's two of eight realms, for example, rest on a set of eight there: the first menu lists
// eight and the second the seven that are left. The Warlock's other realm comes from a set of
// seven, without chaos. Warrior and Mindcrafter are given no realms there, which fits the texts:
// one casts no spells and the other needs no book.
constexpr enum_array<class_id, birth_description, class_count> class_descriptions{{{
    // Warrior
    {"Scholars dispute whether a devil has a body. You intend to settle the question by experiment.",
     "Warriors have the most hit points and the most blows, gain levels fastest, and soon tell good gear "
     "from bad. They resist fear from level 30. They cast no spells and fumble with devices. A good first "
     "character."},
    // Mage
    {"You have read so much about Hell that it seems a pity not to check. You bruise easily, and plan never "
     "to be within reach of anything.",
     "Mages choose two of eight realms of magic, and cast by Intelligence. They are masters of wands, rods "
     "and "
     "staffs. Gloves and heavy armour cost them mana, and their first levels are perilous."},
    // Priest
    {"You have warned your flock of this place every week for years. It is time that somebody went and had a "
     "word with the management.",
     "Priests follow Miracles or Death, add a second realm, and cast by Wisdom; they do not choose which "
     "prayer they are granted. They fight tolerably, but are ill at ease with an edged weapon unless it is "
     "blessed."},
    // Rogue
    {"Every miser who ever lived is down there, and you have heard that some did manage to take it with "
     "them.",
     "Rogues excel at stealth, searching and disarming, shoot well, and strike hardest at a sleeping foe. "
     "From level 5 they dabble, by Intelligence, in Sorcery, Death, Tarot or Charms."},
    // Ranger
    {"You know the dark wood in which the straight way is lost, for you have hunted it since childhood. "
     "Lately the tracks all lead one way.",
     "Rangers are the best of archers and sound with a blade. From level 3 they cast by Intelligence, from "
     "Nature and, less well, from one other realm."},
    // Paladin
    {"You swore to pursue evil to its source, and unlike the others who took that oath you asked for "
     "directions.",
     "Paladins fight almost as well as Warriors and pray by Wisdom, for Miracles or, if fallen, for Death. "
     "They resist fear from level 40. Stealth, searching and devices are beneath them."},
    // Warrior-Mage
    {"Your fencing master thought you bookish and your tutor thought you a thug. You have found that an "
     "argument goes best with one of each in hand.",
     "Warrior-Mages fight decently and cast by Intelligence. They are unmatched in Charms, and add a second "
     "realm. Learning two trades makes them the slowest to advance."},
    // Hell Knight
    {"You signed in the usual ink, and were given a sword and a patron. You have since read the contract, "
     "and are going down to renegotiate.",
     "Hard fighters who cast Demonic magic by Intelligence. At each new level your patron may reward you, or "
     "amuse himself. You resist chaos from level 30 and fear from level 40."},
    // Mystic
    {"Years of fasting and cold floors have taught you that the body is an illusion, and how to break "
     "someone else's with two fingers.",
     "Mystics fight best with empty hands and in light armour, growing faster and harder to hit as they "
     "rise. They cast Somatic magic by Wisdom, and cannot be paralysed from level 25."},
    // Mindcrafter
    {"The mind is its own place, and you have fortified yours. You need no book, and owe nothing to any "
     "power above or below.",
     "Mindcrafters gain their powers by level alone, and use them by Wisdom. In time they resist fear and "
     "confusion, and from level 40 they hear the thoughts of others. A power that fails may turn on them."},
    // High-Mage
    {"You have given your life to a single subject, and can no longer be safely seated next to anyone at "
     "dinner.",
     "High-Mages have one realm only, but learn it sooner and cast it more cheaply and surely than a Mage, "
     "by Intelligence. They are every bit as frail, and have nothing to fall back on."},
    // Druid
    {"The oaks were holy before anyone thought of sin. Their roots go a long way down, and they have been "
     "complaining of the heat.",
     "Druids have a command of Nature that nobody else can match, and cast by Wisdom. They have no second "
     "realm, and fight like a Priest: tolerably, if the weapon is blunt or blessed."},
    // Warlock
    {"You have called up so many demons that it seems only civil to return the visit. Few of them will have "
     "forgotten you.",
     "Warlocks cast Demonic magic and one other realm by Intelligence, and resist chaos from level 20. At "
     "each new level their patron may reward or torment them. They are as frail as any Mage, and set out "
     "unarmed: any weapon but one of chaos spoils their spells."},
}}};

}  // namespace

// The five overloads differ only in the type they take, so a caller passes its enumerator and the
// compiler finds the table. The reference returned is to a constant with static storage, and a
// caller may keep it for as long as the program runs.
const birth_description& birth_description_of(sex_id sex) { return sex_descriptions[sex]; }
const birth_description& birth_description_of(genus_id genus) { return genus_descriptions[genus]; }
// entry_for in identity.cpp is a template that calls birth_description_of on whatever it is given,
// and relies on this overload and the next two for races, signs and classes. Another kind of
// choice would need an overload of its own.
const birth_description& birth_description_of(race_id race) { return race_descriptions[race]; }
const birth_description& birth_description_of(sign_id sign) { return sign_descriptions[sign]; }
// The text is the same whether or not the class suits the race; choose_class marks an unsuitable
// one in its menu name instead.
const birth_description& birth_description_of(class_id which) { return class_descriptions[which]; }

// Wraps the story and then the traits at the width of the pane, with one blank line between them.
// A story of three lines and traits of four thus come back as eight strings. The strings own their
// text, so the result does not depend on the description after the call. Nothing is cut to
// description_height: with 12 lines and one of them blank, 11 remain for text, which at 55 columns
// is 605 characters at the very most, and less wherever a line ends short.
std::vector<std::string> description_lines(const birth_description& description) {
    // Doubles as the record of whether a paragraph has been laid out yet, which is why it must
    // start out empty.
    std::vector<std::string> lines;
    // The order in these braces is the order on the screen. Both members are views, so looping
    // over them copies two small handles and no text.
    for (const std::string_view paragraph : {description.story, description.traits}) {
        // Without this test an empty traits paragraph, as for the two sexes, would still add the
        // separator and leave a stray empty line below the story.
        if (paragraph.empty()) continue;
        // An empty string is the blank line. It is added before a paragraph and only when
        // something precedes it, so a record with traits but no story would begin directly with
        // the traits.
        if (!lines.empty()) lines.emplace_back();
        // The loop variable is a non-const reference so that each finished string can be moved
        // into the result instead of copied.
        for (std::string& line : break_into_lines(paragraph, description_width, description_width))
            lines.push_back(std::move(line));
    }
    // If both paragraphs are empty the list is empty as well, with no blank line in it.
    return lines;
}

}  // namespace duskmoor

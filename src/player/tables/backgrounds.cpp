/*
 * Holds the pieces from which a character's life story is put together, as a constant chart of
 * groups. Each group names the races it applies to and offers alternative texts. Read from top to
 * bottom, the groups that name a race give its story, so their order is part of the data. For a
 * kobold, one row from each could read "You are the only child of a kobold scout. You have a
 * yellow complexion, red eyes, and a short tail.", with changes of social class of 15, 0, 0, 0 and
 * 0. Blanks at the ends of texts join the pieces.
 */
#include "player/tables/backgrounds.h"

namespace duskmoor {
namespace {

using enum race_id;

// Each row is a text, its weight and its change of social class.
// clang-format off
const background_group chart[] = {
    {.races = {dwarf}, .rows = {
        {"You are the descendant of a Dwarven ", 15, 0},
        {"You are the last descendant of a Dwarven ", 60, 10},
    }},
    {.races = {dwarf}, .rows = {
        {"Miner. ", 60, 0},
        {"Warrior. ", 60, 0},
        {"Shaman. ", 15, 15},
        {"Lord. ", 5, 25},
        {"King. ", 5, 25},
    }},
    {.races = {florentian, gypsy, nordic, dwarf, elf}, .rows = {
        {"You are the illegitimate and unacknowledged child ", 5, -20},
        {"You are the illegitimate but acknowledged child ", 15, -10},
        {"You are one of several children ", 60, 0},
        {"You are the first child ", 15, 15},
    }},
    {.races = {ogre, troll, giant, werewolf}, .rows = {
        {"You are the adopted child ", 60, 5},
        {"You are the only child ", 15, 0},
        {"You are one of several children of ", 5, 0},
    }},
    {.races = {ogre, troll, giant, werewolf}, .rows = {
        {"of a guildsman. ", 5, 25},
        {"of a hunter. ", 60, 25},
        {"of a fisherman. ", 60, 25},
        {"of a Shaman. ", 5, 90},
    }},
    {.races = {nordic, dwarf, elf}, .rows = {
        {"of a Duke. ", 5, 85},
        {"of a Count. ", 15, 65},
        {"of a guildsman. ", 60, 25},
        {"of a hunter. ", 60, 25},
        {"of a fisherman. ", 60, 25},
        {"of a Shaman. ", 5, 90},
        {"of a bard. ", 15, 25},
        {"of the Royal bloodline. ", 5, 90},
    }},
    {.races = {gypsy}, .rows = {
        {"of a clan leader. ", 5, 60},
        {"of a craftsman. ", 5, 10},
        {"of a fortune-teller. ", 5, 15},
        {"of a thief. ", 5, 0},
    }},
    {.races = {florentian}, .rows = {
        {"of a serf. ", 30, 0},
        {"of a yeoman. ", 30, 10},
        {"of a townsman. ", 60, 20},
        {"of a guildsman. ", 60, 25},
        {"of a Duke. ", 5, 85},
        {"of a Marquess. ", 15, 75},
        {"of a Count. ", 15, 65},
        {"of a Viscount. ", 15, 50},
        {"of a Baron. ", 30, 50},
        {"of a Seigneur. ", 15, 50},
        {"of a Patrician. ", 15, 50},
        {"of the Royal bloodLine. ", 5, 90},
    }},
    {.races = {elf}, .rows = {
        {"Your father has elven blood.", 15, 35},
        {"Your mother has elven blood.", 15, 35},
        {"Your grandfather has elven blood.", 15, 35},
        {"Your grandmother has elven blood.", 15, 35},
    }},
    {.races = {atlantian, gnome, leprechaun, kobold}, .rows = {
        {"You are one of several children of ", 60, 0},
        {"You are the only child of ", 15, 15},
    }},
    {.races = {atlantian}, .rows = {
        {"an Atlantian scholar. ", 60, 70},
        {"an Atlantian researcher. ", 60, 70},
        {"an Atlantian guardian. ", 60, 80},
    }},
    {.races = {gnome}, .rows = {
        {"a gnome beggar. ", 5, 10},
        {"a gnome braggart. ", 60, 15},
        {"a gnome prankster. ", 60, 15},
        {"a gnome scout. ", 15, 60},
        {"a gnome illusionist. ", 15, 30},
    }},
    {.races = {leprechaun}, .rows = {
        {"a shoemaker. ", 60, 15},
        {"a storyteller. ", 15, 30},
    }},
    {.races = {kobold}, .rows = {
        {"a kobold thief. ", 60, -15},
        {"a kobold scout. ", 30, 0},
        {"a kobold assassin. ", 15, -30},
    }},
    {.races = {troll}, .rows = {
        {"Your real father is a descendant of a troll ", 60, 0},
        {"Your mother is a descendant of a troll ", 15, 0},
    }},
    {.races = {troll}, .rows = {
        {"warrior. ", 60, 0},
        {"Shaman. ", 15, 15},
        {"chief. ", 5, 1523},
    }},
    {.races = {ogre}, .rows = {
        {"You have Ogre blood from your mothers' side, your father is unaware. ", 15, 0},
        {"You have Ogre blood from your fathers' side, your mother is unaware. ", 15, 0},
    }},
    {.races = {giant}, .rows = {
        {"One of your forefathers on your mother's side mother was a Giant. ", 15, 0},
        {"One of your forefathers on your father's side mother was a Giant. ", 15, 0},
    }},
    {.races = {titan}, .rows = {
        {"You are the the distant offspring of an unknown Titan. ", 60, 25},
        {"You are the the distant offspring of Themis. ", 60, 50},
        {"You are the the distant offspring of Mnemosyne. ", 15, 40},
        {"You are the the distant offspring of Okeanos. ", 30, 35},
        {"You are the the distant offspring of Crius. ", 5, 25},
        {"You are the the distant offspring of Hyperion. ", 30, 35},
        {"You are the the distant offspring of Kronos. ", 30, 35},
    }},
    {.races = {nephilim}, .rows = {
        {"You are a rebel child of ", 60, 75},
        {"You are a long lost child of ", 15, 35},
    }},
    {.races = {nephilim}, .rows = {
        {"someone with angel blood. ", 15, 15},
        {"an unknown child of an angel. ", 15, 15},
        {"an unknown angel. ", 15, 15},
        {"Araqiel. ", 60, -20},
        {"Kokabiel. ", 60, -20},
        {"Samyaza. ", 60, -20},
        {"Ramiel. ", 60, -20},
        {"Daniel. ", 60, -20},
        {"Chazaqiel. ", 60, -20},
        {"Azazel. ", 60, -20},
        {"Baraqiel. ", 60, -20},
        {"Sariel. ", 60, -20},
        {"one of the Grigori leaders. ", 60, -40},
        {"one of the Grigori. ", 60, -20},
    }},
    {.races = {florentian, nordic, dwarf, elf, ogre, giant, titan, gnome, leprechaun, werewolf}, .rows = {
        {"You are the black sheep of the family. ", 15, -15},
        {"You are a credit to the family. ", 15, 10},
        {"You are a well liked child. ", 30, 5},
    }},
    {.races = {werewolf}, .rows = {
        {"You have left your family the moment you became a werewolf.", 15, 30},
        {"After some family members went missing, you left the family.", 30, 10},
        {"You have slain most of your village and went hiding.", 30, -5},
    }},
    {.races = {werewolf}, .rows = {
        {"You have been captured by the League, forced now to do their bidding.", 15, -5},
        {"You have joined the League, hoping to find a cure.", 30, 10},
    }},
    {.races = {elder}, .rows = {
        {"You have awakened 1 millemium ago, and yearn to retreat soon.", 30, 35},
        {"You have studied demonic magics for 700 years, and seek some adventure.", 15, 20},
        {"You are on a quest to find your Maker since the world is born.", 5, 70},
    }},
    {.races = {seelie_fae, gnome, leprechaun}, .rows = {
        {"You were born in Ireland. ", 15, 15},
        {"You were born in Scotland. ", 15, 15},
        {"You were born in Whales. ", 15, 15},
        {"You were born under a full moon. ", 15, 15},
    }},
    {.races = {seelie_fae, gnome, leprechaun}, .rows = {
        {"You have a great sense of humour, ", 15, 15},
        {"You have the reputation of a prankster, ", 15, -15},
        {"You have an insatiable wanderlust, ", 15, 15},
    }},
    {.races = {seelie_fae, gnome, leprechaun}, .rows = {
        {"curly red hair, ", 15, 0},
        {"spiked red hair, ", 15, 0},
    }},
    {.races = {seelie_fae, gnome, leprechaun}, .rows = {
        {"blue eyes, and a very fair complexion.", 15, 0},
        {"green eyes, and fair complexion.", 15, 0},
    }},
    {.races = {kobold}, .rows = {
        {"You have a green complexion, ", 15, 0},
        {"You have a dark green complexion, ", 15, 0},
        {"You have a yellow complexion, ", 15, 0},
        {"You have a green complexion with red markings, ", 15, 0},
    }},
    {.races = {kobold}, .rows = {
        {"bright eyes, ", 15, 0},
        {"yellow eyes, ", 15, 0},
        {"red eyes, ", 15, 0},
        {"snake-like eyes, ", 15, 0},
    }},
    {.races = {kobold}, .rows = {
        {"and a long sinuous tail.", 15, 0},
        {"and a short tail.", 15, 0},
        {"and a muscular tail.", 15, 0},
        {"and a long tail.", 15, 0},
        {"and a sinuous tail.", 15, 0},
    }},
    {.races = {nordic, dwarf, elf}, .rows = {
        {"You have dark brown eyes, ", 5, 0},
        {"You have brown eyes, ", 5, 0},
        {"You have hazel eyes, ", 15, 0},
        {"You have green eyes, ", 30, 0},
        {"You have blue eyes, ", 60, 0},
        {"You have amber eyes, ", 15, 5},
        {"You have grey eyes, ", 30, 0},
        {"You have violet eyes, ", 5, 5},
    }},
    {.races = {florentian, gypsy, ogre, giant, titan}, .rows = {
        {"You have dark brown eyes, ", 30, 0},
        {"You have brown eyes, ", 60, 0},
        {"You have hazel eyes, ", 15, 0},
        {"You have green eyes, ", 15, 0},
        {"You have blue eyes, ", 15, 0},
        {"You have amber eyes, ", 15, 0},
        {"You have grey eyes, ", 15, 0},
    }},
    {.races = {atlantian, nephilim, elder}, .rows = {
        {"You have dark brown eyes, ", 15, 0},
        {"You have brown eyes, ", 15, 0},
        {"You have hazel eyes, ", 15, 0},
        {"You have green eyes, ", 15, 0},
        {"You have blue eyes, ", 15, 0},
        {"You have amber eyes, ", 15, 0},
        {"You have violet eyes, ", 5, 5},
        {"You have grey eyes, ", 15, 0},
    }},
    {.races = {florentian, gypsy, nordic, atlantian, dwarf, elf, ogre, giant, titan, nephilim, elder}, .rows = {
        {"straight ", 15, 0},
        {"wavy ", 15, 0},
        {"curly ", 15, 0},
    }},
    {.races = {nordic, dwarf, elf}, .rows = {
        {"flaming red hair, ", 15, 0},
        {"arctic blond hair, ", 60, 0},
        {"jet black hair, ", 15, 0},
        {"brown hair, ", 30, 0},
    }},
    {.races = {florentian, gypsy, ogre, giant, titan}, .rows = {
        {"jet black hair, ", 15, 0},
        {"brown hair, ", 15, 0},
        {"dark brown hair, ", 15, 0},
    }},
    {.races = {atlantian, nephilim, elder}, .rows = {
        {"flaming red hair, ", 15, 0},
        {"arctic blond hair, ", 15, 0},
        {"jet black hair, ", 15, 0},
        {"brown hair, ", 15, 0},
    }},
    {.races = {nordic, dwarf, elf}, .rows = {
        {"and a dark complexion.", 5, 0},
        {"and an average complexion.", 5, 0},
        {"and a fair complexion.", 60, 0},
        {"and a very fair complexion.", 30, 0},
    }},
    {.races = {florentian, gypsy, ogre, giant, titan}, .rows = {
        {"and a very dark complexion.", 60, 0},
        {"and a dark complexion.", 60, 0},
        {"and an average complexion.", 15, 0},
        {"and a fair complexion.", 5, 0},
    }},
    {.races = {atlantian, nephilim, elder}, .rows = {
        {"and a very dark complexion.", 15, 0},
        {"and a dark complexion.", 15, 0},
        {"and an average complexion.", 15, 0},
        {"and a fair complexion.", 15, 0},
        {"and a very fair complexion.", 15, 0},
    }},
    {.races = {elder_horror}, .rows = {
        {"You have become corrupted in the last century.", 30, 0},
        {"You have become corrupted a millenium ago.", 15, 0},
        {"You have become corrupted during the Great Flood", 5, 10},
    }},
    {.races = {elder_horror}, .rows = {
        {"You have slimy skin, empty glowing eyes, and ", 15, 15},
        {"You have slimy scales, a set of eyestalks, and ", 15, 15},
    }},
    {.races = {elder_horror}, .rows = {
        {"three tentacles around your mouth.", 15, 0},
        {"four tentacles around your mouth.", 15, 0},
        {"five tentacles around your mouth.", 5, -5},
    }},
    {.races = {imp}, .rows = {
        {"You sire was a mindless demonic spawn.", 60, 15},
        {"You sire was a minor demon.", 30, 20},
        {"You sire was a major demon.", 15, 25},
        {"You sire was a demon lord.", 5, 30},
    }},
    {.races = {imp}, .rows = {
        {"You have a dark red skin, ", 60, 0},
        {"You have a slimy green skin, ", 30, -5},
        {"You have a jet black skin, ", 15, 5},
    }},
    {.races = {imp}, .rows = {
        {"claws, fangs, spikes, and glowing red eyes.", 15, -10},
        {"claws, fangs, and glowing red eyes.", 30, -5},
        {"claws, and glowing red eyes.", 30, -5},
    }},
    {.races = {elder_guardian}, .rows = {
        {"You were created to guard ", 15, 45},
        {"You were created to protect ", 15, 45},
        {"You were created to preserve ", 15, 45},
        {"You were created to oversee ", 15, 45},
    }},
    {.races = {elder_guardian}, .rows = {
        {"a lost Elder", 15, 0},
        {"the sarcophagus of an Elder", 15, -10},
        {"the stasis chamber of an Elder", 15, -10},
        {"the first Elder", 5, 15},
    }},
    {.races = {elder_guardian}, .rows = {
        {" Horror.", 5, -5},
        {".", 30, 0},
    }},
    {.races = {skeleton}, .rows = {
        {"You were cursed because ", 15, 0},
        {"You were hexed because ", 15, 0},
    }},
    {.races = {skeleton}, .rows = {
        {"you slept with a medicine man's daughter. ", 15, 7},
        {"sold fake magical amulets to a medicine man. ", 15, 7},
        {"pretended to be more powerful than the local medicin man. ", 15, 7},
        {"mistook a medicine man for the village fool. ", 15, 7},
        {"you asked a medicine man for immortality. ", 15, 7},
        {"were in the wrong place at the wrong time. ", 15, 7},
        {"you borrowed a medicine man's drum and never gave it back. ", 15, 7},
    }},
    {.races = {skeleton}, .rows = {
        {"You have dirty, dry bones, ", 15, 0},
        {"You have rotten black bones, ", 15, 0},
        {"You have filthy, brown bones, ", 15, 0},
        {"You have shining white bones, ", 15, 0},
    }},
    {.races = {skeleton}, .rows = {
        {"and a blackened skull.", 15, 0},
        {"and a fractured skull.", 15, 0},
        {"and empty eyesockets.", 15, 0},
    }},
    {.races = {troll, mummy}, .rows = {
        {"You have slime green eyes, ", 15, 5},
        {"You have puke yellow eyes, ", 15, 5},
        {"You have blue-bloodshot eyes, ", 15, 5},
        {"You have glowing red eyes, ", 15, 5},
    }},
    {.races = {troll, mummy}, .rows = {
        {"dirty ", 15, 0},
        {"mangy ", 15, 0},
        {"oily ", 15, 0},
    }},
    {.races = {troll, mummy}, .rows = {
        {"sea-weed green hair, ", 15, 0},
        {"bright red hair, ", 15, 0},
        {"dark purple hair, ", 15, 0},
    }},
    {.races = {troll, mummy}, .rows = {
        {"and green ", 15, 0},
        {"and blue ", 15, 0},
        {"and white ", 15, 0},
        {"and black ", 15, 0},
    }},
    {.races = {troll, mummy}, .rows = {
        {"ulcerous skin.", 15, 0},
        {"scabby skin.", 15, 0},
        {"leprous skin.", 15, 0},
    }},
    {.races = {mummy}, .rows = {
        {"You were created by the local dabbler in the dark arts. ", 15, 0},
        {"You were created by a priest of Mazghuna. ", 15, 0},
        {"You were created by a dark priest in Saqqara. ", 15, 0},
        {"You were created by an evil priest of Dahshur. ", 15, 0},
        {"You were created by a pact with Egyptian Sand Demons. ", 15, -5},
        {"You were created by the high priests of Gizeh. ", 15, 5},
        {"You were created by the Pharaoh. ", 15, 15},
    }},
    {.races = {vampire}, .rows = {
        {"You arose from an unmarked grave. ", 30, 15},
        {"In life you were a simple peasant, the victim of a powerful Vampire Lord. ", 15, 25},
        {"In life you were a Vampire Hunter, but they got you. ", 15, 60},
        {"In life you were a Necromancer. ", 5, 30},
        {"In life you were a powerful noble. ", 15, 25},
        {"In life you were a powerful and cruel tyrant. ", 5, 55},
    }},
    {.races = {vampire}, .rows = {
        {"You have jet-black hair, ", 15, 0},
        {"You have matted brown hair, ", 15, 0},
        {"You have white hair, ", 15, 0},
        {"You have a bald head, ", 15, 0},
    }},
    {.races = {vampire}, .rows = {
        {"eyes like red coals and a deathly pale complexion. ", 15, 0},
        {"blank white eyes and an alabaster complexion. ", 15, 0},
        {"feral yellow eyes and glistening fangs. ", 15, 0},
        {"bloodshot red eyes and the smell of death surrounding you.", 15, 0},
    }},
    {.races = {spectre}, .rows = {
        {"You were refused the afterlife by a curse. ", 30, 15},
        {"You refused the afterlife with an oath. ", 30, 35},
        {"You cheated death with a demonic pact. ", 15, 15},
        {"You were a necromancer in life. ", 15, 35},
    }},
    {.races = {spectre}, .rows = {
        {"You have eyes like red coals, ", 30, 0},
        {"You have blank white eyes, ", 15, -5},
        {"You have gaping holes where your eyes were, ", 15, -5},
    }},
    {.races = {spectre}, .rows = {
        {"a deathly gray complexion. ", 30, 0},
        {"an intense sadness is expressed in all your movements. ", 15, 5},
    }},
    {.races = {spectre}, .rows = {
        {"You are surrounded by an eerie green aura.", 15, 0},
        {"You are constantly surrounded by a white fog.", 30, 5},
    }},
    {.races = {devilspawn, imp, succubus}, .rows = {
        {"Your mother was a succubus. ", 30, 15},
        {"Your father was an incubus. ", 30, 15},
        {"Your mother was Glaryssa, the Succubus Queen. ", 30, 65},
        {"Your mother was Lilith, the first Woman. ", 30, 80},
        {"You are created from raw Chaos itself. ", 30, 90},
        {"You are a descendant of a Devil Prince. ", 30, 70},
    }},
    {.races = {lili}, .rows = {
        {"Your mother was Lilith, the first Woman. ", 30, 80},
        {"Your grandmother was Lilith, the first Woman. ", 15, 65},
    }},
    {.races = {devilspawn, imp, succubus, lili}, .rows = {
        {"You have coal black eyes, ", 30, 0},
        {"You have pale pink eyes, ", 30, 0},
        {"You have eyes like red embers, ", 30, 0},
        {"You have beautiful green eyes, ", 15, 5},
    }},
    {.races = {devilspawn, imp, succubus, lili}, .rows = {
        {"no hair at all, ", 30, 15},
        {"dirty brown hair, ", 30, 15},
        {"mangy gray hair, ", 30, 15},
        {"fine albino hair, ", 15, 5},
    }},
    {.races = {devilspawn, imp, lili}, .rows = {
        {"and the hooves of a goat.", 30, -5},
        {"and vestigial wings.", 30, 0},
        {"and slightly clawed fingers.", 30, -3},
        {"and an unnaturally wide smile.", 30, -3},
        {"and a slight sulphurous smell about you.", 30, 3},
        {"and a bright red skin.", 30, 0},
        {"and a forked tongue.", 30, 3},
    }},
    {.races = {succubus}, .rows = {
        {"and a pitch black skin.", 30, 0},
        {"and a fiery red skin.", 30, 0},
        {"and an emerald green skin.", 30, 0},
        {"and a frosty blue skin.", 30, 0},
    }},
};
// clang-format on

}  // namespace

// Hands out a view of the whole chart without copying; the array lives as long as the program, so
// the view may be kept. Groups come in chart order for all races together, and the caller has to
// pick those that name the race at hand. Weights count only against their own group, whose sums
// differ: the first adds up to 75 and the second to 145, so a weight of 15 is one in five in the
// first but about one in ten in the second. A changed row affects every race that its group names.
std::span<const background_group> background_chart() { return chart; }

}  // namespace duskmoor

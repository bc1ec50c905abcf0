// What the books say of their spells. A description must fit three rows of 66 characters.

#include "player/tables/spells.h"

namespace duskmoor {
namespace {

using realm_descriptions = checked_array<std::string_view, spells_per_realm>;

constexpr realm_descriptions miracles{{
    // Detect Evil
    "Shows you, for a moment, every evil creature in the land about you. In this place, expect a crowd.",
    // Cure Light Wounds
    "A short prayer that mends a little of your hurt and slows the bleeding of a cut.",
    // Bless
    "Lays a brief blessing on you, which steadies your aim and turns some blows aside.",
    // Remove Fear
    "Reminds you who walks beside you, and so ends your fear.",
    // Call Light
    "Calls down a light that fills the room and sears those near you who cannot bear it.",
    // Detect Traps and Secret Doors
    "Lays bare the traps, doors and stairs about you, however well they were hidden.",
    // Cure Medium Wounds
    "Mends a fair share of your hurt and more than halves the bleeding of a cut.",
    // Satisfy Hunger
    "Feeds you as the wanderers were fed in the desert: all that you need, and no more.",
    // Remove Curse
    "Lifts the common curses from what you wear and wield. The heavy ones do not stir.",
    // Cure Poison
    "Draws all poison out of your blood.",
    // Cure Critical Wounds
    "Mends grave hurts, closes every cut and clears a stunned head.",
    // Sense Unseen
    "Opens your eyes for a while to creatures that walk unseen.",
    // Holy Orb
    "Hurls a ball of holy fire, dreadful to the wicked. It burns hottest for Priests and High-Mages, and "
    "widens at level 30.",
    // Protection from Evil
    "For a time, evil creatures no mightier than you will often find that they cannot lay a hand on you.",
    // Healing
    "Restores 300 hit points, closes every cut and clears a stunned head.",
    // Glyph of Warding
    "Traces a holy sign on the bare floor under you. Monsters must break it before they can reach you.",
    // Exorcism
    "Scourges the undead and the demons in your sight, and may put anything evil to flight.",
    // Dispel Curse
    "Breaks even heavy curses on what you wear and wield. Only the everlasting ones remain.",
    // Dispel Undead & Demons
    "Smites all undead and all demons in your sight.",
    // Day of the Dove
    "Offers peace to every creature in your sight. Those that accept it will fight at your side.",
    // Dispel Evil
    "Smites every evil creature in your sight.",
    // Banish
    "Casts the evil creatures in your sight far away from you, though not, alas, out of Hell.",
    // Holy Word
    "One word smites all evil in your sight, restores 1000 hit points and ends fear, poison, stun and "
    "bleeding.",
    // Warding True
    "Traces glyphs of warding under you and on the bare floor all around you.",
    // Heroism
    "Gives you a martyr's heart for a while: fear leaves you, your aim is surer, and a little of your hurt "
    "is mended.",
    // Prayer
    "A long prayer for a long blessing, which steadies your aim and turns some blows aside.",
    // Bless Weapon
    "Frees a weapon of a curse and blesses it, so that a priest may wield it. An artefact may resist, and be "
    "the worse for it.",
    // Restoration
    "Gives back all that was drained from your body, your mind and your experience.",
    // Healing True
    "Restores 2000 hit points, closes every cut and clears a stunned head.",
    // Holy Vision
    "Shows you one item as its Maker sees it, with every power that it has.",
    // Divine Intervention
    "Heaven takes your side. Holy fire bursts around you; all in sight are smitten, slowed, dazed, routed or "
    "frozen; and you rise healed, swift and raging.",
    // Holy Invulnerability
    "For a few turns you are held in the hollow of a great hand, where hardly any harm can reach you.",
}};

constexpr realm_descriptions sorcery{{
    // Detect Monsters
    "Shows you, for a moment, the creatures in the land about you, all but the invisible ones.",
    // Phase Door
    "Slips you through a fold in the air to some spot up to ten paces off.",
    // Detect Doors and Traps
    "Marks on your map the traps, doors and stairs about you, hidden or not.",
    // Light Area
    "Fills the room with a cold, lasting light, which hurts those near you who shun it.",
    // Confuse Monster
    "Tangles the wits of one monster, if they can be tangled, so that it blunders about.",
    // Teleport
    "Flings you to some far part of the level, the farther the greater your skill.",
    // Sleep Monster
    "Tries to put one monster to sleep. Tread softly afterwards.",
    // Recharging
    "Pours new power into a wand, staff or rod. An overfilled vessel may be ruined.",
    // Magic Mapping
    "Draws the walls and passages about you in your mind.",
    // Identify
    "Tells you the name and the worth of one item, though it may keep its deeper secrets.",
    // Slow Monster
    "Tries to thicken time around one monster, so that it moves and strikes more slowly.",
    // Mass Sleep
    "Tries to put every monster in your sight to sleep.",
    // Teleport Away
    "A beam that sends each monster in its path somewhere else on the level.",
    // Haste Self
    "Quickens you for a good while. Cast on one who is already swift, it adds only a few turns.",
    // Detection True
    "Shows you all that lies about you: traps, doors, stairs, treasure, objects and monsters.",
    // Identify True
    "Wrings from one item every last secret that it has.",
    // Detect Objects and Treasure
    "Shows you the objects and coins that lie about you, and the treasure in the rock.",
    // Detect Enchantment
    "Shows you which of the objects lying about you have magic in them.",
    // Charm Monster
    "Tries to persuade one monster that you are its dearest friend.",
    // Dimension Door
    "Opens a gate to a nearby spot of your choosing. Should the spot be taken or too far, you are thrown out "
    "at random.",
    // Sense Minds
    "For a while you hear the minds around you, through walls and darkness alike.",
    // Self Knowledge
    "Lists all your powers, resistances and afflictions. Few enjoy the reading.",
    // Teleport Level
    "Passes you through the floor or the ceiling, to the level below or above.",
    // Word of Recall
    "After a short delay, draws you up to the town, or from there down to the deepest level that you have "
    "reached.",
    // Stasis
    "Tries to lock one monster in a sleep far deeper than any natural one.",
    // Telekinesis
    "Fetches a distant object to your feet, even one that is out of sight. Greater skill lifts greater "
    "weights.",
    // Explosive Rune
    "Scribes a rune on the bare floor under you, which blows up when a monster breaks it.",
    // Clairvoyance
    "Lights and maps the whole level, shows its objects, and lets you hear minds for a while.",
    // Enchant Weapon
    "Makes several attempts to better a weapon's aim and bite. The finer it is, the likelier they fail.",
    // Enchant Armour
    "Makes several attempts to strengthen a piece of armour. The finer it is, the likelier they fail.",
    // Alchemy
    "Turns an item into coins, for a part of its worth. There is no turning it back.",
    // Globe of Invulnerability
    "Shuts you for a few turns in a globe that hardly any harm can pierce.",
}};

constexpr realm_descriptions nature{{
    // Detect Creatures
    "Tracks and scents tell you what creatures are about, all but the invisible ones.",
    // First Aid
    "Moss and cobweb mend a little of your hurt and slow the bleeding of a cut.",
    // Detect Doors and Traps
    "The draughts betray to you the traps, doors and stairs in the land about you.",
    // Foraging
    "Finds you a full meal, even here. It is best not to ask what it was.",
    // Daylight
    "Lets a little day into the room. It hurts what hates the sun, and that may include you.",
    // Animal Taming
    "Tries to tame one animal, so that it follows you and fights for you.",
    // Resist Environment
    "Weathers you for a while against cold, fire and lightning.",
    // Cure Cuts & Poison
    "A bitter poultice that closes every cut and draws out all poison.",
    // Stone to Mud
    "Softens a wall, a door or rubble to mud. Creatures of stone fare little better.",
    // Lightning Bolt
    "Looses a bolt of lightning, which now and then runs through a whole line of foes.",
    // Nature Awareness
    "The land tells you its shape, its traps, doors and stairs, and what visible creatures tread on it.",
    // Frost Bolt
    "Looses a bolt of frost, which now and then runs through a whole line of foes.",
    // Ray of Sunlight
    "Sends out a line of pale sunlight, which lights its path and burns creatures of the dark.",
    // Entangle
    "Roots and creepers clutch at every monster in your sight, and slow those that they catch.",
    // Summon Animal
    "Calls a wild beast to your side, with its pack if it has one.",
    // Herbal Healing
    "Rare herbs restore 1000 hit points and end stun, bleeding and poison.",
    // Door Building
    "Grows closed doors on the bare floor all around you.",
    // Stair Building
    "Shapes the ground under you into a staircase, up or down as the rock prefers. Not in town.",
    // Stone Skin
    "Turns your skin as hard as stone for a while, which greatly betters your armour.",
    // Resistance True
    "Hardens you for a while against acid, lightning, fire, cold and poison.",
    // Animal Friendship
    "Tries to tame every animal in your sight.",
    // Stone Tell
    "The stones, who forget nothing, tell you all that there is to know of one item.",
    // Wall of Stone
    "Raises granite from the bare floor all around you. Be sure that you have a way out.",
    // Protect from Corrosion
    "Makes a piece of armour proof against acid for ever, and mends its corrosion unless it is cursed.",
    // Earthquake
    "Shakes the cave for ten paces around. Walls fall and rise, and crush whoever is in their way.",
    // Whirlwind Attack
    "You spin like a gale and strike at every monster next to you.",
    // Blizzard
    "Hurls a storm of snow and frost, which widens as your skill grows.",
    // Lightning Storm
    "Hurls a storm of lightning, which widens as your skill grows.",
    // Whirlpool
    "Hurls a churning mass of water, which widens as your skill grows.",
    // Call Sunlight
    "Brings noon to Hell: a great blaze around you, and light over the whole level. If you hate the sun, it "
    "burns you too.",
    // Elemental Branding
    "Sets frost, or less often fire, into the plain weapon that you wield, and enchants it.",
    // Nature's Wrath
    "The earth has had enough. All in your sight are smitten, the cave quakes, and whatever is near you is "
    "ground to dust.",
}};

constexpr realm_descriptions chaos{{
    // Magic Missile
    "A dart of raw magic that nothing resists. Now and then it runs through a whole line of foes.",
    // Trap / Door Destruction
    "Shatters the doors and traps next to you.",
    // Flash of Light
    "A flash that leaves the room lit and hurts those near you who shun the light.",
    // Touch of Confusion
    "Sets your hands aglow. The next monster that you strike may lose its wits.",
    // Mana Burst
    "Hurls a ball of raw magic. It is fiercest for Mages and High-Mages, and widens at level 30.",
    // Fire Bolt
    "Looses a bolt of fire, which now and then runs through a whole line of foes.",
    // Fist of Force
    "An unseen fist that pounds whatever stands on one spot to dust.",
    // Teleport Self
    "Throws you to some far part of the level, the farther the greater your skill.",
    // Wonder
    "Point, and hope. It may heal, hasten or clone your foe, or blast it, or bring down the roof. Skill "
    "betters the odds.",
    // Chaos Bolt
    "Looses a bolt or a beam of chaos. What survives it may be confused, or be something else.",
    // Sonic Boom
    "A thunderclap around you, which hurts and stuns monsters and shatters fragile things on the floor.",
    // Doom Bolt
    "A beam of pure mana that tears through every monster in its path.",
    // Fire Ball
    "Hurls a ball of fire. Scrolls on the floor burn as well as monsters do.",
    // Teleport Other
    "A beam that throws each monster in its path somewhere else on the level.",
    // Word of Destruction
    "Unmakes the cave for fifteen paces around, with the monsters and objects in it.",
    // Invoke Primal Chaos
    "Hurls a ball of the chaos that was before the world. In a master's hands it is vast.",
    // Polymorph Other
    "Tries to turn one monster into another. The new one is not always an improvement.",
    // Chain Lightning
    "Beams of lightning leap from you in all directions, and one more at your target.",
    // Arcane Binding
    "Forces new power into a wand, staff or rod, which may not stand the strain.",
    // Disintegrate
    "Hurls a ball that turns walls, objects and monsters alike to dust.",
    // Alter Reality
    "Discards this level and puts another of the same depth in its place.",
    // Polymorph Self
    "Gives your body over to chaos. It may return with other wounds, other stats, a corruption, or of "
    "another race.",
    // Chaos Branding
    "Steeps the plain weapon that you wield in chaos, and enchants it.",
    // Summon Demon
    "Calls up a demon. Two times in three it comes to serve you.",
    // Beam of Gravity
    "A beam of crushing weight, which may also slow, stun and displace the monsters in its path.",
    // Meteor Swarm
    "Brings up to twenty meteors down at random on the ground close about you.",
    // Flame Strike
    "A huge blaze bursts out from where you stand, and spares only you.",
    // Call Primal Chaos
    "Lets loose some element, in some shape. Chaos chooses both.",
    // Shard Ball
    "Hurls a ball that bursts into a hail of razor shards.",
    // Mana Storm
    "Hurls a wide storm of pure mana, which nothing resists and few things outlast.",
    // Breathe Primal Chaos
    "You spew a ball of chaos as strong as the hit points that you have left.",
    // Call the Void
    "Shards, mana and radiation burst out in all directions. Never call it beside a wall or door: the "
    "dungeon would fall on you.",
}};

constexpr realm_descriptions death{{
    // Detect Unlife
    "Shows you, for a moment, the undead, demons, devils and lifeless things in the land about you.",
    // Malediction
    "Spits a little hellfire at one foe. Sometimes fear, confusion or stunning follows; very rarely, death.",
    // Detect Evil
    "Like knows like: shows you, for a moment, the evil creatures in the land about you.",
    // Stinking Cloud
    "Hurls a cloud of poisonous air, fresh from the grave.",
    // Black Sleep
    "Tries to give one monster a foretaste of the last sleep.",
    // Resist Poison
    "For a while, poison finds little in you that it can harm.",
    // Horrify
    "Shows one monster its own end, which may both terrify and stun it.",
    // Enslave Undead
    "Tries to bind one of the undead to your will.",
    // Orb of Entropy
    "Hurls a ball that withers the living and passes the rest by. It is fiercest for Mages and High-Mages, "
    "and widens at level 30.",
    // Nether Bolt
    "Looses a bolt or a beam of the underworld's own chill. The undead do not feel it.",
    // Terror
    "Tries to send every monster in your sight fleeing in terror.",
    // Vampiric Drain
    "Draws the life out of one living foe, to heal your wounds and fill your belly.",
    // Poison Branding
    "Coats the plain weapon that you wield with a venom that never dries, and enchants it.",
    // Dispel Good
    "Smites every good creature in your sight, should you find any down here.",
    // Genocide
    "Wipes all monsters of one symbol from the level, bar uniques and guardians. Each death costs you a "
    "little blood.",
    // Restore Life
    "Takes back from the grave all the experience that was drained from you.",
    // Berserk
    "Drives you into a rage that knows no fear and little caution, and mends some of your hurt.",
    // Invoke Spirits
    "Asks the dead to strike where you point. They may do anything from mocking and besetting you to laying "
    "all in sight low.",
    // Dark Bolt
    "Looses a bolt of darkness, which now and then runs through a whole line of foes.",
    // Battle Frenzy
    "Makes you both berserk and swift for a while, ends your fear and mends some of your hurt.",
    // Vampirism True
    "Three times draws 100 hit points of life out of the foe before you, and makes them yours.",
    // Vampiric Branding
    "Teaches the plain weapon that you wield to drink life for you, and enchants it.",
    // Darkness Storm
    "Hurls a wide storm of darkness, which puts out lights and lives together.",
    // Mass Genocide
    "Wipes out all monsters near you, bar uniques and guardians. Each death costs you a little blood.",
    // Death Ray
    "A ray that slays one living monster outright, unless it has the strength to resist.",
    // Raise the Dead
    "Calls the dead out of the ground. Two times in three they come to serve you.",
    // Esoteria
    "The dead tell you what one item is. The greater your skill, the likelier they are to tell you "
    "everything.",
    // Word of Death
    "Speaks the word that all living things in your sight were born to hear.",
    // Evocation
    "Smites every monster in your sight, terrifies the survivors and casts them far away.",
    // Hellfire
    "Hurls a ball of the Pit's own fire. Holding it costs you up to 100 hit points.",
    // Omnicide
    "Wipes out all on the level, friend and foe, bar uniques and guardians. Each soul costs you blood and "
    "pays one point of mana.",
    // Wraithform
    "For a while you are a shade, which drifts through walls and takes but a tenth of any harm.",
}};

constexpr realm_descriptions tarot{{
    // Shift
    "Deals you anew, to some spot up to ten paces off.",
    // The Challenge
    "Pits your mind against a foe's, in a bolt or a beam. It is wasted on the mindless.",
    // Hopes & Fears
    "Draws one card from the whole deck, and you take what it brings: ruin, wonders or anything between. "
    "Rogues and High-Mages learn to stack it.",
    // Restack
    "Sets the depth to which recall takes you. The levels below it must then be reached again on foot.",
    // Fool's Journey
    "You step off the cliff's edge, and land in some far part of the level.",
    // Sleight of Hand
    "Palms you to a nearby spot of your choosing. Should the spot be taken or too far, you are dropped at "
    "random.",
    // The High Priestess
    "She lifts her veil, and for a while you hear the minds around you.",
    // The Chariot
    "A beam that carries each monster in its path off to somewhere else on the level.",
    // The Wheel of Fortune
    "One turn of the wheel brings an object in your sight to your feet. Greater skill lifts greater weights.",
    // Temperance
    "Tempers you for a while against cold, fire and lightning.",
    // King of Swords
    "Calls one demon to your side, and this one always obeys.",
    // The Lover
    "Tries to win the heart of one person. Beasts and fiends are unmoved.",
    // Elements of The Minchiate
    "Calls an elemental out of its card to serve you.",
    // The Hermit
    "You withdraw from this level to the one above or below.",
    // Search for the Self
    "After a short delay, draws you up to the town, or from there down to the depth of your recall.",
    // Shuffle
    "Scatters all the monsters in your sight across the level.",
    // Ink Blot
    "Gives life to what you see in the blot: mold, bat, vortex or creeping coins. It is as likely to hate "
    "you as to serve you.",
    // The Star
    "Her water restores 150 hit points, closes every cut and clears a stunned head.",
    // Fortitude
    "Makes you both blessed and heroic, for as many turns as you have levels.",
    // The Emperor
    "Commands all monsters in your sight to kneel. Those that do will fight for you.",
    // Branding of the Minchiate
    "Binds the violence of the elements into the plain weapon that you wield, and enchants it.",
    // Tarot Ascension
    "Changes you for good: you gain a hypnotic gaze or, if you have that, the power to blast minds.",
    // Death
    "The card without a name reaps every living thing in your sight.",
    // The Devil
    "Calls up a devil. Seven times in ten it comes to serve you.",
    // Read The Lay
    "The spread shows all that lies about you: traps, doors, stairs, treasure, objects and monsters.",
    // The Magician
    "He lays one item on his table, and shows you every trick that it has.",
    // Patter
    "A torrent of talk hurts and confuses all around your target, or around you, while you slip a few paces "
    "away.",
    // The Tower
    "Brings down a vast storm of fire and lightning on your target, or around you if you have none. "
    "Walls and doors crumble to rubble.",
    // Lay of The Celtic Cross
    "Calls several creatures at once, more as your skill grows. Most will serve you; some will not.",
    // Ten of Pentacles
    "Calls up a demon. Seven times in ten it comes to serve you.",
    // The Traitor
    "Calls up a fallen angel. Seven times in ten it keeps faith with you, which is more than it did before.",
    // Justice
    "Passes sentence on every demon, devil and fallen angel in your sight.",
}};

constexpr realm_descriptions charms{{
    // Zap
    "A spark from the fingertip, which now and then jumps through a whole line of foes.",
    // Wizard Lock
    "Jams a closed door, so that it must be broken down.",
    // Detect Invisibility
    "Shows you, for a moment, the invisible creatures in the land about you.",
    // Detect Monsters
    "Shows you, for a moment, the creatures in the land about you, all but the invisible ones.",
    // Blink
    "Shut your eyes, and open them up to ten paces away.",
    // Light Area
    "A household charm that lights the room, and hurts those near you who shun the light.",
    // Trap & Door Destruction
    "A beam that breaks the doors and traps in its path.",
    // Cure Light Wounds
    "A nurse's rhyme that mends a little of your hurt and slows the bleeding of a cut.",
    // Detect Doors & Traps
    "Dowses for the traps, doors and stairs about you, hidden or not.",
    // Phlogiston
    "Half fills the torch or lantern that you carry with the very stuff of fire.",
    // Detect Treasure
    "Your palm itches toward the coins about you, and the treasure in the rock.",
    // Detect Enchantment
    "Shows you which of the objects lying about you have magic in them.",
    // Detect Objects
    "Shows you the objects that lie in the land about you.",
    // Cure Poison
    "A toadstone charm that rids you of all poison.",
    // Resist Cold
    "Keeps the worst of the cold from you for a while.",
    // Resist Fire
    "Keeps the worst of the fire from you for a while. Much in demand in these parts.",
    // Resist Lightning
    "Keeps the worst of the lightning from you for a while.",
    // Resist Acid
    "Keeps the worst of the acid from you for a while.",
    // Cure Medium Wounds
    "Mends a fair share of your hurt and staunches all but the worst bleeding.",
    // Teleport
    "Whisks you to some far part of the level, the farther the greater your skill.",
    // Stone to Mud
    "Softens a wall, a door or rubble to mud. Creatures of stone fare little better.",
    // Ray of Light
    "Sends out a line of light, which shows its path and burns creatures of the dark.",
    // Satisfy Hunger
    "Fills your belly without troubling your tongue.",
    // See Invisible
    "Fern seed on the eyelids lets you see invisible creatures for a while.",
    // Recharging
    "Coaxes new power into a wand, staff or rod. An overfilled vessel may be ruined.",
    // Teleport Level
    "Passes you through the floor or the ceiling, to the level below or above.",
    // Identify
    "Tells you the name and the worth of one item, though it may keep its deeper secrets.",
    // Teleport Away
    "A beam that shoos each monster in its path to somewhere else on the level.",
    // Elemental Ball
    "Hurls a ball of fire, cold, acid or lightning. You learn which when it lands.",
    // Detection
    "Shows you all that lies about you: traps, doors, stairs, treasure, objects and monsters.",
    // Word of Recall
    "After a short delay, draws you up to the town, or from there down to the deepest level that you have "
    "reached.",
    // Clairvoyance
    "Lights and maps the whole level, shows its objects, and lets you hear minds for a while.",
}};

constexpr realm_descriptions somatic{{
    // Cure Light Wounds
    "A few slow breaths mend a little of your hurt and slow the bleeding of a cut.",
    // Shift
    "A step too quick for the eye takes you to some spot up to ten paces off.",
    // Embrace Fear
    "You take your fear in, look at it, and find that it is gone.",
    // Bat's Sense
    "One click of the tongue, and the echoes draw the walls and passages about you.",
    // Eagle's Vision
    "Sharpens your sight until the traps, doors and stairs about you stand out plainly.",
    // Mind Vision
    "Stills your own thoughts, so that for a while you hear the minds around you.",
    // Cure Medium Wounds
    "Mends a fair share of your hurt and more than halves the bleeding of a cut.",
    // Satisfy Hunger
    "You dine on breath alone, and rise from it full.",
    // Burn Resistance
    "Inures your flesh for a while to all that burns: fire, lightning and acid.",
    // Detoxify
    "You sweat out all the poison that is in you.",
    // Cure Critical Wounds
    "Mends grave hurts, closes every cut and clears a stunned head.",
    // See Invisible
    "For a while your eyes catch even creatures that are invisible.",
    // Teleport
    "One long stride takes you to another part of the level, the farther the greater your skill.",
    // Haste
    "Quickens your pulse, and you with it, for a good while. If you are already swift it adds only a few "
    "turns.",
    // Healing
    "Restores 300 hit points, closes every cut and clears a stunned head.",
    // Resist True
    "Inures your flesh for a while to acid, lightning, fire, cold and poison.",
    // Horrific Visage
    "You pull a face that no face should make. One monster may be both terrified and stunned.",
    // See Magic
    "Your skin prickles toward those objects about you that have magic in them.",
    // Stone Skin
    "Turns your skin as hard as stone for a while, which greatly betters your armour.",
    // Move Body
    "Wills your body to a nearby spot of your choosing. Should the spot be taken or too far, you land at "
    "random.",
    // Corrupt Body
    "Lets Hell work one lasting change in your flesh. It may be a gift; it may not.",
    // Know Self
    "You look inward, and see all your powers, resistances and afflictions.",
    // Teleport Level
    "You sink through the floor or rise through the ceiling, to the next level.",
    // Word of Recall
    "After a short delay, draws you up to the town, or from there down to the deepest level that you have "
    "reached.",
    // Heroism
    "Fires your blood for a while: fear leaves you, your aim is surer, and a little of your hurt is mended.",
    // Wraithform
    "Thins your body for a while to a mist, which drifts through walls and takes but a tenth of any harm.",
    // Attune to Magic
    "You hold one item until you know its every power as you know your own hand.",
    // Restore Body
    "Gives back all that was drained from your six stats.",
    // Healing True
    "Restores 2000 hit points, closes every cut and clears a stunned head.",
    // Hypnotic Eyes
    "Your gaze tries to make a willing servant of one monster.",
    // Restore Soul
    "Gives back all the experience that was drained from you.",
    // Invulnerability
    "For a few turns your body declines to be harmed, and is seldom overruled.",
}};

constexpr realm_descriptions demonic{{
    // Unholy Strength
    "Makes you heroic for a while. The price is paid at once, in blood, and it rises with your level.",
    // Sense Evil
    "Shows you, for a moment, your new kin: the evil creatures in the land about you.",
    // Scorch
    "Flicks a tongue of flame at a foe. Now and then it licks through a whole line of them.",
    // Perilous Shadows
    "Sets a shadow with teeth on a foe. Now and then it bites through a whole line of them.",
    // Teleport
    "Something seizes you by the hair and drops you in a far part of the level.",
    // Disintegrate
    "Crumbles whatever stands on one spot to dust.",
    // Demonic Sigil
    "Draws a sigil on the bare floor under you, which blows up when a monster breaks it.",
    // Hecate's Radiance
    "Lights the room with a witch's moon. Those near you may be enthralled or unhinged by it, and haters of "
    "light burn.",
    // Abaddon's Rage
    "The angel of the abyss makes you both berserk and blessed for a while.",
    // Mind Leech
    "Spends your mana to heal your wounds, point for point. Mind that enough is left to pay for the spell.",
    // Blood Leech
    "Spends your hit points to fill your mana, point for point, down to the last drop but one.",
    // Glyph of Warding
    "Traces a ward on the bare floor under you. Monsters must break it before they can reach you.",
    // Protection from Evil
    "A safe-conduct from below: for a time, evil creatures no mightier than you often cannot lay a hand on "
    "you.",
    // Summon Demons
    "Calls demons to serve you or, if none will come, devils.",
    // Summon the Fallen
    "Calls a fallen angel to serve you, with its company if it keeps any.",
    // Balm of the Cocytus
    "Ice from the last river restores 300 hit points, and drains a point of your constitution.",
    // Araqiel's Wrath
    "The Watcher of the earth shakes the cave for eight paces around, crushing whoever is in the way.",
    // Kokabiel's Call
    "The Watcher of the stars sends four callings of ghosts to serve you.",
    // Baraquiel's Guile
    "Shows you the magical objects of the whole level, and hints at how good each one is.",
    // Sariel's Ire
    "For a good while you are blessed, heroic and wrapped in a shell against magic, in which you can cast no "
    "spells yourself.",
    // Azazel's Rule
    "Every goat on the level knows you for its master.",
    // Danel's Deluge
    "Hurls a flood of sunlight. It is brightest for Hell Knights, Warlocks and High-Mages, and widens at "
    "level 30.",
    // Amaros' Grief
    "The sorrow of one who fell rends every demon and fallen angel in your sight.",
    // Teachings of Kasyade
    "Forbidden lore lights and maps the whole level and shows its objects.",
    // Orb of Impending Doom
    "Hurls a ball of hellfire. It is hottest for Hell Knights, Warlocks and High-Mages, and widens at level "
    "30.",
    // Temperance
    "Readies you for both ends of Hell: you resist fire and cold for a long while, counted afresh from now.",
    // True Warding
    "Traces glyphs of warding under you and on the bare floor all around you.",
    // Word of Destruction
    "Unmakes the cave for fifteen paces around, with the monsters and objects in it.",
    // Gift of Malphas
    "Malphas accepts every sacrifice, and cheats all who bring one. You pay the mana, and nothing comes of "
    "it.",
    // Kiss of Lillith
    "Few can refuse her. Tries to make every monster in your sight your servant.",
    // Behemoth's Call
    "You spew a flood over the cave around you. It sweeps away objects and near walls, and drowns or flings "
    "off what cannot swim or fly.",
    // Chaos Rift
    "Tears open a ball of chaos as strong as your hit points at their fullest.",
}};

constexpr enum_array<realm_id, const realm_descriptions*, realm_count + 1> descriptions{
    {nullptr, &miracles, &sorcery, &nature, &chaos, &death, &tarot, &charms, &somatic, &demonic}};

}  // namespace

std::string_view spell_description(realm_id realm, int index) {
    assert(realm != realm_id::none);
    return (*descriptions[realm])[index];
}

}  // namespace duskmoor

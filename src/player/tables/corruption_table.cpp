/*
 * Keeps the wording of every corruption, along with one small number from 1 to 4, in a constant
 * table and hands out a row for a given id. The three texts of a row are, in order, the message on
 * gaining the corruption, the message on losing it, and the description of a character who has it.
 * Figures within the descriptions, such as "+4 STR", are plain words that nothing here applies, so
 * they have to be kept in step with the rules by hand. The names above the rows are comments only:
 * position ties a row to its id.
 */
#include "player/corruptions.h"

namespace duskmoor {
namespace {

// clang-format off
constexpr enum_array<corruption, corruption_row, corruption_count> corruption_rows{{{
    // spit_acid
    {4, "You gain the ability to spit acid.",
        "You lose the ability to spit acid.",
        " You can spit acid (dam lvl)."},
    // fire_breath
    {3, "You gain the ability to breathe fire.",
        "You lose the ability to breathe fire.",
        " You can breathe fire (dam lvl * 2)."},
    // hypnotic_gaze
    {2, "Your eyes look mesmerizing...",
        "Your eyes look uninteresting.",
        " Your gaze is hypnotic."},
    // telekinesis
    {2, "You gain the ability to move objects telekinetically.",
        "You lose the ability to move objects telekinetically.",
        " You are telekinetic."},
    // teleport_at_will
    {3, "You gain the power of teleportation at will.",
        "You lose the power of teleportation at will.",
        " You can teleport at will."},
    // mind_blast
    {2, "You gain the power of Mind Blast.",
        "You lose the power of Mind Blast.",
        " You can Mind Blast your enemies."},
    // hellslime
    {2, "You gain the power to summon hellslime.",
        "You lose the power to summon hellslime.",
        " You can summon waves of hellslime."},
    // vampiric_drain
    {2, "You become vampiric.",
        "You are no longer vampiric.",
        " You can drain life from a foe like a vampire."},
    // smell_metal
    {3, "You smell a metallic odor.",
        "You no longer smell a metallic odor.",
        " You can smell nearby precious metal."},
    // smell_monsters
    {4, "You smell filthy monsters.",
        "You no longer smell filthy monsters.",
        " You can smell nearby monsters."},
    // blink
    {3, "You gain the power of minor teleportation.",
        "You lose the power of minor teleportation.",
        " You can teleport yourself short distances."},
    // eat_rock
    {2, "The walls look delicious.",
        "The walls look unappetizing.",
        " You can consume solid rock."},
    // swap_position
    {2, "You feel like walking a mile in someone else's shoes.",
        "You feel like staying in your own shoes.",
        " You can switch locations with another being."},
    // shriek
    {3, "Your vocal cords get much tougher.",
        "Your vocal cords get much weaker.",
        " You can emit a horrible shriek."},
    // illuminate
    {3, "You can light up rooms with your presence.",
        "You can no longer light up rooms with your presence.",
        " You can emit bright light."},
    // detect_curses
    {2, "You can feel evil magics.",
        "You can no longer feel evil magics.",
        " You can feel the danger of evil magic."},
    // berserk
    {3, "You feel a controlled rage.",
        "You no longer feel a controlled rage.",
        " You can drive yourself into a berserk frenzy."},
    // polymorph
    {1, "Your body seems mutable.",
        "Your body seems stable.",
        " You can polymorph yourself at will."},
    // midas_touch
    {2, "You gain the Midas touch.",
        "You lose the Midas touch.",
        " You can turn ordinary items to gold."},
    // grow_mold
    {1, "You feel a sudden affinity for mold.",
        "You feel a sudden dislike for mold.",
        " You can cause mold to grow near you."},
    // resist_elements
    {3, "You feel like you can protect yourself.",
        "You feel like you might be vulnerable.",
        " You can harden yourself to the ravages of the elements."},
    // earthquake
    {3, "You gain the ability to wreck the dungeon.",
        "You lose the ability to wreck the dungeon.",
        " You can bring down the dungeon around your ears."},
    // eat_magic
    {1, "Your magic items look delicious.",
        "Your magic items no longer look delicious.",
        " You can consume magic energy for your own use."},
    // weigh_magic
    {2, "You feel you can better understand the magic around you.",
        "You no longer sense magic.",
        " You can feel the strength of the magics affecting you."},
    // sterilize
    {1, "You can give everything around you a headache.",
        "You hear a massed sigh of relief.",
        " You can cause mass impotence."},
    // panic_hit
    {2, "You suddenly understand how thieves feel.",
        "You no longer feel jumpy.",
        " You can run for your life after hitting something."},
    // dazzle
    {3, "You gain the ability to emit dazzling lights.",
        "You lose the ability to emit dazzling lights.",
        " You can emit confusing, blinding lights."},
    // eye_beams
    {3, "Your eyes burn for a moment.",
        "Your eyes burn for a moment, then feel soothed.",
        " Your eyes can fire beams of light."},
    // recall
    {2, "You feel briefly homesick, but it passes.",
        "You feel briefly homesick.",
        " You can travel between town and the depths."},
    // banish_evil
    {1, "You feel a holy wrath fill you.",
        "You no longer feel a holy wrath.",
        " You can send evil creatures directly to Hell."},
    // cold_touch
    {2, "Your hands get very cold.",
        "Your hands warm up.",
        " You can freeze things with a touch."},
    // strong_throw
    {2, "Your throwing arm feels much stronger.",
        "Your throwing arm feels much weaker.",
        " You can hurl objects with great force."},
    // berserk_fits
    {1, "You become subject to fits of berserk rage!",
        "You are no longer subject to fits of berserk rage!",
        " You are subject to berserker fits."},
    // cowardice
    {1, "You become an incredible coward!",
        "You are no longer an incredible coward!",
        " You are subject to cowardice."},
    // random_teleport
    {1, "Your position seems very uncertain...",
        "Your position seems more certain.",
        " You are teleporting randomly."},
    // amnesia
    {1, "You are subject to fits of amnesia!",
        "Your amnesia clears up!",
        " You are subject to fits of amnesia."},
    // hallucination
    {1, "You are afflicted by a hallucinatory insanity!",
        "You are no longer afflicted by a hallucinatory insanity!",
        " You have a hallucinatory insanity."},
    // brimstone
    {1, "You become a conduit for the fires of hell.",
        "You are no longer a conduit to hell fires.",
        " You are occasionally surrounded with brimstone."},
    // poison_fangs
    {2, "You grow poison fangs!",
        "You lose your poison fangs!",
        " You have poison fangs (poison, 3d7)."},
    // claws
    {2, "Your fingernails grow into razor sharp claws!",
        "Your fingernails return to normal!",
        " You have razor sharp claws (dam. 2d6).."},
    // large_horns
    {2, "You grow large horns on your head!",
        "Your horns shrivel and fall off!",
        " You have large horns on your head (dam. 2d4)."},
    // attract_demons
    {2, "You start attracting demons.",
        "You stop attracting demons.",
        " You attract demons"},
    // uncontrolled_magic
    {1, "You start producing magical energy uncontrollably.",
        "You stop producing magical energy uncontrollably.",
        " You are producing magical energy uncontrollably"},
    // speed_swings
    {2, "You become manic-depressive.",
        "You are no longer manic-depressive.",
        " You move faster or slower randomly."},
    // vanish_monsters
    {2, "You feel a terrifying power lurking behind you.",
        "You no longer feel a terrifying power lurking behind you.",
        " You sometimes cause nearby creatures to vanish."},
    // feed_on_light
    {1, "You feel a strange kinship with the night.",
        "You feel the world's a brighter place.",
        " You sometimes feed off of the light around you."},
    // small_horns
    {2, "You grow small horns on your head.",
        "Your horns shrivel and fall off.",
        " You have small horns on your head (dam 1d4)."},
    // attract_animals
    {1, "You start attracting animals.",
        "You stop attracting animals.",
        " You attract animals."},
    // bony_spines
    {1, "Bony spines grow from your elbows and knees.",
        "Your spines vanish from your joints.",
        " You have bony spines on your joints (dam 2d5)."},
    // raw_chaos
    {1, "You feel the universe is less stable around you.",
        "You feel the universe is more stable around you.",
        " You occasionally are surrounded with raw chaos."},
    // normality
    {3, "You feel strangely normal.",
        "You feel normally strange.",
        " You may be corrupted, but you're recovering."},
    // fading
    {1, "You start to fade in and out of the physical world.",
        "You are firmly in the physical world.",
        " You fade in and out of physical reality."},
    // chaotic_wounds
    {1, "You feel forces of chaos entering your old scars.",
        "You feel forces of chaos departing your old scars.",
        " Your health is subject to chaotic forces."},
    // wasting
    {1, "You suddenly contract a horrible wasting disease.",
        "You are cured of the horrible wasting disease!",
        " You have a horrible wasting disease."},
    // attract_dragons
    {1, "You start attracting dragons.",
        "You stop attracting dragons.",
        " You attract dragons."},
    // wandering_mind
    {2, "Your thoughts suddenly take off in strange directions.",
        "Your thoughts return to boring paths.",
        " Your mind randomly expands and contracts."},
    // nausea
    {1, "Your stomach starts to roil nauseously.",
        "Your stomach stops roiling.",
        " You have a seriously upset stomach."},
    // infernal_patron
    {2, "You attract the notice of an infernal patron!",
        "You lose the attention of the infernal patron.",
        " An infernal patron gives you gifts."},
    // sense_miracles
    {1, "You gain an intuition into the world.",
        "You lose your strange intuition.",
        " You notice when miracles change the world."},
    // warning
    {2, "You suddenly feel paranoid.",
        "You no longer feel paranoid.",
        " You receive warnings about your foes."},
    // invulnerability_fits
    {1, "You are blessed with fits of invulnerability.",
        "You are no longer blessed with fits of invulnerability.",
        " You occasionally feel invincible."},
    // mana_to_health
    {2, "You are subject to fits of magical healing.",
        "You are no longer subject to fits of magical healing.",
        " Your blood sometimes rushes to your muscles."},
    // health_to_mana
    {1, "You are subject to fits of painful clarity.",
        "You are no longer subject to fits of painful clarity.",
        " Your blood sometimes rushes to your head."},
    // stumbling
    {1, "Your feet grow to four times their former size.",
        "Your feet shrink to their former size.",
        " You occasionally stumble and drop things."},
    // superhuman_strength
    {3, "You turn into a superhuman he-man!",
        "Your muscles revert to normal.",
        " You are superhumanly strong (+4 STR)."},
    // puny
    {3, "Your muscles wither away...",
        "Your muscles revert to normal.",
        " You are puny (-4 STR)."},
    // genius
    {3, "Your brain throbs with ideas!",
        "Your brain reverts to normal.",
        " You are a genius (+4 INT/WIS)."},
    // idiot
    {3, "Your brain withers away...",
        "Your brain reverts to normal",
        " You are an idiot (-4 INT/WIS)."},
    // resilient
    {2, "You become extraordinarily resilient.",
        "You become ordinarily resilient again.",
        " You are very resilient (+4 CON)."},
    // fat
    {2, "You become sickeningly fat!",
        "You benefit from a miracle diet!",
        " You are extremely fat (+2 CON, -2 speed)."},
    // albino
    {2, "You turn into an albino! You feel frail...",
        "You are no longer an albino!",
        " You are albino (-4 CON)."},
    // rotting_flesh
    {3, "Your flesh is afflicted by a rotting disease!",
        "Your flesh is no longer afflicted by a rotting disease!",
        " Your flesh is rotting (-2 CON, -1 CHA)."},
    // hoarse_voice
    {2, "Your voice turns into a hoarse rasp!",
        "Your voice returns to normal.",
        " Your voice is a hoarse rasp (-4 CHA)."},
    // forked_tongue
    {2, "Your tongue becomes forked!",
        "Your tongue returns to normal.",
        " You have a forked tongue (-1 CHA)."},
    // illusory_appearance
    {1, "You start projecting a reassuring image.",
        "You stop projecting a reassuring image.",
        " Your appearance is masked with illusion."},
    // glowing_eyes
    {3, "Your eyes start to glow!",
        "Your eyes stop glowing!",
        " You have glowing eyes (+15 search)."},
    // magic_resistance
    {2, "You become resistant to magic.",
        "You become susceptible to magic again.",
        " You are resistant to magic."},
    // grave_stench
    {3, "You start smelling like the dead!",
        "You stop smelling so bad!",
        " You have a stench of the grave about you (-3 stealth)."},
    // infravision
    {3, "Your infravision is improved.",
        "Your infravision is degraded.",
        " You have remarkable infravision (+3)."},
    // goat_legs
    {2, "Your legs become cloven hooved!",
        "Your hooves return to normal feet!",
        " You have goat legs with cloven hooves (+3 speed)."},
    // short_legs
    {2, "Your legs turn into short stubs!",
        "Your legs lengthen to normal.",
        " Your legs are short stubs (-3 speed)."},
    // electric_aura
    {2, "Electricity starts running through you!",
        "Electricity stops running through you.",
        " Electricity is running through your veins."},
    // fiery_aura
    {2, "Your body is enveloped in flames!",
        "Your body is no longer enveloped in flames.",
        " Your body is enveloped in flames."},
    // warts
    {3, "Disgusting warts appear everywhere on you!",
        "Your warts disappear!",
        " Your skin is covered with warts (-2 CHA, +5 AC)."},
    // scales
    {3, "Your skin turns into black scales!",
        "Your scales vanish!",
        " Your skin has turned into scales (-1 CHA, +10 AC)."},
    // steel_skin
    {2, "Your skin turns to steel!",
        "Your skin reverts to flesh!",
        " Your skin is made of steel (-1 DEX, +25 AC)."},
    // wings
    {2, "You grow a pair of wings.",
        "Your wings fall off.",
        " You have wings."},
    // fearless
    {3, "You become completely fearless.",
        "You begin to feel fear again.",
        " You are completely fearless."},
    // regeneration
    {2, "You start regenerating.",
        "You stop regenerating.",
        " You are regenerating."},
    // telepathy
    {2, "You develop a telepathic ability!",
        "You lose your telepathic ability!",
        " You are telepathic."},
    // limber
    {3, "Your muscles become limber.",
        "Your muscles stiffen.",
        " Your body is very limber (+3 DEX)."},
    // aching_joints
    {3, "Your joints suddenly hurt.",
        "Your joints stop hurting.",
        " Your joints ache constantly (-3 DEX)."},
    // time_protection
    {1, "You feel immortal.",
        "You feel all too mortal.",
        " You are protected from the ravages of time."},
    // element_vulnerability
    {1, "You feel strangely exposed.",
        "You feel less exposed.",
        " You are susceptible to damage from the elements."},
    // precise_motion
    {3, "You move with new assurance.",
        "You move with less assurance.",
        " Your movements are precise and forceful (+1 STL)."},
    // sturdy_body
    {2, "You feel like you can recover from anything.",
        "You no longer feel like you can recover from anything.",
        " Your body resists serious damage."},
}}};
// clang-format on

}  // namespace

// Indexes the table directly, without a search, so a row added or moved out of step with the
// enumeration would give its neighbours the wrong texts. The reference is to constant data that
// lasts as long as the program. The row doesn't tell whether the character has the corruption; the
// caller must know that and pick the text to suit. Texts don't identify a row: superhuman_strength
// and puny share "Your muscles revert to normal." when lost. Each description begins with a space,
// which is part of the text that callers receive, so a new row should have it too.
const corruption_row& corruption_table(corruption which) { return corruption_rows[which]; }

}  // namespace duskmoor

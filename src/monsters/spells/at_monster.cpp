/*
 * Carries out a spell that one monster casts at another. The entry point at the end binds the cast
 * to its target, looks the spell up in the shared attack, curse and summon tables in that order,
 * and then turns to a local table of functions; a spell found in none of them does nothing. Fear,
 * confusion, stun and slowness go through one common test that also wakes the target, so that a
 * refused spell still ends its sleep. The messages hang on two separate facts: whether the caster
 * is seen and whether the target is.
 */
#include "monsters/spells/spell_cast.h"

#include "base/messages.h"
#include "magic/effects/lighting.h"
#include "magic/projection/projection.h"
#include "magic/teleport.h"
#include "monsters/naming.h"
#include "monsters/spells/projections.h"
#include "monsters/spells/spell_table.h"
#include "monsters/spells/summons.h"
#include "monsters/wounds.h"
#include "world/activity.h"

namespace duskmoor {
namespace {

using enum race_flag;

/// The monster at which a spell is cast. Whatever can kill it is the last thing that a spell does.
struct spell_target {
    // Both are references, so a change to sleep or to the lore flags lands in the real record, and
    // lore set here counts for the whole race.
    monster& creature;
    monster_race& race;
    std::string name;
    bool seen;

    void say(std::string_view format) const { message_show_formatted(table_format{format}, name); }

    void say_if_seen(std::string_view format) const {
        if (seen) say(format);
    }

    // The bare name "it" becomes "its"; other names take an apostrophe, as in "the wolf's".
    std::string possessive() const { return name + (name == "it" ? "s" : "'s"); }

    // The race's level must beat 11 plus a roll that grows with the level of the cast. At cast
    // level 30 the roll runs from 0 to 19, so races up to level 11 never resist and those above
    // level 30 always do.
    bool resists(const spell_cast& cast) const { return race.level > random_below(cast.level - 10) + 11; }

    /// Wakes it, and tells whether a spell takes hold; a race with any of `proofs` always refuses.
    bool succumbs(const spell_cast& cast, const race_flags& proofs, std::string_view refusal) const {
        // Waking comes first and does not depend on the outcome. A proof flag then settles the
        // matter without a roll against the level.
        creature.sleep = 0;
        const bool refuses = race.has_any(proofs) || resists(cast);
        if (refuses) say_if_seen(refusal);
        return !refuses;
    }
};

// Adds to the turns still running instead of replacing them. With 6 turns left and least_turns 4
// the result is 10 to 13, unless longest_affliction cuts it short.
void lengthen(int& affliction, int least_turns) {
    affliction = std::min(affliction + least_turns + random_below(4), longest_affliction);
}

/// Stops whatever the player is doing, and tells him of the spell as well as he can make it out.
void begin(const spell_cast& cast, std::string_view in_sight, std::string_view more,
           std::string_view unseen = mumbles) {
    interrupt_activity(search_mode::stop);
    cast.say(cast.seen ? in_sight : unseen, more);
}

/// The same for a spell that makes no sound.
void begin_silently(const spell_cast& cast, std::string_view in_sight, std::string_view more = {}) {
    interrupt_activity(search_mode::stop);
    cast.say_if_seen(in_sight, more);
}

void attack(const spell_cast& cast, const spell_target& target, const attack_spell& row) {
    // A row without a noise from afar is announced by whether the caster is seen. For the other
    // rows, seeing either of the two monsters is enough for the full text.
    if (row.noise.from_afar.empty()) {
        begin(cast, row.at_monster, target.name);
    } else {
        interrupt_activity(search_mode::stop);
        cast.seen || target.seen ? cast.say(row.at_monster, target.name) : message_show(row.noise.from_afar);
    }
    if (row.spell == monster_spell::BA_WATE) target.say("%^s is engulfed in a whirlpool.");

    // Among monsters a breath is a ball.
    const monster& caster = *cast.caster;
    // Settled before the projection starts, from the cast level and the hit points that the caster
    // has now.
    const int damage = row.damage.deal(cast.level, caster.hp);
    if (row.shape == spell_shape::bolt)
        return monster_bolt_at(caster, target.creature.at(), row.type, damage);
    monster_ball_at(caster, target.creature.at(), row.type, damage, row.radius);
}

void curse(const spell_cast& cast, const spell_target& target, const curse_spell& row) {
    begin(cast, row.at_monster, target.name);
    // All or nothing: a target that fails to resist takes the whole roll and the function ends
    // here. What follows concerns only a target that resisted.
    if (!target.resists(cast))
        return monster_damages_monster(target.creature, row.damage.roll(), " is destroyed.");
    target.say_if_seen("%^s resists!");
    if (row.spell != monster_spell::CAUSE_3) target.creature.sleep = 0;
}

void summon(const spell_cast& cast, const spell_target& target, const summon_spell& row) {
    interrupt_activity(search_mode::stop);
    // The announcement depends on seeing the caster, but the summons are performed around the
    // target's grid.
    cast.seen ? announce_summons(cast, row) : cast.say(mumbles);
    perform_summons(cast, row, target.creature.at());
}

void shriek(const spell_cast& cast, const spell_target& target) {
    begin(cast, "%^s shrieks at %s.", target.name, "You hear a shriek.");
    target.creature.sleep = 0;
}

void drain_mana(const spell_cast& cast, const spell_target& target) {
    cast.say_if_seen("%^s draws psychic energy from %s.", target.name);
    // The target wakes even if the caster is at full health and the next line ends the spell.
    target.creature.sleep = 0;
    if (cast.caster->hp >= cast.caster->max_hp) return;
    // Knowing at least one spell stands in for having mana. Nothing is subtracted from the target;
    // the rolled amount only feeds the caster.
    if (target.race.spells.any()) {
        feed_caster(cast, roll_mana_drain(cast));
    } else if (cast.seen) {
        target.say_if_seen("%^s is unaffected!");
    }
}

constexpr std::string_view mind_blasted = "%^s is blasted by psionic energy.";
constexpr std::string_view mind_destroyed = " collapses, a mindless husk.";

bool enters_mind(const spell_cast& cast, const spell_target& target) {
    begin_silently(cast, "%^s gazes intently at %s.", target.name);
    // Noted before the test, so the attempt itself teaches the player about NO_CONF. It needs a
    // visible caster, not a visible target.
    if (cast.seen && target.race.has(NO_CONF)) target.race.lore_flags.set(NO_CONF);
    return target.succumbs(cast, {UNIQUE, NO_CONF}, "%^s is unaffected!");
}

void blast_mind(const spell_cast& cast, const spell_target& target) {
    if (!enters_mind(cast, target)) return;
    target.say(mind_blasted);
    lengthen(target.creature.confusion, 4);
    monster_damages_monster(target.creature, dice{8, 8}.roll(), mind_destroyed);
}

// Shares the entry test of blast_mind but hits harder: 12d15 deals 12 to 180 points where 8d8
// deals 8 to 64, and speed and stun suffer along with the confusion.
void smash_brain(const spell_cast& cast, const spell_target& target) {
    if (!enters_mind(cast, target)) return;
    target.say_if_seen(mind_blasted);
    lengthen(target.creature.confusion, 4);
    set_monster_speed(target.creature, target.creature.speed - random_between(4, 7));
    lengthen(target.creature.stun, 4);
    monster_damages_monster(target.creature, dice{12, 15}.roll(), mind_destroyed);
}

void frighten(const spell_cast& cast, const spell_target& target) {
    begin(cast, "%^s casts a fearful illusion at %s.", target.name,
          "%^s mumbles, and you hear scary noises.");
    if (!target.succumbs(cast, NO_FEAR, "%^s refuses to be frightened.")) return;
    // Must be tested before the fear is lengthened, which would make it nonzero. A monster that is
    // already afraid stays so for longer without a second message.
    if (target.creature.fear == 0) target.say_if_seen("%^s flees in terror!");
    lengthen(target.creature.fear, 4);
}

void blind(const spell_cast& cast, const spell_target& target) {
    begin(cast, "%^s casts a spell, burning %s eyes.", target.possessive());
    // A monster's blindness is played out as confusion, for 12 to 15 more turns, which is why
    // NO_CONF is the proof against it.
    if (!target.succumbs(cast, NO_CONF, "%^s is unaffected.")) return;
    target.say_if_seen("%^s is blinded!");
    lengthen(target.creature.confusion, 12);
}

void confuse(const spell_cast& cast, const spell_target& target) {
    begin(cast, "%^s creates a mesmerising illusion in front of %s.", target.name,
          "%^s mumbles, and you hear puzzling noises.");
    if (!target.succumbs(cast, NO_CONF, "%^s disbelieves the feeble spell.")) return;
    target.say_if_seen("%^s seems confused.");
    lengthen(target.creature.confusion, 12);
}

void slow(const spell_cast& cast, const spell_target& target) {
    interrupt_activity(search_mode::stop);
    // Seeing either monster is enough; if both are out of sight the player is interrupted but
    // reads nothing.
    if (cast.seen || target.seen) cast.say("%^s drains power from %s muscles.", target.possessive());
    if (!target.succumbs(cast, UNIQUE, "%^s is unaffected.")) return;
    set_monster_speed(target.creature, target.creature.speed - 10);
    target.say_if_seen("%^s starts moving slower.");
}

void hold(const spell_cast& cast, const spell_target& target) {
    begin_silently(cast, "%^s stares intently at %s.", target.name);
    if (!target.succumbs(cast, {UNIQUE, NO_STUN}, "%^s is unaffected.")) return;
    // Paralysis is kept in the stun counter, which gains 5 to 8 turns.
    lengthen(target.creature.stun, 5);
    target.say_if_seen("%^s is paralyzed!");
}

void mark_of_cain(const spell_cast& cast, const spell_target& target) {
    begin(cast, "%^s invokes the mark of Cain on %s.", target.name,
          "You hear someone invoke the mark of Cain!");
    monster& victim = target.creature;
    victim.sleep = 0;
    if (target.race.is_unique()) return target.say_if_seen("%^s is unaffected!");

    // Level and a twenty-sided roll on each side, with 10 more for the target, and a tie goes to
    // the target. A level 40 caster rolling 10 has 50; a level 30 target rolling 8 has 48 and is
    // struck, but rolling 10 it has 50 and resists.
    const int onslaught = randint(20) + cast.race.level;
    if (onslaught <= randint(20) + 10 + target.race.level) return target.say_if_seen("%^s resists!");
    // Takes 66 to 90 percent of the present hit points, with the loss rounded down. At 200 hit
    // points and 75 percent the loss is 150, so 50 are left and the change passed on is -150. At 1
    // hit point the loss rounds to 0, so the mark alone does not kill.
    const int left = std::max(victim.hp - victim.hp * random_between(66, 90) / 100, 1);
    change_monster_hit_points(victim, left - victim.hp);
}

// The target is unnamed because the spell works on the caster alone; the parameter stays so that
// the function fits the pointer in the rule table.
void haste(const spell_cast& cast, const spell_target&) {
    begin(cast, "%^s concentrates on %s body.", cast.possessive);
    if (hasten_caster(cast)) cast.say_if_seen("%^s starts moving faster.");
}

void heal(const spell_cast& cast, const spell_target&) {
    begin(cast, "%^s concentrates on %s wounds.", cast.possessive);
    if (heal_caster(cast)) cast.say_if_seen("%^s recovers %s courage.", cast.possessive);
}

void blink(const spell_cast& cast, const spell_target&) {
    begin_silently(cast, "%^s blinks away.");
    teleport_monster_by_distance(*cast.caster, blink_distance);
}

void teleport_self(const spell_cast& cast, const spell_target&) {
    begin_silently(cast, "%^s teleports away.");
    teleport_monster_by_distance(*cast.caster, monster_teleport_distance);
}

void banish(const spell_cast& cast, const spell_target& target) {
    interrupt_activity(search_mode::stop);
    cast.say("%^s teleports %s away.", target.name);
    monster_race& race = target.race;
    // RES_TELE is complete protection only for uniques. Another race with the flag resists when
    // its level beats a roll of 1 to 100, so level 40 resists on 1 to 39. Without the flag there
    // is no resistance at all, and in no case does this function wake the target.
    if (race.has(RES_TELE) && (race.is_unique() || race.level > randint(100))) {
        if (target.seen) race.lore_flags.set(RES_TELE);
        target.say_if_seen(race.is_unique() ? "%^s is unaffected!" : "%^s resists!");
    } else {
        teleport_monster_by_distance(target.creature, monster_teleport_distance);
    }
}

void darken(const spell_cast& cast, const spell_target& target) {
    interrupt_activity(search_mode::stop);
    cast.say(cast.blind ? mumbles : "%^s gestures in shadow.");
    if (cast.seen) target.say("%^s is surrounded by darkness.");

    // Taken once, so that the projection and the darkened room share the same centre even if the
    // target's position changes in between.
    const position centre = target.creature.at();
    cast_projection({.source = projection_source::monster_in(index_of(*cast.caster)),
                     .target = centre,
                     .type = effect_type::weak_darkness,
                     .radius = 3,
                     .flags = {projection_flag::grids, projection_flag::monsters}});
    darken_room_at(centre);
}

// Ties a spell to its function. The lookup stops at the first match, so a second entry for the
// same spell would never be reached.
struct spell_rule {
    monster_spell spell;
    void (*apply)(const spell_cast& cast, const spell_target& target);
};

/// The spells that are in none of the shared tables, and mean something to a monster.
constexpr spell_rule spell_rules[] = {
    {monster_spell::SHRIEK, shriek},
    {monster_spell::DRAIN_MANA, drain_mana},
    {monster_spell::MIND_BLAST, blast_mind},
    {monster_spell::BRAIN_SMASH, smash_brain},
    {monster_spell::SCARE, frighten},
    {monster_spell::BLIND, blind},
    {monster_spell::CONF, confuse},
    {monster_spell::SLOW, slow},
    {monster_spell::HOLD, hold},
    {monster_spell::HASTE, haste},
    {monster_spell::CAIN, mark_of_cain},
    {monster_spell::HEAL, heal},
    {monster_spell::BLINK, blink},
    {monster_spell::TPORT, teleport_self},
    {monster_spell::TELE_AWAY, banish},
    {monster_spell::DARKNESS, darken},
};

}  // namespace

void cast_monster_spell_at_monster(const spell_cast& cast, monster& target) {
    // The name is composed once, so the messages of one spell agree with each other. A visible
    // target still counts as unseen when cast.blind is set.
    const spell_target aim{target, race_of(target), compose_monster_name(target),
                           target.visible && !cast.blind};
    if (const attack_spell* const row = find_attack_spell(cast.spell)) return attack(cast, aim, *row);
    if (const curse_spell* const row = find_curse_spell(cast.spell)) return curse(cast, aim, *row);
    if (const summon_spell* const row = find_summon_spell(cast.spell)) return summon(cast, aim, *row);
    const spell_rule* const rule = std::ranges::find(spell_rules, cast.spell, &spell_rule::spell);
    // Without a match the function returns quietly, with no message and no interruption.
    if (rule != std::end(spell_rules)) rule->apply(cast, aim);
}

}  // namespace duskmoor

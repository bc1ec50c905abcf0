/*
 * Carries out a monster's spell against the player. The entry point at the end tries the shared
 * attack, curse and summon tables in turn and then a local table of functions, and ignores a spell
 * that none of them holds. A typical function interrupts the player and announces the spell, lets
 * a protective ability or a saving throw stop it, applies the effect, and last teaches the caster
 * what it could observe of the player's defences. The cast is passed on by reference and can be
 * changed on the way, which blinking makes use of.
 */
#include "monsters/spells/spell_cast.h"

#include "base/messages.h"
#include "magic/effects/item_magic.h"
#include "magic/effects/lighting.h"
#include "magic/effects/monster_effects.h"
#include "magic/player_damage.h"
#include "magic/projection/nearby.h"
#include "magic/stat_changes.h"
#include "magic/teleport.h"
#include "monsters/naming.h"
#include "monsters/spells/item_curse.h"
#include "monsters/spells/projections.h"
#include "monsters/spells/spell_table.h"
#include "monsters/spells/summons.h"
#include "player/timed_effects.h"
#include "world/activity.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

using enum object_flag;

/// Stops whatever the player is doing, and tells him of the spell.
void begin(const spell_cast& cast, std::string_view to_the_blind, std::string_view in_sight) {
    interrupt_activity(search_mode::stop);
    // The possessive goes along with every text, though only those with a second slot, such as
    // "%^s concentrates on %s body.", have a place for it.
    cast.say(cast.blind ? to_the_blind : in_sight, cast.possessive);
}

void begin(const spell_cast& cast, std::string_view text) { begin(cast, text, text); }

// Called after the effect has run its course, so the caster is checked before it is used; with no
// caster the lesson is dropped.
void teach(const spell_cast& cast, defence_lesson lesson) {
    if (lesson != defence_lesson::none && cast.caster) learn_player_defence(*cast.caster, lesson);
}

// The killer's name is composed in its own form, name_as_killer, and not taken from the name used
// in the messages.
void wound(const spell_cast& cast, dice damage) {
    const std::string killer = compose_monster_name(*cast.caster, name_as_killer);
    damage_player(damage.roll(), killer);
}

/// Whether a spell gets past the ability that is proof against it, and then past a saving throw.
bool overcomes(object_flag proof) {
    // The ability is checked first and makes the saving throw unnecessary. Only the ability gives
    // the message here.
    if (player.has(proof)) message_show("You are unaffected!");
    return !player.has(proof) && !player_saves();
}

/// The same for an illusion, which fails in the same way whatever stops it.
bool deceives(object_flag proof, std::string_view refusal) {
    // Rolls against skill_save directly, so that one refusal text covers both the ability and the
    // roll, and the player can't tell which of them helped.
    const bool refused = player.has(proof) || percent_chance(player.skill_save);
    if (refused) message_show(refusal);
    return !refused;
}

// Adds 4 to 7 turns.
void afflict_briefly(timed effect) { extend_timed(effect, random_between(4, 7)); }

void bring_visions() { extend_timed(timed::hallucinating, random_between(150, 399)); }

void attack(const spell_cast& cast, const attack_spell& row) {
    begin(cast, row.noise.to_the_blind, row.at_player);
    if (row.spell == monster_spell::BA_WATE) message_show("You are engulfed in a whirlpool.");

    const monster& caster = *cast.caster;
    const int damage = row.damage.deal(cast.level, caster.hp);
    // Unlike a spell between monsters, a breath keeps its own shape here. Bolts take no radius.
    switch (row.shape) {
        case spell_shape::bolt: monster_bolt_at_player(caster, row.type, damage); break;
        case spell_shape::ball: monster_ball_at_player(caster, row.type, damage, row.radius); break;
        case spell_shape::breath: monster_breath_at_player(caster, row.type, damage, row.radius); break;
    }
    teach(cast, row.lesson);
    // A bolt teaches two things: the lesson of its row and whether the player reflects bolts.
    if (row.shape == spell_shape::bolt) teach(cast, defence_lesson::reflection);
}

void curse(const spell_cast& cast, const curse_spell& row) {
    begin(cast, row.to_the_blind, row.at_player);
    if (player_saves()) return;
    // Zeros in the row switch parts of the curse off: an item_chance of 0 spares the equipment,
    // and a cuts.count of 0 causes no bleeding. One successful saving throw above avoids all of
    // it.
    if (row.item_chance > 0) curse_random_worn_item(row.item_chance, row.heavy_chance);
    wound(cast, row.damage);
    if (row.cuts.count > 0) extend_timed(timed::cut, row.cuts.roll());
}

void summon(const spell_cast& cast, const summon_spell& row) {
    interrupt_activity(search_mode::stop);
    cast.blind ? cast.say(mumbles) : announce_summons(cast, row);
    perform_summons(cast, row, player_position());
}

void shriek(spell_cast& cast) {
    begin(cast, "%^s makes a high pitched shriek.");
    rouse_monsters(cast.caster.get());
}

void drain_mana(spell_cast& cast) {
    // With no mana to take, the spell passes without message or interruption, yet the caster still
    // learns the lesson below.
    if (player.mana > 0) {
        begin(cast, "%^s draws psychic energy from you!");
        // Capped at what the player has, and the caster is fed the capped amount: a roll of 30
        // against 12 mana takes 12 and feeds 12.
        const int drained = std::min(roll_mana_drain(cast), player.mana);
        player.mana -= drained;
        // Drops the fractional remainder too, so that an emptied pool is really at zero.
        if (player.mana == 0) player.mana_frac = 0;
        request(REDRAW_MANA, WINDOW_SPELLS, WINDOW_CHARACTER);
        feed_caster(cast, drained);
    }
    teach(cast, defence_lesson::mana);
}

// The single saving throw for both mind attacks. Once it fails, the callers check only the
// separate resistances, and the damage can't be avoided.
bool enters_mind(const spell_cast& cast, std::string_view in_sight) {
    interrupt_activity(search_mode::stop);
    cast.seen ? cast.say(in_sight) : message_show("You feel something focusing on your mind.");
    if (player_saves()) return false;
    message_show("Your mind is blasted by psionic energy.");
    return true;
}

void blast_mind(spell_cast& cast) {
    if (!enters_mind(cast, "%^s gazes deep into your eyes.")) return;
    if (!player.has(RES_CONF)) afflict_briefly(timed::confused);
    // Visions come one time in three here, whereas smash_brain brings them whenever RES_CHAOS is
    // missing.
    if (!player.has(RES_CHAOS) && one_in(3)) bring_visions();
    wound(cast, {8, 8});
}

void smash_brain(spell_cast& cast) {
    if (!enters_mind(cast, "%^s looks deep into your eyes.")) return;
    wound(cast, {12, 15});
    if (!player.has(RES_BLIND)) extend_timed(timed::blind, random_between(8, 15));
    if (!player.has(RES_CONF)) afflict_briefly(timed::confused);
    if (!player.has(FREE_ACT)) afflict_briefly(timed::paralyzed);
    // The slowing has no ability to check, so even a player with FREE_ACT suffers it.
    afflict_briefly(timed::slowed);
    // Each stat is struck again until a roll fails to exceed the saving skill, so one casting can
    // lower it several times. With a skill of 60, rolls of 61 to 99 go on, a 39 in 100 chance each
    // time; with 99 or more the stats are left alone.
    for (const stat_id stat : {stat_id::intelligence, stat_id::wisdom}) {
        // A saving throw below 0 would never end this.
        while (random_below(100) > std::max(player.skill_save, 0)) lower_stat_unless_sustained(stat);
    }
    if (!player.has(RES_CHAOS)) bring_visions();
}

void mark_of_cain(spell_cast& cast) {
    begin(cast, "%^s invokes the mark of Cain!");
    if (player_saves()) return;
    message_show("Your feel your life fade away!");
    // The share is taken from the present hit points and rounded down: 50 hit points at 75 percent
    // give 37 damage. The equipment is cursed afterwards, and the last line then holds hit points
    // at 1 or more.
    damage_player(player.hp * random_between(66, 90) / 100, cast.name);
    curse_random_worn_item(100, 20);
    player.hp = std::max(player.hp, 1);
}

void frighten(spell_cast& cast) {
    begin(cast, "%^s mumbles, and you hear scary noises.", "%^s casts a fearful illusion.");
    if (deceives(RES_FEAR, "You refuse to be frightened.")) afflict_briefly(timed::terrified);
    // Taught whether the illusion worked or not, since either outcome tells the caster something.
    // The other afflictions below follow the same order.
    teach(cast, defence_lesson::fear);
}

void blind(spell_cast& cast) {
    begin(cast, mumbles, "%^s casts a spell, burning your eyes!");
    if (overcomes(RES_BLIND)) change_timed_counter(timed::blind, random_between(12, 15));
    teach(cast, defence_lesson::blindness);
}

void confuse(spell_cast& cast) {
    begin(cast, "%^s mumbles, and you hear puzzling noises.", "%^s creates a mesmerising illusion.");
    if (deceives(RES_CONF, "You disbelieve the feeble spell.")) afflict_briefly(timed::confused);
    teach(cast, defence_lesson::confusion);
}

void slow(spell_cast& cast) {
    begin(cast, "%^s drains power from your muscles!");
    if (overcomes(FREE_ACT)) afflict_briefly(timed::slowed);
    teach(cast, defence_lesson::free_action);
}

void hold(spell_cast& cast) {
    begin(cast, mumbles, "%^s stares deep into your eyes!");
    if (overcomes(FREE_ACT)) afflict_briefly(timed::paralyzed);
    teach(cast, defence_lesson::free_action);
}

void blank_mind(spell_cast& cast) {
    begin(cast, "%^s tries to blank your mind.");
    // The saving throw comes first, so a player who makes it keeps his item feelings. The message
    // appears only when forget_item_feelings reports success.
    if (!player_saves() && forget_item_feelings()) message_show("Your memories fade away.");
}

void haste(spell_cast& cast) {
    begin(cast, mumbles, "%^s concentrates on %s body.");
    // Says so only when hasten_caster reports that it took effect.
    if (hasten_caster(cast)) cast.say("%^s starts moving faster.");
}

void heal(spell_cast& cast) {
    begin(cast, mumbles, "%^s concentrates on %s wounds.");
    if (heal_caster(cast)) cast.say("%^s recovers %s courage.", cast.possessive);
}

void blink(spell_cast& cast) {
    if (cast.race.has(race_flag::STORM)) {
        // The storm does this, and the player does not take it for a spell.
        begin(cast, "%^s is violently blown away.");
        cast.race.lore_flags.set(race_flag::STORM);
        // Changes the caller's cast as well, so whoever reads it after the spell finds it unseen.
        // This is done after begin has printed its message.
        cast.seen = false;
    } else {
        begin(cast, "%^s blinks away.");
    }
    teleport_monster_by_distance(*cast.caster, blink_distance);
}

void teleport_self(spell_cast& cast) {
    begin(cast, "%^s teleports away.");
    teleport_monster_by_distance(*cast.caster, monster_teleport_distance);
}

void fetch_player(spell_cast& cast) {
    begin(cast, "%^s commands you to return.");
    // The destination is the caster's own grid, with the player set down near it.
    teleport_player_near_grid(cast.caster->at());
}

void banish_player(spell_cast& cast) {
    begin(cast, "%^s teleports you away.");
    teleport_player_by_distance(100);
}

void banish_from_level(spell_cast& cast) {
    begin(cast, "%^s mumbles strangely.", "%^s gestures at your feet.");
    // RES_NEXUS stops this outright; without it a saving throw remains. The two spells above,
    // which move the player within the level, allow neither.
    if (overcomes(RES_NEXUS)) teleport_to_adjacent_level();
    teach(cast, defence_lesson::nexus);
}

void darken(spell_cast& cast) {
    begin(cast, mumbles, "%^s gestures in shadow.");
    darken_surroundings(0, 3);
}

void lay_traps(spell_cast& cast) {
    begin(cast, "%^s mumbles, and then cackles evilly.", "%^s casts a spell and cackles evilly.");
    place_traps_around_player();
}

// The functions take the cast without const because blink writes to it; the others share the
// signature to fit the table.
struct spell_rule {
    monster_spell spell;
    void (*apply)(spell_cast& cast);
};

/// The spells that are in none of the shared tables. The spare ones and BO_POIS do nothing.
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
    {monster_spell::TELE_TO, fetch_player},
    {monster_spell::TELE_AWAY, banish_player},
    {monster_spell::TELE_LEVEL, banish_from_level},
    {monster_spell::DARKNESS, darken},
    {monster_spell::TRAPS, lay_traps},
    {monster_spell::FORGET, blank_mind},
};

}  // namespace

// The shared tables come first, so a rule for a spell that one of them holds would never run.
void cast_monster_spell_at_player(spell_cast& cast) {
    if (const attack_spell* const row = find_attack_spell(cast.spell)) return attack(cast, *row);
    if (const curse_spell* const row = find_curse_spell(cast.spell)) return curse(cast, *row);
    if (const summon_spell* const row = find_summon_spell(cast.spell)) return summon(cast, *row);
    const spell_rule* const rule = std::ranges::find(spell_rules, cast.spell, &spell_rule::spell);
    if (rule != std::end(spell_rules)) rule->apply(cast);
}

}  // namespace duskmoor

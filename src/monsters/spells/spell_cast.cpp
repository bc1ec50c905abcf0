/*
 * Takes a snapshot of a caster before its spell acts, words the messages about it, and carries out
 * what a caster does for itself. Messages and lore read the snapshot, while hasting, healing and
 * feeding go through the handle and need a living caster.
 */
#include "monsters/spells/spell_cast.h"

#include "base/messages.h"
#include "monsters/learning.h"
#include "monsters/naming.h"
#include "monsters/turn/combat.h"
#include "monsters/wounds.h"
#include "player/player.h"

namespace duskmoor {

// Later members build on earlier ones: level needs race and seen needs blind, so their declaration
// order matters.
spell_cast::spell_cast(monster& by, monster_spell chosen)
    : caster(by),
      race(race_of(by)),
      spell(chosen),
      level(combat_level(race)),
      name(compose_monster_name(by)),
      possessive(compose_monster_name(by, name_as_possessive_pronoun)),
      blind(player.is(timed::blind)),
      seen(by.visible && !blind) {}

void spell_cast::say(std::string_view format, std::string_view more) const {
    message_show_formatted(table_format{format}, name, more);
}

void spell_cast::say_if_seen(std::string_view format, std::string_view more) const {
    if (seen) say(format, more);
}

void record_spell_lore(const spell_cast& cast) {
    monster_race& race = cast.race;
    if (cast.seen) {
        race.lore_spells.set(cast.spell);
        raise_lore_count(is_innate(cast.spell) ? race.lore_cast_innate : race.lore_cast_spell,
                         short_lore_limit);
    }
    // Runs for an unseen caster too, unlike the lore above.
    credit_player_death(race);
}

bool hasten_caster(const spell_cast& cast) {
    monster& caster = *cast.caster;
    const int old_speed = caster.speed;
    const int gained_so_far = old_speed - cast.race.speed;
    // From a race speed of 110, casts lead to 120, 122, 124 and so on up to 130, where the gain
    // stops.
    if (gained_so_far < 20) set_monster_speed(caster, old_speed + (gained_so_far < 10 ? 10 : 2));
    return caster.speed > old_speed;
}

bool heal_caster(const spell_cast& cast) {
    monster& caster = *cast.caster;
    change_monster_hit_points(caster, 6 * cast.level);
    cast.say(caster.hp == caster.max_hp ? "%^s %s completely healed!" : "%^s %s healthier.",
             cast.seen ? "looks" : "sounds");
    return std::exchange(caster.fear, 0) > 0;
}

int roll_mana_drain(const spell_cast& cast) { return randint(cast.level) / 2 + 1; }

void feed_caster(const spell_cast& cast, int mana) {
    // An unhurt caster gains nothing and no message appears.
    if (cast.caster->hp >= cast.caster->max_hp) return;
    change_monster_hit_points(*cast.caster, 6 * mana);
    cast.say_if_seen("%^s appears healthier.");
}

}  // namespace duskmoor

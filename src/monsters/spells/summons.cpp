/*
 * Tells of a monster's call for help and brings that help to a grid. The side of the caster is
 * settled first, since it decides both the kind that answers and the summoning function used.
 */
#include "monsters/spells/summons.h"

#include "base/messages.h"
#include "base/scoped_value.h"
#include "magic/effects/curses.h"
#include "monsters/race_choice.h"
#include "monsters/spells/spell_cast.h"
#include "monsters/spells/spell_table.h"
#include "monsters/summoning.h"

namespace duskmoor {

void announce_summons(const spell_cast& cast, const summon_spell& row) {
    // This sentence needs the possessive as a third text, more than say can take.
    if (row.spell == monster_spell::S_KIN) {
        message_show_formatted("%^s magically summons %s %s", cast.name, cast.possessive,
                               cast.race.is_unique() ? "minions." : row.whom);
    } else {
        cast.say("%^s magically summons %s", row.whom);
    }
}

void perform_summons(const spell_cast& cast, const summon_spell& row, position centre) {
    // Fallen angels answer anybody's call, but serve no mortal.
    const bool allied = monster_sides_with_player(*cast.caster) && row.spell != monster_spell::S_FALLEN;
    if (row.spell == monster_spell::S_REAVER && !allied) return summon_black_reavers();

    // Stays in place until the function returns, so it covers each call below.
    const scoped_value kin(horde_symbol, cast.race.default_char);
    bool anybody_came = false;
    const auto call = [&](summon_type kind) {
        for (int i = 0; i < row.calls; ++i) {
            // The |= does not cut the loop short: later attempts go ahead after one succeeds.
            anybody_came |= allied ? summon_allied_kind_near(centre, cast.level, kind, true)
                                   : summon_kind_near(centre, cast.level, kind);
        }
    };
    call(allied ? row.allied_kind : row.kind);
    // A hostile S_UNIQUE makes 8 attempts for uniques and then 8 more for high undead.
    if (row.spell == monster_spell::S_UNIQUE && !allied) call(summon_type::high_undead);

    if (anybody_came && cast.blind && !row.arrival.empty()) message_show(row.arrival);
}

}  // namespace duskmoor

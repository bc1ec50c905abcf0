/*
 * Settles what a monster does with the objects under it: it picks them up, destroys them or fails
 * to take them. The scan walks the pile once, tests each object against the race's weaknesses, and
 * then moves it into the monster's carried chain or releases its entry. The race flags gathered on
 * the way are handed back, so the caller can learn what the monster gave away.
 */
#include "monsters/turn/scavenging.h"

#include "base/messages.h"
#include "base/options.h"
#include "monsters/monster_list.h"
#include "monsters/naming.h"
#include "objects/knowledge.h"
#include "objects/naming.h"
#include "objects/object_list.h"
#include "world/view.h"

namespace duskmoor {
namespace {

struct bane {
    object_flag power;
    race_flag victims;
};

constexpr bane banes[] = {
    {object_flag::SLAY_DRAGON, race_flag::DRAGON},      {object_flag::KILL_DRAGON, race_flag::DRAGON},
    {object_flag::SLAY_ANGEL, race_flag::FALLEN_ANGEL}, {object_flag::KILL_ANGEL, race_flag::FALLEN_ANGEL},
    {object_flag::SLAY_GIANT, race_flag::GIANT},        {object_flag::SLAY_DEMON, race_flag::DEMON},
    {object_flag::SLAY_UNDEAD, race_flag::UNDEAD},      {object_flag::SLAY_ANIMAL, race_flag::ANIMAL},
    {object_flag::SLAY_EVIL, race_flag::EVIL},
};

/// No monster can touch an artefact, or a weapon made against its kind.
bool repels(const object& item, const monster_race& race) {
    // The flags are fetched once and then checked against each row. A race with several victim
    // flags is repelled by a match on just one of them.
    const object_flags powers = object_flag_words(item);
    const auto applies = [&](const bane& row) { return powers.has(row.power) && race.has(row.victims); };
    return item.is_artefact() || std::ranges::any_of(banes, applies);
}

void report(const monster& scavenger, std::string_view format, const object& item) {
    if (!grid_in_view(scavenger.at())) return;
    message_show_formatted(table_format{format},
                           compose_monster_name(scavenger, name_mode::indefinite_pronoun),
                           build_object_name(item));
}

/// The object keeps its slot, so that this works with the list full.
void pick_up(monster& carrier, object& item) {
    // The item leaves its pile before its place and its link are overwritten below.
    unlink_object_from_pile(item);
    item.seen = false;
    item.at = {};
    item.carrier = index_of(carrier);
    // The item goes to the head of the carried chain, so its link must take the old head before
    // the head is replaced.
    item.next = carrier.first_object;
    carrier.first_object = index_of(item);
}

}  // namespace

race_flags scavenge_grid(monster& scavenger) {
    const monster_race& race = race_of(scavenger);
    const bool takes = race.has(race_flag::TAKE_ITEM);
    race_flags shown;
    if ((!takes && !race.has(race_flag::KILL_ITEM)) || monster_sides_with_player(scavenger)) return shown;

    for (object& item : objects_at(scavenger.at())) {
        if (item.is(object_type::gold)) continue;
        // Set even if the item then repels the monster, because the failed attempt also shows the
        // ability.
        if (takes) shown.set(race_flag::TAKE_ITEM);

        if (repels(item, race)) {
            if (takes && scavenger.visible) report(scavenger, "%^s tries to pick up %s, but fails.", item);
        } else if (takes) {
            report(scavenger, "%^s picks up %s.", item);
            // Without monsters_carry the item is destroyed, although the message is the same. The
            // message comes first because it needs the item intact.
            options.monsters_carry ? pick_up(scavenger, item) : release_object_entry(item);
        } else {
            report(scavenger, "%^s crushes %s.", item);
            release_object_entry(item);
            shown.set(race_flag::KILL_ITEM);
        }
    }
    return shown;
}

}  // namespace duskmoor

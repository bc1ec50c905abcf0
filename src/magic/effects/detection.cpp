/*
 * Reveals monsters, objects and terrain to the player. Three templates do the scanning, over live
 * monsters, live objects or the grids of the panel; each marks and redraws what passes a test, and
 * hands the outcome to announce, which prints a message only on success. The public functions
 * supply the test, the wording and sometimes a change to make along the way, such as uncovering a
 * secret door. The combined detections must run every part even after one has succeeded.
 */
#include "magic/effects/detection.h"

#include "base/inscriptions.h"
#include "base/messages.h"
#include "monsters/learning.h"
#include "monsters/monster_list.h"
#include "objects/object_list.h"
#include "objects/sensing.h"
#include "player/panel.h"
#include "player/player.h"
#include "world/game_state.h"
#include "world/grid.h"
#include "world/map_display.h"
#include "world/traps_and_doors.h"

namespace duskmoor {
namespace {

bool announce(bool found, std::string_view what) {
    if (found) message_show_formatted("You sense the presence of %s!", what);
    return found;
}

/// Shows the monsters on the panel whose race passes a test, which teaches the player `lesson`.
template <typename Test>
bool sense_monsters(std::string_view what, Test wanted, const race_flags& lesson = {}) {
    bool found = false;
    for (monster& candidate : live_monsters()) {
        if (!panel_contains(candidate.at()) || !wanted(race_of(candidate))) continue;
        // With the default empty lesson this adds nothing to the lore.
        race_of(candidate).lore_flags.set(lesson);
        note_lore_changed(candidate.race);
        mark_monster_detected(candidate);
        found = true;
    }
    return announce(found, what);
}

bool sense_monsters_with(race_flag flag, std::string_view what) {
    // The same flag is both test and lesson: having been shown by it, the race is known to bear
    // it.
    return sense_monsters(
        what, [flag](const monster_race& race) { return race.has(flag); }, flag);
}

/// Shows the floor objects of an area that `finds` accepts.
template <typename Test>
bool sense_objects(std::string_view what, const rectangle& area, Test finds) {
    bool found = false;
    for (object& item : live_objects()) {
        // Objects carried by monsters are passed over. `finds` comes last because it may change
        // the item, as in sense_magic_objects, and must not touch one outside the area.
        if (item.carrier != 0 || !area.contains(item.at) || !finds(item)) continue;
        item.seen = true;
        grid_redraw(item.at);
        found = true;
    }
    return announce(found, what);
}

bool is_gold(const object& item) { return item.is(object_type::gold); }

bool is_magical(const object& item) {
    using enum object_type;
    // The pluses to hit and damage count as a sum, so (+5,-2) is magical and (+3,-3) is not,
    // unless something else makes it so.
    return item.is_artefact() || item.is_ego() || is_book(item.tval) ||
           item.is_any(amulet, ring, staff, wand, rod, scroll, potion) || item.to_a > 0 ||
           item.to_h + item.to_d > 0;
}

void give_feeling(object& item) {
    item.ident.set(ident_flag::sensed);
    // An inscription already there is kept; the feeling is written only into an empty one.
    if (item.inscription == 0) item.inscription = inscription_intern(sense_word_heavy(item));
}

/// Maps the grids of the panel that `finds` accepts; it may first uncover what is hidden there.
template <typename Test>
bool sense_grids(std::string_view what, Test finds) {
    bool found = false;
    // The panel may reach past the edge of the level, so it is clipped before cells are read.
    for (const position at : grids_in(panel_area().clipped_to(level_bounds()))) {
        if (!finds(at)) continue;
        cell_at(at).set(grid_flag::remembered);
        grid_redraw(at);
        found = true;
    }
    return announce(found, what);
}

}  // namespace

void mark_monster_detected(monster& found) {
    monster_marks_pending = true;
    found.move_flags.set({move_flag::detected_now, move_flag::detected_shown});
    // Set before the redraw, so that the grid is drawn with the monster in view.
    found.visible = true;
    grid_redraw(found.at());
}

bool sense_unnatural_beings() {
    using enum race_flag;
    // No lesson is given here, as the test does not tell which of the four flags matched.
    return sense_monsters("unnatural beings", [](const monster_race& race) {
        return race.has_any({DEMON, UNDEAD, NONLIVING, DEVIL});
    });
}

bool sense_monsters_by_race_flag(race_flag flag) {
    std::string_view what = "weird monsters";
    if (flag == race_flag::DEMON) what = "demons";
    if (flag == race_flag::UNDEAD) what = "the undead";
    const bool found = sense_monsters_with(flag, what);
    // Flushes only when a message was printed.
    if (found) message_flush();
    return found;
}

bool sense_evil_monsters() { return sense_monsters_with(race_flag::EVIL, "evil creatures"); }

bool sense_invisible_monsters() { return sense_monsters_with(race_flag::INVISIBLE, "invisible creatures"); }

bool sense_visible_monsters() {
    // Worked out once and copied into the test, as it depends on the player and not on the race.
    const bool sees_all = player.has(object_flag::SEE_INVIS) || player.is(timed::seeing_invisible);
    return sense_monsters(
        "monsters", [=](const monster_race& race) { return sees_all || !race.has(race_flag::INVISIBLE); });
}

bool sense_monsters_by_symbols(std::string_view symbols) {
    return sense_monsters("monsters", [=](const monster_race& race) {
        // The view is given a length of 1 because default_char is a single character without a
        // terminator.
        return str_contains(symbols, {&race.default_char, 1});
    });
}

bool sense_floor_objects() {
    const bool found =
        sense_objects("objects", panel_area(), [](const object& item) { return !is_gold(item); });
    // The monster search stands to the left of `||` so that it always runs; the other way round,
    // any object found would cut it off. The combinations further down keep to the same order for
    // the same reason.
    return sense_monsters_by_symbols("!=?|") || found;
}

bool sense_floor_gold() {
    const bool found = sense_objects("treasure", panel_area(), is_gold);
    return sense_monsters_by_symbols("$*") || found;
}

bool sense_magic_objects(magic_sense reach) {
    // Only this detection can leave the panel, and it then marks objects as seen across the whole
    // level.
    return sense_objects("magic objects", reach.whole_level ? level_bounds() : panel_area(),
                         [=](object& item) {
                             if (!is_magical(item)) return false;
                             if (reach.gives_feeling) give_feeling(item);
                             return true;
                         });
}

bool sense_buried_treasure() {
    return sense_grids("buried treasure", [](position at) {
        // A reference, so that the hidden vein is changed in the cell itself. Treasure that was
        // visible already passes the second test too and counts as found.
        terrain& feature = cell_at(at).feature;
        if (hides_treasure(feature)) feature = with_visible_treasure(feature);
        return holds_treasure(feature);
    });
}

bool sense_stairs() {
    return sense_grids("stairs", [](position at) { return is_stairs(feature_at(at)); });
}

bool sense_doors() {
    return sense_grids("doors", [](position at) {
        // The secret door is replaced first and the feature read afresh afterwards, so it passes
        // as a closed door.
        if (feature_at(at) == terrain::secret_door) set_closed_door_at(at);
        return feature_at(at) == terrain::closed_door || is_open_doorway(feature_at(at));
    });
}

bool sense_traps() {
    return sense_grids("traps", [](position at) {
        // Has to come before the test, which accepts only traps whose type is known.
        reveal_trap_type(at);
        return is_known_trap(feature_at(at));
    });
}

bool sense_everything() {
    bool found = false;
    for (const auto sense : {sense_traps, sense_doors, sense_stairs, sense_buried_treasure, sense_floor_gold,
                             sense_floor_objects, sense_invisible_monsters, sense_visible_monsters})
        found |= sense();
    return found;
}

bool sense_doors_and_stairs() {
    const bool found = sense_doors();
    return sense_stairs() || found;
}

bool sense_traps_doors_stairs() {
    const bool found = sense_traps();
    return sense_doors_and_stairs() || found;
}

bool sense_treasure_and_gold() {
    const bool found = sense_buried_treasure();
    return sense_floor_gold() || found;
}

}  // namespace duskmoor

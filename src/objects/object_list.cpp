/*
 * Keeps the level's objects in one fixed table and threads them into piles through `next`, with
 * the head stored in a map cell or a monster. An object's own `carrier` and `at` tell which head
 * leads to it, so they must be right whenever it is linked, unlinked or moved. Deleting leaves
 * holes, which new objects reuse only once the table has been handed out to its end. Compaction
 * fills the holes by moving objects, so pointers and slot numbers from before it no longer hold.
 */
#include "objects/object_list.h"

#include <cstdint>

#include "base/messages.h"
#include "base/options.h"
#include "data/artefact.h"
#include "monsters/monster_list.h"
#include "objects/stacking.h"
#include "player/pending_work.h"
#include "world/geometry.h"
#include "world/grid.h"
#include "world/level.h"
#include "world/map_display.h"

namespace duskmoor {
namespace {

/// The head of the pile to which an object belongs.
object_index pile_head(const object& item) {
    return item.carrier != 0 ? monster_list[item.carrier].first_object : cell_at(item.at).first_object;
}

void set_pile_head(const object& item, object_index head) {
    if (item.carrier != 0) {
        monster_list[item.carrier].first_object = head;
    } else {
        cell_at(item.at).first_object = static_cast<std::int16_t>(head);
    }
}

/// Makes the link that leads to `item` lead to `target` instead; false when its pile lacks it.
bool redirect_link(const object& item, object_index target) {
    const object_index index = index_of(item);
    if (pile_head(item) == index) {
        set_pile_head(item, target);
        return true;
    }
    for (object& above : object_pile(pile_head(item))) {
        if (above.next == index) {
            above.next = target;
            return true;
        }
    }
    return false;
}

object* add_object_to_pile(const object& item, position at, monster_index carrier) {
    const object_index index = allocate_object_slot();
    if (index == 0) return nullptr;

    object& added = object_list[index] = item;
    // The copy brings the source's place and link along. Place and carrier must be replaced before
    // `pile_head` reads them to find the pile.
    added.at = at;
    added.carrier = carrier;
    added.next = pile_head(added);
    set_pile_head(added, index);
    return &added;
}

/// Each pass of a compaction reaches nearer to the player, and to deeper kinds.
bool compaction_takes(const object& item, int pass) {
    constexpr int reach_per_pass = 5;
    constexpr int keep_percent = 90;
    constexpr int first_pass_for_artefacts = 1000;

    // Pass 1 spares kinds above level 5 and whatever is nearer than 95 grids. By pass 10 the
    // limits are level 50 and 50 grids, and from pass 20 on distance spares nothing.
    if (item.kind_record().level > pass * reach_per_pass) return false;
    if (item.carrier != 0 && percent_chance(keep_percent)) return false;
    const position at = item.carrier != 0 ? monster_list[item.carrier].at() : item.at;
    if (grid_distance(player_position(), at) < 100 - pass * reach_per_pass) return false;
    // Artefacts stay for certain until pass 1000. Of the other objects in reach, about one in ten
    // goes per pass, or one in a hundred if carried, because of the extra roll above.
    return !percent_chance(item.is_artefact() && pass < first_pass_for_artefacts ? 100 : keep_percent);
}

void delete_objects_for_room(int wanted) {
    bool any_left = true;
    // The count is tested between passes only, so a pass may delete more than `wanted`. A pass
    // that spares nothing ends the loop.
    for (int pass = 1, deleted = 0; deleted < wanted && any_left; ++pass) {
        any_left = false;
        for (object& item : live_objects()) {
            if (compaction_takes(item, pass)) {
                release_object_entry(item);
                ++deleted;
            } else {
                any_left = true;
            }
        }
    }
}

/// Fills each hole, from the top down, with the last object of the list.
void close_holes() {
    for (object_index hole = object_list_top - 1; hole >= 1; --hole) {
        if (!object_list[hole].empty()) continue;
        // The slots above `hole` have been dealt with, so the last one is in use unless it is the
        // hole itself; then lowering the top is enough.
        object& last = object_list[--object_list_top];
        if (object_list_top == hole) continue;
        // The link must be moved while `last` still holds its place and carrier.
        redirect_link(last, hole);
        object_list[hole] = last;
        clear_object(last);
    }
}

}  // namespace

object_pile objects_at(position at) { return object_pile(cell_at(at).first_object); }

object_pile objects_carried_by(monster_index carrier) {
    return object_pile(monster_list[carrier].first_object);
}

object_index allocate_object_slot() {
    if (object_list_top < object_list_size) {
        ++object_count;
        return object_list_top++;
    }
    for (object_index index = 1; index < object_list_top; ++index) {
        // A hole looks free until the caller stores an object in it, so a second call before that
        // would return the same slot.
        if (object_list[index].empty()) {
            ++object_count;
            return index;
        }
    }
    if (level_exists) message_show("Too many objects!");
    return 0;
}

object* add_object_to_grid(const object& item, position at) { return add_object_to_pile(item, at, 0); }

object* add_object_to_monster(const object& item, monster_index carrier) {
    return add_object_to_pile(item, {}, carrier);
}

void unlink_object_from_pile(object& item) {
    if (redirect_link(item, item.next)) item.next = 0;
}

void release_object_entry(object& item) {
    // Unlinking and redrawing need the place and carrier that `clear_object` wipes.
    unlink_object_from_pile(item);
    if (item.carrier == 0) grid_redraw(item.at);
    clear_object(item);
    --object_count;
}

void adjust_floor_item_quantity(object& item, int delta) { change_stack_size(item, delta); }

void tidy_floor_object(object& item) {
    // An empty slot has count 0 too, and releasing it again would lower `object_count` twice.
    if (!item.empty() && item.number == 0) release_object_entry(item);
}

void delete_objects_at_grid(position at) {
    if (!fully_inside_level(at)) return;
    for (object& item : objects_at(at)) {
        clear_object(item);
        --object_count;
    }
    cell_at(at).first_object = 0;
    grid_redraw(at);
}

void clear_object_list() {
    const bool artefacts_return = !level_exists || options.preserve_mode;
    for (object& item : live_objects()) {
        // When a level exists and preserve mode is off, `created` stays as it was although the
        // object is gone.
        if (artefacts_return && item.is_fixed_artefact()) artefact_table[item.name1].created = 0;
        set_pile_head(item, 0);
        clear_object(item);
    }
    object_list_top = 1;
    object_count = 0;
}

void reclaim_object_slots(int wanted) {
    // With 0 nothing is deleted and only the holes are closed.
    if (wanted != 0) {
        message_show("Compacting objects...");
        request(REDRAW_MAP, WINDOW_OVERHEAD);
        delete_objects_for_room(wanted);
    }
    close_holes();
}

}  // namespace duskmoor

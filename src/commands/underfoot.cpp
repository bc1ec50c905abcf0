/*
 * Goes through the objects on the player's grid after a step. Gold is collected whether or not
 * `pick_up` is set; anything else is appraised if the player's sign allows it, then picked up or
 * named. Objects that are taken or stomped on leave the floor through `release_object_entry`.
 */
#include "commands/underfoot.h"

#include "base/messages.h"
#include "base/options.h"
#include "base/prompts.h"
#include "objects/inventory.h"
#include "objects/knowledge.h"
#include "objects/naming.h"
#include "objects/object_list.h"
#include "objects/sensing.h"
#include "objects/squelch.h"
#include "objects/value.h"
#include "player/pending_work.h"
#include "player/player.h"
#include "world/activity.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

void collect_gold(object& pile) {
    message_show_formatted("You collect %d gold pieces worth of %s.", pile.pval, build_object_name(pile));
    // The value is read from the pile, so its entry must be released last.
    add_gold(pile.pval);
    request(REDRAW_GOLD, WINDOW_CHARACTER);
    release_object_entry(pile);
}

/// Those born under Plutus know the worth of what they tread on, better as they grow.
void appraise(object& item) {
    if (item.is_known() || item.has(ident_flag::sensed)) return;
    if (player.level >= 30) {
        mark_object_fully_known(item);
    } else if (player.level >= 15) {
        mark_kind_aware(item);
        mark_object_identified(item, auto_destroy::check);
    } else {
        note_feeling(item, sense_word_heavy(item));
        squelch_check(item);
    }
}

/// Even a worthless potion can be mixed or thrown.
bool deserves_stomping(const object& item) {
    return options.auto_destroy && object_apparent_value(item) <= 0 && !item.is_fixed_artefact() &&
           !item.is(object_type::potion);
}

void pick_up_object(object& item) {
    // Taken now because the stomping message is shown after the entry has been released.
    const std::string name = build_object_name(item);
    // Stomping comes before the checks for room and consent, so it happens even with a full pack.
    if (deserves_stomping(item)) {
        release_object_entry(item);
        message_show_formatted("You stomp on %s.", name);
        return;
    }
    if (!pack_has_room_for(item)) {
        message_show_formatted("You have no room for %s.", name);
        return;
    }
    if (options.carry_query_flag && !ask_yes_no(format_text("Pick up %s? ", name))) return;

    // The floor entry is released just when the pack took the object; otherwise it stays where it
    // is.
    if (const std::optional<slot> place = add_to_pack(item)) {
        message_show_formatted("You have %s (%c).", build_object_name(inventory[*place]),
                               slot_letter(*place));
        release_object_entry(item);
    }
}

}  // namespace

void handle_objects_underfoot(bool pick_up) {
    for (object& item : objects_at(player_position())) {
        interrupt_activity();
        if (item.is(object_type::gold)) {
            // The entry is released in here, so `item` must not be used afterwards.
            collect_gold(item);
            continue;
        }
        if (player.is(sign_id::plutus)) appraise(item);
        if (pick_up) {
            pick_up_object(item);
        } else {
            message_show_formatted("You see %s.", build_object_name(item));
        }
    }
}

}  // namespace duskmoor

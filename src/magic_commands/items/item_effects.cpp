/*
 * Builds the effects that several item tables share out of simpler magic calls, often layering one
 * helper on another. Functions that return a result pass on what their calls reported; the void
 * ones drop it.
 */
#include "magic_commands/items/item_effects.h"

#include "base/messages.h"
#include "magic/effects/detection.h"
#include "magic/effects/item_magic.h"
#include "magic/effects/lighting.h"
#include "magic/effects/monster_effects.h"
#include "magic/projection/nearby.h"
#include "monsters/summoning.h"
#include "world/map_memory.h"

namespace duskmoor {

void heal_and_stop_bleeding(int hit_points) {
    change_hit_points_with_message(hit_points);
    end_timed(timed::cut);
}

void warm_healing() {
    message_show("You feel a warm tingling inside...");
    heal_and_stop_bleeding(700);
}

void great_healing() {
    message_show("You feel much better...");
    heal_and_stop_bleeding(1000);
}

void cure_serious_wounds() { heal_and_halve_cut(dice{4, 8}.roll(), 50); }

bool cleanse() {
    return end_timed(timed::blind, timed::poisoned, timed::confused, timed::stunned, timed::cut,
                     timed::hallucinating);
}

void bring_darkness() {
    // Either protection, from darkness or from blindness, spares the player's eyes; the
    // surroundings go dark regardless.
    if (!player.has(object_flag::RES_DARK)) inflict<object_flag::RES_BLIND, timed::blind, 3, 5>();
    darken_surroundings(10, 3);
}

bool light_area() { return light_surroundings(dice{2, 8}.roll(), 2); }

void light_wide_area() { light_surroundings(dice{2, 15}.roll(), 3); }

void map_and_light() {
    map_surroundings();
    light_wide_area();
}

void shimmering_light(direction way) {
    message_show("A line of blue shimmering light appears.");
    aim_light_beam(way);
}

bool summon_some(summon_type kind, int most) {
    bool came = false;
    // The limit is rolled anew before each call, which favours small numbers. With most = 3 the
    // first call is certain, the second has a chance of 2/3, and all three come in 2/3 * 1/3 = 2/9
    // of cases.
    for (int calls = 0; calls < randint(most); ++calls)
        came |= summon_kind_near(player_position(), current_depth, kind);
    return came;
}

// Backing out of the choice counts as cancelled, so an activation starts no recharge.
effect_result identify() { return cancelled_unless(identify_chosen_item()); }

void form_mental_image() {
    message_show("An image forms in your mind...");
    sense_everything();
}

void reveal_all_secrets() {
    sense_everything();
    probe_monsters_in_view();
    fully_know_chosen_item();
}

void terror() { scare_in_view(player.level + 40); }

}  // namespace duskmoor

/*
 * Probes, removes or stirs up monsters by walking the list of live ones. The three purges share
 * one loop and supply just a test, the dice for the strain and the text that names the cause of
 * the damage. Uniques and guardians are spared in that loop, whatever the test says. The probe and
 * the purges return whether any monster was affected, while rousing reports through messages
 * alone.
 */
#include "magic/effects/monster_effects.h"

#include <utility>

#include "base/messages.h"
#include "base/options.h"
#include "base/prompts.h"
#include "base/random/chance.h"
#include "base/terminal/term.h"
#include "magic/player_damage.h"
#include "monsters/learning.h"
#include "monsters/monster_list.h"
#include "monsters/naming.h"
#include "player/pending_work.h"
#include "world/geometry.h"
#include "world/grid.h"
#include "world/map_display.h"
#include "world/view.h"

namespace duskmoor {
namespace {

/// Removes the ordinary monsters that pass a test, one by one before the player's eyes.
template <typename Test>
bool purge_monsters(Test doomed, genocide_strain strain, dice strain_damage, std::string_view killer,
                    int mana_gained = 0) {
    bool any = false;
    for (monster& victim : live_monsters()) {
        if (race_of(victim).is_unique() || race_of(victim).is_guardian() || !doomed(victim)) continue;
        // The victim is removed while the list is being walked, so live_monsters has to cope with
        // removals, and the victim must not be used after this.
        remove_monster(victim);
        // The strain is rolled afresh for each victim, so the cost grows with the number removed.
        if (strain == genocide_strain::hurts) damage_player(strain_damage.roll(), killer);
        player.mana += mana_gained;
        if (mana_gained > 0) request(REDRAW_MANA, WINDOW_SPELLS);
        map_cursor_move(player_position());
        request(REDRAW_HP, WINDOW_CHARACTER);
        // Pending redraws are carried out inside the loop; otherwise the requests would merge and
        // the removals would appear all at once.
        run_pending_work();
        term_refresh();
        term_delay(animation_delay());
        any = true;
    }
    return any;
}

}  // namespace

bool probe_monsters_in_view() {
    bool any = false;
    for (const monster& subject : live_monsters()) {
        if (!subject.visible || !grid_in_view(subject.at())) continue;
        // The exchange sets the result and also lets the heading through for the first monster
        // only.
        if (!std::exchange(any, true)) message_show("Probing...");
        message_show_formatted("%^s has %d hit points.",
                               compose_monster_name(subject, name_mode::indefinite_pronoun), subject.hp);
        reveal_race_flags_in_lore(subject);
    }
    if (any) message_show("That's all.");
    return any;
}

bool purge_nearby_monsters(genocide_strain strain) {
    const auto is_near = [](const monster& victim) { return victim.distance <= max_sight; };
    return purge_monsters(is_near, strain, {1, 3}, "the strain of casting Mass Genocide");
}

bool purge_monster_symbol(genocide_strain strain) {
    const std::optional<char> symbol = prompt_key("Choose a monster race (by symbol) to genocide: ");
    // If no symbol was given the optional is empty, which equals no character, so nothing is
    // removed.
    const auto is_chosen = [symbol](const monster& victim) { return race_of(victim).default_char == symbol; };
    return purge_monsters(is_chosen, strain, {1, 4}, "the strain of casting Genocide");
}

bool purge_all_monsters() {
    // Accepts any monster, yet uniques and guardians still stay because the shared loop skips them
    // first.
    const auto any_at_all = [](const monster&) { return true; };
    return purge_monsters(any_at_all, genocide_strain::hurts, {1, 4}, "the strain of casting Omnicide", 1);
}

void rouse_monsters(const monster* cause) {
    bool woke = false;
    bool hastened = false;
    for (monster& roused : live_monsters()) {
        if (&roused == cause) continue;
        // Waking works by distance alone and needs no line of sight, unlike the steps below.
        if (roused.distance < 2 * max_sight && roused.sleep > 0) {
            roused.sleep = 0;
            woke = true;
        }
        if (!grid_in_view(roused.at())) continue;
        // The bonus is measured from the race's speed, not the current one, so repeated calls do
        // not add up: with race speed 110 a monster is raised to 120, and one already at 120 is
        // left alone.
        const int frenzied_speed = race_of(roused).speed + 10;
        if (roused.speed < frenzied_speed) {
            set_monster_speed(roused, frenzied_speed);
            hastened = true;
        }
        // Only an ally in view can turn, with an even chance on each call, whether or not it was
        // hastened.
        if (monster_sides_with_player(roused) && one_in(2)) turn_monster_hostile(roused);
    }
    // One message at most is shown, and haste takes precedence over waking.
    if (hastened) {
        message_show("You feel a sudden stirring nearby!");
    } else if (woke) {
        message_show("You hear a sudden stirring in the distance!");
    }
}

}  // namespace duskmoor

/*
 * Describes each timed effect by a name, a message for its start, one for its end, and the set of
 * updates and redraws that a change in it calls for. The sets shared by several effects are built
 * first and then combined in the rows. The table is constant and holds no durations;
 * timed_effect_table only looks a row up.
 */
#include "player/timed_effects.h"

namespace duskmoor {
namespace {

constexpr work_set bonuses{UPDATE_BONUSES};
constexpr work_set vigour{UPDATE_BONUSES, UPDATE_HIT_POINTS};
// Includes UPDATE_MONSTERS and the monster window because a change in the senses can alter which
// monsters are seen, not just the character's figures.
constexpr work_set senses{UPDATE_BONUSES, UPDATE_MONSTERS, WINDOW_VISIBLE_MONSTERS};
// Redraws the map and monsters without recalculating view or light, which suits effects that
// change how things look rather than what is lit or in sight.
constexpr work_set whole_map{UPDATE_MONSTERS, REDRAW_MAP, WINDOW_OVERHEAD, WINDOW_VISIBLE_MONSTERS};
// Takes in all of `whole_map` as a nested set, so a flag added there reaches blindness too.
constexpr work_set eyesight{UPDATE_FORGET_VIEW, UPDATE_FORGET_LIGHT, UPDATE_VIEW, UPDATE_LIGHT, whole_map};

// Rows are matched to `timed` by position alone, so a new effect needs its row at the same place
// as its enumerator. Sets and single flags mix freely: {bonuses, REDRAW_CUT} comes to
// UPDATE_BONUSES and REDRAW_CUT. An empty set, as for the resistances, asks for no work.
constexpr enum_array<timed, timed_effect, timed_effect_count> timed_effects{{{
    {"hastened", "You feel time slowing down!", "You regain normal speed", bonuses},
    {"slowed", "You feel yourself moving slower!", "You feel yourself speed up.", bonuses},
    {"blind", "You are blind!", "You can see again.", {eyesight, REDRAW_BLIND}},
    {"paralyzed", "You are paralyzed!", "You can move again.", {REDRAW_STATE}},
    {"confused", "You are confused!", "You feel less confused now.", {REDRAW_CONFUSED}},
    {"terrified", "You are terrified!", "You feel bolder now.", {REDRAW_AFRAID}},
    {"hallucinating", "Oh, wow! Everything looks so cosmic now!", "You can see clearly again.", whole_map},
    {"poisoned", "You are poisoned!", "You are no longer poisoned.", {REDRAW_POISONED}},
    {"cut", "You are cut!", "You are no longer bleeding.", {bonuses, REDRAW_CUT}},
    {"stunned", "You are stunned!", "You are no longer stunned.", {bonuses, REDRAW_STUN}},
    {"protected from evil", "You feel safe from evil!", "You no longer feel safe from evil.", {}},
    {"invulnerable", "Invulnerability!", "The invulnerability wears off.", {whole_map, bonuses}},
    {"heroic", "You feel like a hero!", "The heroism wears off.", vigour},
    {"raging", "You feel the surge of a cold rage!", "Your rage wears down.", vigour},
    {"shielded", "Your are shielded.", "Your shield dissipates.", bonuses},
    {"blessed", "You feel righteous!", "The prayer has expired.", bonuses},
    {"seeing invisible", "Your eyes feel very sensitive!", "Your eyes feel less sensitive.", senses},
    {"seeing infra-red", "Your eyes begin to tingle!", "Your eyes stop tingling.", senses},
    {"anti-magical", "You feel shielded from magic.", "You no longer feel shielded from magic.", bonuses},
    {"resistant to acid", "You feel resistant to acid!", "You feel less resistant to acid.", {}},
    {"resistant to electricity",
     "You feel resistant to electricity!",
     "You feel less resistant to electricity.",
     {}},
    {"resistant to fire", "You feel resistant to fire!", "You feel less resistant to fire.", {}},
    {"resistant to cold", "You feel resistant to cold!", "You feel less resistant to cold.", {}},
    {"resistant to poison", "You feel resistant to poison!", "You feel less resistant to poison.", {}},
    {"psychic", "You feel your consciousness expand!", "Your consciousness contracts again.", senses},
    {"incorporeal",
     "You become a ghastly wraith-being!",
     "You are no longer a wraith.",
     {whole_map, bonuses}},
}}};

}  // namespace

const timed_effect& timed_effect_table(timed effect) { return timed_effects[effect]; }

}  // namespace duskmoor

// The powers of items that are no artefacts: dragon armour, the elemental rings and one ego.

#include "base/messages.h"
#include "magic_commands/items/item_effects.h"
#include "magic_commands/items/item_tables.h"

namespace duskmoor {
namespace {

// Ties the type that the projection needs to the word that the player reads. The two may differ:
// cold is shown as "frost".
struct element {
    effect_type type;
    std::string_view word;
};

// These are constants at namespace scope because breathe() takes them by reference as template
// arguments, which requires objects with static storage.
constexpr element acid{effect_type::acid, "acid"};
constexpr element lightning{effect_type::lightning, "lightning"};
constexpr element frost{effect_type::cold, "frost"};
constexpr element fire{effect_type::fire, "fire"};
constexpr element gas{effect_type::poison, "poison gas"};
constexpr element light{effect_type::light, "light"};
constexpr element darkness{effect_type::darkness, "darkness"};
constexpr element shards{effect_type::shards, "shards"};
constexpr element noise{effect_type::sound, "sound"};
constexpr element confusion{effect_type::confusion, "confusion"};
constexpr element chaos{effect_type::chaos, "chaos"};
constexpr element disenchantment{effect_type::disenchantment, "disenchantment"};

/// Breathes one of the elements, drawn at random.
template <int Damage, const element&... Elements>
void breathe(direction way) {
    constexpr element choices[] = {Elements...};
    const element& drawn = random_element(choices);
    // The word is known only after the draw, so the message is shown here and the table rows leave
    // theirs empty. The same drawn element then sets the type of the cone.
    message_show_formatted("You breathe %s.", drawn.word);
    aim_ball(drawn.type, way, Damage, cone_of_width(2));
}

// The ball uses the given aim; the resistance is granted whatever it hits.
template <effect_type Type, timed Resistance>
void ball_and_resistance(direction way) {
    aim_ball(Type, way, 50, 2);
    grant<Resistance, 20, 20>();
}

// Keyed by type and subtype together, since armour and rings share the table. A recharge of {225,
// 225} takes 225 to 449 steps.
constexpr power_row<kind_key> powers[] = {
    {dragon_armour::acid, {"", breathe<130, acid>, {450, 450}}},
    {dragon_armour::lightning, {"", breathe<100, lightning>, {450, 450}}},
    {dragon_armour::frost, {"", breathe<110, frost>, {450, 450}}},
    {dragon_armour::fire, {"", breathe<200, fire>, {450, 450}}},
    {dragon_armour::poison, {"", breathe<150, gas>, {450, 450}}},
    {dragon_armour::multi_hued, {"", breathe<250, fire, lightning, frost, acid, gas>, {225, 225}}},
    {dragon_armour::light_and_dark, {"", breathe<200, light, darkness>, {300, 300}}},
    {dragon_armour::sound_and_shards, {"", breathe<230, shards, noise>, {300, 300}}},
    {dragon_armour::confusion, {"", breathe<120, confusion>, {450, 450}}},
    {dragon_armour::sound, {"", breathe<130, noise>, {450, 450}}},
    {dragon_armour::chaos, {"", breathe<220, disenchantment, chaos>, {300, 300}}},
    {dragon_armour::balance, {"", breathe<250, shards, chaos, disenchantment, noise>, {300, 300}}},
    {dragon_armour::elements, {"", breathe_elements<3>, {300, 300}}},

    {ring::acid, {"", ball_and_resistance<effect_type::acid, timed::resist_acid>, {50, 50}}},
    {ring::fire, {"", ball_and_resistance<effect_type::fire, timed::resist_fire>, {50, 50}}},
    {ring::cold, {"", ball_and_resistance<effect_type::cold, timed::resist_cold>, {50, 50}}},
};

// Recharges in 51 to 100 steps.
constexpr item_power crossroads{"", teleport<100>, {51, 50}};

/// Any other dragon armour or ring is aimed like those of the table, in vain.
constexpr item_power dud{"", [](direction) {}, {}};

}  // namespace

const item_power* find_ordinary_item_power(const object& item) {
    // The ego is tested before the kind, so it decides the power even of an item whose kind has a
    // row.
    if (item.is(ego_id::crossroads)) return &crossroads;
    if (const item_power* const power = find_listed_power(powers, kind_key{item.tval, item.sval}))
        return power;
    // The dud is a real power, not null, so such items still count as having one. Items of other
    // types get null.
    return item.is_any(object_type::dragon_armour, object_type::ring) ? &dud : nullptr;
}

}  // namespace duskmoor

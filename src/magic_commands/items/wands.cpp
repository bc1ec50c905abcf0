/*
 * Carries out the aiming of a wand. cause_wand_effect takes a direction already chosen, looks the
 * wand up in one constant table and passes the direction on to its routine. The wand of wonder
 * goes back through the same function with another wand, so the table is searched twice in one
 * use.
 */
#include "magic_commands/items/item_effects.h"
#include "magic_commands/items/item_tables.h"

namespace duskmoor {
namespace {

constexpr int beam_percent = 20;

/// Acts as any one of the wands that come before it in the table.
effect_result wonder(direction way) {
    // The draw goes by enum value, from 0 to just below wonder, so wonder cannot pick itself and
    // call on without end. Reordering the enum changes the pool, whatever the order of the rows.
    return cause_wand_effect(wand{random_below(to_int(wand::wonder))}, way);
}

void dragons_breath(direction way) {
    struct breath {
        effect_type type;
        int damage;
    };
    constexpr breath breaths[] = {{effect_type::acid, 100},
                                  {effect_type::lightning, 80},
                                  {effect_type::fire, 100},
                                  {effect_type::cold, 80},
                                  {effect_type::poison, 60}};
    // Element and damage are drawn as a pair, so lightning always comes with 80 and poison with
    // 60.
    const breath& drawn = random_element(breaths);
    aim_ball(drawn.type, way, drawn.damage, cone_of_width(3));
}

// The strength is rolled at each use and is at most 125, which the ball template with its fixed
// number could not do.
void small_shard_ball(direction way) { aim_ball(effect_type::shard_ball, way, 75 + randint(50), 2); }

constexpr effect_row<wand> wands[] = {
    {wand::heal_monster, aim_heal_monster_bolt},
    {wand::haste_monster, aim_haste_bolt},
    {wand::clone_monster, aim_clone_bolt},
    {wand::teleport_away, aim_teleport_away_beam},
    {wand::unlocking, aim_unlocking_beam},
    {wand::door_breaking, aim_door_breaking_beam},
    {wand::stone_to_mud, aim_stone_to_mud_beam},
    {wand::light, shimmering_light},
    {wand::sleep_monster, aim_sleep_bolt},
    {wand::slow_monster, aim_slow_bolt},
    {wand::confuse_monster, bolt_of_power<aim_confuse_bolt, 10>},
    {wand::scare_monster, bolt_of_power<aim_scare_bolt, 10>},
    {wand::drain_life, bolt_of_power<aim_drain_life_bolt, 75>},
    {wand::polymorph, aim_polymorph_bolt},
    {wand::poison_ball, ball<effect_type::poison, 12, 2>},
    {wand::magic_missile, beam_or_bolt<beam_percent, effect_type::magic_missile, dice{2, 6}>},
    {wand::acid_bolt, beam_or_bolt<beam_percent, effect_type::acid, dice{3, 8}>},
    {wand::charm_monster, bolt_of_power<aim_charm_bolt, 45>},
    {wand::fire_bolt, beam_or_bolt<beam_percent, effect_type::fire, dice{6, 8}>},
    {wand::cold_bolt, beam_or_bolt<beam_percent, effect_type::cold, dice{3, 8}>},
    {wand::acid_ball, ball<effect_type::acid, 60, 2>},
    {wand::lightning_ball, ball<effect_type::lightning, 32, 2>},
    {wand::fire_ball, ball<effect_type::fire, 72, 2>},
    {wand::cold_ball, ball<effect_type::cold, 48, 2>},
    {wand::wonder, wonder},
    {wand::greater_drain_life, bolt_of_power<aim_drain_life_bolt, 125>},
    {wand::greater_fire_ball, ball<effect_type::fire, 100, 3>},
    {wand::greater_cold_ball, ball<effect_type::cold, 80, 3>},
    {wand::dragons_breath, dragons_breath},
    {wand::shard_ball, small_shard_ball},
};

}  // namespace

effect_result cause_wand_effect(wand device, direction way) {
    return cause_listed_effect(wands, device, way);
}

}  // namespace duskmoor

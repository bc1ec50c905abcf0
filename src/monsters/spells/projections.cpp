/*
 * Turns a monster's bolts, balls and breaths into projections that name the caster as their source
 * by its list index. The versions aimed at the player look up his grid at the moment of the cast.
 */
#include "monsters/spells/projections.h"

#include "magic/projection/projection.h"
#include "monsters/monster_list.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

projection_source source_of(const monster& caster) { return projection_source::monster_in(index_of(caster)); }

// A spread above natural_spread is taken as given. At 0 the race decides, so a powerful race gets
// 3 and others 2.
int spread_for(const monster& caster, int spread) {
    if (spread > natural_spread) return spread;
    return race_of(caster).has(race_flag::POWERFUL) ? 3 : 2;
}

}  // namespace

void monster_bolt_at(const monster& caster, position target, effect_type type, int damage) {
    cast_projection(
        {.source = source_of(caster), .target = target, .type = type, .damage = damage, .flags = bolt_flags});
}

void monster_ball_at(const monster& caster, position target, effect_type type, int damage, int radius) {
    cast_projection({.source = source_of(caster),
                     .target = target,
                     .type = type,
                     .damage = damage,
                     .radius = spread_for(caster, radius)});
}

void monster_bolt_at_player(const monster& caster, effect_type type, int damage) {
    monster_bolt_at(caster, player_position(), type, damage);
}

void monster_ball_at_player(const monster& caster, effect_type type, int damage, int radius) {
    monster_ball_at(caster, player_position(), type, damage, radius);
}

// A breath uses the same radius field as a ball; the conversion by cone_of_width is what sets the
// two apart here.
void monster_breath_at_player(const monster& caster, effect_type type, int damage, int width) {
    cast_projection({.source = source_of(caster),
                     .target = player_position(),
                     .type = type,
                     .damage = damage,
                     .radius = cone_of_width(spread_for(caster, width))});
}

}  // namespace duskmoor

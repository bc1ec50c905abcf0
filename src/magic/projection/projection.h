#pragma once

#include "base/flag_set.h"
#include "base/list_index.h"
#include "base/position.h"
#include "magic/effect_type.h"

namespace duskmoor {

/// A path that needs more steps than this ends nowhere.
inline constexpr int projection_max_steps = 18;

/// No projection hurts the player by more than this.
inline constexpr int player_projection_damage_cap = 1600;

/// Who casts a projection.
class projection_source {
public:
    /// The player, who is never hurt by his own projection.
    static constexpr projection_source the_player() { return projection_source(player_mark); }

    /// The monster in a slot of the monster list.
    static constexpr projection_source monster_in(monster_index slot) { return projection_source(slot); }

    /// Nobody: a thrown potion, a storm of the mind. It starts at its target, follows the rules of a
    /// monster's projection, and spares no one.
    static constexpr projection_source no_caster() { return projection_source(no_caster_mark); }

    constexpr bool is_player() const { return slot_ == player_mark; }
    constexpr bool is_monster() const { return slot_ > 0; }

    /// The caster's slot, or 0 when it is no monster. It may have died since the cast began.
    constexpr monster_index slot() const { return is_monster() ? slot_ : 0; }

    constexpr bool operator==(const projection_source&) const = default;

private:
    static constexpr int player_mark = 0;
    static constexpr int no_caster_mark = -1;

    explicit constexpr projection_source(int slot) : slot_(slot) {}

    int slot_;
};

enum class projection_flag {
    at_target,        ///< Starts at the target instead of at the source.
    beam,             ///< Affects every grid of its path.
    pass_target,      ///< Flies on beyond the target.
    stop_at_monster,  ///< Stops at the first monster on its path.
    grids,            ///< Affects terrain.
    objects,          ///< Affects objects on the floor.
    monsters,         ///< Affects monsters, and the player unless he cast it.
    quiet,            ///< Is not animated.
};
using projection_flags = flag_set<projection_flag>;

/// The flags of an ordinary bolt, beam, and ball or breath.
inline constexpr projection_flags bolt_flags{projection_flag::stop_at_monster, projection_flag::monsters};
inline constexpr projection_flags beam_flags{projection_flag::beam, projection_flag::monsters};
inline constexpr projection_flags blast_flags{projection_flag::grids, projection_flag::objects,
                                              projection_flag::monsters};

/// One cast: `cast_projection({.target = at, .type = effect_type::fire, .damage = 40, .radius = 2})`.
struct projection {
    projection_source source = projection_source::the_player();
    position target;
    effect_type type = effect_type::harmless_flash;
    int damage = 0;  ///< The damage or power at the centre.
    int radius = 0;  ///< 0 for a bolt or beam, a ball's radius, or `cone_of_width`.
    projection_flags flags = blast_flags;
};

/// The `radius` of a breath that widens to `width`.
constexpr int cone_of_width(int width) { return -width; }

/// Casts a projection and tells whether the player noticed anything. Any monster or object, the
/// caster too, may be gone afterwards, and the player may stand elsewhere.
bool cast_projection(const projection& cast);

}  // namespace duskmoor

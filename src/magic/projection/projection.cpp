/*
 * Carries out one cast from start to finish: it finds the starting grid, traces a path, spreads
 * the effect over an area, animates both and then applies the effect to what lies there.
 * `projection_impact` runs the stages that the flags ask for, in the order terrain, objects,
 * monsters, player, and gathers whether the player noticed. A reflected bolt enters
 * `cast_projection` again from within a stage, so caster and player are looked up afresh at each
 * stage instead of being remembered by slot or grid.
 */
#include "magic/projection/projection.h"

#include <algorithm>

#include "base/messages.h"
#include "magic/projection/animation.h"
#include "magic/projection/stages.h"
#include "monsters/monster_list.h"
#include "monsters/naming.h"
#include "player/pending_work.h"
#include "world/activity.h"
#include "world/geometry.h"
#include "world/grid.h"
#include "world/tracking.h"
#include "world/view.h"

namespace duskmoor {
namespace {

constexpr std::string_view killer_without_caster = "a burst of wild magic";
constexpr int rebound_tries = 9;

/// Only frost and disenchantment bounce off a reflecting surface, and not even they always do.
bool bounces(effect_type type) {
    // Nine in ten of these bounce. Every call rolls again, so one hit must ask only once.
    return is_one_of(type, effect_type::cold, effect_type::disenchantment) && !one_in(10);
}

/// A grid near `caster` for a reflected bolt to fly at.
template <typename Test>
position rebound_target(position caster, Test can_reach) {
    for (int attempt = 0; attempt < rebound_tries; ++attempt) {
        const int rows = random_below(3);
        const int columns = random_below(3);
        const position candidate = caster + position{rows, columns};
        if (!inside_level(candidate) || can_reach(candidate)) return candidate;
    }
    // When no try succeeds, the bolt flies at the caster's own grid.
    return caster;
}

/// The effects of one cast on its area. They can start further casts, so all state is kept here.
class projection_impact {
public:
    projection_impact(const projection& cast, const projection_path& path, const projection_area& area)
        : cast_(cast), path_(path), area_(area) {
        // The handle can tell later whether the monster still lives and where it is in the list,
        // which the slot in `cast` cannot.
        if (cast.source.is_monster()) caster_ = monster_handle(monster_list[cast.source.slot()]);
    }

    /// Runs the stages and tells whether the player noticed anything.
    bool run() {
        // This also settles whether the player can be hit at all: without a note his stage is
        // skipped, even if an earlier stage moves him into the area.
        const std::optional<attacker_note> attacker = note_attacker();
        if (cast_.flags.has(projection_flag::grids)) hit_grids();
        if (cast_.flags.has(projection_flag::objects)) hit_objects();
        if (cast_.flags.has(projection_flag::monsters)) hit_monsters();
        if (attacker) hit_player(*attacker);
        return noticed_;
    }

private:
    /// The source as it is now: a caster who has died meanwhile leaves the cast to nobody.
    projection_source source() const {
        if (!cast_.source.is_monster()) return cast_.source;
        return caster_ ? projection_source::monster_in(index_of(*caster_)) : projection_source::no_caster();
    }

    const affected_grid* player_grid() const {
        const auto found = std::ranges::find(area_.grids, player_position(), &affected_grid::at);
        return found == area_.grids.end() ? nullptr : &*found;
    }

    std::optional<attacker_note> note_attacker() const {
        if (cast_.source.is_player() || !cast_.flags.has(projection_flag::monsters) || !player_grid())
            return std::nullopt;
        if (!caster_) return attacker_note{std::string(killer_without_caster), path_.start()};
        return attacker_note{compose_monster_name(*caster_, name_as_killer), caster_->at()};
    }

    void hit_grids() {
        for (const affected_grid& grid : area_.grids)
            noticed_ |= apply_projection_to_grid(cast_.type, grid.at);
    }

    void hit_objects() {
        for (const affected_grid& grid : area_.grids)
            noticed_ |= apply_projection_to_objects(source(), cast_.type, grid.at);
    }

    void hit_monsters() {
        // Only an effect on a single grid can be reflected. The rebound then replaces this whole
        // stage, but the player stage still follows.
        if (area_.grids.size() == 1 && monster_reflects(area_.grids.front().at)) return;

        int projection_hit_count = 0;
        position last_hit;
        for (const affected_grid& grid : area_.grids) {
            const monster_stage_result result =
                apply_projection_to_monster(source(), cast_.type, cast_.damage, grid);
            noticed_ |= result.noticed;
            if (!result.hit_at) continue;
            ++projection_hit_count;
            last_hit = *result.hit_at;
        }
        // With two or more victims no single one deserves the player's attention, so none is
        // tracked.
        if (projection_hit_count == 1) track_monster_at(last_hit);
    }

    void track_monster_at(position at) const {
        if (!cast_.source.is_player() || cast_.flags.has(projection_flag::at_target)) return;
        const monster* const victim = monster_at(at);
        if (!victim || !victim->visible) return;
        set_recall_race(victim->race);
        set_health_monster(index_of(*victim));
    }

    bool monster_reflects(position at) const {
        const monster* const mirror = monster_at(at);
        if (!mirror || !race_of(*mirror).has(race_flag::REFLECTING)) return false;
        // The path is tested first, so a bolt that flew one step or less is never reflected.
        if (path_.steps() <= 1 || !bounces(cast_.type)) return false;

        // The rebound keeps type, damage and flags but belongs to the mirror. It therefore spares
        // the mirror, and it can hit the player even when he cast the original.
        projection rebound = cast_;
        rebound.source = projection_source::monster_in(index_of(*mirror));
        rebound.radius = 0;
        rebound.target =
            rebound_target(path_.start(), [at](position grid) { return sight_line_clear(at, grid); });
        // Message and lore come before the new cast, because `mirror` may point to a dead monster
        // once that returns.
        if (mirror->visible) {
            message_show("The attack bounces!");
            race_of(*mirror).lore_flags.set(race_flag::REFLECTING);
        }
        cast_projection(rebound);
        return true;
    }

    void hit_player(const attacker_note& attacker) {
        // Looked up again, since an earlier stage may have moved the player out of the area; he
        // then escapes.
        const affected_grid* const grid = player_grid();
        if (!grid) return;
        if (player.has(object_flag::REFLECT) && cast_.radius == 0 && bounces(cast_.type)) {
            message_show(player.is(timed::blind) ? "Something bounces!" : "The attack bounces!");
            // No source is named, so the player counts as the caster and his own rebound cannot
            // hurt him. `attacker.at` was noted before the stages and serves even when the
            // attacker has died.
            cast_projection({.target = rebound_target(attacker.at, grid_in_view),
                             .type = cast_.type,
                             .damage = cast_.damage,
                             .flags = bolt_flags});
        } else {
            apply_projection_to_player(attacker, cast_.type, cast_.damage, grid->ring);
        }
        interrupt_activity(search_mode::stop);
        noticed_ = true;
    }

    // These refer to objects of the `cast_projection` call that made this one, and must outlive
    // it.
    const projection& cast_;
    const projection_path& path_;
    const projection_area& area_;
    monster_handle caster_;
    bool noticed_ = false;
};

position start_of(const projection& cast) {
    // The flag outranks the source. A cast by nobody has no grid of its own, so it starts at the
    // target even without the flag.
    if (cast.flags.has(projection_flag::at_target)) return cast.target;
    if (cast.source.is_monster()) return monster_list[cast.source.slot()].at();
    return cast.source.is_player() ? player_position() : cast.target;
}

}  // namespace

bool cast_projection(const projection& cast) {
    const position start = start_of(cast);
    if (!inside_level(start)) return false;
    // Deferred work is finished before tracing, so that path and animation do not start from a
    // state with updates still outstanding.
    run_pending_work();

    projection_animation animation(cast);
    const projection_path path = trace_projection(cast, start);
    animation.show_path(path);
    const projection_area area = spread_projection(cast, path);
    // An empty area runs no stage and counts as unnoticed.
    if (area.grids.empty()) return false;
    animation.show_area(area, path.stop());
    return projection_impact(cast, path, area).run();
}

}  // namespace duskmoor

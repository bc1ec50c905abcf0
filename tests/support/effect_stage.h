/*
 * Describes the visible results of magic as small objects that a staged level can be checked
 * against. The helpers build an `outcome` from a predicate, the keys for the prompts and, where
 * needed, a preparation; the constants further down name common cases. The predicates read the
 * game's globals and the shared monster handles, which `set_stage` fills anew, so staging must
 * come first. Each has to be false on the untouched stage and true after the effect.
 */
#pragma once

// One level on which any spell or item can show what it does, and the words to say what that should be.

#include <algorithm>
#include <functional>

#include "base/message_log.h"
#include "base/text/strings.h"
#include "objects/object_list.h"
#include "player/hunger.h"
#include "player/tables/spells.h"
#include "support/caster_fixture.h"
#include "world/game_state.h"
#include "world/geometry.h"

namespace duskmoor::effect_stage {

// Row first, then column, as in the drawing: trap {7, 5} lies one step down and left of the start,
// so key 1 aims at it, and wall {6, 4} lies two grids to the left, on key 4.
inline constexpr position start{6, 6}, beside{6, 7}, door{4, 6}, wall{6, 4}, trap{7, 5}, far_off{9, 6};
inline constexpr position closet{11, 29}, closet_wall{10, 29}, vein{11, 27};
inline constexpr int first_hit_points = 500;

/// What should be seen after an effect, and what it takes to see it.
struct outcome {
    // Called both before and after the effect, so it must not change anything.
    std::function<bool()> happened;
    std::string keys = "6";
    std::string victim_lines = "";  ///< What the race of the monster beside the player needs.
    std::function<void()> prepare = [] {};
    int first_level = 1;
};

// Tests false once the monster is gone, so the predicates check it before they look at the
// monster.
inline monster_handle victim;
inline std::vector<monster_handle> first_monsters;

inline object& weapon() { return inventory[slot::weapon]; }
inline object& robe() { return inventory[slot::body]; }
inline object& fifth_item() { return inventory[pack_slot(books_per_realm)]; }

inline bool any_monster(const std::function<bool(const monster&)>& test) {
    for (const monster& creature : live_monsters()) {
        if (test(creature)) return true;
    }
    return false;
}

// A victim that died does not count, so an effect that merely killed it is not taken for this one.
inline outcome affects(std::string lines, bool (*test)(const monster&)) {
    return {[test] { return victim && test(*victim); }, "6", std::move(lines)};
}
inline outcome hurts(std::string lines = "") {
    return {[] { return !victim || victim->hp < victim->max_hp; }, "6", std::move(lines)};
}
inline outcome charms(std::string lines = "") { return affects(std::move(lines), monster_sides_with_player); }
// The monster must still be alive, but on another grid; `removes` is for one that is gone.
inline outcome banishes(std::string lines = "") {
    return affects(std::move(lines), [](const monster& it) { return it.at() != beside; });
}
/// Some effects on the mind are too weak for any monster until the caster is past level 10.
inline outcome when_seasoned(outcome expected) {
    // `expect_outcome` takes the higher of this level and the one asked for, so a trial at level 5
    // runs at 12.
    expected.first_level = 12;
    return expected;
}
// Number 0 is the undead `b` and 1 the invisible `c`, both shut in the closet.
inline outcome shows(int monster_number) {
    return {[=] { return first_monsters[monster_number]->visible; }};
}
// Both bounds count from the staged 500 points: `heals(10, 20)` accepts 510 to 520.
inline outcome heals(int least, int most) {
    return {[=] { return player.hp >= first_hit_points + least && player.hp <= first_hit_points + most; }};
}
inline outcome grants(std::vector<timed> effects) {
    return {[=] { return std::ranges::all_of(effects, [](timed effect) { return player.is(effect); }); }};
}
// The ailment is given in the preparation, as a healthy player would count as cured beforehand.
// Both lambdas copy it, since they outlive the call.
inline outcome cures(timed ailment) {
    return {.happened = [=] { return !player.is(ailment); }, .prepare = [=] { player.timed[ailment] = 50; }};
}
inline outcome builds(terrain what, position at) {
    return {[=] { return feature_at(at) == what; }};
}
inline outcome brands(ego_id ego) {
    return {[=] { return weapon().is(ego); }};
}
inline outcome uncurses(object_flags curse) {
    return {.happened = [] { return !robe().is_cursed(); },
            .prepare =
                [=] {
                    robe().ident.set(ident_flag::cursed);
                    robe().extra_flags = curse;
                }};
}
// Without a kind any ally will do; with several flags, one of them is enough.
inline outcome summons(race_flags kind = {}) {
    return {[=] {
        return any_monster([=](const monster& it) {
            return monster_sides_with_player(it) && (kind.none() || race_of(it).has_any(kind));
        });
    }};
}
inline outcome says(std::string text) {
    const auto was_said = [=] {
        // Walks from the newest message back to the marker that `set_stage` logs last, so older
        // messages cannot match. The marker must be in the log, as nothing else ends a search that
        // finds no match.
        for (int age = 0; !message_log_text(age).starts_with("The stage is set."); ++age) {
            if (str_contains(message_log_text(age), text)) return true;
        }
        return false;
    };
    return {was_said};
}

inline int walls_on_level() {
    int walls = 0;
    // Counts rock around the player, short of the closet. The drawn pillar is there from the
    // start, so `upheaves` asks for more than 2 rather than for any.
    for (const position at : grids_in({1, 1, 9, 20})) walls += is_rock(feature_at(at));
    return walls;
}

inline const outcome sleeps = when_seasoned(affects("", [](const monster& it) { return it.sleep > 0; }));
inline const outcome slows = affects("", [](const monster& it) { return it.speed < normal_speed; });
inline const outcome confuses = affects("", [](const monster& it) { return it.confusion > 0; });
inline const outcome scares = affects("", [](const monster& it) { return it.fear > 0; });
inline const outcome dominates = when_seasoned(
    affects("", [](const monster& it) { return it.fear > 0 || monster_sides_with_player(it); }));
inline const outcome removes{[] { return !victim; }, "a"};
// The old handle is dead but a monster stands on the same grid, so the victim was replaced rather
// than killed.
inline const outcome polymorphs{.happened = [] { return !victim && monster_at(beside) != nullptr; },
                                .prepare = [] { current_depth = 1; }};
inline const outcome sees_monsters = shows(0);
inline const outcome finds_traps{[] { return is_known_trap(feature_at(trap)); }};
inline const outcome breaks_trap{[] { return feature_at(trap) == terrain::floor; }, "1"};
inline const outcome finds_objects{[] { return objects_at(closet).first()->seen; }};
inline const outcome finds_treasure{[] { return cell_at(vein).has(grid_flag::remembered); }};
inline const outcome maps{[] { return cell_at(closet_wall).has(grid_flag::remembered); }};
inline const outcome reveals{[] { return cell_at(closet).has(grid_flag::glowing); }};
inline const outcome lights{[] { return cell_at(beside).has(grid_flag::glowing); }};
inline const outcome feeds{[] { return player.food == food_satisfied; }};
// The player must land within 10 grids; `teleports` accepts any move.
inline const outcome blinks{
    [] { return player_position() != start && grid_distance(start, player_position()) <= 10; }};
inline const outcome teleports{[] { return player_position() != start; }};
// Three 9 keys lead three steps up and right, from {6, 6} to {3, 9}.
inline const outcome jumps{[] { return player_position() == start + position{-3, 3}; }, "999 "};
inline const outcome leaves{[] { return leaving_level; }};
inline const outcome recalls{[] { return player.recall_countdown > 0; }};
inline const outcome melts_wall{[] { return feature_at(wall) == terrain::floor; }, "4"};
// Key 2 aims down at the spike, three rows below on `far_off`.
inline const outcome fetches{[] { return !objects_at(start).empty(); }, "2"};
inline const outcome upheaves{[] { return walls_on_level() > 2; }};
inline const outcome identifies{[] { return fifth_item().has(ident_flag::identified); }, "e"};
inline const outcome knows_fully{[] { return fifth_item().has(ident_flag::fully_known); }, "e"};
inline const outcome recharges{[] { return fifth_item().pval > 0; }, "e"};
inline const outcome corrupts{[] { return player.corruptions.any(); }};
inline const outcome wards = builds(terrain::glyph_of_warding, start);
inline const outcome wards_around = builds(terrain::glyph_of_warding, step(start, direction::north));
inline const outcome sets_rune = builds(terrain::explosive_rune, start);
using enum timed;
inline const outcome resists_all =
    grants({resist_acid, resist_elec, resist_fire, resist_cold, resist_poison});
// Charisma is lowered to 5 from the 12 that `become` gave, so there is a loss to restore.
inline const outcome restores_stats{.happened = [] { return player.stat_cur[stat_id::charisma] == 12; },
                                    .prepare = [] { player.stat_cur[stat_id::charisma] = 5; }};
// One more point of maximum experience leaves the present total short by one.
inline const outcome restores_life{.happened = [] { return player.exp == player.max_exp; },
                                   .prepare = [] { ++player.max_exp; }};

inline bool attributes_were_shown = false;
// Without keys, the first request for one reaches the hook that looks at the screen.
inline const outcome shows_attributes{[] { return attributes_were_shown; }, ""};

/// The stage, with the shipped data. A victim stands beside the player, two more monsters are shut in
/// a closet, and every prompt that gets no key is escaped.
class EffectStage : public Spellcaster {
protected:
    EffectStage();

    void set_stage(class_id calling, realm_id realm, int level, const outcome& expected);

    /// Magic fails and monsters resist, so each has a number of tries.
    void expect_outcome(class_id calling, realm_id realm, int level, const outcome& expected,
                        const std::function<void()>& use);
};

}  // namespace duskmoor::effect_stage

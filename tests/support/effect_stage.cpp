/*
 * Prepares one level for trying a single spell or item, and repeats the trial until its effect is
 * seen. `set_stage` rebuilds the player, monsters and objects and logs a marker message;
 * `expect_outcome` calls it before each attempt, so that the attempts start alike. The drawing
 * must agree with the positions declared in the header.
 */
#include "support/effect_stage.h"

#include "base/input/command_request.h"
#include "objects/creation.h"
#include "player/pending_work.h"

namespace duskmoor::effect_stage {
namespace {

// clang-format off
const std::vector<std::string> stage = {
    "###############################",
    "#.............................#",
    "#.............................#",
    "#.............................#",
    "#.....+.......................#",
    "#.............................#",
    "#...#.@.......................#",
    "#....^........................#",
    "#.............................#",
    "#.............................#",
    "#.....................#########",
    "#.....................#b.c.*..#",
    "###############################",
};
// clang-format on

}  // namespace

EffectStage::EffectStage() {
    use_shipped_data();
    // These follow the shipped data, which would wipe them from the race table.
    define_race('b', "wight", "F:EVIL | UNDEAD");
    define_race('c', "whisper", "F:INVISIBLE");
    terminal.next_key = [this] {
        // The screen is read before the escape can close it, and `|=` keeps an earlier sighting.
        attributes_were_shown |= str_contains(screen_text(), "Your Attributes");
        return key::escape;
    };
}

void EffectStage::set_stage(class_id calling, realm_id realm, int level, const outcome& expected) {
    current_depth = 40;
    leaving_level = player_is_dead = attributes_were_shown = false;
    stored_direction = direction::none;
    become(calling, level, realm);
    draw_level(stage);
    first_monsters = {monster_handle(monster_at('b')), monster_handle(monster_at('c'))};
    // The old victim went with the redrawn level, so its race can take new lines. 250d10 makes
    // 2500 hit points, unless the outcome's own lines replace them.
    define_race('a', "victim", "I:110:1:250d10:20:0:0\n" + expected.victim_lines);
    victim = monster_handle(place_monster('a', beside));

    object treasure = make_object(sword::dagger);
    treasure.to_h = treasure.to_d = 5;
    put_on_floor(treasure, closet);
    put_on_floor(make_object(spike::plain), far_off);
    // Behind the four books of the realm this is the fifth item, the one that `fifth_item` and the
    // key `e` mean.
    put_in_pack(make_object(wand::magic_missile));
    equip(make_object(hafted::quarterstaff), slot::weapon);
    equip(make_object(soft_armour::robe), slot::body);
    equip(make_object(light_source::torch), slot::light).pval = 1000;
    request(UPDATE_LIGHT_RADIUS);
    run_pending_work();
    // Darkened once the objects are in place, so that finding, lighting and mapping have something
    // left to show.
    darken_level();

    player.hp = first_hit_points;
    player.mana = player.max_mana = 500;
    player.max_depth = current_depth;
    // Runs after the values above are set, so that it can override them.
    expected.prepare();
    message_log_add("The stage is set.");
}

void EffectStage::expect_outcome(class_id calling, realm_id realm, int level, const outcome& expected,
                                 const std::function<void()>& use) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        set_stage(calling, realm, std::max(level, expected.first_level), expected);
        // An outcome that already holds would pass without the effect, so it ends the test
        // instead.
        ASSERT_FALSE(expected.happened()) << "beforehand";
        use();
        if (action_cost > 0 && !says("You failed").happened() && expected.happened()) return;
    }
    FAIL() << "never happened at level " << level << "; last said: " << last_message();
}

}  // namespace duskmoor::effect_stage

/*
 * Binds single keys to debug actions on the player, monsters, objects and level, and runs the one
 * typed. run_debug_command looks the key up in debug_command_table and calls the function bound to
 * it. Those functions take no arguments, so a number they need comes from cmd_count or from a
 * prompt of their own. Objects are made through create_debug_object and create_debug_artefact,
 * which ignore an empty choice, so callers pass their results on unchecked.
 */
#include "debug/debug_commands.h"

#include <algorithm>
#include <numeric>

#include "base/evaluator.h"
#include "base/input/command_request.h"
#include "base/input/keys.h"
#include "base/messages.h"
#include "base/terminal/saved_screen.h"
#include "debug/debug_help.h"
#include "debug/number_prompt.h"
#include "debug/object_editor.h"
#include "debug/object_making.h"
#include "debug/spoilers.h"
#include "magic/effects/detection.h"
#include "magic/effects/item_magic.h"
#include "magic/effects/self_knowledge.h"
#include "magic/projection/aimed.h"
#include "magic/teleport.h"
#include "monsters/creation.h"
#include "monsters/monster_list.h"
#include "monsters/placement.h"
#include "monsters/population.h"
#include "monsters/summoning.h"
#include "objects/creation.h"
#include "objects/knowledge.h"
#include "objects/object_list.h"
#include "player/corruptions.h"
#include "player/experience.h"
#include "player/patron.h"
#include "player/pending_work.h"
#include "player/player.h"
#include "player/spells_known.h"
#include "player/stats.h"
#include "player/targeting.h"
#include "player/vitality.h"
#include "world/game_state.h"
#include "world/geometry.h"
#include "world/grid.h"
#include "world/level.h"
#include "world/level_change.h"
#include "world/map_memory.h"

// The count typed before the debug key is the argument of many commands; it is 0 when none was typed.

namespace duskmoor {
namespace {

// Writes the raised count back as well as returning it, so later reads of cmd_count agree: 0
// becomes 1, while 5 stays 5.
int count_or_one() { return cmd_count = std::max(cmd_count, 1); }

// Sets maximum and current value together, so a drained stat is restored too. The clamp lets
// callers pass raw typed numbers.
void set_natural_stat(stat_id stat, int value) {
    player.stat_max[stat] = player.stat_cur[stat] = std::clamp(value, lowest_stat, highest_natural_stat);
}

// Each answer is stored at once, so escaping at a later prompt keeps the changes already made and
// skips the rest.
void ask_for_character_values() {
    for (const stat_id stat : all_stats) {
        const auto value =
            prompt_number(format_text("%s (3-118): ", stat_label(stat)), player.stat_max[stat], 3);
        if (!value) return;
        set_natural_stat(stat, *value);
    }

    // Nine digits at most, so the largest answer, 999999999, still fits a 32-bit int; a negative
    // one is raised to 0 below.
    const std::optional<int> gold = prompt_number("Gold: ", player.gold, 9);
    if (!gold) return;
    player.gold = std::max(*gold, 0);

    const std::optional<int> experience = prompt_number("Experience: ", player.max_exp, 9);
    if (!experience) return;
    player.max_exp = std::max(*experience, 0);
    settle_experience_level();
}

// The prompts sit in their own function so that its early returns still lead to the redraw, as
// some values may have changed by then.
void edit_character() {
    ask_for_character_values();
    redraw_all_command();
}

// Fills spell_order with 0, 1, 2 and so on, replacing any earlier order, then uses those same
// numbers as the spells to mark as learned.
void learn_all_spells() {
    std::iota(spell_order.begin(), spell_order.end(), 0);
    for (const int spell : spell_order) spells_learned.set(spell);
}

// Without a count the limit is 0, so just the kinds of level 0 are learned. Awareness is set
// through an object, hence the throwaway sample, which is never placed in the world.
void learn_kinds_up_to_level() {
    for (kind_index index = 1; index < object_kind_count; ++index) {
        const object_kind& kind = object_kind_table[index];
        if (!kind.is_defined() || kind.level > cmd_count) continue;
        object sample = init_object_from_kind(index);
        mark_kind_aware(sample);
    }
}

// The gold is replaced, not added to, so a richer character ends up with less.
void drop_ultimate_kit() {
    using enum artefact_id;
    for (const stat_id stat : all_stats) set_natural_stat(stat, highest_natural_stat);
    for (const artefact_id id : {great_expulsion, leviathan, lucifers_crown, walls_of_dis, saint_lucy, pallas,
                                 nyx, talaria, pollux, demogorgon, solomon, saint_michael, achilles}) {
        create_debug_artefact(id);
    }
    player.gold = 12'345'678;
}

// Kind 249 is listed twice, so 15 rounds ask for 30 of it and 15 of each other supply; with the
// rings that makes 107 separate drops.
void drop_endgame_supplies() {
    // Teleportation, Haste, Healing, Restore Mana and Cataclysm; then the rings of Swiftness and Dominion.
    constexpr kind_index supplies[] = {200, 422, 419, 266, 249, 249, 221};
    constexpr kind_index rings[] = {79, 81};
    for (int round = 0; round < 15; ++round) {
        for (const kind_index kind : supplies) create_debug_object(kind);
    }
    for (const kind_index kind : rings) create_debug_object(kind);
}

// The lambda ends the life of saved_screen before the object is made, so the menu is gone when the
// drop is reported. A cancelled menu yields kind 0, which create_debug_object ignores.
void create_chosen_object() {
    const kind_index kind = [] {
        const saved_screen saved;
        return choose_debug_kind();
    }();
    create_debug_object(kind);
}

// The race number is the typed count. A missing or unsuitable spot uses up one of the ten tries,
// the first success ends the search, and failure of all ten goes unreported.
void summon_named_race(bool ally) {
    const race_index race = cmd_count;
    if (race >= ghost_race_slot) return;
    for (int attempt = 0; attempt < 10; ++attempt) {
        const std::optional<position> spot = random_spot_near(player_position(), 1);
        if (!spot || !grid_free_for_race(*spot, race)) continue;
        if (create_monster_with_company(*spot, race, {.asleep = true, .group = true, .ally = ally})) return;
    }
}

void summon_monsters() {
    for (int left = count_or_one(); left > 0; --left)
        summon_kind_near(player_position(), current_depth, summon_type::any);
}

// The player's own grid is tested first. A failed draw keeps the previous spot, and after 999
// tries the last one is used as it is.
void summon_horde() {
    position spot = player_position();
    for (int attempt = 0; attempt < 999 && !grid_is_bare_floor(spot); ++attempt) {
        spot = random_spot_near(player_position(), 3).value_or(spot);
    }
    create_monster_horde(spot);
}

// Goes by the stored distance alone, not by line of sight, so monsters behind walls are removed as
// well.
void remove_nearby_monsters() {
    for (monster& creature : live_monsters()) {
        if (creature.distance <= max_sight) remove_monster(creature);
    }
}

void zap() {
    if (const std::optional<direction> way = ask_aim_direction())
        aim_ball(effect_type::mana, *way, 1'000'000, 0);
}

// Monster and objects go first, so that none is left inside the wall. The new terrain is number
// 60, which has the 0x20 bit that blocks sight and lies in the range that is_permanent_wall
// accepts.
void make_prison_wall(position at) {
    remove_monster_at_grid(at);
    delete_objects_at_grid(at);
    grid_cell& cell = cell_at(at);
    cell.feature = terrain::building_wall;
    cell.set(grid_flag::remembered, grid_flag::glowing);
    cell.clear(grid_flag::vault, grid_flag::room);
}

// Whatever terrain stood there is overwritten, stairs and doors included. The redraw is requested
// once, after the last wall.
void build_prison() {
    for (const position at : neighbours(player_position())) make_prison_wall(at);
    request(terrain_changed, REDRAW_MAP, WINDOW_OVERHEAD);
}

void teleport_to_target() {
    if (target_monster != 0) teleport_player_near_grid(target_position);
}

// A typed count skips the prompt. Since 0 means no count, the town can be reached only by
// answering the prompt with 0.
void jump_to_level() {
    const std::optional<int> wanted =
        cmd_count > 0 ? cmd_count
                      : prompt_number(format_text("Jump to level (0-%d): ", bottom_depth), current_depth, 10);
    if (!wanted) return;

    // Numbers beyond either end are pulled to the nearest level, and cmd_count is brought into
    // line with the result.
    const int depth = cmd_count = std::clamp(*wanted, town_depth, bottom_depth);
    message_show_formatted("You jump to dungeon level %d.", depth);
    // Comes before current_depth is changed, so the save is made while the old depth is still in
    // place.
    autosave_on_level_change();
    arrival_mode = arrival::random_spot;
    leaving_level = true;
    current_depth = depth;
}

// One line may hold several statements: each pass evaluates the first and goes on with what is
// left. The views point into text, which must outlive the loop. The format rounds to whole
// numbers, so 2.7 shows as 3.
void evaluate_expression() {
    const std::string text = prompt_text("Expression (max length 80) : ", "", 80).value_or("");
    for (std::string_view rest = text; !rest.empty();) {
        const expr_statement statement = expr_evaluate_statement(rest, expr_dice_mode::largest);
        message_show_formatted("Answer for %s is: %.0f", statement.name, statement.value);
        rest = statement.rest;
    }
}

// A plain function pointer, so a lambda bound here cannot capture; lambdas wrap the functions that
// need arguments.
struct debug_binding {
    char key;
    void (*perform)();
};

// The first match wins, so each key must appear once. A new key also needs its line in
// show_debug_help, whose text is separate. Without a count, 'x' passes the present experience plus
// one: 101 at 100, and still 1 at 0.
constexpr debug_binding debug_command_table[] = {
    // The character.
    {'a', restore_player_fully},
    {'e', edit_character},
    {'h', roll_level_hit_points},
    {'k', show_attributes_screen},
    {'M', [] { add_random_corruption(cmd_count); }},
    {'-', [] { remove_random_corruption(cmd_count); }},
    {'r', [] { grant_patron_reward(cmd_count); }},
    {'x', [] { add_experience(cmd_count > 0 ? cmd_count : player.exp + 1); }},
    {'1', learn_all_spells},
    // Movement.
    {'b', teleport_to_target},
    {'j', jump_to_level},
    {'p', [] { teleport_player_by_distance(10); }},
    {'t', [] { teleport_player_by_distance(100); }},
    // Monsters.
    {'s', summon_monsters},
    {'n', [] { summon_named_race(false); }},
    {'N', [] { summon_named_race(true); }},
    {'H', summon_horde},
    {'Z', remove_nearby_monsters},
    {'z', zap},
    // Objects.
    {'c', create_chosen_object},
    {'C', [] { create_debug_artefact(artefact_id{cmd_count}); }},
    {'f', [] { fully_know_chosen_item(); }},
    {'g', [] { create_good_objects_near(player_position(), count_or_one(), object_quality::good); }},
    {'v', [] { create_good_objects_near(player_position(), count_or_one(), object_quality::great); }},
    {'i', identify_all_carried},
    {'l', learn_kinds_up_to_level},
    {'o', edit_object_debug},
    {'S', drop_endgame_supplies},
    {'A', drop_ultimate_kit},
    // The level.
    {'d', [] { sense_everything(); }},
    {'m', map_surroundings},
    {'w', level_reveal},
    {'0', build_prison},
    // Tools.
    {'"', run_spoiler_menu},
    {'2', evaluate_expression},
    {'?', show_debug_help},
    {'_', [] { message_show("No 'Wizard Hack' command coded."); }},
};

}  // namespace

void run_debug_command() {
    const std::optional<char> typed = prompt_key("Debug Command: ");
    // Giving no key, a space or Enter counts as backing out and ends without the message for an
    // unknown key.
    if (!typed || *typed == ' ' || key::is_enter(*typed)) return;

    for (const debug_binding& binding : debug_command_table) {
        if (binding.key == *typed) return binding.perform();
    }
    message_show("That is not a valid wizard command.");
}

}  // namespace duskmoor

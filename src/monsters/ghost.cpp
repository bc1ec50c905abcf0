/*
 * Brings a dead character back as a ghost on the level where the bones lie. Chance decides first,
 * then the bone file is read, the ghost's race record is rewritten to fit the dead, and one
 * monster of that race is placed. That order matters, because placing reads the record. All ghosts
 * share a single race slot, so its count of the living decides whether another may rise.
 */
#include "monsters/ghost.h"

#include <optional>
#include <string_view>

#include "base/lib_paths.h"
#include "base/messages.h"
#include "base/options.h"
#include "base/paths.h"
#include "base/random/chance.h"
#include "base/text/strings.h"
#include "base/text_stream.h"
#include "data/monster_race.h"
#include "monsters/creation.h"
#include "monsters/ghost_forms.h"
#include "monsters/placement.h"
#include "world/geometry.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

constexpr std::size_t longest_ghost_name = 16;

/// A ghost rises further from the player than this.
constexpr int ghost_distance = 25;

/// The character's name without any title that follows a comma.
std::string tidy_ghost_name(std::string_view line) {
    // The title goes before the length is cut, so "anna, Queen of Dusk" becomes "Anna". Without a
    // comma the whole line is taken.
    const std::string_view name = line.substr(0, line.find(',')).substr(0, longest_ghost_name);
    if (name.size() < 2) return "Nobody";
    return to_upper(name.front()) + std::string(name.substr(1));
}

std::optional<int> read_number_line(const text_stream& file) {
    const auto line = stream_get_line(file);
    if (!line) return std::nullopt;
    const std::size_t first_digit = line->text.find_first_not_of(" +-");
    // A line without a leading number is refused here rather than read as some default.
    if (first_digit == std::string::npos || !is_digit(line->text[first_digit])) return std::nullopt;
    return leading_number(line->text);
}

/// A bone file has four lines: name, hit points, race and class. The class makes no difference.
std::optional<dead_character> read_bones(const text_stream& file) {
    // Each read moves the file on by one line, so these four must keep their order.
    const auto name = stream_get_line(file);
    const auto max_hp = read_number_line(file);
    const auto race = read_number_line(file);
    const auto character_class = read_number_line(file);
    if (!name || !max_hp || !race || !character_class) return std::nullopt;

    dead_character dead;
    dead.name = tidy_ghost_name(name->text);
    dead.max_hp = *max_hp;
    // A race number outside the table does not spoil the file; the race stays empty, and the ghost
    // gets no people's name and no lineage flags.
    if (*race >= 0 && *race < race_count) dead.race = static_cast<race_id>(*race);
    return dead;
}

bool ghost_may_rise() {
    if (in_town()) return false;
    const monster_race& ghost = monster_race_table[ghost_race_slot];
    if (ghost.alive >= ghost.max_alive) {
        if (options.debug_mode) {
            message_show("Player-Ghost already present!");
            message_show_formatted("cur_num = %d, max_num - %d", ghost.alive, ghost.max_alive);
        }
        return false;
    }
    // No ghost rises above depth 6, where the roll first reaches 13: 1 in 14, then 1 in 3. At
    // depth 40 the first roll succeeds 18 times in 31.
    return random_below(current_depth / 2 + 11) > 12 && one_in(3);
}

bool place_ghost() {
    const auto grid = find_random_grid(level_interior(), [](position at) {
        return grid_is_empty(at) && grid_distance(at, player_position()) > ghost_distance;
    });
    if (!grid) return false;

    monster_race& ghost = monster_race_table[ghost_race_slot];
    // race_may_appear refuses a unique race whose living have reached its maximum, so both numbers
    // are set before the placing, which then raises the count to 1.
    ghost.alive = 0;
    ghost.max_alive = 1;
    if (!create_monster_at(*grid, ghost_race_slot)) return false;

    // shape_ghost_race sets only the default look, so the shown one is copied from it here.
    ghost.shown_attr = ghost.default_attr;
    ghost.shown_char = ghost.default_char;
    if (options.debug_mode) message_show("DEBUG: Ghost placed");
    return true;
}

}  // namespace

std::string bone_file_path(int depth) { return path_join(bone_dir, format_text("bone.%03d", depth)); }

bool raise_ghost_from_bone_file() {
    if (!ghost_may_rise()) return false;
    const text_stream file = stream_open(bone_file_path(current_depth), largest_bones_file);
    if (!file) return false;

    const auto dead = read_bones(file);
    if (!dead) {
        message_show("Warning -- corrupt 'ghost' file!");
        return false;
    }
    // At depth 40 the rung is 11, 12 or 13, which gives a Ghost, a Vampire or a Wraith.
    shape_ghost_race(*dead, current_depth, randint(3) + current_depth / 4);
    return place_ghost();
}

}  // namespace duskmoor

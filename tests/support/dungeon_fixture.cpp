/*
 * Turns a drawing made of characters into a playable level and supplies the races, kinds and
 * player that stand on it. The constructor prepares terrain, player and a first hall; `draw_level`
 * clears the old level, lays the terrain, places the monsters and refreshes what the player sees.
 * The level itself lives in the game's global tables, while the fixture remembers where symbols
 * were drawn and holds handles to the monsters that it placed. Race and kind definitions go
 * through the parser as text.
 */
#include "support/dungeon_fixture.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "base/input/keymaps.h"
#include "base/random/generator.h"
#include "base/text/format.h"
#include "data/definition_parser.h"
#include "headless/staged_lib.h"
#include "monsters/visibility.h"
#include "objects/object_list.h"
#include "player/bonuses.h"
#include "player/panel.h"
#include "player/pending_work.h"
#include "player/vitality.h"
#include "world/game_state.h"
#include "world/geometry.h"
#include "world/level.h"
#include "world/map_display.h"
#include "world/map_memory.h"
#include "world/view.h"

namespace duskmoor {
namespace {

// Read in both directions, by `terrain_for` and `symbol_for`, so neither a symbol nor a terrain
// may appear twice.
constexpr std::pair<char, terrain> legend[] = {
    {'.', terrain::floor},          {'#', terrain::granite},
    {'%', terrain::magma},          {'*', terrain::magma_treasure},
    {':', terrain::rubble},         {'+', terrain::closed_door},
    {'\'', terrain::open_door},     {'=', terrain::secret_door},
    {'^', terrain::hidden_trap},    {';', terrain::glyph_of_warding},
    {'<', terrain::up_stairs},      {'>', terrain::down_stairs},
    {'~', terrain::water},          {'&', terrain::tree},
    {'|', terrain::permanent_wall},
};

bool is_monster_letter(char symbol) {
    return (symbol >= 'a' && symbol <= 'z') || (symbol >= 'A' && symbol <= 'Z');
}

/// The races of letters lie high in the table, clear of those that a test numbers itself.
race_index race_of_letter(char letter) { return 500 + letter; }

terrain terrain_for(char symbol) {
    for (const auto& [drawn, what] : legend) {
        if (drawn == symbol) return what;
    }
    // The player, letters and digits stand on floor; an unknown symbol throws, so a slip in a
    // drawing fails at once.
    if (symbol == '@' || is_monster_letter(symbol) || (symbol >= '0' && symbol <= '9')) return terrain::floor;
    throw std::invalid_argument(format_text("'%c' stands for nothing on a level", symbol));
}

char symbol_for(position at) {
    // The player hides a monster, and a monster hides the terrain. Digits do not come back, as
    // they were drawn as floor.
    if (at == player_position()) return '@';
    if (const monster* creature = monster_at(at)) return race_of(*creature).default_char;
    if (feature_at(at) == terrain::level_border || is_granite(feature_at(at))) return '#';
    for (const auto& [drawn, what] : legend) {
        if (what == feature_at(at)) return drawn;
    }
    return '?';
}

template <typename Record>
void show_default_look(Record& record) {
    record.shown_attr = record.default_attr;
    record.shown_char = record.default_char;
}

void ready_race(monster_race& race) {
    show_default_look(race);
    race.max_alive = new_game_alive_limit(race);
}

void ready_kind(object_kind& kind) {
    show_default_look(kind);
    kind.unaware_attr = kind.default_attr;
    kind.unaware_char = kind.default_char;
}

void define_scenery() {
    if (!read_feature_text(stream_open(staged_lib_path() + "/edit/f_info.txt", largest_definition_file),
                           feature_table)
             .ok()) {
        throw std::runtime_error("cannot read the terrain");
    }
    for (feature& record : feature_table) show_default_look(record);
    define_races("N:0:Player\nG:@:w\n");
    show_default_look(monster_race_table[0]);
}

void make_plain_player() {
    character_name = "Tester";
    player.level = player.max_level = 1;
    player.hit_die = 10;
    player.exp_factor = 100;
    player.weight = 160;
    player.food = 10000;
    player.stat_max.fill(12);
    player.stat_cur.fill(12);
    player.hp = player.max_hp = 100;
    for (int level = 0; level < player_level_limit; ++level) level_hit_points[level] = 100 + 10 * level;

    const scoped_value quietly(quiet_recalculation, true);
    recompute_bonuses();
}

}  // namespace

Dungeon::Dungeon() {
    // Seeding comes first, so that whatever the later steps draw at random is the same for each
    // test.
    reseed(1);
    game_turn = 1;
    game_playing = level_exists = true;
    current_depth = monster_level = object_level = 1;
    for (char digit = '1'; digit <= '9'; ++digit)
        keymap_set(keyset::standard, digit, std::string{';', digit});
    define_scenery();
    make_plain_player();
    draw_hall(panel_height, panel_width);

    player.notice_flags = {};
    player.update_flags = {};
    player.redraw_flags = {};
    player.window_flags = {};
}

void Dungeon::clear_level(int height, int width) {
    // Light and view are dropped while the old grids and size still stand, and monsters and
    // objects go before the grids are wiped.
    drop_player_light();
    drop_player_view();
    for (monster& creature : live_monsters()) remove_monster(creature, false);
    remove_non_allied_monsters();
    clear_object_list();
    clear_all_grids();
    spots_.clear();
    monsters_.clear();

    level_height = height;
    level_width = width;
    panel_row = panel_col = 0;
    // Panel steps needed to reach the far edge, rounded up and never below 0. With a panel of 22
    // rows and a step of 11, say, 30 rows give (30 - 22 + 10) / 11 = 1, and 22 rows give 0.
    panel_row_limit = std::max(height - panel_height + panel_row_step - 1, 0) / panel_row_step;
    panel_col_limit = std::max(width - panel_width + panel_col_step - 1, 0) / panel_col_step;
    panel_bounds_from_panel_index();
}

void Dungeon::draw_grid(position at, char symbol) {
    // On the outermost grids the symbol is not looked up at all, so even one without a meaning is
    // allowed there.
    cell_at(at).feature = fully_inside_level(at) ? terrain_for(symbol) : terrain::level_border;
    cell_at(at).set(grid_flag::glowing);
    // `try_emplace` keeps the first place when a symbol is drawn again.
    spots_.try_emplace(symbol, at);
    if (symbol == '@') set_player_position(at);
}

void Dungeon::draw_level(const std::vector<std::string>& rows) {
    clear_level(static_cast<int>(rows.size()), static_cast<int>(rows.at(0).size()));
    for (position at : grids_in(level_bounds())) draw_grid(at, rows[at.y].at(at.x));
    if (!fully_inside_level(spot('@'))) throw std::invalid_argument("the player stands on the border");
    // Monsters wait for a second pass because placing one judges its visibility, which needs the
    // whole terrain and the player's position. A letter on the border places nothing.
    for (position at : grids_in(level_interior())) {
        if (is_monster_letter(rows[at.y][at.x])) place_monster(rows[at.y][at.x], at);
    }
    look_around();
}

void Dungeon::draw_hall(int height, int width) {
    std::vector<std::string> rows(height, std::string(width, '.'));
    rows[height / 2][width / 2] = '@';
    draw_level(rows);
}

void Dungeon::darken_level() {
    for (position at : grids_in(level_bounds())) cell_at(at).clear(grid_flag::glowing, grid_flag::remembered);
    for (object& item : live_objects()) item.seen = false;
    drop_player_light();
    look_around();
}

void Dungeon::look_around() {
    // The order counts: monsters are judged after view and light are fresh, and the map is drawn
    // last to show the outcome.
    keep_player_on_panel();
    compute_player_view();
    compute_player_light();
    refresh_all_monster_visibility(true);
    map_redraw();
}

void Dungeon::move_player_to(position at) {
    set_player_position(at);
    look_around();
}

position Dungeon::spot(char symbol) const {
    if (!spots_.contains(symbol)) throw std::invalid_argument(format_text("no '%c' was drawn", symbol));
    return spots_.at(symbol);
}

std::vector<std::string> Dungeon::level_picture() {
    std::vector<std::string> rows(level_height);
    for (position at : grids_in(level_bounds())) rows[at.y] += symbol_for(at);
    return rows;
}

monster_race& Dungeon::define_race(char letter, std::string_view name, std::string_view lines) {
    monster_race& race = monster_race_table[race_of_letter(letter)];
    // The count is carried over the new definition, so that redefining a race with monsters on the
    // level does not lose them.
    const int alive = race.alive;
    // The caller's lines follow the defaults, so the parser meets them last and they win. The
    // letter `a` has the number 500 + 97 = 597, and its 100d1 hit points come to exactly 100.
    define_races(
        format_text("N:%d:%s\nG:%c:w\nI:110:1:100d1:20:0:0\nW:1:1:0:1\n", index_of(race), name, letter)
            .append(lines));
    race.alive = alive;
    ready_race(race);
    return race;
}

monster& Dungeon::place_monster(char letter, position at) {
    monster_race& race = monster_race_table[race_of_letter(letter)];
    if (!race.is_defined()) define_race(letter, "beast");

    monster& creature = monster_list[allocate_monster_slot()];
    creature.race = index_of(race);
    creature.set_position(at);
    creature.hp = creature.max_hp = race.hit_point_dice().max();
    creature.speed = race.speed;
    // Monster and grid must name each other, or a lookup by position would miss the monster.
    cell_at(at).monster = static_cast<std::int16_t>(index_of(creature));
    ++race.alive;
    if (race.has(race_flag::MULTIPLY)) ++breeder_count;
    // A handle rather than a pointer, so that `is_alive` can tell later that the monster is gone.
    monsters_[letter].emplace_back(creature);
    refresh_monster_visibility(creature, true);
    return creature;
}

monster& Dungeon::monster_at(char letter, int number) const {
    if (!is_alive(letter, number)) throw std::logic_error(format_text("monster '%c' is gone", letter));
    return *monsters_.at(letter).at(number);
}

bool Dungeon::is_alive(char letter, int number) const {
    return monsters_.at(letter).at(number).get() != nullptr;
}

kind_index Dungeon::define_kind(kind_key key, std::string_view name, std::string_view lines) {
    // A kind with the same key is redefined in its own slot. Otherwise the search starts at 1, as
    // 0 means none: with 1 and 2 taken, the new kind gets 3.
    kind_index index = first_kind_of(key.tval, key.sval);
    if (index == 0) {
        do ++index;
        while (object_kind_table[index].is_defined());
    }
    define_kinds(
        format_text("N:%d:%s\nG:&:w\nI:%d:%d:0\nW:1:0:10:10\n", index, name, to_int(key.tval), key.sval)
            .append(lines));
    ready_kind(object_kind_table[index]);
    object_kind_table[index].aware = true;
    return index;
}

object& Dungeon::put_on_floor(const object& item, position at) {
    object* placed = add_object_to_grid(item, at);
    if (placed == nullptr) throw std::logic_error("the object list is full");
    remember_seen_grid(at);
    grid_redraw(at);
    return *placed;
}

object& Dungeon::put_in_pack(const object& item) { return inventory[add_to_pack(item).value()]; }

object& Dungeon::equip(const object& item, slot place) {
    put_in_equipment_slot(item, place);
    const scoped_value quietly(quiet_recalculation, true);
    recompute_bonuses();
    return inventory[place];
}

// The place in the generator's sequence is reset along with the seed, since the same seed alone
// would not start it at the same point.
void Dungeon::reseed(std::uint32_t seed) {
    rng_quick_mode = false;
    rng_index = 0;
    rng_seed(seed);
}

void Dungeon::use_shipped_data() {
    // Emptying the tables removes the test's own definitions, and the races' living counts with
    // them, so this belongs before `define_race` and before monsters are placed.
    monster_race_table.fill({});
    object_kind_table.fill({});
    define_shipped_data();
    for (feature& record : feature_table) show_default_look(record);
    for (monster_race& race : monster_race_table) ready_race(race);
    // Set after the loop, since `ready_race` gives a limit to each race, this one included.
    monster_race_table[ghost_race_slot].max_alive = 0;
    for (object_kind& kind : object_kind_table) ready_kind(kind);
}

}  // namespace duskmoor

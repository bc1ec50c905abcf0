/*
 * Saves and loads the level that the character is on, and the ghost's race. `transfer_level` first
 * empties the level or closes up its lists, then passes the outline, the cells, the objects and
 * the monsters. The outline has to lead, as its height and width bound the cell loops and the
 * positions checked later. Objects come before the monsters that carry them, so those links can be
 * checked only at the end, in `finish_loaded_level`. Until that succeeds, `level_exists` stays
 * false for a level being loaded.
 */
#include <array>

#include "data/feature.h"
#include "files/savefile/object_record.h"
#include "files/savefile/savefile.h"
#include "files/savefile/section_stream.h"
#include "files/savefile/sections.h"
#include "monsters/monster_list.h"
#include "objects/object_list.h"
#include "player/panel.h"
#include "world/grid.h"
#include "world/level.h"
#include "world/quests.h"

namespace duskmoor {
namespace {

/// A border and one grid within it.
constexpr int smallest_level_side = 3;

// The length of a run is stored in one byte, which holds no more than this.
constexpr int longest_run = 255;

/// The ghost's last flag word is that of its template.
constexpr int ghost_flag_words = race_flag_word_count - 1;

/// Two numbers of the level that are only handed on from one savefile to the next.
std::array<int, 2> spare_level_values;

/// Empties the level without any of the consequences that leaving one has.
void forget_level() {
    level_exists = false;
    clear_all_grids();
    object_list.fill({});
    // Index 0 means no object, so entries begin at 1 and an empty list has its top there. The
    // monster list below works the same way.
    object_list_top = 1;
    object_count = 0;
    monster_list.fill({});
    monster_list_end = 1;
    live_monster_count = 0;
    // `read_monster` adds one for each monster that it loads, so the counts must start from zero
    // or the old level's monsters would still be in them.
    for (monster_race& race : monster_race_table) race.alive = 0;
}

void transfer_level_outline(section_stream& file) {
    file.fields(s16.within(town_depth, bottom_depth), current_depth);
    file.fields(s16, level_theme);
    file.fields(u8.within(0, to_int(arrival::random_spot)), arrival_mode);
    file.fields(s16, breeder_count, player_y, player_x);
    file.each(s16, spare_level_values);
    file.fields(s16.within(smallest_level_side, max_level_height), level_height);
    file.fields(s16.within(smallest_level_side, max_level_width), level_width);
    file.fields(s16.within(0, (max_level_height - panel_height) / panel_row_step), panel_row_limit);
    file.fields(s16.within(0, (max_level_width - panel_width) / panel_col_step), panel_col_limit);
    // The position was read without a range, since the size of the level was not yet known; only
    // now can it be compared with the level.
    if (!fully_inside_level(player_position())) file.refuse("The player is outside the level!");
}

/// Like cells that follow each other, row after row.
template <typename Value>
struct run {
    int length = 0;
    Value value{};

    void transfer(section_stream& file, stored_type type) {
        file.fields(u8, length);
        file.fields(type, value);
    }
};

template <typename Value>
void write_runs(section_stream& file, stored_type type, Value grid_cell::*member) {
    // The first run starts with length 0 and the value zero. The cells 7 7 7 2 therefore give the
    // runs (0, 0), (3, 7), (1, 2), and the reader skips the empty one. A stretch of 300 like cells
    // is split into runs of 255 and 45.
    run<Value> current;
    for (position at : grids_in(level_bounds())) {
        const Value value = cell_at(at).*member;
        if (value != current.value || current.length == longest_run) {
            current.transfer(file, type);
            current = {0, value};
        }
        ++current.length;
    }
    // The loop writes a run only when the next one begins, so the last is still waiting here.
    current.transfer(file, type);
}

template <typename Value>
void read_runs(section_stream& file, stored_type type, Value grid_cell::*member) {
    // Length 0 makes the first cell fetch a run. Runs go on across the ends of rows, so one may
    // cover cells of several rows.
    run<Value> current;
    for (position at : grids_in(level_bounds())) {
        while (current.length == 0 && file.ok()) current.transfer(file, type);
        // After a failed read the run may hold nothing, and counting its length down would go
        // below zero.
        if (!file.ok()) return;
        cell_at(at).*member = current.value;
        --current.length;
    }
}

/// One byte of every cell.
template <typename Value>
void transfer_cells(section_stream& file, stored_type type, Value grid_cell::*member) {
    file.reading() ? read_runs(file, type, member) : write_runs(file, type, member);
}

void put_on_level(section_stream& file, const object& item) {
    // An object has either a carrier or a grid. Whether the carrier exists cannot be told yet,
    // because the monsters are read later.
    if (item.empty() || (item.carrier == 0 && !inside_level(item.at)))
        file.refuse("Bad object on the level!");
    // This also catches a record that failed while it was being read, so that no half-read object
    // is linked into a list.
    if (!file.ok()) return;
    item.carrier != 0 ? add_object_to_monster(item, item.carrier) : add_object_to_grid(item, item.at);
}

void transfer_objects(section_stream& file) {
    // The count is one past the last index, as `object_list_top` is: a top of 4 stands for the
    // three objects 1 to 3.
    const int end = file.count(object_list_top, object_list_size, "Too many (%d) object entries!");
    for (object_index index = 1; index < end && file.ok(); ++index) {
        file.reading() ? put_on_level(file, read_object_record(file))
                       : write_object_record(file, object_list[index]);
    }
}

void transfer_monster(section_stream& file, monster& creature) {
    // Taken from the size in the outline, which must have been read by now. It keeps monsters off
    // the border.
    const rectangle interior = level_interior();
    file.fields(s16.within(1, monster_race_count - 1), creature.race);
    file.fields(u8.within(interior.top, interior.bottom), creature.y);
    file.fields(u8.within(interior.left, interior.right), creature.x);
    file.fields(u8, creature.generation);
    file.fields(s16, creature.hp);
    file.fields(s16.at_least(1), creature.max_hp);
    file.fields(s16, creature.sleep);
    file.fields(u8.below(speed_count), creature.speed);
    file.fields(s16, creature.energy);
    file.fields(u8, creature.stun, creature.confusion, creature.fear);
    file.flags(u32, creature.learned_defences);
    file.fields(u8, creature.allegiance);
    file.reserved(1);
}

/// The slot already heads the list of what the monster carries, and `breeder_count` counts it.
void read_monster(section_stream& file) {
    // Carried objects name their monster by index, so monsters have to return to the slots that
    // they were saved from, which the file's order and the emptied list serve.
    monster& creature = monster_list[allocate_monster_slot()];
    transfer_monster(file, creature);
    // The cell can be marked only after the transfer, which fills in the monster's position.
    cell_at(creature.at()).monster = static_cast<std::int16_t>(index_of(creature));
    ++race_of(creature).alive;
}

void transfer_monsters(section_stream& file) {
    const int end = file.count(monster_list_end, monster_list_size, "Too many (%d) monster entries!");
    for (monster_index index = 1; index < end && file.ok(); ++index) {
        file.reading() ? read_monster(file) : transfer_monster(file, monster_list[index]);
    }
}

/// The rules look beyond any grid that can be entered, so the border must hold.
void close_border() {
    for (position at : grids_in(level_bounds())) {
        // Border cells that already are a permanent wall of some kind keep it; only others are
        // replaced.
        if (!fully_inside_level(at) && !is_permanent_wall(feature_at(at)))
            cell_at(at).feature = terrain::level_border;
    }
}

void finish_loaded_level(section_stream& file) {
    for (const object& item : live_objects()) {
        // With three monsters the end is 4, so a carrier of 4 or more names no monster. The
        // refusal returns before the level is marked as existing.
        if (item.carrier >= monster_list_end) return file.refuse("An object has lost its carrier!");
    }
    close_border();
    // The mark lies in the race table and is not among the fields stored for the level, so it is
    // set again from the quest of this depth.
    if (depth_has_quest(current_depth)) monster_race_table[quest_race_here()].flags.set(race_flag::GUARDIAN);
    level_exists = true;
}

void transfer_blow(section_stream& file, monster_blow& blow) {
    file.fields(u8.below(blow_method_count), blow.method);
    file.fields(u8.below(blow_effect_count), blow.effect);
    file.fields(u8, blow.damage_dice, blow.damage_sides);
}

}  // namespace

// The values outlast the level and `forget_level` leaves them alone, so without this call those
// from one savefile would go into the next one saved.
void forget_spare_level_values() { spare_level_values = {}; }

void transfer_level(section_stream& file) {
    if (file.reading()) {
        forget_level();
    } else {
        // The lists are stored without holes.
        reclaim_object_slots(0);
        // Both lists must have their final numbering before `transfer_objects` writes, because
        // each carried object is stored with the index of its monster.
        compress_monster_list(0);
    }

    transfer_level_outline(file);
    transfer_cells(file, u8, &grid_cell::info);
    transfer_cells(file, u8.below(feature_count), &grid_cell::feature);
    transfer_objects(file);
    transfer_monsters(file);
    if (file.reading() && file.ok()) finish_loaded_level(file);
}

void transfer_ghost(section_stream& file) {
    monster_race& ghost = monster_race_table[ghost_race_slot];
    std::string name = ghost.name();
    file.text(name, ghost_text_room - 1);
    // Runs on saving too, where it gives the ghost the name it already has. The flag words below
    // are handled in the same way.
    ghost.set_name(name);

    file.fields(u8, ghost.default_char, ghost.default_attr, ghost.level, ghost.rarity);
    file.fields(u8, ghost.alive, ghost.max_alive, ghost.hit_dice, ghost.hit_sides);
    file.fields(s16, ghost.armour, ghost.sleep);
    file.fields(u8, ghost.vision);
    file.fields(u8.below(speed_count), ghost.speed);
    file.fields(s32, ghost.experience);
    file.fields(s16, ghost.w_extra);
    file.fields(u8, ghost.freq_innate, ghost.freq_spell);
    file.fields(u8.at_least(1), ghost.attack_rate);
    for (int index = 0; index < ghost_flag_words; ++index) {
        std::uint32_t word = ghost.flag_word(index);
        file.fields(u32, word);
        ghost.set_flag_word(index, word);
    }
    for (monster_blow& blow : ghost.blows) transfer_blow(file, blow);

    if (!file.reading()) return;
    // The shown symbol is not in the file. Without this, a loaded ghost would keep the one that
    // its slot had before.
    ghost.shown_attr = ghost.default_attr;
    ghost.shown_char = ghost.default_char;
}

}  // namespace duskmoor

#include "monsters/monster_list.h"

#include "base/messages.h"
#include "base/random/chance.h"
#include "objects/object_list.h"
#include "player/targeting.h"
#include "world/grid.h"
#include "world/level.h"
#include "world/map_display.h"
#include "world/tracking.h"

namespace duskmoor {
namespace {

/// Guardians are safe from compaction for this many passes.
constexpr int passes_sparing_guardians = 999;

std::uint32_t latest_serial = 0;

monster_index find_free_slot() {
    if (monster_list_end < monster_list_size) return monster_list_end++;
    for (monster_index slot = 1; slot < monster_list_end; ++slot) {
        if (!monster_list[slot].is_alive()) return slot;
    }
    return 0;
}

/// Points the target and the health bar, if they are on one slot, at another or at none.
void redirect_attention(monster_index from, monster_index to) {
    if (target_monster == from) target_monster = to;
    if (health_tracked_monster == from) set_health_monster(to);
}

/// Takes a monster out of every count and frees its slot.
void strike_off(monster& creature) {
    monster_race& race = race_of(creature);
    --race.alive;
    if (race.has(race_flag::MULTIPLY)) --breeder_count;
    --live_monster_count;
    redirect_attention(index_of(creature), 0);
    creature = {};
}

int chance_to_survive_compaction(const monster_race& race, int pass) {
    if (race.has_any({race_flag::GUARDIAN, race_flag::ALWAYS_GUARD}) && pass <= passes_sparing_guardians) {
        return 100;
    }
    return race.is_unique() ? 99 : 90;
}

/// Every pass reaches closer to the player and takes deeper races. Returns how many it deleted.
int run_compaction_pass(int pass) {
    const int deepest_level = 5 * pass;
    const int least_distance = 100 - 5 * pass;
    int deleted = 0;
    for (monster& creature : live_monsters()) {
        const monster_race& race = race_of(creature);
        if (race.level > deepest_level || creature.distance < least_distance) continue;
        if (percent_chance(chance_to_survive_compaction(race, pass))) continue;
        remove_monster(creature);
        ++deleted;
    }
    return deleted;
}

void close_holes() {
    for (monster_index slot = monster_list_end - 1; slot >= 1; --slot) {
        if (monster_list[slot].is_alive()) continue;
        monster_list[slot] = {};
        move_monster_record(--monster_list_end, slot);
    }
}

}  // namespace

monster* monster_at(position grid) {
    const monster_index slot = cell_at(grid).monster;
    return slot != 0 ? &monster_list[slot] : nullptr;
}

monster* monster_handle::find_moved() const {
    if (serial_ == 0) return nullptr;
    for (monster& creature : live_monsters()) {
        if (creature.serial == serial_) return &creature;
    }
    return nullptr;
}

void restart_monster_serials() { latest_serial = 0; }

monster_index allocate_monster_slot() {
    const monster_index slot = find_free_slot();
    if (slot == 0) {
        if (level_exists) message_show("Too many monsters!");
        return 0;
    }
    ++live_monster_count;
    monster_list[slot].serial = ++latest_serial;
    return slot;
}

void remove_monster(monster& creature, bool redraw) {
    assert(creature.is_alive());
    const position grid = creature.at();
    cell_at(grid).monster = 0;
    for (object& carried : object_pile(creature.first_object)) release_object_entry(carried);
    strike_off(creature);
    if (redraw) grid_redraw(grid);
}

void remove_monster_at_grid(position grid) {
    if (!fully_inside_level(grid)) return;
    if (monster* creature = monster_at(grid)) remove_monster(*creature);
}

void move_monster_record(monster_index from, monster_index to) {
    if (from == to) return;
    monster& source = monster_list[from];
    cell_at(source.at()).monster = static_cast<std::int16_t>(to);
    for (object& carried : object_pile(source.first_object)) carried.carrier = to;
    redirect_attention(from, to);
    monster_list[to] = source;
    source = {};
}

void compress_monster_list(int count) {
    if (count > 0) message_show("Compacting monsters...");
    for (int pass = 1; count > 0 && live_monster_count > 0; ++pass) count -= run_compaction_pass(pass);
    close_holes();
}

void remove_non_allied_monsters() {
    // The grid and the objects belong to the level that is being left, and go with it.
    for (monster& creature : live_monsters()) {
        if (!monster_sides_with_player(creature)) strike_off(creature);
    }
    close_holes();

    // Whatever kept the old level from breeding does not follow the player.
    breeder_count = 0;
    for (const monster& companion : live_monsters()) {
        if (race_of(companion).has(race_flag::MULTIPLY)) ++breeder_count;
    }
}

}  // namespace duskmoor

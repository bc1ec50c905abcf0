#pragma once

#include <cassert>
#include <cstdint>

#include "base/checked_array.h"
#include "base/list_index.h"
#include "base/position.h"
#include "monsters/monster.h"

namespace duskmoor {

/// The slots of the monster list, counting slot 0, which is never used.
inline constexpr int monster_list_size = 512;

/// Monsters stop breeding while `breeder_count` is this high.
inline constexpr int breeder_limit = 100;

/// Every monster of the level. The slots from `monster_list_end` up are always wiped.
inline checked_array<monster, monster_list_size> monster_list;

/// One past the highest slot in use.
inline monster_index monster_list_end = 1;

inline int live_monster_count = 0;

/// The live monsters of breeding races; raised further to keep a level from breeding.
inline int breeder_count = 0;

/// The slot of the latest creation, or 0 when that found the list full.
inline monster_index last_created_monster = 0;

/// The monster that is taking its turn; 0 outside the monsters' pass.
inline monster_index acting_monster_index = 0;

/// The slot of a record of the list.
inline monster_index index_of(const monster& creature) {
    const auto index = static_cast<monster_index>(&creature - monster_list.data());
    assert(monster_list.holds(index));
    return index;
}

/// The monster standing on a grid, or null.
monster* monster_at(position grid);

/// The live monsters from slot 1 up. The loop's body may delete and create monsters; those made in
/// later slots are visited too.
class live_monsters {
public:
    struct sentinel {};

    class iterator {
    public:
        iterator() { ++*this; }
        monster& operator*() const { return monster_list[index_]; }
        iterator& operator++() {
            do {
                ++index_;
            } while (index_ < monster_list_end && !monster_list[index_].is_alive());
            return *this;
        }
        bool operator==(sentinel) const { return index_ >= monster_list_end; }

    private:
        monster_index index_ = 0;
    };

    iterator begin() const { return {}; }
    sentinel end() const { return {}; }
};

/// Holds a monster across a call that may kill it, give its slot to another or pack the list.
///
///     const monster_handle attacker(creature);
///     cast_projection(...);
///     if (!attacker) return;
///     attacker->fear = 0;
class monster_handle {
public:
    monster_handle() = default;
    explicit monster_handle(const monster& creature) : index_(index_of(creature)), serial_(creature.serial) {}

    /// The monster, or null when it is gone.
    monster* get() const {
        monster& in_slot = monster_list[index_];
        return in_slot.serial == serial_ && in_slot.is_alive() ? &in_slot : find_moved();
    }

    explicit operator bool() const { return get() != nullptr; }
    monster& operator*() const {
        assert(*this);
        return *get();
    }
    monster* operator->() const { return &**this; }

private:
    monster* find_moved() const;

    monster_index index_ = 0;
    std::uint32_t serial_ = 0;
};

/// Hands out a free slot and counts it as live; 0 when the list is full. The slot gets its `serial`
/// and is otherwise left as it is, so fill it field by field.
monster_index allocate_monster_slot();

/// Hands out serials from the first again. No monster may be alive.
void restart_monster_serials();

/// Deletes a monster with everything that it carries.
void remove_monster(monster& creature, bool redraw = true);

/// Deletes the monster standing on a grid, if any.
void remove_monster_at_grid(position grid);

/// Moves a record to another slot, together with every link to it.
void move_monster_record(monster_index from, monster_index to);

/// Deletes at least `count` monsters, the far and weak first, then closes the holes of the list.
void compress_monster_list(int count);

/// Between levels: drops all but the player's companions, packs the list and recounts the breeders.
void remove_non_allied_monsters();

}  // namespace duskmoor

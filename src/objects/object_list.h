#pragma once

// The objects of the level: those on the floor and those that monsters carry.

#include "base/checked_array.h"
#include "objects/object.h"

namespace duskmoor {

inline constexpr int object_list_size = 256;

/// Slot 0 is never used.
inline checked_array<object, object_list_size> object_list;

/// One past the highest slot handed out.
inline object_index object_list_top = 1;

/// The number of slots in use.
inline int object_count = 0;

/// The slot of an object that lies in the list.
inline object_index index_of(const object& item) {
    assert(&item >= object_list.begin() && &item < object_list.end());
    return static_cast<object_index>(&item - object_list.data());
}

/// A chain of objects from its head on. The object being visited may be unlinked or released.
class object_pile {
public:
    class iterator {
    public:
        explicit iterator(object_index at) : at_(at), next_(object_list[at].next) {}
        object& operator*() const { return object_list[at_]; }
        iterator& operator++() { return *this = iterator(next_); }
        bool operator==(const iterator& other) const { return at_ == other.at_; }

    private:
        object_index at_;
        object_index next_;
    };

    explicit object_pile(object_index head) : head_(head) {}

    iterator begin() const { return iterator(head_); }
    iterator end() const { return iterator(0); }
    bool empty() const { return head_ == 0; }

    /// The topmost object, or null.
    object* first() const { return empty() ? nullptr : &object_list[head_]; }

    int size() const {
        int count = 0;
        for (iterator it = begin(); it != end(); ++it) ++count;
        return count;
    }

private:
    object_index head_;
};

/// Every object of the list, lowest slot first. The object being visited may be released.
class live_objects {
public:
    struct sentinel {};

    class iterator {
    public:
        object& operator*() const { return object_list[at_]; }
        iterator& operator++() {
            do ++at_;
            while (at_ < object_list_top && object_list[at_].empty());
            return *this;
        }
        bool operator==(sentinel) const { return at_ >= object_list_top; }

    private:
        object_index at_ = 0;
    };

    iterator begin() const { return ++iterator{}; }
    sentinel end() const { return {}; }
};

/// The pile on a grid, topmost first.
object_pile objects_at(position at);

/// What a monster carries.
object_pile objects_carried_by(monster_index carrier);

/// A free slot, counted as used; 0, with a message, when the list is full.
object_index allocate_object_slot();

/// Puts a copy of an object on top of a grid's pile, without redrawing; null when the list is full.
object* add_object_to_grid(const object& item, position at);

/// Gives a monster a copy of an object; null when the list is full.
object* add_object_to_monster(const object& item, monster_index carrier);

/// Takes an object of the list out of its pile, without wiping it.
void unlink_object_from_pile(object& item);

/// Deletes an object of the list, and redraws its grid if it lay on the floor.
void release_object_entry(object& item);

/// Changes the size of a stack of the list. Wands that leave take their share of the charges.
void adjust_floor_item_quantity(object& item, int delta);

/// Deletes an object of the list whose count has reached 0.
void tidy_floor_object(object& item);

/// Deletes the pile of a grid.
void delete_objects_at_grid(position at);

/// Deletes every object of the list.
void clear_object_list();

/// Deletes about `wanted` objects, the shallow and far ones first, and closes the list's holes.
/// Objects change slots.
void reclaim_object_slots(int wanted);

}  // namespace duskmoor

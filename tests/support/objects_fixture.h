#pragma once

#include <string>
#include <vector>

#include "objects/creation.h"
#include "objects/naming.h"
#include "objects/object_list.h"
#include "support/dungeon_fixture.h"

namespace duskmoor {

/// A dungeon with one kind of each common type. The flavoured ones are not yet learned, and their
/// flavours are dealt: the water is "Clear" and the tea "Icky Green".
class Objects : public Dungeon {
protected:
    Objects();

    /// Unidentified objects of a kind.
    static object some(kind_key key, int number = 1);

    /// Identified objects of a kind, which the player thereby learns.
    static object known(kind_key key, int number = 1);

    /// Identified wands of magic missile, with so many charges among them.
    static object wands(int number, int charges);

    /// The full names of what is in the pack, overflow included, or on a grid.
    static std::vector<std::string> pack_names();
    static std::vector<std::string> names_at(position at);

    /// Adds chests, which never stack, until the pack has `count` slots in use.
    static void fill_pack(int count = pack_size);

    /// Puts chests on a grid until the object list is full.
    static void fill_object_list(position at);

    static constexpr kind_key chest{object_type::chest, 1};
};

}  // namespace duskmoor

#pragma once

namespace duskmoor {

struct object;

/// Draws all of an object's figures and flags to the right of the sidebar.
void show_object_statistics(const object& item);

/// Offers to make a great many objects and count how those of the same kind compare with `model`.
/// The game keeps no trace of them.
void compare_with_rolled_objects(const object& model);

}  // namespace duskmoor

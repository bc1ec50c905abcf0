#pragma once

// What any player does, with more zeal than care. Each takes a few commands.

#include <functional>
#include <optional>

#include "objects/item_ref.h"

namespace duskmoor {

class robot;

/// One of the grids of the level that `suits`, if there is any.
std::optional<position> find_grid(robot& bot, bool (*suits)(position));

/// Walks through open ground and doors to the nearest grid that is a goal; tells whether it got there.
bool walk_to(robot& bot, const std::function<bool(position)>& is_goal);

/// Does with an item what it is made for.
void use_item(robot& bot, item_ref item);

void fight(robot& bot);
void roam(robot& bot);
void pass_time(robot& bot);
void gather(robot& bot);
void work_on_terrain(robot& bot);
void take_stairs(robot& bot);
void go_shopping(robot& bot);
void use_something(robot& bot);
void handle_something(robot& bot);
void lighten_pack(robot& bot);
void cast_spell(robot& bot);
void use_power(robot& bot);
void open_a_screen(robot& bot);
void flip_an_option(robot& bot);
void hammer_keys(robot& bot);

}  // namespace duskmoor

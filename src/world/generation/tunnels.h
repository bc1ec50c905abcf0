#pragma once

#include <vector>

#include "base/position.h"

namespace duskmoor {

/// Joins the rooms with these centres in a ring of random order, and hangs doors where tunnels meet.
void connect_rooms(std::vector<position> centres);

}  // namespace duskmoor

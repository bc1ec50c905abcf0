#pragma once

namespace duskmoor {

/// Opens a door or a chest.
void open_command();

/// Closes an open door.
void close_door_command();

/// Disarms a trap on the floor or on a chest.
void disarm_command();

/// Tries to break a door open.
void bash_command();

/// Digs for one turn.
void tunnel_command();

/// Attacks, digs, opens, bashes or disarms, by what lies in a direction.
void alter_grid_command();

/// Jams a door with a spike.
void jam_door_command();

}  // namespace duskmoor

#pragma once

namespace duskmoor {

/// Performs the command in `command_key`. One that takes game time says how much in `action_cost`.
void dispatch_command();

}  // namespace duskmoor

#pragma once

namespace duskmoor {

/// The screen "Your Current Magic".
void show_active_magic();

/// The screen "Your Attributes".
void show_attributes_screen();

}  // namespace duskmoor

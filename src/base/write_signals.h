#pragma once

namespace duskmoor {

/// Lets a write past the file-size limit or into a pipe that nobody reads fail with an error, as on a
/// full disk, where it would otherwise end the program in the middle of the write.
void ignore_write_signals();

}  // namespace duskmoor

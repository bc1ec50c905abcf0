#pragma once

#include <string>
#include <string_view>

namespace duskmoor {

/// The lib directory as the front end gave it, ending in a separator.
inline std::string lib_dir;

// Its subdirectories, without a separator at the end.
inline std::string apex_dir;  ///< The high scores.
inline std::string bone_dir;  ///< What dead characters leave for their ghosts.
inline std::string data_dir;  ///< The caches of the definition files.
inline std::string edit_dir;  ///< The definition files.
inline std::string file_dir;  ///< Text screens and random lines.
inline std::string help_dir;
inline std::string info_dir;  ///< Spoilers.
inline std::string pref_dir;  ///< Preference files and the player's dumps.
inline std::string save_dir;
inline std::string user_dir;
inline std::string xtra_dir;  ///< The front end's fonts, tiles and help.

/// The first help page and the help for character creation, named at start-up.
inline std::string help_file_name;
inline std::string creation_help_file_name;

/// Makes all the paths from that of the lib directory, which ends in a separator.
void lib_paths_set(std::string_view lib_path);

}  // namespace duskmoor

#pragma once

// The directories of the lib tree, each without a separator at its end.

#include <string>
#include <string_view>

namespace duskmoor {

inline std::string lib_dir;   ///< The tree itself, as it was given.
inline std::string apex_dir;  ///< The high scores.
inline std::string bone_dir;  ///< What dead characters leave for their ghosts.
inline std::string data_dir;  ///< The caches of the definition files.
inline std::string edit_dir;  ///< The definition files.
inline std::string file_dir;  ///< Text screens and lists of random lines.
inline std::string help_dir;
inline std::string info_dir;
inline std::string pref_dir;  ///< Preference files and dumps.
inline std::string save_dir;
inline std::string user_dir;
inline std::string xtra_dir;  ///< The front end's fonts, tiles and help.

/// Names all directories after the path of the tree, which may end in a separator.
void lib_paths_set(std::string_view lib_path);

/// Forgets the tree, as before it was found.
void lib_paths_clear();

}  // namespace duskmoor

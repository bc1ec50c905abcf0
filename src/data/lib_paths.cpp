/*
 * Builds the subdirectory paths by plain concatenation: `/x/lib/` gives `/x/lib/apex`, while a
 * path without its last separator would give `/x/libapex`.
 */
#include "data/lib_paths.h"

namespace duskmoor {

void lib_paths_set(std::string_view lib_path) {
    lib_dir = lib_path;
    apex_dir = lib_dir + "apex";
    bone_dir = lib_dir + "bone";
    data_dir = lib_dir + "data";
    edit_dir = lib_dir + "edit";
    file_dir = lib_dir + "file";
    help_dir = lib_dir + "help";
    info_dir = lib_dir + "info";
    pref_dir = lib_dir + "pref";
    save_dir = lib_dir + "save";
    user_dir = lib_dir + "user";
    xtra_dir = lib_dir + "xtra";
}

}  // namespace duskmoor

#include "base/lib_paths.h"

#include "base/paths.h"

namespace duskmoor {

void lib_paths_set(std::string_view lib_path) {
    lib_dir = lib_path;
    apex_dir = path_join(lib_dir, "apex");
    bone_dir = path_join(lib_dir, "bone");
    data_dir = path_join(lib_dir, "data");
    edit_dir = path_join(lib_dir, "edit");
    file_dir = path_join(lib_dir, "file");
    help_dir = path_join(lib_dir, "help");
    info_dir = path_join(lib_dir, "info");
    pref_dir = path_join(lib_dir, "pref");
    save_dir = path_join(lib_dir, "save");
    user_dir = path_join(lib_dir, "user");
    xtra_dir = path_join(lib_dir, "xtra");
}

}  // namespace duskmoor

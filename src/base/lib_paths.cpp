/*
 * Keeps the shared directory strings in step: one call derives the subdirectories from a single
 * tree path, and the other empties the whole set together.
 */
#include "base/lib_paths.h"

#include "base/paths.h"

namespace duskmoor {

// The tree path must be stored first, because each join below reads `lib_dir` and not the
// argument.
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

void lib_paths_clear() {
    for (std::string* dir : {&lib_dir, &apex_dir, &bone_dir, &data_dir, &edit_dir, &file_dir, &help_dir,
                             &info_dir, &pref_dir, &save_dir, &user_dir, &xtra_dir}) {
        dir->clear();
    }
}

}  // namespace duskmoor

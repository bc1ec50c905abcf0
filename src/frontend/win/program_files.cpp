/*
 * Derives the shared path variables from the program's own path and ends the program at the first
 * required file or directory that is missing. The order matters: lib_paths_set needs the checked
 * lib path, the directories it sets are tested next, and the font and graphics paths are built
 * from xtra_dir.
 */
#include "frontend/win/program_files.h"

#include <filesystem>

#include "base/exits.h"
#include "base/lib_paths.h"
#include "base/paths.h"

namespace duskmoor {

namespace fs = std::filesystem;

bool path_is_file(std::string_view path) {
    // With an error code, fs::status does not throw; a path that cannot be examined counts as no
    // file.
    std::error_code ignored;
    const fs::file_status status = fs::status(path, ignored);
    return fs::is_regular_file(status);
}

void require_file(std::string_view path) {
    if (!path_is_file(path)) quit_formatted("Cannot find required file:\n%s", path);
}

void require_directory(std::string_view path) {
    std::error_code ignored;
    if (!fs::is_directory(path, ignored)) quit_formatted("Cannot find required directory:\n%s", path);
}

void locate_program_files(std::string_view program_path) {
    ini_path = fs::path(program_path).replace_extension(".INI").string();

    // The empty last part leaves a separator at the end of the path.
    const std::string lib_path = (fs::path(program_path).parent_path() / "lib" / "").string();
    require_directory(lib_path);
    lib_paths_set(lib_path);
    for (const std::string& directory : {apex_dir, bone_dir, data_dir, edit_dir, file_dir, help_dir, info_dir,
                                         pref_dir, save_dir, xtra_dir}) {
        require_directory(directory);
    }
    require_file(path_join(file_dir, "news.txt"));

    font_dir = path_join(xtra_dir, "font");
    require_directory(font_dir);
    require_file(path_join(font_dir, default_font_file));
    graf_dir = path_join(xtra_dir, "graf");
    require_directory(graf_dir);
    // Not checked, so a missing help directory does not stop the program here.
    xtra_help_dir = path_join(xtra_dir, "help");
}

}  // namespace duskmoor

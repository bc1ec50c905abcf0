/*
 * Follows Linux's /proc/self/exe link and replaces the program's name with "lib".
 */
#include "headless/staged_lib.h"

#include <filesystem>

namespace duskmoor {

std::string staged_lib_path() {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename("lib");
}

}  // namespace duskmoor

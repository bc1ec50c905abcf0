#include "headless/temporary_lib.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "base/file_handle.h"
#include "base/lib_paths.h"
#include "base/text_stream.h"
#include "files/savefile/character_lock.h"
#include "headless/staged_lib.h"

namespace duskmoor {
namespace {

namespace fs = std::filesystem;

std::string make_temporary_directory() {
    std::string path = fs::temp_directory_path() / "duskmoor-lib-XXXXXX";
    if (!::mkdtemp(path.data())) throw std::runtime_error("cannot create " + path);
    // As the game names a savefile: with no link on the way, where the system's temporary folder has one.
    return fs::canonical(path).string();
}

}  // namespace

temporary_lib::temporary_lib() : root_(make_temporary_directory() + '/') {
    const fs::path shipped = staged_lib_path();
    for (const char* folder : {"edit", "file", "help", "xtra"})
        fs::create_directory_symlink(shipped / folder, path(folder));
    for (const char* folder : {"info", "pref"})
        fs::copy(shipped / folder, path(folder), fs::copy_options::recursive);
    for (const char* folder : {"apex", "bone", "data", "save", "user"}) fs::create_directory(path(folder));
    lib_paths_set(root_);
}

temporary_lib::~temporary_lib() {
    // A character of its saves is held by a lock on a file of the tree.
    release_character();
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

std::string temporary_lib::read(std::string_view name) const {
    const auto bytes = read_whole_file(path(name), largest_savefile);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

void temporary_lib::write(std::string_view name, std::string_view content) const {
    unshare_folder_of(name);
    text_stream file = stream_open(path(name), stream_mode::write);
    stream_put_text(file, content);
    if (!succeeded(stream_close(file))) throw std::runtime_error("cannot write " + path(name));
}

void temporary_lib::remove(std::string_view name) const {
    unshare_folder_of(name);
    fs::remove_all(path(name));
}

void temporary_lib::rename(std::string_view from, std::string_view to) const {
    // A link itself may be renamed; what lies inside one must first be a copy of one's own.
    for (const std::string_view name : {from, to}) {
        if (name.find('/') != std::string_view::npos) unshare_folder_of(name);
    }
    fs::rename(path(from), path(to));
}

void temporary_lib::unshare_folder_of(std::string_view name) const {
    const fs::path folder = path(name.substr(0, name.find('/')));
    if (!fs::is_symlink(folder)) return;

    const fs::path shipped = fs::read_symlink(folder);
    fs::remove(folder);
    fs::copy(shipped, folder, fs::copy_options::recursive);
}

}  // namespace duskmoor

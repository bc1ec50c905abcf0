#pragma once

#include <string>
#include <string_view>

namespace duskmoor {

/// A lib tree of one's own, with the shipped data and no scores, bones, saves or caches. The lib
/// paths point into it, and it is removed at the end of its scope.
class temporary_lib {
public:
    temporary_lib();
    ~temporary_lib();
    temporary_lib(const temporary_lib&) = delete;
    temporary_lib& operator=(const temporary_lib&) = delete;

    /// The full path of a name such as "pref/user.prf". The folders edit, file, help and xtra are
    /// links to the shipped ones, so change their files only through `write`, `remove` and `rename`.
    std::string path(std::string_view name = "") const { return root_ + std::string(name); }

    /// The content of a file; empty when there is none.
    std::string read(std::string_view name) const;

    /// Creates or replaces a file.
    void write(std::string_view name, std::string_view content) const;

    /// Removes a file, or a folder with all that it holds.
    void remove(std::string_view name) const;

    /// Gives a file or a folder another name in the tree.
    void rename(std::string_view from, std::string_view to) const;

private:
    void unshare_folder_of(std::string_view name) const;

    std::string root_;
};

}  // namespace duskmoor

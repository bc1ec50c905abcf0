#include "base/shared_file.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "base/paths.h"
#include "base/scoped_value.h"

namespace duskmoor {
namespace {

namespace fs = std::filesystem;

using testing::UnorderedElementsAreArray;

/// What a file system can do to give a file a name that nothing has yet.
struct file_system {
    const char* what;
    bool renames_unless_taken;
    bool links;
};

constexpr file_system file_systems[] = {
    {.what = "a local file system", .renames_unless_taken = true, .links = true},
    {.what = "a network file system", .renames_unless_taken = false, .links = true},
    {.what = "a file system without links", .renames_unless_taken = false, .links = false},
};

int cannot(int error) {
    errno = error;
    return -1;
}

std::vector<std::uint8_t> bytes_of(std::string_view text) { return {text.begin(), text.end()}; }

std::string content_of(const fs::path& path) {
    const auto bytes = read_whole_file(path.string(), 100);
    return bytes ? std::string(bytes->begin(), bytes->end()) : "(none)";
}

std::vector<std::string> names_in(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

class SharedFiles : public testing::Test {
protected:
    SharedFiles() {
        char folder_template[] = "/tmp/duskmoor-shared-XXXXXX";
        folder = ::mkdtemp(folder_template);
    }
    ~SharedFiles() override { fs::remove_all(folder); }

    fs::path folder;
};

// The file gets its name whole, where nothing has that name; whatever stands there (another game's file, a
// link that leads nowhere) stays as it was, and no draft is left behind.
TEST_F(SharedFiles, FileIsNamedOnlyWhereNothingStands) {
    for (const auto& [what, renames_unless_taken, links] : file_systems) {
        const scoped_value rename_hook(
            rename_in_one_step_hook, renames_unless_taken ? decltype(rename_in_one_step_hook)()
                                                          : [](const std::string&, const std::string&,
                                                               unsigned) { return cannot(EINVAL); });
        const scoped_value linking(
            link_hook,
            links ? decltype(link_hook)() : [](const char*, const char*) { return cannot(EPERM); });
        const fs::path list = folder / "list.raw";
        EXPECT_EQ(make_shared_file(list, bytes_of("first"), shared_use::read), shared_naming::named) << what;
        EXPECT_EQ(make_shared_file(list, bytes_of("second"), shared_use::read), shared_naming::taken) << what;
        EXPECT_EQ(content_of(list), "first") << what;
        EXPECT_EQ(fs::hard_link_count(list), 1) << what;

        const fs::path bones = folder / "bone.001";
        fs::create_symlink("elsewhere", bones);
        EXPECT_EQ(make_shared_file(bones, bytes_of("ghost"), shared_use::read), shared_naming::taken) << what;
        EXPECT_EQ(fs::read_symlink(bones), "elsewhere") << what;
        EXPECT_FALSE(fs::exists(folder / "elsewhere")) << what;

        EXPECT_THAT(names_in(folder), UnorderedElementsAreArray({"list.raw", "bone.001"})) << what;
        fs::remove(list);
        fs::remove(bones);
    }
}

// A draft that a killed game left, perhaps another player's in a folder with the sticky bit, is neither
// written to nor removed.
TEST_F(SharedFiles, LeftoverDraftIsPassedBy) {
    fs::permissions(folder, fs::perms(01777));
    const fs::path leftover = folder / "list.0";
    ASSERT_TRUE(succeeded(handle_write(handle_create(leftover.string()), bytes_of("killed"))));
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(leftover.c_str(), 1501, 1501), 0);
    }

    EXPECT_EQ(make_shared_file(folder / "list.raw", bytes_of("whole"), shared_use::read_and_write),
              shared_naming::named);
    EXPECT_EQ(content_of(folder / "list.raw"), "whole");
    EXPECT_EQ(content_of(leftover), "killed");
    EXPECT_THAT(names_in(folder), UnorderedElementsAreArray({"list.raw", "list.0"}));
}

}  // namespace
}  // namespace duskmoor

/*
 * Scans a source tree for include directives and turns each breach into one line of text, so an
 * empty list means that the tree passes. includes_below() gathers the directives, fault_of()
 * judges one of them by the ranks of the two folders, and layer_faults() joins the two. One test
 * applies this to the real sources. The other applies it to a small planted tree, which shows that
 * the checker reports bad includes and leaves good ones alone.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <regex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Reads every #include below src/ and holds it against the layers of the program:
//
//   frontend -> game -> commands, magic_commands, debug, files
//                          -> world, monsters, objects, player, magic -> data -> base
//
// A folder may include its own row and the rows below it. The calls that must go upward are declared in
// world/upward_calls.h and base/game_hooks.h, which sit low enough to be included from anywhere, so they
// need no exception here: what they declare is defined above.

namespace duskmoor {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::IsEmpty;

// The folder is a bare top-level name without a slash, since it is compared with the result of
// top_folder().
struct folder_rank {
    std::string_view folder;
    int rank;
};

// Named because fault_of() also uses it: only files of this rank may include libraries beyond the
// standard one.
constexpr int frontend_rank = 5;

/// Each folder by its row in the graph, counted upward from base.
constexpr folder_rank folder_ranks[] = {
    {"frontend", frontend_rank},
    {"game", 4},
    {"commands", 3},
    {"magic_commands", 3},
    {"debug", 3},
    {"files", 3},
    {"world", 2},
    {"monsters", 2},
    {"objects", 2},
    {"player", 2},
    {"magic", 2},
    {"data", 1},
    {"base", 0},
};

/// The records that every rule folder holds; they must not pull the rules in with them.
constexpr std::string_view record_headers[] = {"world/grid_cell.h", "monsters/monster.h", "objects/object.h",
                                               "player/player.h"};
// Compared by top folder, so headers at any depth below these two are allowed.
constexpr std::string_view record_header_folders[] = {"base", "data"};

/// The only folder that may speak to the toolkit.
constexpr std::string_view toolkit_folder = "frontend/platform/qt/";

// clang-format off
/// The C++ standard library's headers.
constexpr std::string_view standard_headers[] = {
    "algorithm", "any", "array", "atomic", "barrier", "bit", "bitset", "cassert", "cctype", "cerrno", "cfenv",
    "cfloat", "charconv", "chrono", "cinttypes", "climits", "clocale", "cmath", "compare", "complex",
    "concepts", "condition_variable", "coroutine", "csetjmp", "csignal", "cstdarg", "cstddef", "cstdint",
    "cstdio", "cstdlib", "cstring", "ctime", "cuchar", "cwchar", "cwctype", "deque", "exception", "execution",
    "filesystem", "format", "forward_list", "fstream", "functional", "future", "initializer_list", "iomanip",
    "ios", "iosfwd", "iostream", "istream", "iterator", "latch", "limits", "list", "locale", "map", "memory",
    "memory_resource", "mutex", "new", "numbers", "numeric", "optional", "ostream", "queue", "random",
    "ranges", "ratio", "regex", "scoped_allocator", "semaphore", "set", "shared_mutex", "source_location",
    "span", "sstream", "stack", "stdexcept", "stop_token", "streambuf", "string", "string_view", "syncstream",
    "system_error", "thread", "tuple", "type_traits", "typeindex", "typeinfo", "unordered_map",
    "unordered_set", "utility", "valarray", "variant", "vector", "version",
};

/// The C library's own headers, those of the system interface among them.
constexpr std::string_view run_time_headers[] = {
    "assert.h", "ctype.h", "dirent.h", "errno.h",   "fcntl.h",   "float.h",  "inttypes.h", "limits.h",
    "locale.h", "math.h",  "poll.h",   "pthread.h", "pwd.h",     "sched.h",  "signal.h",   "stdarg.h",
    "stddef.h", "stdint.h", "stdio.h", "stdlib.h",  "string.h",  "strings.h", "time.h",    "unistd.h",
    "wchar.h",
};
// clang-format on
constexpr std::string_view run_time_system_folder = "sys/";

// One directive as written. The target is the text between the marks, not yet looked up, and
// angled decides which set of rules fault_of() applies.
struct include_line {
    std::string file;  ///< Relative to src/, with forward slashes.
    int line = 0;
    std::string target;
    bool angled = false;
};

// A plain linear search, so the lists need not be sorted.
bool is_listed(std::string_view name, std::span<const std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

// Gives "game" for "game/a.cpp". A path without a slash comes back whole, because find() then
// returns npos. A file directly under the root therefore matches no folder and is reported as
// lying in no layer.
std::string_view top_folder(std::string_view path) { return path.substr(0, path.find('/')); }

// Only the first folder counts, so frontend/platform/qt/a.cpp has the rank of frontend. A new top
// folder needs a row in folder_ranks, or each include in its files becomes a fault.
std::optional<int> rank_of(std::string_view path) {
    for (const folder_rank& row : folder_ranks) {
        if (row.folder == top_folder(path)) return row.rank;
    }
    return std::nullopt;
}

// Matches names such as QWidget and QtCore by their first two characters. The size test guards
// name[1], and the cast is needed because isupper() is undefined for negative char values.
bool is_toolkit_header(std::string_view name) {
    return name.size() > 1 && name[0] == 'Q' &&
           (std::isupper(static_cast<unsigned char>(name[1])) || name[1] == 't');
}

// The system folder is matched by prefix, so sys/stat.h passes without being listed.
bool is_standard_or_run_time(std::string_view name) {
    return is_listed(name, standard_headers) || is_listed(name, run_time_headers) ||
           name.starts_with(run_time_system_folder);
}

std::vector<include_line> includes_below(const fs::path& root) {
    // Static, so the pattern is compiled once. Group 1 holds the opening mark and group 2 the
    // name, and blanks are allowed around the hash. A directive after // does not match, but one
    // on its own line inside a block comment or a disabled #if does.
    static const std::regex directive(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<include_line> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
        std::ifstream source(entry.path());
        // Forward slashes on every platform, because the path is compared with prefixes and lists
        // written that way.
        const std::string file = entry.path().lexically_relative(root).generic_string();
        int number = 0;
        for (std::string text; std::getline(source, text);) {
            // Counted before the match, so that the first line is number 1.
            ++number;
            std::smatch match;
            if (std::regex_search(text, match, directive)) {
                found.push_back({file, number, match[2].str(), match[1].str() == "<"});
            }
        }
    }
    // The order in which directories are walked is unspecified. Sorting by file and line keeps the
    // report the same from run to run.
    std::ranges::sort(found, {}, [](const include_line& at) { return std::pair(at.file, at.line); });
    return found;
}

/// Why an include breaks the layers, if it does.
std::optional<std::string> fault_of(const include_line& at, const fs::path& root) {
    // Checked first, since the rules below dereference the rank. The first rule broken decides the
    // result, so one include yields at most one fault.
    const std::optional<int> own_rank = rank_of(at.file);
    if (!own_rank) return "lies in no layer";
    if (at.angled) {
        // Must come before the library rule, which lets everything in the front end pass. <QImage>
        // in frontend/win/a.cpp would otherwise go unnoticed.
        if (is_toolkit_header(at.target)) {
            if (at.file.starts_with(toolkit_folder)) return std::nullopt;
            return "includes the toolkit outside " + std::string(toolkit_folder);
        }
        // <ft2build.h> is accepted in frontend/platform/b.cpp, whose rank is 5, but not in
        // magic/a.cpp, whose rank is 2.
        if (*own_rank < frontend_rank && !is_standard_or_run_time(at.target)) {
            return "includes a library other than the standard one below the front end";
        }
        return std::nullopt;
    }
    // Quoted names are looked up from the root only. A header named relative to the including file
    // is a fault even if it exists beside it.
    if (!fs::is_regular_file(root / at.target)) return "includes a header that is not one of ours";
    const std::optional<int> target_rank = rank_of(at.target);
    if (!target_rank) return "includes a header that lies in no layer";
    // Equal ranks pass, so world may include player and player may include world.
    if (*target_rank > *own_rank) {
        return "reaches up from " + std::string(top_folder(at.file)) + " to " +
               std::string(top_folder(at.target));
    }
    // Stricter than the rank rule. player/player.h including world/low.h has equal ranks and gets
    // past the check above, so it is caught only here.
    if (is_listed(at.file, record_headers) && !is_listed(top_folder(at.target), record_header_folders)) {
        return "is a record header, and may include only base/ and data/";
    }
    return std::nullopt;
}

/// Every include below `root` that breaks the layers, as "file:line: <include> why".
std::vector<std::string> layer_faults(const fs::path& root) {
    std::vector<std::string> faults;
    for (const include_line& at : includes_below(root)) {
        if (const std::optional<std::string> fault = fault_of(at, root)) {
            faults.push_back(at.file + ":" + std::to_string(at.line) + ": " + at.target + " " + *fault);
        }
    }
    return faults;
}

/// A source tree of a few files, made for one test and removed after it.
class planted_tree {
public:
    // The random number keeps runs that go on at the same time from sharing a folder, except by
    // rare chance.
    planted_tree() : root_(fs::temp_directory_path() / ("layers-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(root_);
    }
    // Runs also when a failed ASSERT leaves the test early.
    ~planted_tree() { fs::remove_all(root_); }
    // A copy would own the same folder, and the first of the two to be destroyed would delete it
    // for both.
    planted_tree(const planted_tree&) = delete;
    planted_tree& operator=(const planted_tree&) = delete;

    void write(const std::string& file, std::string_view text) const {
        // An ofstream does not create missing folders, so they have to be there before the file is
        // opened.
        fs::create_directories((root_ / file).parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the tree is scanned.
        std::ofstream(root_ / file) << text;
    }
    const fs::path& root() const { return root_; }

private:
    fs::path root_;
};

TEST(IncludeLayers, EverySourceFollowsTheGraph) {
    const fs::path sources = DUSKMOOR_SOURCE_TREE;
    // An existing folder without any sources would yield no faults and pass the next check, so the
    // path has to prove itself first.
    ASSERT_TRUE(fs::is_directory(sources / "base"));
    EXPECT_THAT(layer_faults(sources), IsEmpty());
}

TEST(IncludeLayers, PlantedBadIncludesAreNamedWithTheirLines) {
    struct planted {
        std::string file;
        std::string include;
        std::string fault;  ///< Empty for an include that is allowed.
    };
    const planted cases[] = {
        {"base/a.cpp", "#include \"base/low.h\"", ""},
        {"game/a.cpp", "#include \"world/low.h\"", ""},
        {"commands/a.cpp", "#include \"files/low.h\"", ""},
        {"world/a.cpp", "#include \"player/low.h\"", ""},
        {"world/b.cpp", "#include \"world/upward_calls.h\"", ""},
        {"base/b.cpp", "#  include <sys/stat.h>", ""},
        {"frontend/platform/qt/a.cpp", "#include <QWidget>", ""},
        {"frontend/platform/b.cpp", "#include <ft2build.h>", ""},
        {"world/c.cpp", "#include \"commands/low.h\"", "reaches up from world to commands"},
        {"base/c.cpp", "#include \"data/low.h\"", "reaches up from base to data"},
        {"game/b.cpp", "#include \"frontend/low.h\"", "reaches up from game to frontend"},
        {"player/player.h", "#include \"world/low.h\"", "is a record header"},
        {"frontend/win/a.cpp", "#include <QImage>", "includes the toolkit outside"},
        {"magic/a.cpp", "#include <ft2build.h>", "a library other than the standard one"},
        {"data/a.cpp", "#include \"data/missing.h\"", "not one of ours"},
    };
    const planted_tree tree;
    // These are the headers that the cases point at. data/missing.h is left out on purpose,
    // because its case needs a target that does not exist.
    for (const char* header : {"base/low.h", "data/low.h", "world/low.h", "world/upward_calls.h",
                               "player/low.h", "files/low.h", "commands/low.h", "frontend/low.h"}) {
        tree.write(header, "#pragma once\n");
    }
    for (const planted& each : cases) tree.write(each.file, "#pragma once\n\n" + each.include + "\n");

    const std::vector<std::string> faults = layer_faults(tree.root());
    for (const planted& each : cases) {
        const auto said = std::ranges::find_if(
            faults, [&](const std::string& fault) { return fault.starts_with(each.file + ":3: "); });
        if (each.fault.empty()) {
            // An allowed include that was reported fails with the text of the report, which names
            // the file and the reason.
            if (said != faults.end()) ADD_FAILURE() << *said;
        } else {
            // Has to stop the test, since the next line dereferences the iterator.
            ASSERT_NE(said, faults.end()) << each.file;
            EXPECT_THAT(*said, HasSubstr(each.fault));
        }
    }
}

}  // namespace
}  // namespace duskmoor

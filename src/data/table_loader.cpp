#include "data/table_loader.h"

#include <sys/stat.h>

#include <cerrno>
#include <memory>
#include <string>
#include <utility>

#include "base/exits.h"
#include "base/lib_paths.h"
#include "base/messages.h"
#include "base/paths.h"
#include "base/shared_file.h"
#include "data/cache_format.h"
#include "data/definition_parser.h"

namespace duskmoor {
namespace {

/// Where a table comes from, and how it is read.
template <typename Table>
struct table_source {
    std::string_view edit_name;
    std::string_view cache_name;
    parse_result (*read_text)(const text_stream&, Table&);
    bool (*read_cache)(cache_bytes, Table&);
    std::string_view cannot_load = "Cannot load";
};

[[noreturn]] void report_bad_definition(std::string_view edit_name, const parse_result& result) {
    if (!result.unknown_flag.empty()) message_show(result.unknown_flag);
    message_show_formatted("Error %d at line %d of '%s'.", to_int(result.error), result.line_number,
                           edit_name);
    message_show_formatted("Record %d contains a '%s' error.", result.record_index,
                           edit_error_name(result.error));
    message_show_formatted("Parsing '%s'.", result.line);
    message_flush();
    quit_formatted("Error in '%s' file.", edit_name);
}

template <typename Table>
std::vector<std::uint8_t> image_from_definitions(const table_source<Table>& source) {
    const text_stream text = stream_open(path_join(edit_dir, source.edit_name), largest_definition_file);
    if (!text) quit_formatted("Cannot open '%s' file.", source.edit_name);

    const auto parsed = std::make_unique<Table>();
    const parse_result result = source.read_text(text, *parsed);
    if (!result.ok()) report_bad_definition(source.edit_name, result);
    return cache_image(*parsed);
}

/// An empty folder where the cache belongs is removed, as an old cache is replaced.
bool gives_way(const std::string& path, const std::string& draft_path) {
    return succeeded(path_remove(path)) && succeeded(path_rename(draft_path, path));
}

/// Games that start together may each rebuild a cache. Each writes a draft of its own and renames it
/// into place, so that a start finds the old cache, none, or a whole new one, never one half made. Returns
/// the cache as read back from its file.
std::optional<std::vector<std::uint8_t>> replace_cache(const std::string& path, cache_bytes image) {
    // Every player of the install reads the caches, whatever the umask of the one who made them.
    std::optional<created_file> draft = draft_shared_file(path, shared_use::read);
    if (!draft) return std::nullopt;
    if (!succeeded(handle_write(draft->file, image)) || !succeeded(handle_close(draft->file))) {
        path_remove(draft->path);
        return std::nullopt;
    }
    if (succeeded(path_rename(draft->path, path))) return read_whole_file(path, largest_definition_cache);
    // In a folder with the sticky bit another player's cache can be neither replaced nor removed. This start
    // takes its tables from its own draft, and the cache is made anew by a start that may replace it.
    const bool held_by_another = errno == EPERM || errno == EACCES;
    if (gives_way(path, draft->path)) return read_whole_file(path, largest_definition_cache);
    auto drafted = held_by_another ? read_whole_file(draft->path, largest_definition_cache) : std::nullopt;
    path_remove(draft->path);
    return drafted;
}

template <typename Table>
bool load_existing_cache(const table_source<Table>& source, std::string_view path, Table& table) {
    const file_handle cache = handle_open(path);
    if (!cache) return false;

    if (cache_is_current(cache, source.edit_name)) {
        const auto image = read_whole_file(path, largest_definition_cache);
        if (image && source.read_cache(*image, table)) return true;
    }
    message_show_formatted("Ignoring obsolete/defective '%s' file.", source.cache_name);
    message_flush();
    return false;
}

template <typename Table>
void load_table(Table& table, const table_source<Table>& source) {
    const std::string path = path_join(data_dir, source.cache_name);
    if (load_existing_cache(source, path, table)) return;

    // Even a table just parsed is taken from its cache, so that every start sees the same records.
    const auto image = replace_cache(path, image_from_definitions(source));
    if (!image) quit_formatted("%s '%s' file.", source.cannot_load, source.cache_name);
    if (!source.read_cache(*image, table)) quit_formatted("Cannot parse '%s' file.", source.cache_name);
}

}  // namespace

bool cache_is_current(const file_handle& cache, std::string_view edit_file_name) {
    struct stat edit_status = {};
    struct stat cache_status = {};
    // As finely as the file system keeps the times: an edit made within the second after the cache was
    // written is newer than the cache. Where the times are coarser, the two may be equal, and the cache
    // serves.
    const auto modified = [](const struct stat& status) {
        return std::pair(status.st_mtim.tv_sec, status.st_mtim.tv_nsec);
    };
    return ::stat(path_join(edit_dir, edit_file_name).c_str(), &edit_status) == 0 &&
           ::fstat(cache.descriptor(), &cache_status) == 0 && modified(edit_status) <= modified(cache_status);
}

void load_feature_table() {
    load_table(feature_table, {"f_info.txt", "f_info.raw", read_feature_text, read_feature_cache});
}

void load_kind_table() {
    load_table(object_kind_table, {"k_info.txt", "k_info.raw", read_kind_text, read_kind_cache});
}

void load_artefact_table() {
    load_table(artefact_table,
               {"a_info.txt", "a_info.raw", read_artefact_text, read_artefact_cache, "Cannot open"});
}

void load_ego_table() {
    load_table(ego_item_table, {"e_info.txt", "e_info.raw", read_ego_text, read_ego_cache});
}

void load_race_table() {
    load_table(monster_race_table, {"r_info.txt", "r_info.raw", read_race_text, read_race_cache});
}

void load_vault_table() {
    load_table(vault_table, {"v_info.txt", "v_info.raw", read_vault_text, read_vault_cache});
}

}  // namespace duskmoor

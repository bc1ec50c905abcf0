/*
 * Runs the menu from which spoiler files are made. Each entry pairs a file name with a writer
 * function, and one shared routine opens the file in the info directory, calls the writer and
 * reports the outcome.
 */
#include "debug/spoilers.h"

#include "base/lib_paths.h"
#include "base/messages.h"
#include "base/paths.h"
#include "base/user_files.h"
#include "commands/screens/menu.h"
#include "debug/monster_spoilers.h"
#include "debug/object_spoilers.h"

namespace duskmoor {
namespace {

void create_spoiler(std::string_view name, void (*write)(const text_stream&)) {
    text_stream file = stream_open(path_join(info_dir, name), stream_mode::write);
    // The writer is not called unless the file is open, so writers may take a usable stream for
    // granted.
    if (!file) return message_show("Cannot create spoiler file.");
    write(file);
    // Success is reported only after closing, because buffered text may fail to reach the disk
    // until then.
    message_show(succeeded(stream_close(file)) ? "Successfully created a spoiler file."
                                               : "Cannot close spoiler file.");
}

constexpr menu_entry spoiler_entries[] = {
    {"1", 5, "Brief Object Info (obj-desc.txt)", [] { create_spoiler("obj-desc.txt", write_kind_spoiler); }},
    {"2", 6, "Brief Artifact Info (artefact.txt)",
     [] { create_spoiler("artefact.txt", write_artefact_spoiler); }},
    {"3", 7, "Brief Monster Info (mon-desc.txt)",
     [] { create_spoiler("mon-desc.txt", write_race_table_spoiler); }},
    {"4", 8, "Full Monster Info (mon-info.txt)",
     [] { create_spoiler("mon-info.txt", write_race_prose_spoiler); }},
    {"5", 9, "Monster statistics (mon-stat.txt)",
     [] { create_spoiler("mon-stats.txt", write_race_flag_spoiler); }},
};

}  // namespace

void run_spoiler_menu() {
    // The two hooks enclose the whole menu, so they run once however many files are made.
    before_user_file_write_hook();
    run_screen_menu({.title = "Create a spoiler file.", .entries = spoiler_entries, .prompt_row = 13});
    after_user_file_write_hook();
}

}  // namespace duskmoor

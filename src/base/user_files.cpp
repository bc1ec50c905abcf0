/*
 * Opens files between two hooks and asks before one is replaced; opening does not ask by itself,
 * so the question must come first.
 */
#include "base/user_files.h"

#include "base/paths.h"
#include "base/prompts.h"

namespace duskmoor {

text_stream open_user_file(std::string_view path, stream_mode mode) {
    before_user_file_write_hook();
    text_stream stream = stream_open(path, mode);
    after_user_file_write_hook();
    return stream;
}

bool may_replace_file(std::string_view path) {
    return !path_exists(path) || ask_yes_no(format_text("Replace existing file %s? ", path));
}

}  // namespace duskmoor

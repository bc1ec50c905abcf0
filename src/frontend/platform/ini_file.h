#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/call_result.h"

namespace duskmoor {

/// A settings file of "[section]" and "key=value" lines, whose names match in any case.
/// Lines that are not set anew stay as they are, whatever they hold.
class ini_file {
public:
    /// Reads the file; a missing one is empty.
    explicit ini_file(std::string path);

    std::string text(std::string_view section, std::string_view key, std::string_view otherwise) const;

    /// The number that the value begins with, or 0; `otherwise` when there is no value.
    int number(std::string_view section, std::string_view key, int otherwise) const;

    void set(std::string_view section, std::string_view key, std::string_view value);
    void set(std::string_view section, std::string_view key, int value);

    /// Replaces the file whole or not at all. One that exists but could not be read is left alone.
    [[nodiscard]] call_result save() const;

private:
    /// The lines of a section, after its heading.
    struct line_range {
        std::size_t begin = 0;
        std::size_t end = 0;
    };

    std::optional<line_range> find_section(std::string_view section) const;
    std::optional<std::size_t> find_key(std::string_view section, std::string_view key) const;

    std::string path_;
    std::vector<std::string> lines_;
    bool unreadable_ = false;
};

}  // namespace duskmoor

#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace duskmoor {

/// What all definition records have: a name, without which an entry of a table is unused.
class named_record {
public:
    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    bool is_defined() const { return !name_.empty(); }

    bool operator==(const named_record&) const = default;

private:
    std::string name_;
};

/// A definition record that has a longer text as well.
class described_record : public named_record {
public:
    const std::string& text() const { return text_; }
    void set_text(std::string text) { text_ = std::move(text); }
    void append_text(std::string_view more) { text_ += more; }

    bool operator==(const described_record&) const = default;

private:
    std::string text_;
};

}  // namespace duskmoor

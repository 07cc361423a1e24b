#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/json.h"

namespace host {

// Writes JSON text straight out, with no document in between, in exactly the form DumpJson gives:
// pretty is four-space indented with "key": value members, compact has no whitespace at all; empty
// arrays and objects are [] and {}; texts are escaped the same way, broken UTF-8 replaced by U+FFFD.
// The caller opens and closes containers in order and puts a Key before every member's value.
class JsonWriter {
  public:
    explicit JsonWriter(bool pretty) : pretty_(pretty) {}

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(std::string_view name);

    void String(std::string_view text);
    void Int(std::int64_t value);
    void Unsigned(std::uint64_t value);
    // Infinite and NaN values are written as null.
    void Double(double value);
    void Bool(bool value);
    void Null();
    // A whole document node.
    void Value(const Json& node);

    std::string Take() { return std::move(text_); }

  private:
    // Commas and line breaks before an array element, a member's key or a closing bracket.
    void BeforeValue();
    void Close(char bracket);
    void Indent();
    void Escaped(std::string_view text);

    struct Level {
        std::size_t count = 0;
        bool object = false;
    };

    bool pretty_;
    bool afterKey_ = false;
    std::vector<Level> levels_;
    std::string text_;
};

}  // namespace host

/*
 * Builds JSON text piece by piece in one string. Values and keys first pass through BeforeValue,
 * which writes the comma, line break and indentation they need, going by a stack of open
 * containers and a flag for a key still waiting for its value. Value walks a whole document node
 * through the same calls, so both ways of writing give the same layout.
 */
#include "host/json_writer.h"

#include <algorithm>
#include <charconv>

namespace host {

namespace {

constexpr std::size_t kIndent = 4;

// Printable ASCII other than the two characters JSON escapes; everything else takes the slow road.
bool IsPlain(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte < 0x80 && c != '"' && c != '\\';
    });
}

}  // namespace

void JsonWriter::BeginObject() {
    // Must come before the push, so that the separator is counted and indented in the enclosing
    // container.
    BeforeValue();
    text_ += '{';
    levels_.push_back({0, true});
}

void JsonWriter::EndObject() { Close('}'); }

void JsonWriter::BeginArray() {
    BeforeValue();
    text_ += '[';
    levels_.push_back({0, false});
}

void JsonWriter::EndArray() { Close(']'); }

void JsonWriter::Key(std::string_view name) {
    BeforeValue();
    Escaped(name);
    text_ += pretty_ ? ": " : ":";
    // Set after the key is written: BeforeValue has already counted the member, and the value that
    // follows must stay on the key's line without a comma.
    afterKey_ = true;
}

void JsonWriter::String(std::string_view text) {
    BeforeValue();
    Escaped(text);
}

void JsonWriter::Int(std::int64_t value) {
    BeforeValue();
    // The longest 64-bit value takes 20 characters, sign included. to_chars writes no terminator,
    // so its end pointer gives the length.
    char digits[24];
    text_.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

void JsonWriter::Unsigned(std::uint64_t value) {
    BeforeValue();
    char digits[24];
    text_.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// The document type's own number form (shortest round trip, "1.0" for whole numbers, its exponent
// style) is the one files have always had.
void JsonWriter::Double(double value) {
    BeforeValue();
    text_ += Json(value).dump();
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    text_ += value ? "true" : "false";
}

void JsonWriter::Null() {
    BeforeValue();
    text_ += "null";
}

void JsonWriter::Value(const Json& node) {
    switch (node.type()) {
        case Json::value_t::object:
            BeginObject();
            for (const auto& [name, member] : node.items()) {
                Key(name);
                Value(member);
            }
            EndObject();
            return;
        case Json::value_t::array:
            BeginArray();
            for (const Json& element : node) Value(element);
            EndArray();
            return;
        case Json::value_t::string:
            return String(node.get_ref<const std::string&>());
        case Json::value_t::boolean:
            return Bool(node.get<bool>());
        case Json::value_t::number_integer:
            return Int(node.get<std::int64_t>());
        case Json::value_t::number_unsigned:
            return Unsigned(node.get<std::uint64_t>());
        case Json::value_t::number_float:
            return Double(node.get<double>());
        // Kinds without a JSON form of their own, such as binary, are written as null too.
        default:
            return Null();
    }
}

void JsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (levels_.empty()) return;
    Level& level = levels_.back();
    // The first entry finds count 0 and gets no comma; later ones do.
    if (level.count++ > 0) text_ += ',';
    if (pretty_) {
        text_ += '\n';
        Indent();
    }
}

void JsonWriter::Close(char bracket) {
    // Needs an open container. The level is popped before indenting, so the bracket lines up with
    // the line that opened it: entries at 8 spaces close at 4. An empty container closes at once,
    // as {} or [].
    bool empty = levels_.back().count == 0;
    levels_.pop_back();
    if (pretty_ && !empty) {
        text_ += '\n';
        Indent();
    }
    text_ += bracket;
}

void JsonWriter::Indent() { text_.append(levels_.size() * kIndent, ' '); }

void JsonWriter::Escaped(std::string_view text) {
    if (!IsPlain(text)) {
        text_ += Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
        return;
    }
    text_ += '"';
    text_ += text;
    text_ += '"';
}

}  // namespace host

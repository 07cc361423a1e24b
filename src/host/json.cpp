/*
 * Turns JSON text into the document type and back, and looks up values in it with a fallback for
 * missing ones. ParseJson has simdjson parse into a shared parser's buffers, then Build copies
 * that tree recursively into nodes that own their data. When the parse fails and the caller wants
 * a message, the text is walked a second time to find the byte at fault. Member and Element hand
 * out references into the document, or to one shared null node.
 */
#include "host/json.h"

#include "host/json_writer.h"

#include <simdjson.h>

#include <algorithm>
#include <cstdio>
#include <unordered_map>

namespace host {

namespace {

// Static, so the reference outlives the call. Lookups can be chained: a member of the null node is
// the null node again.
const Json& NullNode() {
    static const Json null;
    return null;
}

// Objects longer than this find repeated names through an index rather than by a linear search.
constexpr std::size_t kLinearMemberSearch = 32;

Json Build(simdjson::dom::element element);

// Members go straight into a reserved list: growing the ordered list copies every member's subtree.
// A repeated name keeps its first place and its last value.
Json BuildObject(simdjson::dom::object object) {
    Json node = Json::object();
    auto& members = node.get_ref<Json::object_t&>();
    members.reserve(object.size());
    // Its keys view the names stored in members, so those entries must not move while the index is
    // in use; hence the reserve above.
    std::unordered_map<std::string_view, std::size_t> index;
    for (auto [key, value] : object) {
        auto found = members.end();
        if (members.size() < kLinearMemberSearch) {
            found = std::find_if(members.begin(), members.end(),
                                 [key = key](const auto& m) { return m.first == key; });
        } else {
            // Built once, when a key arrives with 32 members already held. From then on each new
            // member is added to it below, and a repeated name adds nothing because its place is
            // unchanged.
            if (index.empty())
                for (auto m = members.begin(); m != members.end(); ++m)
                    index.emplace(m->first, static_cast<std::size_t>(m - members.begin()));
            auto at = index.find(key);
            if (at != index.end()) found = members.begin() + static_cast<std::ptrdiff_t>(at->second);
        }
        if (found != members.end()) {
            found->second = Build(value);
            continue;
        }
        members.emplace_back(std::string(key), Build(value));
        if (!index.empty()) index.emplace(members.back().first, members.size() - 1);
    }
    return node;
}

Json BuildArray(simdjson::dom::array array) {
    Json node = Json::array();
    auto& elements = node.get_ref<Json::array_t&>();
    elements.reserve(array.size());
    for (simdjson::dom::element element : array) elements.push_back(Build(element));
    return node;
}

// Non-negative integers are unsigned, as the document type's own parser makes them.
Json Build(simdjson::dom::element element) {
    using Type = simdjson::dom::element_type;
    // The switch has established the type, so the value_unsafe calls can skip their own check.
    // Recursion through objects and arrays goes no deeper than the parser's depth limit.
    switch (element.type()) {
        case Type::OBJECT:
            return BuildObject(element.get_object().value_unsafe());
        case Type::ARRAY:
            return BuildArray(element.get_array().value_unsafe());
        case Type::STRING:
            return std::string(element.get_string().value_unsafe());
        case Type::INT64: {
            std::int64_t value = element.get_int64().value_unsafe();
            return value >= 0 ? Json(static_cast<std::uint64_t>(value)) : Json(value);
        }
        case Type::UINT64:
            return element.get_uint64().value_unsafe();
        case Type::DOUBLE:
            return element.get_double().value_unsafe();
        case Type::BOOL:
            return element.get_bool().value_unsafe();
        case Type::NULL_VALUE:
            break;
    }
    return nullptr;
}

// The 1-based position of the opening bracket that nests deeper than the limit, or 0.
std::size_t TooDeepAt(std::string_view text) {
    // With a limit of 512, 513 opening brackets in a row raise depth to 513 at index 512, which
    // gives 513. Surplus closing brackets leave depth at 0 rather than wrapping it.
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Steps over the escaped character, so that an escaped quote does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) return i + 1;
        } else if (c == ']' || c == '}') {
            if (depth > 0) --depth;
        }
    }
    return 0;
}

// Finds only where the text goes wrong; its own parser walks without recursion.
class ErrorFinder : public nlohmann::json_sax<Json> {
  public:
    // Stays 0 when no error is reported, which ErrorMessage takes to mean that there is no
    // position to show.
    std::size_t position = 0;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t at, const std::string&, const nlohmann::detail::exception&) override {
        position = at;
        return false;
    }
};

std::size_t ErrorAt(std::string_view text, simdjson::error_code code) {
    // The SAX parser has no depth limit and could accept such text, so the brackets are counted
    // instead.
    if (code == simdjson::DEPTH_ERROR) return TooDeepAt(text);
    ErrorFinder finder;
    Json::sax_parse(text.begin(), text.end(), &finder);
    return finder.position;
}

// The bytes around the error, quoted so that the log stays plain text whatever the file holds.
std::string QuotedExcerpt(std::string_view text, std::size_t position) {
    constexpr std::size_t kBefore = 8;
    constexpr std::size_t kAfter = 8;
    // position counts from 1 and must not be 0, or the subtraction wraps. Position 20 gives from
    // 11 and a length of 16, so bytes 11 to 26; position 3 gives from 0 and a length of 10. substr
    // cuts off whatever would run past the end.
    std::size_t from = position - 1 > kBefore ? position - 1 - kBefore : 0;
    std::string quoted = "\"";
    for (char c : text.substr(from, position - 1 - from + kAfter)) {
        auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (byte < 0x20 || byte >= 0x7f) {
            // Room for the backslash, the x, two hex digits and the terminator: a newline becomes
            // \x0a.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            quoted += escaped;
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

std::string ErrorMessage(std::string_view text, simdjson::error_code code) {
    std::string message = simdjson::error_message(code);
    // Past the end when the text stops short.
    std::size_t position = std::min(ErrorAt(text, code), text.size() + 1);
    if (position == 0) return message;
    return message + " at byte " + std::to_string(position) + ", near " + QuotedExcerpt(text, position);
}

// One parser for the run keeps its buffers for the next document. It refuses deeper documents
// itself; its depth counts the level below a value's innermost container too.
simdjson::dom::parser& Parser() {
    // Parsed elements point into this parser's buffers, which the next parse overwrites. A result
    // must be copied out before then, and two parses must not overlap.
    static simdjson::dom::parser parser;
    static const simdjson::error_code allocated =
        parser.allocate(simdjson::SIMDJSON_PADDING, kMaxJsonDepth + 1);
    (void)allocated;
    return parser;
}

}  // namespace

const Json& Member(const Json& node, std::string_view name) {
    if (!node.is_object()) return NullNode();
    auto it = node.find(name);
    return it == node.end() ? NullNode() : *it;
}

const Json& Element(const Json& node, std::size_t index) {
    if (!node.is_array() || index >= node.size()) return NullNode();
    return node[index];
}

std::string ValueAsText(const Json& node) {
    if (node.is_string()) return node.get<std::string>();
    if (node.is_boolean() || node.is_number()) return node.dump();
    return "";
}

std::string MemberOr(const Json& node, std::string_view name, const char* fallback) {
    // The explicit std::string selects the template overload; passing the pointer on would call
    // this function again without end. fallback must not be null.
    return MemberOr(node, name, std::string(fallback));
}

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
    simdjson::dom::element root;
    // By default simdjson itself provides the padding it needs past the end of its input, so text
    // may be a view of any buffer.
    simdjson::error_code code = Parser().parse(text.data(), text.size()).get(root);
    if (code != simdjson::SUCCESS) {
        if (error) *error = ErrorMessage(text, code);
        return std::nullopt;
    }
    return Build(root);
}

std::string DumpJson(const Json& node, bool pretty) {
    JsonWriter out(pretty);
    out.Value(node);
    return out.Take();
}

}  // namespace host

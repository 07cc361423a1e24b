#include "host/json.h"

namespace host {

namespace {

const Json& NullNode() {
    static const Json null;
    return null;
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
    return MemberOr(node, name, std::string(fallback));
}

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
    try {
        return Json::parse(text);
    } catch (const Json::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

std::string DumpJson(const Json& node, bool pretty) {
    return node.dump(pretty ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace host

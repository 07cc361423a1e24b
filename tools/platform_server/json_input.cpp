/*
 * Turns outside text into a JSON object in two steps, a cheap scan that bounds the nesting and
 * then the real parse, and reads string members from the result without throwing on a wrong type.
 */
#include "platform_server/json_input.h"

namespace platform_server::json_input {

namespace {

bool WithinDepth(std::string_view text) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        // Brackets inside strings do not nest, and an escaped quote does not end the string, hence
        // the two flags.
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            // Sixteen open levels pass; the seventeenth ends the scan.
            if (++depth > kMaxDepth) return false;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return true;
}

}  // namespace

std::optional<nlohmann::json> ParseObject(std::string_view text) {
    if (!WithinDepth(text)) return std::nullopt;
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    // With exceptions off, malformed text parses to a discarded value, which is not an object
    // either, so this test covers both.
    if (!value.is_object()) return std::nullopt;
    return value;
}

std::optional<std::string> String(const nlohmann::json& object, const char* name) {
    auto member = object.find(name);
    if (member == object.end() || !member->is_string()) return std::nullopt;
    return member->get<std::string>();
}

}  // namespace platform_server::json_input

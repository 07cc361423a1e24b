#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace platform_server {

// Outside JSON, read with care: nesting is limited before the parser sees the text.
namespace json_input {

constexpr int kMaxDepth = 16;

// The text as a JSON object, or nothing when it is malformed, nested too deep or not an object.
std::optional<nlohmann::json> ParseObject(std::string_view text);
// The member when it is a string; nothing when it is missing or of another type.
std::optional<std::string> String(const nlohmann::json& object, const char* name);

}  // namespace json_input

}  // namespace platform_server

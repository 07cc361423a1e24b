#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

namespace host {

// The engine's JSON document: objects keep their members in the order they were written.
using Json = nlohmann::ordered_json;

// The member `name` of an object node, or a null node when the node is no object or lacks it.
const Json& Member(const Json& node, std::string_view name);

// The element `index` of an array node, or a null node when the node is no array or is shorter.
const Json& Element(const Json& node, std::size_t index);

// A leaf's value as text: a string without its quotes, a number or boolean as written in JSON.
// Null, objects and arrays have no value text and give "".
std::string ValueAsText(const Json& node);

// The node's value when it has the C++ type exactly: a boolean for bool, an integer that fits for
// the integer types, a number that fits for float and double, a string for std::string.
template <typename T>
std::optional<T> ValueAs(const Json& node) {
    if constexpr (std::same_as<T, bool>) {
        if (node.is_boolean()) return node.get<bool>();
    } else if constexpr (std::integral<T>) {
        if (node.is_number_unsigned()) {
            auto value = node.get<std::uint64_t>();
            if (std::in_range<T>(value)) return static_cast<T>(value);
        } else if (node.is_number_integer()) {
            auto value = node.get<std::int64_t>();
            if (std::in_range<T>(value)) return static_cast<T>(value);
        }
    } else if constexpr (std::floating_point<T>) {
        // A double beyond a float's range has no float value, not even infinity.
        double value = node.is_number() ? node.get<double>() : 0;
        if (node.is_number() && std::abs(value) <= std::numeric_limits<T>::max())
            return static_cast<T>(value);
    } else {
        static_assert(std::same_as<T, std::string>, "ValueAs reads bool, integers, floats and strings");
        if (node.is_string()) return node.get<std::string>();
    }
    return std::nullopt;
}

// The member `name` when it has the type of `fallback` (see ValueAs), else `fallback`.
template <typename T>
T MemberOr(const Json& node, std::string_view name, T fallback) {
    return ValueAs<T>(Member(node, name)).value_or(std::move(fallback));
}
std::string MemberOr(const Json& node, std::string_view name, const char* fallback);

// The deepest nesting of arrays and objects a document may have; deeper ones are refused, so that no
// input can exhaust the stack of the code that walks it.
inline constexpr std::size_t kMaxJsonDepth = 512;

// Parses a whole document: every reader of outside JSON goes through here. On failure gives
// nothing and, when asked, one line saying what is wrong, at which byte (counted from 1) and the
// bytes found there, quoted with anything but printable ASCII escaped.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);

// The document as text: indented by four spaces when pretty, else without any whitespace.
// Invalid UTF-8 in strings is written as U+FFFD rather than refused.
std::string DumpJson(const Json& node, bool pretty);

}  // namespace host

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "host/json.h"
#include "host/json_fields.h"
#include "host/json_reader.h"
#include "host/json_writer.h"

// The record serialiser: a record (see json_fields.h) written as a JSON object of its fields in
// declaration order, and read back over an existing record or into a new one. References to data
// assets are written as {"instanceID": n} and bound again through AssetRegistry::Instance().
// Reading never throws: a problem makes the call give false and, when asked, a message that names
// each refused member by its path ("questItems[2].id: expected a string").

namespace host {

// Four-space indented when pretty, else without whitespace. Writing runs the records'
// OnBeforeSerialize hooks, so the record is taken non-const.
template <typename T>
std::string ToJson(T&& record, bool pretty = false) {
    static_assert(!std::is_const_v<std::remove_reference_t<T>>,
                  "writing runs the record's OnBeforeSerialize hooks; pass it non-const");
    static_assert(Record<std::remove_cvref_t<T>>, "a record declares template <class V> void Fields(V&)");
    JsonWriter out(pretty);
    WriteJson(out, record);
    return out.Take();
}

// The record as a document, for callers that work on nodes; written out and read back, so it is
// exactly what the file would hold.
template <typename T>
Json ToJsonValue(T&& record) {
    return ParseJson(ToJson(record)).value_or(Json());
}

// Reads the members present in `node` over `record`; the others keep their values.
template <Record T>
[[nodiscard]] bool FromJsonValueOverwrite(const Json& node, T& record, std::string* error = nullptr) {
    JsonReader reader;
    ReadJson(reader, node, record);
    if (error) *error = reader.Message();
    return reader.ok();
}

template <Record T>
[[nodiscard]] bool FromJsonOverwrite(std::string_view text, T& record, std::string* error = nullptr) {
    std::string parseError;
    auto node = ParseJson(text, &parseError);
    if (!node) {
        if (error) *error = "not JSON: " + parseError;
        return false;
    }
    return FromJsonValueOverwrite(*node, record, error);
}

// A new record from `text`, or nothing when any member is refused.
template <Record T>
std::optional<T> FromJson(std::string_view text, std::string* error = nullptr) {
    T record{};
    if (!FromJsonOverwrite(text, record, error)) return std::nullopt;
    return record;
}

}  // namespace host

#pragma once

#include <concepts>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "host/json.h"
#include "host/json_reader.h"
#include "host/json_writer.h"
#include "host/number_text.h"
#include "host/object.h"
#include "host/ref.h"

// One value of a record field, each way: WriteJson(out, value) writes it to a JsonWriter,
// ReadJson(reader, node, value) reads a node over it. A record is any type that lists its fields
// once, for both ways:
//
//     template <class V> void Fields(V& v) { v("questName", questName); v("items", items); }
//
// and may have OnBeforeSerialize() (run just before writing) and OnAfterDeserialize() (just after
// reading). A read that finds a problem reports it to the reader and leaves the value as it was;
// only records are read over in place, member by member, so a record keeps its members that are
// absent or refused.
//
// Extending: for a new field type, overload WriteJson / ReadJson in that type's own namespace,
// where argument-dependent lookup finds them from these templates. A type may write itself to the
// writer, WriteJson(JsonWriter&, const T&), or give its node, Json WriteJson(const T&), which is
// then written out. A loader with richer references derives its reader from JsonReader and
// overloads ReadJson(TheirReader&, const Json&, Ref<T>&) and the like; containers and records pass
// their reader on unchanged, so those overloads also serve inside vectors and nested records.

namespace host {

namespace detail {
// Only probes whether a type declares its fields; never called.
struct AnyFieldVisitor {
    template <typename V>
    void operator()(std::string_view name, V& field);
};
}  // namespace detail

template <typename T>
concept Record = requires(T& record, detail::AnyFieldVisitor& visitor) {
    record.Fields(visitor);
};

template <typename T>
concept JsonLeaf = std::integral<T> || std::floating_point<T> || std::same_as<T, std::string>;

template <typename R>
concept JsonReaderType = std::derived_from<R, JsonReader>;

// Declared together first, so that each can write the others' element types.
template <JsonLeaf T>
void WriteJson(JsonWriter& out, const T& value);
template <typename E>
requires std::is_enum_v<E>
void WriteJson(JsonWriter& out, const E& value);
template <typename T>
void WriteJson(JsonWriter& out, const Ref<T>& ref);
template <typename T>
void WriteJson(JsonWriter& out, std::vector<T>& values);
template <Record T>
void WriteJson(JsonWriter& out, T& record);

// Any field value: through the writer when its type writes itself, else through its node.
template <typename T>
void WriteValue(JsonWriter& out, T& value) {
    if constexpr (requires { WriteJson(out, value); }) {
        WriteJson(out, value);
    } else {
        out.Value(WriteJson(value));
    }
}

template <JsonLeaf T>
bool ReadJson(JsonReader& reader, const Json& node, T& value);
template <typename E>
requires std::is_enum_v<E>
bool ReadJson(JsonReader& reader, const Json& node, E& value);
template <JsonReaderType R, typename T>
bool ReadJson(R& reader, const Json& node, Ref<T>& ref);
template <JsonReaderType R, typename T>
bool ReadJson(R& reader, const Json& node, std::vector<T>& values);
template <JsonReaderType R, Record T>
bool ReadJson(R& reader, const Json& node, T& record);

// ---- Leaves and enumerations (an enumeration is its integer value)

template <JsonLeaf T>
void WriteJson(JsonWriter& out, const T& value) {
    if constexpr (std::same_as<T, bool>) {
        out.Bool(value);
    } else if constexpr (std::same_as<T, std::string>) {
        out.String(value);
    } else if constexpr (std::same_as<T, float>) {
        // Through the float's shortest text, so 0.1f is written as 0.1 and not as its double.
        const std::string text = ShortestText(value);
        double widened = 0;
        ReadNumber(text.data(), text.data() + text.size(), widened);
        out.Double(widened);
    } else if constexpr (std::floating_point<T>) {
        out.Double(value);
    } else if constexpr (std::is_signed_v<T>) {
        out.Int(value);
    } else {
        out.Unsigned(value);
    }
}

template <typename E>
requires std::is_enum_v<E>
void WriteJson(JsonWriter& out, const E& value) {
    WriteJson(out, static_cast<std::underlying_type_t<E>>(value));
}

template <JsonLeaf T>
std::string ExpectedLeaf() {
    if constexpr (std::same_as<T, bool>) {
        return "expected true or false";
    } else if constexpr (std::integral<T>) {
        return "expected an integer from " + std::to_string(std::numeric_limits<T>::min()) + " to " +
               std::to_string(std::numeric_limits<T>::max());
    } else if constexpr (std::same_as<T, float>) {
        return "expected a number within float range";
    } else if constexpr (std::floating_point<T>) {
        return "expected a number";
    } else {
        return "expected a string";
    }
}

template <JsonLeaf T>
bool ReadJson(JsonReader& reader, const Json& node, T& value) {
    auto read = ValueAs<T>(node);
    if (!read) return reader.Fail(ExpectedLeaf<T>());
    value = std::move(*read);
    return true;
}

template <typename E>
requires std::is_enum_v<E>
bool ReadJson(JsonReader& reader, const Json& node, E& value) {
    std::underlying_type_t<E> raw{};
    if (!ReadJson(reader, node, raw)) return false;
    value = static_cast<E>(raw);
    return true;
}

// ---- References to data assets: {"instanceID": n}, 0 for none

template <typename T>
void WriteJson(JsonWriter& out, const Ref<T>& ref) {
    out.BeginObject();
    out.Key("instanceID");
    out.Int(ref ? ref->instanceID() : 0);
    out.EndObject();
}

template <JsonReaderType R, typename T>
bool ReadJson(R& reader, const Json& node, Ref<T>& ref) {
    Object* asset = nullptr;
    if (!reader.FindAsset(node, asset)) return false;
    T* typed = dynamic_cast<T*>(asset);
    if (asset && !typed)
        return reader.Fail("data asset \"" + asset->name() + "\" (instanceID " +
                           std::to_string(asset->instanceID()) + ") is not of the field's type");
    ref = typed;
    return true;
}

// ---- Vectors: read whole or not at all

template <typename T>
void WriteJson(JsonWriter& out, std::vector<T>& values) {
    out.BeginArray();
    for (auto& value : values) WriteValue(out, value);
    out.EndArray();
}

template <JsonReaderType R, typename T>
bool ReadJson(R& reader, const Json& node, std::vector<T>& values) {
    if (!node.is_array()) return reader.Fail("expected an array");
    std::vector<T> read;
    read.reserve(node.size());
    bool ok = true;
    for (std::size_t i = 0; i < node.size(); ++i) {
        auto scope = reader.Enter(i);
        T value{};
        ok = ReadJson(reader, node[i], value) && ok;
        read.push_back(std::move(value));
    }
    if (ok) values = std::move(read);
    return ok;
}

// ---- Records: members in declaration order, hooks around

class FieldWriter {
  public:
    explicit FieldWriter(JsonWriter& out) : out_(out) {}

    template <typename V>
    void operator()(std::string_view name, V& field) {
        out_.Key(name);
        WriteValue(out_, field);
    }

  private:
    JsonWriter& out_;
};

template <JsonReaderType R>
class FieldReader {
  public:
    FieldReader(R& reader, const Json& node) : reader_(reader), node_(node) {}

    template <typename V>
    void operator()(std::string_view name, V& field) {
        auto member = node_.find(name);
        if (member == node_.end()) return;
        auto scope = reader_.Enter(name);
        ok_ = ReadJson(reader_, *member, field) && ok_;
    }

    bool ok() const { return ok_; }

  private:
    R& reader_;
    const Json& node_;
    bool ok_ = true;
};

template <Record T>
void WriteJson(JsonWriter& out, T& record) {
    if constexpr (requires { record.OnBeforeSerialize(); }) record.OnBeforeSerialize();
    out.BeginObject();
    FieldWriter writer(out);
    record.Fields(writer);
    out.EndObject();
}

template <JsonReaderType R, Record T>
bool ReadJson(R& reader, const Json& node, T& record) {
    if (!node.is_object()) return reader.Fail("expected an object");
    FieldReader<R> fields(reader, node);
    record.Fields(fields);
    if constexpr (requires { record.OnAfterDeserialize(); }) record.OnAfterDeserialize();
    return fields.ok();
}

}  // namespace host

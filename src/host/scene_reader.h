#pragma once

#include <concepts>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "host/callbacks.h"
#include "host/component.h"
#include "host/json.h"
#include "host/json_fields.h"
#include "host/json_reader.h"
#include "host/math.h"
#include "host/operation.h"
#include "host/ref.h"
#include "host/scene_object.h"

// Reading the authored fields of components from scene and template files. Beyond what any
// record read understands, a scene file writes
//
//     Vector2, Vector3       [x, y(, z)] or {"x": .., "y": ..(, "z": ..)}
//     Color                  [r, g, b(, a)] or {"r", "g", "b"(, "a")}; alpha 1 when left out
//     Quaternion             euler degrees [x, y, z], or {"x", "y", "z", "w"}
//     Ref<SceneObject>       {"object": "Root/Child"}, a path from a root of the same file
//     Ref<SomeComponent>     {"object": "Root/Child", "component": "Type"}, or just {"object": ..}
//                            for the object's first component of the field's type
//     Ref<SomeDataAsset>     {"asset": "Name"} or {"instanceID": n}
//     Callbacks<>/<A>        [{"object": .., "component": "Type", "call": "Operation", "arg": ..}]
//                            "arg" is a fixed argument; without it a Callbacks<A> passes its own
//                            to an operation taking an A. Without "component" the call goes to
//                            the object itself ("SetActive").
//                            [{"asset": "Name", "call": "Operation", "arg": ..}] calls a data
//                            asset's operation (a channel's "Raise").
//
// null is an empty reference. A record (a component's fields, or a nested record) may only have
// members its Fields list names, so a misspelt field is an error rather than silently ignored.

namespace host {

// One authored entry of a callback list, bound to its target's operation. It does nothing once
// the target is destroyed.
struct BoundCall {
    Ref<Object> target;
    Operation operation;
    OpValue fixed;             // the authored "arg", when there is one
    bool passInvoked = false;  // hand the list's own argument on instead

    void operator()(const OpValue& invoked) const;
};

class SceneReader : public JsonReader {
  public:
    // Paths resolve among `roots`: the trees of the file being read, whole before any field is.
    explicit SceneReader(const std::vector<std::unique_ptr<SceneObject>>& roots) : roots_(roots) {}

    // "Root/Child/Grandchild" among the roots, or nullptr.
    SceneObject* FindPath(std::string_view path) const;

    // {"object": "Path"}, or null for none.
    bool ReadObject(const Json& node, SceneObject*& object);
    // {"object": "Path", "component": "Type"}, or {"object": "Path"} for the object's first
    // component that `accepts` takes; null for none. A found component must pass `accepts`.
    bool ReadComponent(const Json& node, bool (*accepts)(const Component&), Component*& component);
    // One callback list; `passedKind` is the OpValue kind of the list's argument (0: none).
    bool ReadCalls(const Json& node, size_t passedKind, std::vector<BoundCall>& calls);
    // Fails on the first member of an object node that is not among `names`.
    bool CheckMembers(const Json& node, std::span<const std::string_view> names);

  private:
    // The object a node's "object" path names.
    bool FindTarget(const Json& node, SceneObject*& object);
    // The object's first component of the registered type a "component" node names.
    bool FindTyped(const SceneObject& object, const Json& typeName, Component*& component);
    bool ReadCall(const Json& node, size_t passedKind, BoundCall& call);
    bool ReadAssetCall(const Json& node, const std::string& name, size_t passedKind, BoundCall& call);
    bool BindArgument(const Json& node, const std::string& opName, size_t passedKind, BoundCall& call);

    const std::vector<std::unique_ptr<SceneObject>>& roots_;
};

bool ReadJson(SceneReader& reader, const Json& node, Vector2& value);
bool ReadJson(SceneReader& reader, const Json& node, Vector3& value);
bool ReadJson(SceneReader& reader, const Json& node, Color& value);
bool ReadJson(SceneReader& reader, const Json& node, Quaternion& value);

template <typename T>
bool ReadJson(SceneReader& reader, const Json& node, Ref<T>& ref) {
    if constexpr (std::derived_from<T, SceneObject>) {
        static_assert(std::same_as<T, SceneObject>, "an object reference is a Ref<SceneObject>");
        SceneObject* object = nullptr;
        if (!reader.ReadObject(node, object)) return false;
        ref = object;
    } else if constexpr (std::derived_from<T, Component>) {
        Component* component = nullptr;
        auto accepts = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
        if (!reader.ReadComponent(node, accepts, component)) return false;
        ref = static_cast<T*>(component);
    } else {
        if (node.is_null()) {
            ref = nullptr;
            return true;
        }
        // Data assets read as in any record.
        return ReadJson(static_cast<JsonReader&>(reader), node, ref);
    }
    return true;
}

namespace detail {

// Collects the member names a Fields list declares.
struct FieldNames {
    std::vector<std::string_view> names;
    template <typename V>
    void operator()(std::string_view name, V&) {
        names.push_back(name);
    }
};

// The argument type of a callback list, or void.
template <typename... A>
struct CallbackArg {
    using type = void;
};
template <typename A>
struct CallbackArg<A> {
    using type = std::remove_cvref_t<A>;
};

template <typename... A>
bool ReadCallbacks(SceneReader& reader, const Json& node, Callbacks<A...>& callbacks) {
    using Arg = typename CallbackArg<A...>::type;
    constexpr size_t kPassed = [] {
        if constexpr (OpArgument<Arg>) return OpArgKind<Arg>();
        return size_t{0};
    }();
    std::vector<BoundCall> calls;
    if (!reader.ReadCalls(node, kPassed, calls)) return false;
    Callbacks<A...> read;
    for (BoundCall& call : calls) {
        read.Add([call = std::move(call)](A... value) {
            if constexpr (kPassed != 0) {
                call(OpValue(std::in_place_type<Arg>, value...));
            } else {
                call(OpValue{});
            }
        });
    }
    callbacks = std::move(read);
    return true;
}

}  // namespace detail

inline bool ReadJson(SceneReader& reader, const Json& node, Callbacks<>& callbacks) {
    return detail::ReadCallbacks(reader, node, callbacks);
}

template <typename A>
bool ReadJson(SceneReader& reader, const Json& node, Callbacks<A>& callbacks) {
    return detail::ReadCallbacks(reader, node, callbacks);
}

template <Record T>
bool ReadJson(SceneReader& reader, const Json& node, T& record) {
    if (node.is_object()) {
        detail::FieldNames fields;
        record.Fields(fields);
        if (!reader.CheckMembers(node, fields.names)) return false;
    }
    return ReadJson<SceneReader, T>(reader, node, record);
}

}  // namespace host

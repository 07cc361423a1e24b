/*
 * Reads the scene-specific field values: vectors, colors, rotations, references to objects and
 * components, and lists of calls. References are looked up by path among the built roots, so the
 * trees must exist before any field is read. A call goes from ReadCalls to ReadCall, which finds
 * the target and operation, directly or through ReadAssetCall, and ends in BindArgument. Failures
 * go through Fail, whose result the readers return, while Enter scopes add the member or index to
 * the reported path.
 */
#include "host/scene_reader.h"

#include <algorithm>
#include <array>
#include <optional>

#include "host/registry.h"

namespace host {

namespace {

// Order matters: name i fills value i, and shorter types use only the first names, so a Vector2
// takes "x" and "y".
constexpr std::string_view kXyzw[] = {"x", "y", "z", "w"};
constexpr std::string_view kRgba[] = {"r", "g", "b", "a"};
// ReadObject accepts only the first of these, ReadComponent both.
constexpr std::string_view kTargetMembers[] = {"object", "component"};
constexpr std::string_view kCallMembers[] = {"object", "component", "asset", "call", "arg"};

constexpr std::string_view kExpectedVector2 = R"(expected [x, y] or {"x": .., "y": ..})";
constexpr std::string_view kExpectedVector3 = R"(expected [x, y, z] or {"x": .., "y": .., "z": ..})";
constexpr std::string_view kExpectedColor =
    R"(expected [r, g, b(, a)] or {"r": .., "g": .., "b": ..(, "a": ..)})";
constexpr std::string_view kExpectedRotation = R"(expected euler degrees [x, y, z] or {"x", "y", "z", "w"})";
constexpr std::string_view kExpectedTarget = R"(expected {"object": "Path/To/Object"})";
constexpr std::string_view kExpectedCall =
    R"(expected {"object": "Path/To/Object", "component": "Type", "call": "Operation"})";

// As many numbers as `values` holds, written as an array or as an object of the first `names`.
// The first `required` must be given; the others keep what `values` holds. All or nothing.
bool ReadNumbers(SceneReader& reader, const Json& node, std::span<const std::string_view> names,
                 size_t required, std::span<float> values, std::string_view expected) {
    // Numbers are gathered in a copy, so a failure halfway leaves the caller's values alone. It
    // has room for four, the most any caller passes.
    std::array<float, 4> read{};
    std::copy(values.begin(), values.end(), read.begin());
    auto take = [&](const Json& number, size_t i) {
        auto value = ValueAs<float>(number);
        if (value) read[i] = *value;
        return value.has_value();
    };
    if (node.is_array()) {
        // A color has 3 required numbers of 4, so arrays of 3 or 4 pass; a Vector3 takes exactly
        // 3.
        if (node.size() < required || node.size() > values.size()) return reader.Fail(expected);
        for (size_t i = 0; i < node.size(); ++i)
            if (!take(node[i], i)) return reader.Fail(expected);
    } else if (node.is_object()) {
        // Only as many names as there are values are allowed, so a "z" in a Vector2 is an unknown
        // field.
        if (!reader.CheckMembers(node, names.first(values.size()))) return false;
        for (size_t i = 0; i < values.size(); ++i) {
            const Json& member = Member(node, names[i]);
            // An optional member that is absent or null keeps the value copied in at the start.
            if (member.is_null() && i >= required) continue;
            if (!take(member, i)) return reader.Fail(expected);
        }
    } else {
        return reader.Fail(expected);
    }
    std::copy_n(read.begin(), values.size(), values.begin());
    return true;
}

// "name" with its quotes, for problem texts.
std::string Quoted(std::string_view name) {
    std::string quoted(1, '"');
    quoted.append(name).push_back('"');
    return quoted;
}

template <typename T>
bool ReadArgumentAs(SceneReader& reader, const Json& node, OpValue& value) {
    T read{};
    // A scene object is found in this file; the other kinds read as in any record.
    bool ok = false;
    // The static type of the reader picks the ReadJson overload, hence the cast in the other
    // branch.
    if constexpr (std::same_as<T, Ref<SceneObject>>)
        ok = ReadJson(reader, node, read);
    else
        ok = ReadJson(static_cast<JsonReader&>(reader), node, read);
    if (!ok) return false;
    value = std::move(read);
    return true;
}

// Turns the operation's runtime kind into a compile-time type. Any kind without a case is read as
// a string, so a new kind needs its own case here. Kind 0, no argument, is refused by BindArgument
// before it gets here.
bool ReadArgument(SceneReader& reader, const Json& node, size_t kind, OpValue& value) {
    switch (kind) {
        case OpArgKind<bool>():
            return ReadArgumentAs<bool>(reader, node, value);
        case OpArgKind<int>():
            return ReadArgumentAs<int>(reader, node, value);
        case OpArgKind<float>():
            return ReadArgumentAs<float>(reader, node, value);
        case OpArgKind<std::vector<float>>():
            return ReadArgumentAs<std::vector<float>>(reader, node, value);
        case OpArgKind<std::vector<int>>():
            return ReadArgumentAs<std::vector<int>>(reader, node, value);
        case OpArgKind<Ref<SceneObject>>():
            return ReadArgumentAs<Ref<SceneObject>>(reader, node, value);
        default:
            return ReadArgumentAs<std::string>(reader, node, value);
    }
}

}  // namespace

// Does nothing when the target is null. Otherwise passInvoked chooses between the value the list
// was invoked with and the one authored in the file.
void BoundCall::operator()(const OpValue& invoked) const {
    if (Object* object = target.get()) operation.call(*object, passInvoked ? invoked : fixed);
}

// The first segment must match a root and the rest is left to SceneObject::Find: "Room/Door" looks
// for "Door" below "Room". Roots that share a name are tried in turn.
SceneObject* SceneReader::FindPath(std::string_view path) const {
    std::string_view head = path.substr(0, path.find('/'));
    for (const auto& root : roots_) {
        if (root->name() != head) continue;
        if (head.size() == path.size()) return root.get();
        if (SceneObject* found = root->Find(path.substr(head.size() + 1))) return found;
    }
    return nullptr;
}

// Anything but an object passes, so that the caller's own check can report the expected form.
bool SceneReader::CheckMembers(const Json& node, std::span<const std::string_view> names) {
    if (!node.is_object()) return true;
    for (const auto& [key, value] : node.items()) {
        if (std::find(names.begin(), names.end(), key) != names.end()) continue;
        // The scope must still be open when Fail runs, so that the problem's path includes the
        // key.
        auto scope = Enter(key);
        return Fail("unknown field");
    }
    return true;
}

// Leaves object null when no path matches, which is what the final test relies on.
bool SceneReader::FindTarget(const Json& node, SceneObject*& object) {
    const Json& path = Member(node, "object");
    if (!path.is_string()) return Fail(kExpectedTarget);
    object = FindPath(path.get_ref<const std::string&>());
    return object || Fail("no object at " + Quoted(path.get_ref<const std::string&>()));
}

// Compares registered types for equality, so a component of a derived registered type does not
// match its base's name. Of several components of the type, the first is taken.
bool SceneReader::FindTyped(const SceneObject& object, const Json& typeName, Component*& component) {
    if (!typeName.is_string()) return Fail(R"("component": expected a type name)");
    const Registry& registry = Registry::Instance();
    const ComponentType* type = registry.Find(typeName.get_ref<const std::string&>());
    if (!type) return Fail("unknown component type " + Quoted(typeName.get_ref<const std::string&>()));
    for (const auto& candidate : object.components()) {
        if (registry.TypeOf(*candidate) != type) continue;
        component = candidate.get();
        return true;
    }
    return Fail(Quoted(object.Path()) + " has no " + type->name());
}

// Null is a valid value meaning no reference. A "component" member is refused here as an unknown
// field.
bool SceneReader::ReadObject(const Json& node, SceneObject*& object) {
    object = nullptr;
    return node.is_null() ||
           (CheckMembers(node, std::span(kTargetMembers).first(1)) && FindTarget(node, object));
}

// Without a type name, the first component that accepts() approves is taken. With one, the first
// component of that type is found and must then be approved; later ones are not tried. Null means
// no reference, and component stays null on every failure.
bool SceneReader::ReadComponent(const Json& node, bool (*accepts)(const Component&), Component*& component) {
    component = nullptr;
    SceneObject* object = nullptr;
    if (node.is_null()) return true;
    if (!CheckMembers(node, kTargetMembers) || !FindTarget(node, object)) return false;
    const Json& typeName = Member(node, "component");
    if (typeName.is_null()) {
        for (const auto& candidate : object->components()) {
            if (!accepts(*candidate)) continue;
            component = candidate.get();
            return true;
        }
        return Fail(Quoted(object->Path()) + " has no component of the field's type");
    }
    Component* found = nullptr;
    if (!FindTyped(*object, typeName, found)) return false;
    if (!accepts(*found)) return Fail(typeName.get_ref<const std::string&>() + " is not of the field's type");
    component = found;
    return true;
}

// passedKind is the kind of value the list passes on when invoked, 0 for none. The calls are read
// into a separate list, so one bad entry leaves the field's old calls in place.
bool SceneReader::ReadCalls(const Json& node, size_t passedKind, std::vector<BoundCall>& calls) {
    if (!node.is_array()) return Fail("expected a list of calls");
    std::vector<BoundCall> read(node.size());
    for (size_t i = 0; i < node.size(); ++i) {
        auto scope = Enter(i);
        if (!ReadCall(node[i], passedKind, read[i])) return false;
    }
    calls = std::move(read);
    return true;
}

bool SceneReader::ReadCall(const Json& node, size_t passedKind, BoundCall& call) {
    SceneObject* object = nullptr;
    if (!node.is_object()) return Fail(kExpectedCall);
    if (!CheckMembers(node, kCallMembers)) return false;
    const Json& opName = Member(node, "call");
    if (!opName.is_string()) return Fail(R"("call": expected an operation name)");
    const std::string& name = opName.get_ref<const std::string&>();
    // Tests for presence, not for null, so even "asset": null is handled as an asset call.
    if (node.contains("asset")) return ReadAssetCall(node, name, passedKind, call);
    if (!FindTarget(node, object)) return false;
    const Json& typeName = Member(node, "component");
    const Operation* op = nullptr;
    // Without a component the operation is looked up among those of scene objects, and the object
    // itself is the target.
    if (typeName.is_null()) {
        op = Registry::Instance().FindObjectOp(name);
        if (!op) return Fail("a scene object has no operation " + Quoted(name));
        call.target = object;
    } else {
        Component* component = nullptr;
        if (!FindTyped(*object, typeName, component)) return false;
        // TypeOf has a result here because FindTyped matched this component by its registered
        // type.
        op = Registry::Instance().TypeOf(*component)->FindOp(name);
        if (!op) return Fail(typeName.get_ref<const std::string&>() + " has no operation " + Quoted(name));
        call.target = component;
    }
    // Must be set before BindArgument, which takes the argument kind from it.
    call.operation = *op;
    return BindArgument(node, name, passedKind, call);
}

bool SceneReader::ReadAssetCall(const Json& node, const std::string& name, size_t passedKind,
                                BoundCall& call) {
    if (node.contains("object") || node.contains("component"))
        return Fail(R"(a call names an "asset" or an "object", not both)");
    Object* target = nullptr;
    if (!FindAsset(node, target)) return false;
    // The cast does no check of its own and relies on FindAsset yielding a DataAsset.
    const auto& asset = static_cast<const DataAsset&>(*target);
    const Operation* op = Registry::Instance().FindAssetOp(asset, name);
    if (!op) return Fail(Quoted(asset.name()) + " has no operation " + Quoted(name));
    call.target = target;
    call.operation = *op;
    return BindArgument(node, name, passedKind, call);
}

// Decides where the argument comes from. Without "arg", an operation that takes nothing is
// complete, and one whose kind equals passedKind receives the invoked value: in a list that passes
// an int, an int operation binds, while a float one fails as a mismatch. With "arg", the value is
// read into call.fixed according to the operation's kind, whatever the list passes.
bool SceneReader::BindArgument(const Json& node, const std::string& opName, size_t passedKind,
                               BoundCall& call) {
    const size_t kind = call.operation.argKind;
    const std::string takes = Quoted(opName) + " takes ";
    auto arg = node.find("arg");
    // Only a missing member counts as no argument; "arg": null is still read as a value.
    if (arg == node.end()) {
        call.passInvoked = kind != 0 && kind == passedKind;
        if (kind == 0 || call.passInvoked) return true;
        if (passedKind == 0) return Fail(takes + std::string(OpArgKindName(kind)) + R"(; give it an "arg")");
        return Fail(takes + std::string(OpArgKindName(kind)) + " but the list passes " +
                    std::string(OpArgKindName(passedKind)));
    }
    // Entered before the kind check, so a surplus argument is also reported at "arg".
    auto scope = Enter("arg");
    if (kind == 0) return Fail(takes + "no argument");
    return ReadArgument(*this, *arg, kind, call.fixed);
}

bool ReadJson(SceneReader& reader, const Json& node, Vector2& value) {
    float read[] = {value.x, value.y};
    // Both numbers are required, and value is assigned only after both have been read.
    if (!ReadNumbers(reader, node, kXyzw, 2, read, kExpectedVector2)) return false;
    value = {read[0], read[1]};
    return true;
}

bool ReadJson(SceneReader& reader, const Json& node, Vector3& value) {
    float read[] = {value.x, value.y, value.z};
    if (!ReadNumbers(reader, node, kXyzw, 3, read, kExpectedVector3)) return false;
    value = {read[0], read[1], read[2]};
    return true;
}

bool ReadJson(SceneReader& reader, const Json& node, Color& value) {
    // Alpha starts at 1 rather than at the field's current value, so [0.5, 0, 0] becomes opaque
    // even if the default was translucent.
    float read[] = {value.r, value.g, value.b, 1};
    if (!ReadNumbers(reader, node, kRgba, 3, read, kExpectedColor)) return false;
    value = {read[0], read[1], read[2], read[3]};
    return true;
}

// The JSON form decides the meaning: an array is three euler angles, an object the four quaternion
// members. An array of four numbers is therefore refused.
bool ReadJson(SceneReader& reader, const Json& node, Quaternion& value) {
    if (node.is_array()) {
        float euler[] = {0, 0, 0};
        if (!ReadNumbers(reader, node, kXyzw, 3, euler, kExpectedRotation)) return false;
        value = Quaternion::Euler(euler[0], euler[1], euler[2]);
        return true;
    }
    float read[] = {value.x, value.y, value.z, value.w};
    if (!ReadNumbers(reader, node, kXyzw, 4, read, kExpectedRotation)) return false;
    // The four numbers are stored as written, with no normalizing here.
    value = {read[0], read[1], read[2], read[3]};
    return true;
}

}  // namespace host

/*
 * Builds a tree of scene objects from JSON in two passes. The first goes depth first, creating
 * each object, its components and then its children, and queues every component's "fields" node in
 * pending_. The second, ReadFields, fills in those fields once all objects and components exist.
 * The first failure stops the build, leaves its message in error_ and returns false up through
 * each caller; what was made until then stays in roots_.
 */
#include "host/scene_builder.h"

#include "host/registry.h"

namespace host {

namespace {

constexpr std::string_view kObjectMembers[] = {"name",     "active", "static",     "position",
                                               "rotation", "scale",  "components", "children"};
constexpr std::string_view kComponentMembers[] = {"type", "enabled", "fields"};

// Reads `key` of an object node over `value` when the node has it.
template <typename T>
bool ReadMember(SceneReader& reader, const Json& node, std::string_view key, T& value) {
    // A missing member counts as success and leaves the value as it was, so the caller's initial
    // value is the default.
    auto member = node.find(key);
    if (member == node.end()) return true;
    // Held in a named variable so that it lasts until ReadJson has returned.
    auto scope = reader.Enter(key);
    return ReadJson(reader, *member, value);
}

// "Parent/#2" for an object that cannot say its name.
std::string Unnamed(const SceneObject* parent, size_t index) {
    // Index 2 under "Room" gives "Room/#2", and at the root just "#2".
    return (parent ? parent->Path() + "/" : std::string{}) + "#" + std::to_string(index);
}

}  // namespace

bool SceneBuilder::Build(std::span<const Json> roots) {
    for (size_t i = 0; i < roots.size(); ++i)
        if (!AddObject(roots[i], nullptr, i)) return false;
    return ReadFields();
}

bool SceneBuilder::AddObject(const Json& node, SceneObject* parent, size_t index) {
    if (!node.is_object()) return Fail(Unnamed(parent, index), "", "", "expected an object");
    const Json& name = Member(node, "name");
    if (!name.is_string()) return Fail(Unnamed(parent, index), "", "name", "expected a string");
    auto made = std::make_unique<SceneObject>(name.get<std::string>());
    // Stays valid after the moves below, since they hand over the pointer and not the object.
    // Attaching comes before the remaining reads so that object.Path() in their messages can
    // include the parents.
    SceneObject& object = *made;
    if (parent) {
        parent->AddChild(std::move(made));
    } else {
        roots_.push_back(std::move(made));
    }
    if (!reader_.CheckMembers(node, kObjectMembers) || !ReadPlacement(node, object))
        return FailRead(object.Path(), "");
    const Json& components = Member(node, "components");
    // Null is accepted as "no components": its size() is 0, so the loop below does not run.
    if (!components.is_null() && !components.is_array())
        return Fail(object.Path(), "", "components", "expected an array");
    for (size_t i = 0; i < components.size(); ++i)
        if (!AddComponent(components[i], object, i)) return false;
    return AddChildren(node, object);
}

bool SceneBuilder::ReadPlacement(const Json& node, SceneObject& object) {
    bool active = true;
    Transform& transform = object.transform();
    if (!ReadMember(reader_, node, "active", active) ||
        !ReadMember(reader_, node, "static", object.isStatic) ||
        !ReadMember(reader_, node, "position", transform.localPosition) ||
        !ReadMember(reader_, node, "rotation", transform.localRotation) ||
        !ReadMember(reader_, node, "scale", transform.localScale))
        return false;
    // Applied only once every placement member has been read, so a failed read leaves the active
    // state untouched.
    object.SetActive(active);
    return true;
}

bool SceneBuilder::AddComponent(const Json& node, SceneObject& object, size_t index) {
    // Stands in for the component's name in messages until its type has been read as a string.
    std::string numbered = "#";
    numbered += std::to_string(index);
    const Json& typeName = Member(node, "type");
    if (!typeName.is_string()) return Fail(object.Path(), numbered, "type", "expected a type name");
    const std::string& name = typeName.get_ref<const std::string&>();
    const ComponentType* type = Registry::Instance().Find(name);
    if (!type) return Fail(object.Path(), name, "", "unknown component type");
    bool enabled = true;
    if (!reader_.CheckMembers(node, kComponentMembers) || !ReadMember(reader_, node, "enabled", enabled))
        return FailRead(object.Path(), name);
    auto fields = node.find("fields");
    if (fields != node.end() && !fields->is_object())
        return Fail(object.Path(), name, "", R"("fields": expected an object)");
    std::unique_ptr<Component> component = type->Create();
    // Set before the component is attached, so the object never holds it in the wrong enabled
    // state.
    component->SetEnabled(enabled);
    Component* added = object.AddComponent(std::move(component));
    // Stores a pointer into the caller's JSON, so the nodes given to Build must stay alive and
    // unmoved until ReadFields has run.
    if (fields != node.end()) pending_.push_back({added, type, &*fields});
    return true;
}

bool SceneBuilder::AddChildren(const Json& node, SceneObject& object) {
    const Json& children = Member(node, "children");
    if (!children.is_null() && !children.is_array())
        return Fail(object.Path(), "", "children", "expected an array");
    for (size_t i = 0; i < children.size(); ++i)
        if (!AddObject(children[i], &object, i)) return false;
    return true;
}

bool SceneBuilder::ReadFields() {
    // Runs in queue order: an object's components come before those of its children.
    for (const Pending& pending : pending_)
        if (!pending.type->ReadFields(*pending.component, *pending.fields, reader_))
            return FailRead(pending.component->gameObject()->Path(), pending.type->name());
    return true;
}

// Joins the non-empty parts into a message such as: Room/Lamp, component #0, field "type":
// expected a type name. It returns false so that callers can report and leave in one statement.
bool SceneBuilder::Fail(std::string_view where, std::string_view component, std::string_view field,
                        std::string_view problem) {
    error_ = std::string(where);
    if (!component.empty()) error_ += ", component " + std::string(component);
    if (!field.empty()) error_ += ", field \"" + std::string(field) + "\"";
    error_ += ": " + std::string(problem);
    return false;
}

// Call only after the reader has recorded a problem, because front() needs a non-empty list. Text
// before the first ": " becomes the field, so "scale: bad" is reported as field "scale" with
// problem "bad"; without that separator the whole text is the problem.
bool SceneBuilder::FailRead(std::string_view where, std::string_view component) {
    std::string_view problem = reader_.problems().front();
    const size_t split = problem.find(": ");
    if (split == std::string_view::npos) return Fail(where, component, "", problem);
    return Fail(where, component, problem.substr(0, split), problem.substr(split + 2));
}

}  // namespace host

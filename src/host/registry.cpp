/*
 * Keeps the registered component types by name and by exact class, beside the operation tables of
 * scene objects and data assets, and delivers messages through them. byName_ owns each entry while
 * byType_ only points at it, so Add has to change both together. SendMessage goes from a
 * component's own class to its entry through TypeOf, and from there to the operation by name.
 */
#include "host/registry.h"

#include <vector>

#include "host/scene_object.h"

namespace host {

// `kind` is numbered like OpValue::index(), which SendMessage compares argKind with, so the names
// must stay in that order: 0 gives "nothing", 3 gives "a float".
std::string_view OpArgKindName(size_t kind) {
    static constexpr std::string_view kNames[] = {"nothing",        "a bool",        "an int",
                                                  "a float",        "a string",      "a list of floats",
                                                  "a list of ints", "a scene object"};
    return kind < std::size(kNames) ? kNames[kind] : "an unknown kind";
}

Registry& Registry::Instance() {
    static Registry* instance = new Registry;
    return *instance;
}

Registry::Registry() { objectOps_.Op("SetActive", &SceneObject::SetActive); }

ComponentType& Registry::Add(std::string name, std::type_index type, ComponentType::Factory factory,
                             ComponentType::FieldReader readFields) {
    auto found = byName_.find(name);
    if (found != byName_.end()) {
        if (found->second->type() == type) return *found->second;
        // The pointer in byType_ goes before the entry it points at, since erasing the name frees
        // the ComponentType. A reference that an earlier Add returned for this name ends here too.
        byType_.erase(found->second->type());
        byName_.erase(found);
    }
    // The name is copied here because the map key below takes the original. Moving `entry` into
    // the map leaves the object where it is, so `added` and the pointer in byType_ stay valid.
    auto entry = std::make_unique<ComponentType>(name, type, factory, readFields);
    ComponentType& added = *entry;
    byType_[type] = &added;
    byName_.emplace(std::move(name), std::move(entry));
    return added;
}

const ComponentType* Registry::Find(std::string_view name) const {
    auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second.get();
}

const ComponentType* Registry::TypeOf(std::type_index type) const {
    auto found = byType_.find(type);
    return found == byType_.end() ? nullptr : found->second;
}

std::unique_ptr<Component> Registry::Create(std::string_view typeName) const {
    const ComponentType* type = Find(typeName);
    return type ? type->Create() : nullptr;
}

const Operation* Registry::FindObjectOp(std::string_view name) const { return objectOps_.FindOp(name); }

const Operation* Registry::FindAssetOp(const DataAsset& asset, std::string_view name) const {
    auto found = assetOps_.find(typeid(asset));
    return found == assetOps_.end() ? nullptr : found->second->FindOp(name);
}

void SendMessage(SceneObject& object, std::string_view operation, const OpValue& argument) {
    // An operation may add or destroy components; walk the ones there now, by weak reference.
    std::vector<Ref<Component>> components;
    for (const auto& component : object.components()) components.emplace_back(component.get());
    const Registry& registry = Registry::Instance();
    for (const Ref<Component>& ref : components) {
        Component* component = ref.get();
        if (!component || component->IsMarkedForDestroy()) continue;
        const ComponentType* type = registry.TypeOf(*component);
        const Operation* op = type ? type->FindOp(operation) : nullptr;
        if (!op) continue;
        // An operation without an argument runs whatever was sent. Any other needs the very same
        // kind: an int sent to a float operation is skipped, not converted.
        if (op->argKind == 0) {
            op->call(*component, {});
        } else if (op->argKind == argument.index()) {
            op->call(*component, argument);
        }
    }
}

}  // namespace host

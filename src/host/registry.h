#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "host/asset_registry.h"
#include "host/component.h"
#include "host/json.h"
#include "host/operation.h"
#include "host/scene_reader.h"

namespace host {

// The operations of one registered type that authored callbacks may call by name. `Self` is the
// type that holds them, which each Op gives back for chaining.
template <class Self>
class Operations {
  public:
    // `void (C::*)()` or `void (C::*)(A)`, A one of bool, int, float, std::string.
    template <typename C, typename... A>
    Self& Op(std::string name, void (C::*method)(A...)) {
        static_assert(sizeof...(A) <= 1, "an operation takes no argument or one");
        return Op(std::move(name), Operation::From(method));
    }
    // An operation made by hand, for a member whose argument no callback can carry.
    Self& Op(std::string name, Operation operation) {
        ops_[std::move(name)] = std::move(operation);
        return static_cast<Self&>(*this);
    }
    const Operation* FindOp(std::string_view name) const {
        auto found = ops_.find(name);
        return found == ops_.end() ? nullptr : &found->second;
    }

  private:
    std::map<std::string, Operation, std::less<>> ops_;
};

// The operations of a data asset type, or the scene object's own.
class OperationTable : public Operations<OperationTable> {};

// What the engine knows of one component type by its name: how to make one, how to read its
// authored fields from a scene file, and the operations scenes and SendMessage may call.
class ComponentType : public Operations<ComponentType> {
  public:
    using Factory = std::unique_ptr<Component> (*)();
    using FieldReader = bool (*)(Component&, const Json&, SceneReader&);

    ComponentType(std::string name, std::type_index type, Factory factory, FieldReader readFields)
        : name_(std::move(name)), type_(type), factory_(factory), readFields_(readFields) {}

    const std::string& name() const { return name_; }
    std::type_index type() const { return type_; }

    std::unique_ptr<Component> Create() const { return factory_(); }
    // Reads an object node of the type's Fields members over a component of this type.
    bool ReadFields(Component& component, const Json& fields, SceneReader& reader) const {
        return readFields_(component, fields, reader);
    }

  private:
    std::string name_;
    std::type_index type_;
    Factory factory_;
    FieldReader readFields_;
};

// The component types and data asset types the game's libraries register at start-up. Each
// library registers its types from one explicit function called by the app; nothing registers
// itself.
class Registry {
  public:
    // The one registry, which scenes, SendMessage and TypeName read. Never destroyed, so types
    // stay known through static teardown.
    static Registry& Instance();

    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    // Registering a name again with the same type gives its entry back unchanged; with another
    // type, a fresh entry replaces it.
    template <std::derived_from<host::Component> T>
    ComponentType& Component(std::string name) {
        ComponentType::FieldReader readFields = [](host::Component& component, const Json& fields,
                                                   SceneReader& reader) {
            if constexpr (Record<T>) {
                return ReadJson(reader, fields, static_cast<T&>(component));
            } else {
                return reader.CheckMembers(fields, {});
            }
        };
        return Add(
            std::move(name), typeid(T),
            []() -> std::unique_ptr<host::Component> { return std::make_unique<T>(); }, readFields);
    }

    // The type's operations come back, for callbacks that name an asset of exactly this type.
    template <std::derived_from<DataAsset> T>
    OperationTable& Asset(std::string name) {
        AssetRegistry::Instance().RegisterType<T>(std::move(name));
        std::unique_ptr<OperationTable>& ops = assetOps_[typeid(T)];
        if (!ops) ops = std::make_unique<OperationTable>();
        return *ops;
    }

    const ComponentType* Find(std::string_view name) const;
    // The registered type of this exact class, or nullptr.
    const ComponentType* TypeOf(std::type_index type) const;
    const ComponentType* TypeOf(const host::Component& component) const { return TypeOf(typeid(component)); }
    // A new component of the named type, or nullptr when no such type is registered.
    std::unique_ptr<host::Component> Create(std::string_view typeName) const;

    // The scene object's own operations, for callbacks authored without a component: "SetActive".
    const Operation* FindObjectOp(std::string_view name) const;
    // The named operation of the asset's registered type, or nullptr.
    const Operation* FindAssetOp(const DataAsset& asset, std::string_view name) const;

  private:
    Registry();
    ComponentType& Add(std::string name, std::type_index type, ComponentType::Factory factory,
                       ComponentType::FieldReader readFields);

    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> byName_;
    std::unordered_map<std::type_index, ComponentType*> byType_;
    OperationTable objectOps_;
    std::unordered_map<std::type_index, std::unique_ptr<OperationTable>> assetOps_;
};

// Calls the named operation on every component of the object that has one taking no argument
// or taking `argument`'s kind; a component without it is skipped, and none having it is no error.
void SendMessage(SceneObject& object, std::string_view operation, const OpValue& argument = {});

}  // namespace host

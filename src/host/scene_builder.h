#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/json.h"
#include "host/scene_object.h"
#include "host/scene_reader.h"

namespace host {

class ComponentType;

// Builds detached object trees from the object nodes of a scene or template file (the format is
// in scene_loader.h). Nothing built here is in a scene, so no Awake or OnEnable runs until the
// caller attaches the roots, by which time every field and reference is in place.
class SceneBuilder {
  public:
    SceneBuilder() = default;
    SceneBuilder(const SceneBuilder&) = delete;
    SceneBuilder& operator=(const SceneBuilder&) = delete;

    // Builds every root with its subtree and components, then reads every component's fields,
    // once every object a reference may name exists. Stops at the first problem.
    bool Build(std::span<const Json> roots);

    // The first problem, as `Root/Child, component Type, field "name": problem`.
    const std::string& error() const { return error_; }
    std::vector<std::unique_ptr<SceneObject>> TakeRoots() { return std::move(roots_); }

  private:
    struct Pending {
        Component* component;
        const ComponentType* type;
        const Json* fields;
    };

    bool ReadFields();
    bool AddObject(const Json& node, SceneObject* parent, size_t index);
    bool ReadPlacement(const Json& node, SceneObject& object);
    bool AddComponent(const Json& node, SceneObject& object, size_t index);
    bool AddChildren(const Json& node, SceneObject& object);

    bool Fail(std::string_view where, std::string_view component, std::string_view field,
              std::string_view problem);
    // Words the reader's first problem, whose path is the field.
    bool FailRead(std::string_view where, std::string_view component);

    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::vector<Pending> pending_;
    SceneReader reader_{roots_};
    std::string error_;
};

}  // namespace host

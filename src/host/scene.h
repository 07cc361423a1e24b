#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/scene_object.h"

namespace host {

// A loaded scene: the owner of its root objects, in order.
class Scene {
  public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    ~Scene();

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }

    // Takes a new root; Awake/OnEnable run for it when it is active.
    SceneObject* Add(std::unique_ptr<SceneObject> object);
    // A root object, or a descendant by "Root/Child" path.
    SceneObject* Find(std::string_view path) const;

  private:
    friend class SceneObject;
    friend class Engine;

    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace host

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/component.h"
#include "host/object.h"
#include "host/transform.h"

namespace host {

class Scene;

// A node of a scene: owns its components and its children, in order.
class SceneObject : public Object {
  public:
    explicit SceneObject(std::string name);
    ~SceneObject() override;

    // A new root object in the engine's active scene, or a child of `parent`. An object made with
    // the constructor belongs to nobody until a scene or a parent takes it.
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    bool isStatic = false;
    bool survivesSceneChanges() const { return survives_; }
    // Moves this root object into the engine's persistent scene.
    void DontDestroyOnLoad();

    Scene* scene() const { return scene_; }
    SceneObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
    // A descendant by "Child/Grandchild" path.
    SceneObject* Find(std::string_view path) const;
    // "Root/Child/This" within its scene.
    std::string Path() const;

    // Takes ownership of a new child (built detached, e.g. by a loader); Awake/OnEnable run for
    // its tree when it becomes active here.
    SceneObject* AddChild(std::unique_ptr<SceneObject> child);
    // Re-parents (nullptr: root of its scene), keeping the world placement when asked.
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component* AddComponent(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    bool IsMarkedForDestroy() const { return markedForDestroy_; }

  private:
    friend class Engine;
    friend class Scene;
    friend class Transform;

    // Runs Awake/OnEnable/OnDisable for every component of the subtree whose liveness changed.
    void RefreshLiveTree();
    template <typename F>
    void VisitTree(bool includeInactive, F&& visit) const;
    std::vector<std::unique_ptr<SceneObject>>& Siblings();
    void AttachTo(Scene* scene, SceneObject* parent, std::unique_ptr<SceneObject> self);
    std::unique_ptr<SceneObject> Detach();
    void SetSceneRecursive(Scene* scene);

    Transform transform_{*this};
    bool activeSelf_ = true;
    bool survives_ = false;
    bool markedForDestroy_ = false;
    Scene* scene_ = nullptr;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <typename F>
void SceneObject::VisitTree(bool includeInactive, F&& visit) const {
    if (!includeInactive && !activeSelf_) return;
    visit(*this);
    for (const auto& child : children_) child->VisitTree(includeInactive, visit);
}

template <typename T>
T* SceneObject::GetComponent() const {
    for (const auto& component : components_)
        if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
    return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_)
        if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
    return found;
}

template <typename T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    auto all = GetComponentsInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

template <typename T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy()) return found;
    VisitTree(includeInactive, [&](const SceneObject& object) {
        for (const auto& component : object.components_)
            if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
    });
    return found;
}

template <typename T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* object = this; object; object = object->parent_)
        if (auto* typed = object->GetComponent<T>()) return typed;
    return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace host

/*
 * Owns a scene's root objects: adds them, finds them by path and destroys them last to first.
 */
#include "host/scene.h"

namespace host {

Scene::~Scene() {
    // Children before parents, so every object is gone before its owner.
    while (!roots_.empty()) roots_.pop_back();
}

SceneObject* Scene::Add(std::unique_ptr<SceneObject> object) {
    SceneObject* raw = object.get();
    // AttachTo receives the ownership, so the raw pointer has to be taken beforehand.
    raw->AttachTo(this, nullptr, std::move(object));
    raw->RefreshLiveTree();
    return raw;
}

SceneObject* Scene::Find(std::string_view path) const {
    std::string_view head = path.substr(0, path.find('/'));
    for (const auto& root : roots_) {
        if (root->name() != head || root->IsMarkedForDestroy()) continue;
        if (head.size() == path.size()) return root.get();
        // Roots may share a name, so a failed search below one moves on to the next.
        if (SceneObject* found = root->Find(path.substr(head.size() + 1))) return found;
    }
    return nullptr;
}

}  // namespace host

/*
 * Keeps the object tree and its ownership. An object in a tree is owned by its parent's children_
 * or, for a root, by its scene's roots_, while parent_ and scene_ point back up. Moves take the
 * owning pointer out with Detach and put it in with AttachTo, and RefreshLiveTree follows where
 * liveness may have changed, so that callbacks see the finished tree.
 */
#include "host/scene_object.h"

#include <algorithm>

#include "host/engine.h"
#include "host/scene.h"

namespace host {

SceneObject::SceneObject(std::string name) : Object(std::move(name)) {}

// Popping one at a time fixes the order, which a vector's own destructor leaves open.
SceneObject::~SceneObject() {
    // Children first, then own components, in reverse order of creation.
    while (!children_.empty()) children_.pop_back();
    while (!components_.empty()) components_.pop_back();
}

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    auto object = std::make_unique<SceneObject>(std::move(name));
    SceneObject* raw = object.get();
    if (parent) return parent->AddChild(std::move(object));
    Engine::Current().ActiveScene().Add(std::move(object));
    return raw;
}

SceneObject* SceneObject::AddChild(std::unique_ptr<SceneObject> child) {
    SceneObject* raw = child.get();
    raw->AttachTo(scene_, this, std::move(child));
    raw->RefreshLiveTree();
    return raw;
}

// The loop stops at the root, which must also be in a scene: a detached tree is inactive even with
// every activeSelf_ set.
bool SceneObject::activeInHierarchy() const {
    const SceneObject* object = this;
    for (; object->parent_; object = object->parent_)
        if (!object->activeSelf_) return false;
    return object->activeSelf_ && object->scene_;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshLiveTree();
}

// Called on a child, this moves the whole tree, since only roots can change scene.
void SceneObject::DontDestroyOnLoad() {
    SceneObject* root = this;
    while (root->parent_) root = root->parent_;
    root->survives_ = true;
    Scene& persistent = Engine::Current().PersistentScene();
    if (root->scene_ == &persistent) return;
    std::unique_ptr<SceneObject> self = root->Detach();
    root->AttachTo(&persistent, nullptr, std::move(self));
}

// For "A/B" the head is "A" and the rest "B". If one child "A" has no "B", the next child of that
// name is tried. Objects marked for destruction are passed over.
SceneObject* SceneObject::Find(std::string_view path) const {
    std::string_view head = path.substr(0, path.find('/'));
    for (const auto& child : children_) {
        if (child->name() != head || child->markedForDestroy_) continue;
        if (head.size() == path.size()) return child.get();
        if (SceneObject* found = child->Find(path.substr(head.size() + 1))) return found;
    }
    return nullptr;
}

std::string SceneObject::Path() const { return parent_ ? parent_->Path() + "/" + name() : name(); }

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    // An object that nobody owns has no list to be detached from.
    if (parent == parent_ || (!parent_ && !scene_)) return;
    for (SceneObject* p = parent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // World values depend on the old parent, so they are read before Detach clears it.
    const Vector3 position = transform_.position();
    const Quaternion rotation = transform_.rotation();
    const Vector3 scale = transform_.lossyScale();
    // Without a new parent the object becomes a root of the scene it is already in.
    Scene* scene = parent ? parent->scene_ : scene_;
    std::unique_ptr<SceneObject> self = Detach();
    AttachTo(scene, parent, std::move(self));
    if (worldPositionStays) {
        transform_.SetPosition(position);
        transform_.SetRotation(rotation);
        // World scale 2 under a parent scale of 4 gives local 0.5; an axis where the parent is 0
        // gets 0 instead of a division by zero.
        const Vector3 parentScale = parent ? parent->transform_.lossyScale() : Vector3::one();
        transform_.localScale = {parentScale.x ? scale.x / parentScale.x : 0,
                                 parentScale.y ? scale.y / parentScale.y : 0,
                                 parentScale.z ? scale.z / parentScale.z : 0};
    }
    RefreshLiveTree();
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = const_cast<SceneObject*>(this)->Siblings();
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

// The index is the final position: moving A to 2 in [A, B, C] first leaves [B, C], then gives [B,
// C, A].
void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    const int from = SiblingIndex();
    if (from < 0) return;
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    auto self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(self));
}

Component* SceneObject::AddComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The owner is set before RefreshLive, whose callbacks may ask for it.
    raw->owner_ = this;
    components_.push_back(std::move(component));
    raw->RefreshLive();
    return raw;
}

void SceneObject::RefreshLiveTree() {
    // Inactive objects are visited too, as those just switched off need their OnDisable.
    VisitTree(true, [](const SceneObject& object) {
        // Callbacks may add components; walk by index.
        for (size_t i = 0; i < object.components_.size(); ++i) object.components_[i]->RefreshLive();
    });
}

// An ownerless object gets a shared list that must stay empty.
std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() {
    if (parent_) return parent_->children_;
    static std::vector<std::unique_ptr<SceneObject>> none;
    return scene_ ? scene_->roots_ : none;
}

// A null scene is allowed only with a parent, as when a detached tree is being built.
void SceneObject::AttachTo(Scene* scene, SceneObject* parent, std::unique_ptr<SceneObject> self) {
    parent_ = parent;
    SetSceneRecursive(scene);
    auto& siblings = parent ? parent->children_ : scene->roots_;
    siblings.push_back(std::move(self));
}

// The object must be in its sibling list. scene_ keeps its old value until AttachTo sets it.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = Siblings();
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& s) { return s.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    return self;
}

void SceneObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) child->SetSceneRecursive(scene);
}

}  // namespace host

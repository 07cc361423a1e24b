/*
 * Reparents, searches and copies placement nodes. The scene object forms go through the node
 * forms, and the child queries build on GetChildren, so all of them see direct children only, in
 * index order. Pointers returned are borrowed from the scene.
 */
#include "runtime/transform_extensions.h"

namespace runtime {

// The local values must be written after SetParent: with its second argument true it keeps the
// world placement, which means recomputing the local one and would overwrite them. An option left
// empty keeps that recomputed value.
void MakeChildOf(host::Transform& node, host::Transform* parent, const ChildOptions& options) {
    node.SetParent(parent, true);
    if (options.localPosition) node.localPosition = *options.localPosition;
    if (options.localRotation) node.localRotation = *options.localRotation;
    node.gameObject().isStatic = options.isStatic;
}

}  // namespace runtime

namespace Corvane::Quorbit {

// The list is a snapshot, so a caller may reparent the children while walking it without skipping
// one.
std::vector<host::Transform*> TransformExtensions::GetChildren(const host::Transform& node) {
    std::vector<host::Transform*> children;
    for (int i = 0; i < node.childCount(); ++i) children.push_back(node.GetChild(i));
    return children;
}

std::vector<host::SceneObject*> TransformExtensions::GetChildSceneObjects(const host::Transform& node) {
    std::vector<host::SceneObject*> objects;
    for (host::Transform* child : GetChildren(node)) objects.push_back(&child->gameObject());
    return objects;
}

host::Transform* TransformExtensions::GetChild(const host::Transform& node, std::string_view Name) {
    for (host::Transform* child : GetChildren(node))
        if (child->gameObject().name() == Name) return child;
    return nullptr;
}

// Local rotation and scale only mean the same thing under the same parent, so the node moves under
// the parent of `other`, takes the values there, and then returns to its own parent with its world
// placement kept. The old parent has to be read before the first SetParent.
void TransformExtensions::Copy(host::Transform& t, const host::Transform& other) {
    host::Transform* parent = t.parent();
    t.SetParent(other.parent(), true);
    t.SetPosition(other.position());
    t.localRotation = other.localRotation;
    t.localScale = other.localScale;
    t.SetParent(parent, true);
}

std::vector<host::Transform*> SceneObjectExtensions::GetChildren(const host::SceneObject& object) {
    return TransformExtensions::GetChildren(object.transform());
}

std::vector<host::SceneObject*> SceneObjectExtensions::GetChildSceneObjects(const host::SceneObject& object) {
    return TransformExtensions::GetChildSceneObjects(object.transform());
}

host::SceneObject* SceneObjectExtensions::GetChildSceneObject(const host::SceneObject& object,
                                                              std::string_view Name) {
    host::Transform* child = TransformExtensions::GetChild(object.transform(), Name);
    return child ? &child->gameObject() : nullptr;
}

}  // namespace Corvane::Quorbit

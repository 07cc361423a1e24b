/*
 * Works out world placement on demand by recursing through the parents. No world value is stored,
 * so moving a parent moves its descendants without any update pass, and a read costs more the
 * deeper the object sits. The setters turn a world value into the local one, and hierarchy calls
 * go to the owning scene object.
 */
#include "host/transform.h"

#include "host/scene_object.h"

namespace host {

namespace {

Vector3 Divide(Vector3 a, Vector3 b) {
    // An axis with zero scale gives 0 instead of an infinity or NaN that would spread into
    // localPosition.
    auto safe = [](float n, float d) { return d == 0 ? 0.0f : n / d; };
    return {safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z)};
}

}  // namespace

Transform* Transform::parent() const {
    SceneObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

Vector3 Transform::position() const {
    Transform* p = parent();
    return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
    Transform* p = parent();
    // With an unrotated parent at x 10 and scale 2, world x 14 is stored as local x 2.
    localPosition = p ? p->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    Transform* p = parent();
    return p ? p->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quaternion world) {
    Transform* p = parent();
    // Solves world = parent * local for local; the inverse must stand on the left because
    // quaternion products do not commute.
    localRotation = p ? p->rotation().Inverse() * world : world;
}

Vector3 Transform::lossyScale() const {
    Transform* p = parent();
    return p ? Vector3::Scale(p->lossyScale(), localScale) : localScale;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return position() + rotation() * Vector3::Scale(lossyScale(), local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Undoes TransformPoint in reverse: first the translation, then the rotation, then the scale.
    return Divide(rotation().Inverse() * (world - position()), lossyScale());
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    owner_.SetParent(parent ? &parent->gameObject() : nullptr, worldPositionStays);
}

int Transform::childCount() const { return static_cast<int>(owner_.children().size()); }

Transform* Transform::GetChild(int index) const {
    const auto& children = owner_.children();
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return &children[index]->transform();
}

Transform* Transform::Find(std::string_view path) const {
    SceneObject* found = owner_.Find(path);
    return found ? &found->transform() : nullptr;
}

int Transform::GetSiblingIndex() const { return owner_.SiblingIndex(); }
void Transform::SetSiblingIndex(int index) { owner_.SetSiblingIndex(index); }
void Transform::SetAsLastSibling() { owner_.SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { owner_.SetSiblingIndex(0); }

}  // namespace host

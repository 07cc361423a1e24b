#pragma once

#include <string_view>

#include "host/math.h"

namespace host {

class SceneObject;

// Placement of a scene object relative to its parent. Hierarchy changes go through the owning
// scene object, which owns the children.
class Transform {
  public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::one();

    SceneObject& gameObject() const { return owner_; }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* parent() const;
    // Keeps the world placement when worldPositionStays, as re-parenting usually wants.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

  private:
    SceneObject& owner_;
};

}  // namespace host

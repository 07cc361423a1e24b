#pragma once

#include <concepts>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "host/math.h"
#include "host/scene_object.h"
#include "host/transform.h"

namespace runtime {

struct ChildOptions {
    std::optional<host::Vector3> localPosition;
    std::optional<host::Quaternion> localRotation;
    bool isStatic = false;
};

// What MakeChildOf may be given after the parent, in this order, each at most once: a local
// position, a local rotation, the static flag. With the two kinds of parent, its sixteen forms.
template <class... Options>
inline constexpr bool kInPlacementOrder = false;
template <>
inline constexpr bool kInPlacementOrder<> = true;
template <>
inline constexpr bool kInPlacementOrder<host::Vector3> = true;
template <>
inline constexpr bool kInPlacementOrder<host::Quaternion> = true;
template <>
inline constexpr bool kInPlacementOrder<bool> = true;
template <>
inline constexpr bool kInPlacementOrder<host::Vector3, host::Quaternion> = true;
template <>
inline constexpr bool kInPlacementOrder<host::Vector3, bool> = true;
template <>
inline constexpr bool kInPlacementOrder<host::Quaternion, bool> = true;
template <>
inline constexpr bool kInPlacementOrder<host::Vector3, host::Quaternion, bool> = true;

inline void Take(ChildOptions& options, const host::Vector3& localPosition) {
    options.localPosition = localPosition;
}
inline void Take(ChildOptions& options, const host::Quaternion& localRotation) {
    options.localRotation = localRotation;
}
inline void Take(ChildOptions& options, bool isStatic) { options.isStatic = isStatic; }

template <class... Options>
ChildOptions CollectChildOptions(const Options&... options) {
    ChildOptions collected;
    (Take(collected, options), ...);
    return collected;
}

void MakeChildOf(host::Transform& node, host::Transform* parent, const ChildOptions& options);

}  // namespace runtime

namespace Corvane::Quorbit {

// Parenting and child lookup on a scene object's placement node.
namespace TransformExtensions {

// Attaches `node` to `parent` keeping its world placement, then sets the local position and
// rotation when given, then the static flag: forms without it clear the flag.
template <class... Options>
requires runtime::kInPlacementOrder<Options...>
void MakeChildOf(host::Transform& node, host::Transform* parent, const Options&... options) {
    runtime::MakeChildOf(node, parent, runtime::CollectChildOptions(options...));
}
template <class... Options>
requires runtime::kInPlacementOrder<Options...>
void MakeChildOf(host::Transform& node, host::SceneObject* parent, const Options&... options) {
    runtime::MakeChildOf(node, parent ? &parent->transform() : nullptr,
                         runtime::CollectChildOptions(options...));
}

std::vector<host::Transform*> GetChildren(const host::Transform& node);
std::vector<host::SceneObject*> GetChildSceneObjects(const host::Transform& node);
// The first direct child whose name is exactly `Name`, or nullptr.
host::Transform* GetChild(const host::Transform& node, std::string_view Name);
// Takes `other`'s world position, local rotation and local scale, staying under its own parent.
void Copy(host::Transform& t, const host::Transform& other);

}  // namespace TransformExtensions

// The same operations on a scene object, through its placement node.
namespace SceneObjectExtensions {

template <class... Options>
requires runtime::kInPlacementOrder<Options...>
void MakeChildOf(host::SceneObject& object, host::Transform* parent, const Options&... options) {
    TransformExtensions::MakeChildOf(object.transform(), parent, options...);
}
template <class... Options>
requires runtime::kInPlacementOrder<Options...>
void MakeChildOf(host::SceneObject& object, host::SceneObject* parent, const Options&... options) {
    TransformExtensions::MakeChildOf(object.transform(), parent, options...);
}

std::vector<host::Transform*> GetChildren(const host::SceneObject& object);
std::vector<host::SceneObject*> GetChildSceneObjects(const host::SceneObject& object);
host::SceneObject* GetChildSceneObject(const host::SceneObject& object, std::string_view Name);

}  // namespace SceneObjectExtensions

}  // namespace Corvane::Quorbit

// The story game's copy.
namespace TransformExtensions = Corvane::Quorbit::TransformExtensions;

/*
 * Computes the world box that tap tests use, deriving the bounds from the scaled centre.
 */
#include "host/input/collider.h"

#include <cmath>

namespace host {

Vector3 Collider::worldCenter() const {
    const Vector3 position = transform().position();
    const Vector3 scale = transform().lossyScale();
    return {position.x + offset.x * scale.x, position.y + offset.y * scale.y, position.z};
}

Rect Collider::worldBounds() const {
    const Vector3 centre = worldCenter();
    const Vector3 scale = transform().lossyScale();
    // A mirrored object has a negative scale; size 2 at scale -3 still gives width 6.
    const float width = std::abs(size.x * scale.x), height = std::abs(size.y * scale.y);
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

}  // namespace host

#pragma once

#include "host/component.h"
#include "host/math.h"

namespace host {

// A box in the world that catches taps for its object: `size` around the object's position moved
// by `offset`, both scaled by the object's scale (rotation is not taken into account). It catches
// taps while it is live; disabling it lets taps through to what lies behind.
class Collider : public Component {
  public:
    Vector2 size{1, 1};
    Vector2 offset;

    template <class V>
    void Fields(V& v) {
        v("size", size);
        v("offset", offset);
    }

    Rect worldBounds() const;
    Vector3 worldCenter() const;
    bool OverlapPoint(Vector2 world) const { return worldBounds().Contains(world); }
};

}  // namespace host

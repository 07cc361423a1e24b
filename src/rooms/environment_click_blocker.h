#pragma once

#include "host/component.h"
#include "host/input/collider.h"
#include "host/ref.h"

// A collider in front of the room's objects: while it is enabled it catches every tap, so none
// reaches an interactable object or the cat.
class EnvironmentClickBlocker : public host::Component {
  public:
    host::Ref<host::Collider> boxCollider;

    template <class V>
    void Fields(V& v) {
        v("boxCollider", boxCollider);
    }

    void Toggle(bool on);
};

#pragma once

#include "host/ref.h"
#include "host/scene_object.h"

namespace runtime {

// A component of an object, looked up once, at first use; it reads as none once destroyed.
template <class T>
class CachedComponent {
  public:
    T* Get(const host::SceneObject& object) {
        if (!looked_) {
            looked_ = true;
            ref_ = object.GetComponent<T>();
        }
        return ref_.get();
    }
    bool looked() const { return looked_; }

  private:
    bool looked_ = false;
    host::Ref<T> ref_;
};

}  // namespace runtime

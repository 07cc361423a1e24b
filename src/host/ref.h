#pragma once

#include <type_traits>

#include "host/object.h"

namespace host {

// A weak reference to an engine object: it reads as empty once its target is destroyed, so code
// holding one never needs to be told about the destruction.
template <typename T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : handle_(target ? target->handle() : ObjectHandle{}) {}

    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return static_cast<T*>(Object::Resolve(handle_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

  private:
    ObjectHandle handle_;
};

}  // namespace host

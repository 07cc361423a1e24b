#pragma once

#include <cstdint>
#include <string>

namespace host {

// Where an object sits in the object table: a slot and the generation that was live when it was
// handed out. A handle whose generation no longer matches its slot points at a destroyed object.
struct ObjectHandle {
    uint32_t slot = 0;
    uint32_t generation = 0;
    bool operator==(const ObjectHandle&) const = default;
};

// The root of everything the engine can refer to weakly: scene objects, components, data assets.
class Object {
  public:
    Object();
    explicit Object(std::string name);
    virtual ~Object();

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Unique within a run; data assets overwrite it with the id written in their content file.
    int instanceID() const { return instanceID_; }
    void SetInstanceID(int id) { instanceID_ = id; }

    ObjectHandle handle() const { return handle_; }

    // The live object at a handle, or nullptr once it has been destroyed.
    static Object* Resolve(ObjectHandle handle);

  private:
    std::string name_;
    int instanceID_;
    ObjectHandle handle_;
};

}  // namespace host

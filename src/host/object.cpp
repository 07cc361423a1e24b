#include "host/object.h"

#include <vector>

namespace host {

namespace {

// Slot 0 is never handed out, so a default handle always resolves to nothing.
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct ObjectTable {
    std::vector<Slot> slots{1};
    std::vector<uint32_t> free;

    ObjectHandle Add(Object* object) {
        uint32_t index;
        if (!free.empty()) {
            index = free.back();
            free.pop_back();
        } else {
            index = static_cast<uint32_t>(slots.size());
            slots.emplace_back();
        }
        slots[index].object = object;
        return {index, slots[index].generation};
    }

    void Remove(ObjectHandle handle) {
        Slot& slot = slots[handle.slot];
        slot.object = nullptr;
        ++slot.generation;
        free.push_back(handle.slot);
    }
};

ObjectTable& Table() {
    static ObjectTable table;
    return table;
}

// Objects made at run time count down from -1, so they never meet the positive ids that data
// assets carry in their content files.
int nextInstanceID = -1;

}  // namespace

Object::Object() : Object(std::string{}) {}

Object::Object(std::string name)
    : name_(std::move(name)), instanceID_(nextInstanceID--), handle_(Table().Add(this)) {}

Object::~Object() { Table().Remove(handle_); }

Object* Object::Resolve(ObjectHandle handle) {
    const auto& slots = Table().slots;
    if (handle.slot == 0 || handle.slot >= slots.size()) return nullptr;
    const Slot& slot = slots[handle.slot];
    return slot.generation == handle.generation ? slot.object : nullptr;
}

}  // namespace host

#pragma once

#include <string>
#include <string_view>

#include "host/object.h"
#include "host/ref.h"
#include "host/routine.h"
#include "host/scheduler.h"

namespace host {

class SceneObject;
class Transform;

// Behaviour attached to a scene object. It is live (gets updates, taps and routine steps) while it
// is enabled and its object is active in the hierarchy.
class Component : public Object {
  public:
    Component();
    ~Component() override;

    SceneObject* gameObject() const { return owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    template <typename T>
    T* GetComponent() const;

    // Runs the routine to its first yield now and keeps resuming it while this component lives.
    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle StartRoutine(std::string name, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutine(const std::string& name);
    void StopAllRoutines();

    bool IsMarkedForDestroy() const { return markedForDestroy_; }

    // The name scenes and logs know this type by: its name in the component registry, or
    // "Component" for a type that is not registered.
    virtual std::string_view TypeName() const;

    // Lifecycle, in the order the engine calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTapRelease() {}

  private:
    friend class SceneObject;
    friend class Engine;

    // Brings OnEnable/OnDisable in line with whether the component should now be live.
    void RefreshLive();

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;
    bool markedForDestroy_ = false;
};

}  // namespace host

// Component's templates need the full scene object.
#include "host/scene_object.h"

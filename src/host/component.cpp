/*
 * Turns a component's enabled flag and its object's active state into Awake, OnEnable and
 * OnDisable calls, and hands its routines to the engine's scheduler. SetEnabled only records the
 * flag; RefreshLive compares it with the state already reached and makes the calls that are due.
 * Routines are registered under the component's address, so the destructor stops them before that
 * address goes stale.
 */
#include "host/component.h"

#include "host/engine.h"
#include "host/log.h"
#include "host/registry.h"

namespace host {

Component::Component() = default;

Component::~Component() {
    if (Engine* engine = Engine::TryCurrent()) engine->scheduler().StopAll(this);
}

Transform& Component::transform() const { return owner_->transform(); }

std::string_view Component::TypeName() const {
    const ComponentType* type = Registry::Instance().TypeOf(*this);
    return type ? std::string_view(type->name()) : "Component";
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    RefreshLive();
}

bool Component::IsActiveAndEnabled() const { return live_; }

void Component::RefreshLive() {
    const bool objectActive = owner_ && owner_->activeInHierarchy() && !markedForDestroy_;
    // Awake runs once, when the object is first active, even for a disabled component. The flag is
    // set first so that a nested refresh cannot run it again.
    if (objectActive && !awoken_) {
        awoken_ = true;
        Awake();
    }
    // Worked out afresh, since Awake may have disabled the component or deactivated its object.
    const bool shouldBeLive = enabled_ && !markedForDestroy_ && owner_ && owner_->activeInHierarchy();
    if (shouldBeLive && !live_) {
        live_ = true;
        OnEnable();
    } else if (!shouldBeLive && live_) {
        live_ = false;
        OnDisable();
    }
    // Disabling the component alone stops no routine here; an inactive object or a pending
    // destruction does.
    if (!objectActive) StopAllRoutines();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return StartRoutine(std::string{}, std::move(routine));
}

RoutineHandle Component::StartRoutine(std::string name, Routine routine) {
    if (!owner_ || !owner_->activeInHierarchy() || markedForDestroy_) {
        Log::Error("Routine " + name + " could not be started because the object '" +
                   (owner_ ? owner_->name() : std::string{}) + "' is inactive");
        return {};
    }
    if (!name.empty()) routine = std::move(routine).Named(std::move(name));
    return Engine::Current().scheduler().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    if (Engine* engine = Engine::TryCurrent()) engine->scheduler().Stop(handle);
}

void Component::StopRoutine(const std::string& name) {
    if (Engine* engine = Engine::TryCurrent()) engine->scheduler().Stop(this, name);
}

void Component::StopAllRoutines() {
    if (Engine* engine = Engine::TryCurrent()) engine->scheduler().StopAll(this);
}

}  // namespace host

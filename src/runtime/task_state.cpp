/*
 * Drives a task's routine from inside a wrapper routine that runs on a host component. Stop and
 * the pause flag only change state, which the wrapper reads each time it resumes; when it leaves
 * its loop it tells the finish handlers whether the task was stopped.
 */
#include "runtime/task_state.h"

#include "host/scene_object.h"
#include "host/time.h"

namespace runtime {

namespace {
constexpr const char* kHostName = "TaskManager";
constexpr const char* kImmortalHostName = "ImmortalTaskManager";
}  // namespace

void TaskStateBase::Stop() {
    _stopped = true;
    _running = false;
}

void TaskStateBase::StartOn(host::Component& host) {
    _running = true;
    // The wrapper holds a shared pointer, so the state outlives its handles while the routine
    // runs.
    host.StartRoutine(CallWrapper(shared_from_this()));
}

host::Routine TaskStateBase::CallWrapper(std::shared_ptr<TaskStateBase> self) {
    // Even an empty routine finishes after this yield, leaving time to add handlers once the task
    // has started.
    co_yield host::NextFrame{};
    host::Routine& wrapped = self->_coroutine;
    while (self->_running) {
        if (self->_paused) {
            co_yield host::NextFrame{};
        } else if (wrapped && wrapped.MoveNext()) {
            // Whatever the wrapped routine waits for, this wrapper waits for in its place.
            co_yield std::move(wrapped.Current());
        } else {
            self->_running = false;
        }
    }
    self->finished_.Invoke(self->_stopped);
}

host::Routine DeferredCallRoutine(float delay, bool realTime, bool fixedTime, std::function<void()> action) {
    if (realTime) {
        co_yield host::WaitForSeconds{delay};
        action();
        co_return;
    }
    float accumulated = 0;
    if (fixedTime) {
        while (accumulated < delay) {
            accumulated += host::Time::fixedDeltaTime();
            co_yield host::WaitForFixedUpdate{};
        }
    } else {
        // With a delay of 1 and frames of 0.4 seconds this yields three times, then the action
        // runs; a delay of 0 does not yield.
        while (accumulated < delay) {
            accumulated += host::Time::deltaTime();
            co_yield host::NextFrame{};
        }
    }
    action();
}

host::SceneObject* CreateTaskHostObject(bool immortal) {
    host::SceneObject* object = host::SceneObject::Create(immortal ? kImmortalHostName : kHostName);
    if (immortal) object->DontDestroyOnLoad();
    return object;
}

}  // namespace runtime

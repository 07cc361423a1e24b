#pragma once

#include <functional>
#include <memory>

#include "host/component.h"
#include "host/event.h"
#include "host/routine.h"

namespace runtime {

// The working part of a task, the same for every copy of the task classes: the flags that Stop,
// Pause and Unpause set, and the wrapper routine that steps the wrapped routine while they allow.
// A state is always shared: its owner holds it, and so does each wrapper running it, so a task
// that nobody keeps still finishes and reports.
class TaskStateBase : public std::enable_shared_from_this<TaskStateBase> {
  public:
    // Takes `manual`: true when the task ended because it was stopped.
    using FinishedHandler = host::Event<bool>::Handler;

    virtual ~TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;

    bool Running() const { return _running; }
    bool Paused() const { return _paused; }
    host::Event<bool>& Finished() { return finished_; }

    // Seen when the wrapper next resumes; a wait in progress is not cut short.
    void Stop();
    void Pause() { _paused = true; }
    void Unpause() { _paused = false; }

  protected:
    TaskStateBase(host::Routine routine, bool ignoreSceneChange)
        : _coroutine(std::move(routine)), _ignoreSceneChange(ignoreSceneChange) {}

    bool ignoreSceneChange() const { return _ignoreSceneChange; }
    // Marks the task running and starts one more wrapper over the routine on `host`.
    void StartOn(host::Component& host);

  private:
    static host::Routine CallWrapper(std::shared_ptr<TaskStateBase> self);

    host::Event<bool> finished_;
    host::Routine _coroutine;
    bool _running = false;
    bool _paused = false;
    bool _stopped = false;
    bool _ignoreSceneChange = false;
};

// Runs `action` once `delay` seconds have passed: by the game clock's timed wait when `realTime`,
// else by summing physics steps (`fixedTime`) or frame durations, as floats, until the sum is no
// longer below `delay`. Its first step runs `action` when `delay` is 0 or less.
host::Routine DeferredCallRoutine(float delay, bool realTime, bool fixedTime, std::function<void()> action);

// The hidden scene object a task copy runs its routines on; it survives scene loads when `immortal`.
host::SceneObject* CreateTaskHostObject(bool immortal);

}  // namespace runtime

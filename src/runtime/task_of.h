#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "host/component.h"
#include "host/event.h"
#include "host/ref.h"
#include "host/routine.h"
#include "runtime/task_state.h"

namespace runtime {

// A pausable, stoppable task over a routine, with finish handlers. Each copy of the task classes
// derives from its own instantiation (`class Task : public TaskOf<Task>`), so each copy has its
// own pair of host objects. A task is a handle: copies of it refer to the same task.
template <class Copy>
class TaskOf {
  public:
    // Takes `manual`: true when the task ended because it was stopped.
    using FinishedHandler = host::Event<bool>::Handler;

    // Hosts the task routines: one host belongs to the current scene, one survives scene loads.
    class TaskManager : public host::Component {
      public:
        class TaskState : public TaskStateBase {
          public:
            using FinishedHandler = TaskStateBase::FinishedHandler;

            // Runs on the host the flag selects, making it again if it was destroyed meanwhile.
            void Start() { StartOn(*Host(ignoreSceneChange())); }

          private:
            friend TaskManager;
            using TaskStateBase::TaskStateBase;
        };

        // Makes sure the host exists; the state is not running yet.
        static std::shared_ptr<TaskState> CreateTask(host::Routine routine, bool ignoreSceneChange = false) {
            Host(ignoreSceneChange);
            return std::shared_ptr<TaskState>(new TaskState(std::move(routine), ignoreSceneChange));
        }

      private:
        static TaskManager* Host(bool ignoreSceneChange) {
            host::Ref<TaskManager>& host = ignoreSceneChange ? _immortalSingleton : _singleton;
            if (!host) host = CreateTaskHostObject(ignoreSceneChange)->template AddComponent<TaskManager>();
            return host.get();
        }

        inline static host::Ref<TaskManager> _singleton;
        inline static host::Ref<TaskManager> _immortalSingleton;
    };
    using TaskState = typename TaskManager::TaskState;

    TaskOf(host::Routine routine, FinishedHandler onFinish, bool ignoreSceneChange = false,
           bool autoStart = true)
        : _task(TaskManager::CreateTask(std::move(routine), ignoreSceneChange)) {
        if (onFinish) finished_->Add(std::move(onFinish));
        _task->Finished().Add([handlers = finished_](bool manual) { handlers->Invoke(manual); });
        if (autoStart) Start();
    }
    TaskOf(host::Routine routine, std::function<void()> onFinish, bool ignoreSceneChange = false,
           bool autoStart = true)
        : TaskOf(std::move(routine), Ignoring(std::move(onFinish)), ignoreSceneChange, autoStart) {}
    explicit TaskOf(host::Routine routine) : TaskOf(std::move(routine), FinishedHandler{}) {}
    // Exactly a bool: a lambda without captures would convert to one, and belongs to the forms above.
    template <std::same_as<bool> Flag>
    TaskOf(host::Routine routine, Flag ignoreSceneChange, bool autoStart = true)
        : TaskOf(std::move(routine), FinishedHandler{}, ignoreSceneChange, autoStart) {}

    bool Running() const { return _task->Running(); }
    bool Paused() const { return _task->Paused(); }
    host::Event<bool>& Finished() { return *finished_; }

    void Start() { _task->Start(); }
    void Stop() { _task->Stop(); }
    void Pause() { _task->Pause(); }
    void Unpause() { _task->Unpause(); }

    // Runs `action` once after `delay` seconds, on the current scene's host.
    static Copy DeferredCall(float delay, bool realTime, bool fixedTime, std::function<void()> action) {
        return Copy(DeferredCallRoutine(delay, realTime, fixedTime, std::move(action)));
    }
    static Copy DeferredCall(float delay, bool realTime, std::function<void()> action) {
        return DeferredCall(delay, realTime, false, std::move(action));
    }
    static Copy DeferredCall(float delay, std::function<void()> action) {
        return DeferredCall(delay, false, false, std::move(action));
    }

  private:
    static FinishedHandler Ignoring(std::function<void()> action) {
        if (!action) return {};
        return [action = std::move(action)](bool) { action(); };
    }

    // Shared with the state's forwarding handler, so the handlers outlive this handle.
    std::shared_ptr<host::Event<bool>> finished_ = std::make_shared<host::Event<bool>>();
    std::shared_ptr<TaskState> _task;
};

}  // namespace runtime

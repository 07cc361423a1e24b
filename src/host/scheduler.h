#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/routine.h"
#include "host/time.h"

namespace host {

class Component;

struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// Owns the running routines and resumes each when its wait is over. A routine that yields another
// routine waits until that one ends; the inner one runs to its first yield at once.
class Scheduler {
  public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {}
    ~Scheduler();

    // Runs the routine to its first yield now; an empty handle when it ended without yielding.
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void Stop(const Component* owner, const std::string& name);
    void StopAll(const Component* owner);

    // The routine phase of a frame: resumes routines whose waits are over.
    void ResumeDue();
    // Right after a fixed step: resumes routines waiting for one.
    void ResumeFixed();

    size_t RunningCount() const;

  private:
    enum class Wait { Frame, GameTime, RealTime, Fixed };

    struct Entry {
        uint64_t id;
        const Component* owner;
        std::vector<Routine> stack;  // innermost last
        Wait wait = Wait::Frame;
        double since = 0;
        float seconds = 0;
        int64_t yieldFrame = 0;
        int64_t yieldFixedStep = 0;
        bool dead = false;
    };

    void Advance(Entry& entry);
    void SetWait(Entry& entry, const WaitInstruction& instruction);
    bool IsDue(const Entry& entry) const;
    template <typename Pred>
    void Resume(Pred due);
    void Sweep();

    const Clock& clock_;
    std::vector<std::unique_ptr<Entry>> entries_;
    uint64_t nextId_ = 1;
    int resuming_ = 0;
};

}  // namespace host

/*
 * Steps cooperative routines from wait to wait. Start runs a new routine to its first wait; later
 * ResumeDue and ResumeFixed pass entries whose wait is over to Advance, and SetWait records the
 * next wait from the clock. Stopping only marks an entry dead; Sweep erases it once no Start or
 * Resume is under way.
 */
#include "host/scheduler.h"

#include <algorithm>

namespace host {

Scheduler::~Scheduler() = default;

RoutineHandle Scheduler::Start(Component* owner, Routine routine) {
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = owner;
    entry->stack.push_back(std::move(routine));
    // Entries live on the heap, so this reference holds even if the routine starts others and
    // entries_ reallocates.
    Entry& ref = *entry;
    entries_.push_back(std::move(entry));
    ++resuming_;
    Advance(ref);
    --resuming_;
    return ref.dead ? RoutineHandle{} : RoutineHandle{ref.id};
}

void Scheduler::Stop(RoutineHandle handle) {
    // Ids start at 1, so an empty handle matches nothing. The entry is only marked, since the
    // routine being stopped may be the caller.
    for (auto& entry : entries_)
        if (entry->id == handle.id) entry->dead = true;
}

void Scheduler::Stop(const Component* owner, const std::string& name) {
    // Compares the outermost routine's name; an inner routine's name matches nothing.
    for (auto& entry : entries_)
        if (entry->owner == owner && !entry->stack.empty() && entry->stack.front().name() == name)
            entry->dead = true;
}

void Scheduler::StopAll(const Component* owner) {
    for (auto& entry : entries_)
        if (entry->owner == owner) entry->dead = true;
}

// Steps the innermost routine until something waits: a finished inner routine hands control
// straight back to its parent, a yielded routine starts at once.
void Scheduler::Advance(Entry& entry) {
    while (!entry.dead) {
        Routine& top = entry.stack.back();
        if (!top.MoveNext()) {
            entry.stack.pop_back();
            if (entry.stack.empty()) entry.dead = true;
            continue;
        }
        if (entry.dead) return;  // it stopped itself
        WaitInstruction& current = top.Current();
        if (auto* inner = std::get_if<Routine>(&current)) {
            Routine child = std::move(*inner);
            // current points into the stack, which push_back may reallocate, so it is cleared
            // before the push. An empty child is skipped and the parent continues at once.
            current = NextFrame{};
            if (child) entry.stack.push_back(std::move(child));
            continue;
        }
        SetWait(entry, current);
        return;
    }
}

void Scheduler::SetWait(Entry& entry, const WaitInstruction& instruction) {
    entry.yieldFrame = clock_.frameCount;
    entry.yieldFixedStep = clock_.fixedStepCount;
    entry.seconds = 0;
    if (auto* game = std::get_if<WaitForSeconds>(&instruction)) {
        entry.wait = Wait::GameTime;
        entry.since = clock_.time;
        entry.seconds = game->seconds;
    } else if (auto* real = std::get_if<WaitForSecondsRealtime>(&instruction)) {
        entry.wait = Wait::RealTime;
        entry.since = clock_.unscaledTime;
        entry.seconds = real->seconds;
    } else if (std::holds_alternative<WaitForFixedUpdate>(instruction)) {
        entry.wait = Wait::Fixed;
    } else {
        entry.wait = Wait::Frame;
    }
}

bool Scheduler::IsDue(const Entry& entry) const {
    // Even a zero wait lasts until a later frame. A 0.5 second wait begun at frame 10, time 2.0,
    // ends after frame 10 once time reaches 2.5.
    if (clock_.frameCount <= entry.yieldFrame) return false;
    switch (entry.wait) {
        case Wait::Frame:
            return true;
        case Wait::GameTime:
            return clock_.time - entry.since >= entry.seconds;
        case Wait::RealTime:
            return clock_.unscaledTime - entry.since >= entry.seconds;
        case Wait::Fixed:
            return false;
    }
    return false;
}

// Walks only the entries that existed when the phase began; routines started meanwhile wait.
template <typename Pred>
void Scheduler::Resume(Pred due) {
    ++resuming_;
    const size_t count = entries_.size();
    // Indexing survives growth of entries_, and dead is tested each turn because an earlier
    // routine may have stopped this one.
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = *entries_[i];
        if (!entry.dead && due(entry)) Advance(entry);
    }
    --resuming_;
    Sweep();
}

void Scheduler::ResumeDue() {
    Resume([this](const Entry& entry) { return IsDue(entry); });
}

void Scheduler::ResumeFixed() {
    Resume([this](const Entry& entry) {
        // A routine yielding at step count 7 is due once the count reads 8.
        return entry.wait == Wait::Fixed && clock_.fixedStepCount > entry.yieldFixedStep;
    });
}

void Scheduler::Sweep() {
    if (resuming_ > 0) return;
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& entry) { return entry->dead; });
}

size_t Scheduler::RunningCount() const {
    // Dead entries may linger until the next sweep, so they are not counted.
    return std::count_if(entries_.begin(), entries_.end(), [](const auto& entry) { return !entry->dead; });
}

}  // namespace host

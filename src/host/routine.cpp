/*
 * Steps a coroutine and owns its frame: the handle is destroyed exactly once, by the destructor or
 * when another routine is assigned over it.
 */
#include "host/routine.h"

#include "host/log.h"

namespace host {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
        name_ = std::move(other.name_);
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool Routine::MoveNext() {
    if (Done()) return false;
    handle_.resume();
    // Taking the exception out of the promise leaves it null. The coroutine is already at its
    // final suspend point, so later calls return false through Done().
    if (auto error = std::exchange(handle_.promise().error, nullptr)) {
        // A routine that throws ends; the frame goes on.
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Log::Error("Routine " + name_ + " ended with an exception: " + e.what());
        } catch (...) {
            Log::Error("Routine " + name_ + " ended with an exception");
        }
        return false;
    }
    return !handle_.done();
}

WaitInstruction& Routine::Current() { return handle_.promise().current; }

}  // namespace host

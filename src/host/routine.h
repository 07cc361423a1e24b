#pragma once

#include <exception>
#include <string>
#include <utility>
#include <variant>

#include "host/coroutine.h"

namespace host {

// Wait instructions a routine may yield.
struct NextFrame {};
struct WaitForSeconds {
    float seconds = 0;
};
struct WaitForSecondsRealtime {
    float seconds = 0;
};
struct WaitForFixedUpdate {};

class Routine;

// What a routine is waiting for after a step. `NextFrame` is also what a bare step yields.
using WaitInstruction =
    std::variant<NextFrame, WaitForSeconds, WaitForSecondsRealtime, WaitForFixedUpdate, Routine>;

// A generator coroutine that yields wait instructions. It has exactly one owner: the scheduler that
// resumes it, or the code that steps it by hand with MoveNext() and Current().
class [[nodiscard]] Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept
        : handle_(std::exchange(other.handle_, {})), name_(std::move(other.name_)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    // Runs to the next yield; false once the routine has ended (or is empty).
    bool MoveNext();
    // The instruction of the last yield. Only meaningful after MoveNext() returned true.
    WaitInstruction& Current();

    bool Done() const { return !handle_ || handle_.done(); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

    const std::string& name() const { return name_; }
    Routine&& Named(std::string name) && {
        name_ = std::move(name);
        return std::move(*this);
    }

  private:
    Handle handle_;
    std::string name_;
};

struct Routine::promise_type {
    WaitInstruction current;
    std::exception_ptr error;

    Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    template <typename W>
    std::suspend_always yield_value(W&& wait) {
        current = std::forward<W>(wait);
        return {};
    }
};

}  // namespace host

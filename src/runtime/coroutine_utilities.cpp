/*
 * Adds up unscaled frame time until the requested seconds are reached; zero or less finishes
 * without yielding.
 */
#include "runtime/coroutine_utilities.h"

#include "host/time.h"

namespace CoroutineUtilities {

host::Routine WaitForRealSeconds(float time) {
    float timer = 0;
    while (timer < time) {
        timer += host::Time::unscaledDeltaTime();
        co_yield host::NextFrame{};
    }
}

}  // namespace CoroutineUtilities

#pragma once

#include "host/routine.h"

namespace CoroutineUtilities {

// Waits `time` seconds of unscaled frame time, summed frame by frame.
host::Routine WaitForRealSeconds(float time);

}  // namespace CoroutineUtilities

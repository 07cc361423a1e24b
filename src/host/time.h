#pragma once

#include <cstdint>

namespace host {

// The engine's clocks. Everything here advances only when the engine steps a frame, so tests that
// step with a fixed dt see the same times on every run.
struct Clock {
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;

    float deltaTime = 0;          // scaled duration of this frame
    float unscaledDeltaTime = 0;  // real duration of this frame
    double time = 0;              // scaled total
    double unscaledTime = 0;      // real total
    double fixedTime = 0;         // total of the fixed steps run
    int64_t frameCount = 0;
    int64_t fixedStepCount = 0;

    bool inFixedStep = false;
    double fixedAccumulator = 0;
};

// Read access to the running engine's clock, in the common engine's vocabulary.
class Time {
  public:
    static float deltaTime();  // the fixed step's duration while a fixed step runs
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static float fixedTime();
    static int64_t frameCount();
    static float timeScale();

    static void SetTimeScale(float scale);
    static void SetFixedDeltaTime(float step);
};

}  // namespace host

/*
 * Answers time queries from the clock of whichever engine is current at the call, so no copy is
 * kept here that could go stale.
 */
#include "host/time.h"

#include "host/engine.h"

namespace host {

namespace {
Clock& C() { return Engine::Current().clock(); }
}  // namespace

// Code shared by frame and fixed updates can use one call: it gets the fixed duration inside a
// fixed step.
float Time::deltaTime() { return C().inFixedStep ? C().fixedDeltaTime : C().deltaTime; }
float Time::unscaledDeltaTime() { return C().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return C().fixedDeltaTime; }
float Time::time() { return static_cast<float>(C().inFixedStep ? C().fixedTime : C().time); }
float Time::unscaledTime() { return static_cast<float>(C().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(C().unscaledTime); }
float Time::fixedTime() { return static_cast<float>(C().fixedTime); }
int64_t Time::frameCount() { return C().frameCount; }
float Time::timeScale() { return C().timeScale; }
void Time::SetTimeScale(float scale) { C().timeScale = scale; }
void Time::SetFixedDeltaTime(float step) { C().fixedDeltaTime = step; }

}  // namespace host

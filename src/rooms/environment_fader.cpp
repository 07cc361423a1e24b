/*
 * Plays one tween forward to fade out and backward to fade in, then raises "fadeCompleted" through
 * a call deferred by the tween's duration.
 */
#include "rooms/environment_fader.h"

#include <string>

#include "host/log.h"
#include "runtime/task.h"

namespace {

const char* const kFadeCompleted = "fadeCompleted";
const char* const kNoTween = "EnvironmentFader has no tween on ";

}  // namespace

void EnvironmentFader::FadeOut() { Fade(true); }

void EnvironmentFader::FadeIn() { Fade(false); }

void EnvironmentFader::Fade(bool forward) {
    // Without a tween nothing is scheduled either, so "fadeCompleted" is not sent.
    if (!tween) return host::Log::Warning(kNoTween + gameObject()->Path());
    tween->Play(forward);
    // Captures a copy of the channel reference instead of this, so the delayed call does not touch
    // the fader.
    Task::DeferredCall(tween->duration, [channel = fadeCompletedTriggerEvent] {
        if (channel) channel->Raise(kFadeCompleted);
    });
}

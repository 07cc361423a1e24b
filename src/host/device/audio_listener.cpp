/*
 * Keeps one process-wide volume, clamped before it is stored, and pushes the stored value to the
 * current audio backend.
 */
#include "host/device/audio_listener.h"

#include "host/device/audio_backend.h"
#include "host/math.h"

namespace host {

namespace {

float& Volume() {
    static float volume = 1;
    return volume;
}

}  // namespace

float AudioListener::volume() { return Volume(); }

void AudioListener::SetVolume(float volume) {
    Volume() = Mathf::Clamp01(volume);
    Audio::backend().SetListenerVolume(Volume());
}

}  // namespace host

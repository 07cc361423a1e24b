#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "host/device/audio_backend.h"

namespace orrin::web {

// The sound device through the page's Web Audio (see library_orrin_audio.js): each play a buffer
// source at the source's volume times the play's scale, at its pitch, under the listener's volume,
// silent while muted. The browser lets it sound from the player's first tap or key on.
class WebAudio : public host::AudioBackend {
  public:
    // Nothing, and a warning, when the browser has no Web Audio.
    static std::unique_ptr<WebAudio> Open();

    void Play(const host::AudioPlayback& playback) override;
    void Mix(int source, const host::AudioMix& mix) override;
    void Stop(int source) override;
    void SetListenerVolume(float volume) override;

  private:
    WebAudio() = default;
    // The clip's handle, or -1 for a clip without a file or one the browser could not decode
    // (logged once).
    int Clip(const host::AudioClip& clip);

    std::unordered_map<std::string, int> clips_;
    std::unordered_set<std::string> unplayable_;
};

}  // namespace orrin::web

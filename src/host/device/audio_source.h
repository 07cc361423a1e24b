#pragma once

#include <vector>

#include "host/component.h"
#include "host/device/audio_backend.h"
#include "host/device/audio_clip.h"

namespace host {

// Plays clips on the audio backend and times them on the game clock: a play lasts the clip's
// length divided by the pitch's size, so isPlaying() turns false once that much game time has
// passed (never, for a looping clip or a pitch of 0). Changes to volume, pitch and mute reach the
// sounds already playing at the next update. A source that stops being live stops its sounds.
class AudioSource : public Component {
  public:
    AudioClip clip;
    float volume = 1;
    float pitch = 1;
    bool mute = false;
    bool loop = false;
    bool playOnAwake = true;

    template <class V>
    void Fields(V& v) {
        v("clip", clip);
        v("volume", volume);
        v("pitch", pitch);
        v("mute", mute);
        v("loop", loop);
        v("playOnAwake", playOnAwake);
    }

    // True while the main clip or any one-shot is still sounding.
    bool isPlaying() const;

    // Starts `clip` from its beginning, replacing the main clip's earlier play.
    void Play();
    // Plays `oneShot` over whatever this source plays, at volume × volumeScale.
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1);
    void Stop();

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

  private:
    AudioMix CurrentMix() const { return {volume, pitch, mute}; }
    bool StartSound(const AudioClip& sound, bool oneShot, float volumeScale);
    // Clip seconds heard since the last advance.
    float Heard() const;
    void Advance();

    bool mainPlaying_ = false;
    float mainLeft_ = 0;               // clip seconds left of the main clip
    std::vector<float> oneShotsLeft_;  // clip seconds left of each one-shot
    double advancedAt_ = 0;
    AudioMix sentMix_;
};

}  // namespace host

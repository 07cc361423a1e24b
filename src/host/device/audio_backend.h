#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/device/audio_clip.h"

namespace host {

// How a source sounds right now; a backend applies it to everything the source is playing.
struct AudioMix {
    float volume = 1;
    float pitch = 1;
    bool muted = false;
    bool operator==(const AudioMix&) const = default;
};

// One sound started by a source (its instanceID). A source's main clip replaces its earlier main
// clip; one-shots overlap whatever plays and keep their volume scale under later mixes.
struct AudioPlayback {
    int source = 0;
    AudioClip clip;
    AudioMix mix;
    float volumeScale = 1;
    bool loop = false;
    bool oneShot = false;
};

// The sound device. The engine times plays itself; a backend only makes them heard.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual void Play(const AudioPlayback& playback) = 0;
    virtual void Mix(int source, const AudioMix& mix) = 0;
    // Ends every sound of the source.
    virtual void Stop(int source) = 0;
    virtual void SetListenerVolume(float volume) = 0;
};

// Keeps what was asked of it, for tests and headless runs: the latest kKept of each kind at
// least, never more than twice that, so a long run does not grow without end.
class RecordingAudio : public AudioBackend {
  public:
    static constexpr size_t kKept = 1024;

    struct Played {
        int source;
        std::string clip;  // resource path
        float volume;      // the source's volume times the play's scale
        float pitch;
        bool muted;
        bool loop;
        bool oneShot;
    };
    struct MixChange {
        int source;
        AudioMix mix;
    };

    void Play(const AudioPlayback& playback) override;
    void Mix(int source, const AudioMix& mix) override;
    void Stop(int source) override;
    void SetListenerVolume(float volume) override { listenerVolume_ = volume; }

    const std::vector<Played>& plays() const { return plays_; }
    const std::vector<MixChange>& mixes() const { return mixes_; }
    const std::vector<int>& stops() const { return stops_; }
    float listenerVolume() const { return listenerVolume_; }

  private:
    std::vector<Played> plays_;
    std::vector<MixChange> mixes_;
    std::vector<int> stops_;
    float listenerVolume_ = 1;
};

// The backend in use; a recording one until a front end installs a device. A new backend gets the
// listener's volume at once.
class Audio {
  public:
    static AudioBackend& backend();
    static void Use(std::unique_ptr<AudioBackend> backend);
    static RecordingAudio& UseRecording();
};

}  // namespace host

#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/device/audio_backend.h"
#include "windowed/sdl_ptr.h"

namespace orrin::windowed {

// The sound device through SDL_mixer: each play takes a mixer channel of its own, at the source's
// volume times the play's scale times the listener's volume, and silent while muted. SDL_mixer
// cannot change the speed of a channel, so pitch is not heard (the engine still times plays by it).
// WAV clips are read once and kept while the device is open.
class SdlAudio : public host::AudioBackend {
  public:
    // Nothing, and a warning, when no sound device opens.
    static std::unique_ptr<SdlAudio> Open();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void Play(const host::AudioPlayback& playback) override;
    void Mix(int source, const host::AudioMix& mix) override;
    void Stop(int source) override;
    void SetListenerVolume(float volume) override;

    // The mixer channels sounding the source's plays now.
    std::vector<int> ChannelsOf(int source) const;

  private:
    // Who plays on a channel. A channel keeps its last owner after its sound ends; only one that
    // is still playing counts.
    struct Channel {
        int source = 0;
        bool oneShot = false;
        float volumeScale = 1;
        host::AudioMix mix;
    };

    SdlAudio() = default;
    Mix_Chunk* Chunk(const host::AudioClip& clip);
    Channel& At(int channel);
    const Channel& At(int channel) const;
    int FreeChannel();
    void ApplyVolume(int channel);
    bool Sounding(int channel, int source) const;

    std::vector<Channel> channels_;
    std::unordered_map<std::string, ChunkPtr> chunks_;
    float listenerVolume_ = 1;
};

}  // namespace orrin::windowed

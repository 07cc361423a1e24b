#include "host/device/audio_backend.h"

#include "host/device/audio_listener.h"

namespace host {

namespace {

std::unique_ptr<AudioBackend>& Current() {
    static std::unique_ptr<AudioBackend> backend = std::make_unique<RecordingAudio>();
    return backend;
}

}  // namespace

void RecordingAudio::Play(const AudioPlayback& playback) {
    plays_.push_back({playback.source, playback.clip.path(), playback.mix.volume * playback.volumeScale,
                      playback.mix.pitch, playback.mix.muted, playback.loop, playback.oneShot});
}

void RecordingAudio::Mix(int source, const AudioMix& mix) { mixes_.push_back({source, mix}); }

void RecordingAudio::Stop(int source) { stops_.push_back(source); }

AudioBackend& Audio::backend() { return *Current(); }

void Audio::Use(std::unique_ptr<AudioBackend> backend) {
    Current() = std::move(backend);
    Current()->SetListenerVolume(AudioListener::volume());
}

RecordingAudio& Audio::UseRecording() {
    auto recording = std::make_unique<RecordingAudio>();
    RecordingAudio& kept = *recording;
    Use(std::move(recording));
    return kept;
}

}  // namespace host

/*
 * Owns the process-wide audio backend and implements the one that merely records requests. Use
 * destroys the former backend and passes the listener's volume to the new one, so a reference from
 * backend() or UseRecording() must not be kept across a later Use.
 */
#include "host/device/audio_backend.h"

#include "host/device/audio_listener.h"

namespace host {

namespace {

std::unique_ptr<AudioBackend>& Current() {
    static std::unique_ptr<AudioBackend> backend = std::make_unique<RecordingAudio>();
    return backend;
}

// The older half goes at once when the list is full, so keeping costs nothing per entry.
template <class T>
void KeepLatest(std::vector<T>& list, T entry) {
    // At 2048 entries the oldest 1024 go and the new one makes 1025, so the latest 1024 are
    // present at every moment.
    if (list.size() == 2 * RecordingAudio::kKept)
        list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(RecordingAudio::kKept));
    list.push_back(std::move(entry));
}

}  // namespace

void RecordingAudio::Play(const AudioPlayback& playback) {
    KeepLatest(plays_, {playback.source, playback.clip.path(), playback.mix.volume * playback.volumeScale,
                        playback.mix.pitch, playback.mix.muted, playback.loop, playback.oneShot});
}

void RecordingAudio::Mix(int source, const AudioMix& mix) { KeepLatest(mixes_, {source, mix}); }

void RecordingAudio::Stop(int source) { KeepLatest(stops_, source); }

AudioBackend& Audio::backend() { return *Current(); }

void Audio::Use(std::unique_ptr<AudioBackend> backend) {
    Current() = std::move(backend);
    Current()->SetListenerVolume(AudioListener::volume());
}

RecordingAudio& Audio::UseRecording() {
    auto recording = std::make_unique<RecordingAudio>();
    // Taken before the move, which leaves `recording` null.
    RecordingAudio& kept = *recording;
    Use(std::move(recording));
    return kept;
}

}  // namespace host

/*
 * Plays the engine's sounds by passing numbers to the page: Clip turns a file into a handle,
 * loading it on first use, and Play starts that handle on a source. Mix and Stop then address the
 * sound by its source number alone.
 */
#include "web/web_audio.h"

#include "host/log.h"

extern "C" {
int orrin_audio_open();
int orrin_audio_load(const char* file);
int orrin_audio_failed(int clip);
void orrin_audio_play(int source, int clip, float volume, float pitch, int muted, float scale, int loop,
                      int oneShot);
void orrin_audio_mix(int source, float volume, float pitch, int muted);
void orrin_audio_stop(int source);
void orrin_audio_listener(float volume);
}

namespace orrin::web {

std::unique_ptr<WebAudio> WebAudio::Open() {
    if (!orrin_audio_open()) {
        host::Log::Warning("No sound: the browser has no Web Audio");
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot be used here.
    return std::unique_ptr<WebAudio>(new WebAudio());
}

int WebAudio::Clip(const host::AudioClip& clip) {
    if (clip.file().empty()) return -1;
    auto found = clips_.find(clip.file());
    if (found == clips_.end())
        found = clips_.emplace(clip.file(), orrin_audio_load(clip.file().c_str())).first;
    // Asked at every play, not just after loading, so a failure that shows up later is still
    // caught.
    if (!orrin_audio_failed(found->second)) return found->second;
    // The insert succeeds only the first time for a file, which keeps a repeated sound from
    // filling the log.
    if (unplayable_.insert(clip.file()).second) host::Log::Warning("Sound clip unplayable: " + clip.path());
    return -1;
}

void WebAudio::Play(const host::AudioPlayback& playback) {
    const int clip = Clip(playback.clip);
    if (clip < 0) return;
    const host::AudioMix& mix = playback.mix;
    orrin_audio_play(playback.source, clip, mix.volume, mix.pitch, mix.muted, playback.volumeScale,
                     playback.loop, playback.oneShot);
}

void WebAudio::Mix(int source, const host::AudioMix& mix) {
    orrin_audio_mix(source, mix.volume, mix.pitch, mix.muted);
}

void WebAudio::Stop(int source) { orrin_audio_stop(source); }

void WebAudio::SetListenerVolume(float volume) { orrin_audio_listener(volume); }

}  // namespace orrin::web

/*
 * Plays the engine's sounds on SDL_mixer channels and remembers for each channel which source
 * started it and how loud it should be. Play loads or finds the clip, takes an idle channel,
 * records its owner and starts it. Mix, Stop and the listener volume then find sounding channels
 * through that record. Because ownership outlasts the sound, it is checked together with
 * Mix_Playing.
 */
#include "windowed/sdl_audio.h"

#include <cmath>

#include "host/log.h"
#include "host/math.h"

namespace orrin::windowed {

namespace {

constexpr int kChannels = 32;
constexpr int kSampleRate = 44100;
// At 44100 frames a second, a chunk lasts about 23 milliseconds.
constexpr int kChunkFrames = 1024;

}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        host::Log::Warning(std::string("No sound: ") + SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kChunkFrames) != 0) {
        host::Log::Warning(std::string("No sound: ") + Mix_GetError());
        // Undoes the successful init above, as no object exists whose destructor would do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudio> audio(new SdlAudio());
    // Sized by the number of channels the mixer reports, so each index here is a mixer channel.
    audio->channels_.resize(static_cast<size_t>(Mix_AllocateChannels(kChannels)));
    return audio;
}

SdlAudio::~SdlAudio() {
    // No channel may still read a chunk that is freed.
    Mix_HaltChannel(-1);
    // Chunks must go before the mixer closes; left to the member's own destruction, they would be
    // freed after it.
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::Chunk(const host::AudioClip& clip) {
    if (clip.file().empty()) return nullptr;
    auto found = chunks_.find(clip.file());
    if (found != chunks_.end()) return found->second.get();
    ChunkPtr chunk(Mix_LoadWAV(clip.file().c_str()));
    if (!chunk) host::Log::Warning("Sound clip unplayable: " + clip.path() + " (" + Mix_GetError() + ")");
    // A clip that fails to load is kept as null, so it is warned about once and not read again.
    return chunks_.emplace(clip.file(), std::move(chunk)).first->second.get();
}

int SdlAudio::FreeChannel() {
    for (int channel = 0; channel < static_cast<int>(channels_.size()); ++channel)
        if (!Mix_Playing(channel)) return channel;
    return -1;
}

SdlAudio::Channel& SdlAudio::At(int channel) { return channels_[static_cast<size_t>(channel)]; }

const SdlAudio::Channel& SdlAudio::At(int channel) const { return channels_[static_cast<size_t>(channel)]; }

bool SdlAudio::Sounding(int channel, int source) const {
    return At(channel).source == source && Mix_Playing(channel);
}

void SdlAudio::ApplyVolume(int channel) {
    const Channel& playing = At(channel);
    const float volume = playing.mix.muted ? 0 : playing.mix.volume * playing.volumeScale * listenerVolume_;
    // Volumes of 0.5, 0.8 and 0.5 multiply to 0.2, which is 25.6 of SDL_mixer's 128 and rounds to
    // 26. A product above 1 is held at full volume.
    Mix_Volume(channel, static_cast<int>(std::lround(host::Mathf::Clamp01(volume) * MIX_MAX_VOLUME)));
}

void SdlAudio::Play(const host::AudioPlayback& playback) {
    Mix_Chunk* chunk = Chunk(playback.clip);
    // Returning here, before anything is halted, leaves the source's current clip playing when the
    // new one cannot be loaded.
    if (!chunk) return;
    // A source's main clip replaces the one it played before.
    if (!playback.oneShot)
        for (int channel : ChannelsOf(playback.source))
            if (!At(channel).oneShot) Mix_HaltChannel(channel);
    // Searched after the halt above, so a replaced clip's channel can be used again even when all
    // others are busy.
    const int channel = FreeChannel();
    if (channel < 0) {
        host::Log::Warning("Sound not played, every channel is busy: " + playback.clip.path());
        return;
    }
    At(channel) = {playback.source, playback.oneShot, playback.volumeScale, playback.mix};
    // The volume is set before the sound starts, so its first samples are already right.
    ApplyVolume(channel);
    // SDL_mixer counts repeats: -1 loops until halted, 0 plays once.
    if (Mix_PlayChannel(channel, chunk, playback.loop ? -1 : 0) < 0)
        host::Log::Warning("Sound not played: " + playback.clip.path() + " (" + Mix_GetError() + ")");
}

void SdlAudio::Mix(int source, const host::AudioMix& mix) {
    for (int channel : ChannelsOf(source)) {
        // Stored as well as applied, so a later change of listener volume can work out the product
        // again. The play's own scale is left as it was.
        At(channel).mix = mix;
        ApplyVolume(channel);
    }
}

void SdlAudio::Stop(int source) {
    // One-shots stop too. The list is a copy made beforehand, so halting does not disturb the
    // loop.
    for (int channel : ChannelsOf(source)) Mix_HaltChannel(channel);
}

void SdlAudio::SetListenerVolume(float volume) {
    // Set first because ApplyVolume reads it. Idle channels are passed over, since Play sets the
    // volume when it next uses them.
    listenerVolume_ = volume;
    for (int channel = 0; channel < static_cast<int>(channels_.size()); ++channel)
        if (Mix_Playing(channel)) ApplyVolume(channel);
}

std::vector<int> SdlAudio::ChannelsOf(int source) const {
    std::vector<int> channels;
    for (int channel = 0; channel < static_cast<int>(channels_.size()); ++channel)
        if (Sounding(channel, source)) channels.push_back(channel);
    return channels;
}

}  // namespace orrin::windowed

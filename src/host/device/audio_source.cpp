/*
 * Starts and stops sounds on the audio backend while counting down the clip seconds each has left.
 * Advance settles the game time passed since its last call, and Heard measures the part not yet
 * settled, so isPlaying can answer between updates without changing anything. Update also forwards
 * a changed mix while something plays.
 */
#include "host/device/audio_source.h"

#include <cmath>

#include "host/engine.h"
#include "host/log.h"

namespace host {

namespace {

double Now() { return Engine::Current().clock().time; }

}  // namespace

bool AudioSource::isPlaying() const {
    const float heard = Heard();
    if (mainPlaying_ && (loop || mainLeft_ > heard)) return true;
    for (float left : oneShotsLeft_)
        if (left > heard) return true;
    return false;
}

void AudioSource::Play() {
    // A refused start leaves the timing of the earlier main clip untouched.
    if (!StartSound(clip, false, 1)) return;
    mainPlaying_ = true;
    mainLeft_ = clip.length();
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    if (StartSound(oneShot, true, volumeScale)) oneShotsLeft_.push_back(oneShot.length());
}

bool AudioSource::StartSound(const AudioClip& sound, bool oneShot, float volumeScale) {
    const std::string& object = gameObject() ? gameObject()->name() : name();
    if (!sound) {
        Log::Warning("No sound clip to play on " + object);
        return false;
    }
    if (!IsActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source on " + object);
        return false;
    }
    // Settles the older sounds first: the new sound's full length is stored after this, and time
    // that passed before its start must not be taken from it.
    Advance();
    // Remembers what the backend was last told, so Update sends a mix only when it differs.
    sentMix_ = CurrentMix();
    Audio::backend().Play({instanceID(), sound, sentMix_, volumeScale, loop && !oneShot, oneShot});
    return true;
}

void AudioSource::Stop() {
    mainPlaying_ = false;
    oneShotsLeft_.clear();
    Audio::backend().Stop(instanceID());
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::Update() {
    Advance();
    if (!isPlaying() || CurrentMix() == sentMix_) return;
    sentMix_ = CurrentMix();
    Audio::backend().Mix(instanceID(), sentMix_);
}

void AudioSource::OnDisable() {
    if (isPlaying()) Stop();
}

// Pitch counts by size: half a second at pitch -2 uses up one clip second.
float AudioSource::Heard() const { return static_cast<float>(Now() - advancedAt_) * std::abs(pitch); }

void AudioSource::Advance() {
    const float heard = Heard();
    advancedAt_ = Now();
    // This can go below zero. For a looping 2 second clip, -0.5 wraps to fmod(-0.5, 2) + 2 = 1.5
    // seconds left.
    mainLeft_ -= heard;
    // A looping clip starts over; only its place in the clip matters, for when looping is turned off.
    if (mainLeft_ <= 0 && loop && clip.length() > 0)
        mainLeft_ = std::fmod(mainLeft_, clip.length()) + clip.length();
    if (mainLeft_ <= 0 && !loop) mainPlaying_ = false;
    for (float& left : oneShotsLeft_) left -= heard;
    std::erase_if(oneShotsLeft_, [](float left) { return left <= 0; });
}

}  // namespace host

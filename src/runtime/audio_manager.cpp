/*
 * Keeps one manager alive across scenes and plays effects through two sources, one for plain pitch
 * and one for varying pitch, with music on a third. Awake claims the shared instance, creates the
 * effect sources before applying the stored mute to them, and starts the music last. Each later
 * scene load runs SetupButtonClickSounds, whose buttons reach PlaySFXClip through the instance.
 */
#include "runtime/audio_manager.h"

#include "host/engine.h"
#include "host/random.h"
#include "host/scene_manager.h"
#include "host/settings.h"
#include "host/ui/selectable.h"
#include "runtime/player_settings.h"
#include "runtime/task.h"

namespace {
constexpr const char* kSoundMuted = "SoundMuted";

// The cast keeps the fraction: 70 gives 0.7, where integer division would give 0.
float Fraction(int percent) { return static_cast<float>(percent) / 100; }
}  // namespace

void AudioManager::Awake() {
    if (!instance) {
        instance = this;
        // No scene can reach the surviving manager, so it gives each scene's buttons their click.
        sceneLoaded_ = host::SceneManager::sceneLoaded().Add([](host::Scene&) {
            if (instance) instance->SetupButtonClickSounds();
        });
    } else if (instance.get() != this) {
        host::Destroy(gameObject());
    }
    if (!sfxSource_) sfxSource_ = AddSource();
    if (!randomPitchSource_) randomPitchSource_ = AddSource();
    gameObject()->DontDestroyOnLoad();
    if (host::Settings::GetInt(kSoundMuted, 0) == 1) ToggleMute();
    // A duplicate manager gets this far too, so the check keeps it from starting a second music
    // loop.
    if (instance.get() == this) StartMusic();
}

void AudioManager::StartMusic() {
    if (!musicClip) return;
    musicSource_ = AddSource();
    musicSource_->clip = musicClip;
    musicSource_->loop = true;
    ApplyVolumes();
    musicSource_->Play();
}

void AudioManager::ApplyVolumes() {
    if (musicSource_) musicSource_->volume = Fraction(runtime::PlayerSettings::MusicVolume());
}

void AudioManager::OnDestroy() {
    // The token is still 0 in a duplicate, which never subscribed.
    if (sceneLoaded_) host::SceneManager::sceneLoaded().Remove(sceneLoaded_);
}

host::AudioSource* AudioManager::AddSource() {
    auto* source = gameObject()->AddComponent<host::AudioSource>();
    source->playOnAwake = false;
    return source;
}

void AudioManager::Update() {
    // PlaySFXClip sets a volume for every clip, muted or not, so it is pushed back to 0 each
    // frame. Music is left out here and in Mute.
    if (!muteSFX) return;
    for (host::AudioSource* source : {sfxSource_.get(), randomPitchSource_.get()})
        if (source) source->volume = 0;
}

void AudioManager::ToggleMute() {
    muteSFX = !muteSFX;
    Mute(muteSFX);
    for (const host::Ref<host::Image>& image : sfxButtonImages)
        if (image) image->sprite = muteSFX ? sfxOnIcon : sfxOffIcon;
    host::Settings::SetInt(kSoundMuted, muteSFX ? 1 : 0);
}

void AudioManager::Mute(bool mute) {
    for (host::AudioSource* source : {sfxSource_.get(), randomPitchSource_.get()})
        if (source) source->mute = mute;
}

void AudioManager::PlaySFXClip(const host::AudioClip& clip, bool randomPitch) {
    host::AudioSource* source = randomPitch ? randomPitchSource_.get() : sfxSource_.get();
    if (!source) return;
    if (randomPitch) source->pitch = host::Random::Range(0.9f, 1.1f);
    // Read on every call, so a changed setting reaches the next clip without ApplyVolumes. An
    // sfxVolume of 0.5 at 80 percent gives 0.4.
    source->volume = sfxVolume * Fraction(runtime::PlayerSettings::EffectsVolume());
    source->PlayOneShot(clip);
}

void AudioManager::PlaySFXClip(const host::AudioClip& clip, float pitch) {
    // Held as a Ref so the delayed restore can tell whether the source still exists.
    host::Ref<host::AudioSource> source = sfxSource_;
    if (!source) return;
    const float previous = source->pitch;
    source->pitch = pitch;
    PlaySFXClip(clip, false);
    // The source survives scene changes, so its restore must too.
    const auto restore = [source, previous] {
        if (source) source->pitch = previous;
    };
    Task(runtime::DeferredCallRoutine(clip.length(), false, false, restore), true);
}

void AudioManager::PlayButtonClick() { PlaySFXClip(buttonClickClip, false); }

void AudioManager::PlayCelebration() {
    if (celebrationClip) PlaySFXClip(celebrationClip, false);
}

void AudioManager::SetupButtonClickSounds() {
    for (host::Button* button : host::FindObjectsOfType<host::Button>()) {
        // Skipping buttons already fitted makes repeated runs harmless; a second handler would
        // play the click twice.
        if (button->GetComponent<PlayButtonSound>()) continue;
        button->gameObject()->AddComponent<PlayButtonSound>()->Setup();
    }
}

void PlayButtonSound::Setup() {
    auto* button = GetComponent<host::Button>();
    if (!button) return;
    button->onClick.Add([] {
        if (AudioManager::instance) AudioManager::instance->PlayButtonClick();
    });
}

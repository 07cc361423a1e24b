#pragma once

#include <vector>

#include "host/component.h"
#include "host/device/audio_clip.h"
#include "host/device/audio_source.h"
#include "host/ref.h"
#include "host/render/picture.h"
#include "host/ui/graphic.h"

// The sounds of the whole game: one instance for the run, with the player's mute setting and
// volumes kept in the stored settings. The effects play at sfxVolume times the player's effects
// volume; the music, when there is a clip, loops at the player's music volume.
class AudioManager : public host::Component {
  public:
    inline static host::Ref<AudioManager> instance;

    bool muteSFX = false;
    float sfxVolume = 1;
    host::AudioClip buttonClickClip;
    host::AudioClip musicClip;
    // For a fix done and for the end of the story.
    host::AudioClip celebrationClip;
    // The mute buttons' icons.
    std::vector<host::Ref<host::Image>> sfxButtonImages;
    host::Sprite sfxOnIcon;
    host::Sprite sfxOffIcon;
    // Authored, but no operation reads them.
    float fadeSpeed = 0;
    bool fadeOut = false;
    bool fadeIn = false;

    template <class V>
    void Fields(V& v) {
        v("muteSFX", muteSFX);
        v("sfxVolume", sfxVolume);
        v("buttonClickClip", buttonClickClip);
        v("musicClip", musicClip);
        v("celebrationClip", celebrationClip);
        v("sfxButtonImages", sfxButtonImages);
        v("sfxOnIcon", sfxOnIcon);
        v("sfxOffIcon", sfxOffIcon);
        v("fadeSpeed", fadeSpeed);
        v("fadeOut", fadeOut);
        v("fadeIn", fadeIn);
    }

    // For the mute buttons: flips muteSFX, shows it on their icons and stores it.
    void ToggleMute();
    // Mutes the sources only; muteSFX and the stored setting stay.
    void Mute(bool mute);
    // Overlapping earlier sounds; with randomPitch, on the source whose pitch varies from 0.9 to 1.1.
    void PlaySFXClip(const host::AudioClip& clip, bool randomPitch);
    // At `pitch`; the plain source's pitch comes back once the clip has played.
    void PlaySFXClip(const host::AudioClip& clip, float pitch);
    void PlayButtonClick();
    void PlayCelebration();
    // Takes up the player's volumes as they are stored now.
    void ApplyVolumes();
    // Gives every button in the scene a click sound; the live manager does it for every scene
    // that loads.
    void SetupButtonClickSounds();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

  private:
    host::AudioSource* AddSource();
    void StartMusic();

    int sceneLoaded_ = 0;

    host::Ref<host::AudioSource> sfxSource_;
    host::Ref<host::AudioSource> randomPitchSource_;
    host::Ref<host::AudioSource> musicSource_;
};

// Plays the AudioManager's button click whenever its object's button is clicked.
class PlayButtonSound : public host::Component {
  public:
    void Setup();
};

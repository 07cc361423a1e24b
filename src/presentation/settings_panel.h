#pragma once

#include "host/component.h"
#include "host/ref.h"
#include "host/ui/graphic.h"
#include "host/ui/slider.h"
#include "runtime/ui_tweener.h"
#include "story/game_events.h"

// The player's settings window: the music and effects volumes, the text speed and size, reduced
// motion, the language and reading aloud. Each change is stored and takes effect at once.
class SettingsPanel : public host::Component {
  public:
    // The volume sliders go in steps of this many percent.
    static constexpr int kVolumeStep = 10;

    host::Ref<UITweener> showTween;
    // In steps, from none to 100%.
    host::Ref<host::Slider> musicSlider;
    host::Ref<host::Slider> effectsSlider;
    host::Ref<host::Text> musicLabel;
    host::Ref<host::Text> effectsLabel;
    host::Ref<host::Text> textSpeedLabel;
    host::Ref<host::Text> textSizeLabel;
    host::Ref<host::Text> motionLabel;
    host::Ref<host::Text> languageLabel;
    host::Ref<host::Text> readAloudLabel;
    // Raised after the language changed, for whoever shows texts of its own (the overlay).
    host::Ref<BasicGameEvent> languageChangedEvent;

    template <class V>
    void Fields(V& v) {
        v("showTween", showTween);
        v("musicSlider", musicSlider);
        v("effectsSlider", effectsSlider);
        v("musicLabel", musicLabel);
        v("effectsLabel", effectsLabel);
        v("textSpeedLabel", textSpeedLabel);
        v("textSizeLabel", textSizeLabel);
        v("motionLabel", motionLabel);
        v("languageLabel", languageLabel);
        v("readAloudLabel", readAloudLabel);
        v("languageChangedEvent", languageChangedEvent);
    }

    void Start() override { Refresh(); }

    void Show();
    void Hide();
    // From the sliders, in steps.
    void SetMusicVolume(float steps);
    void SetEffectsVolume(float steps);
    // Instant, then slow to fast, then instant again.
    void NextTextSpeed();
    void ToggleTextSize();
    void ToggleReduceMotion();
    void ToggleLanguage();
    void ToggleReadAloud();
    // Shows the stored settings.
    void Refresh();
    bool open() const { return open_; }

  private:
    bool open_ = false;
};

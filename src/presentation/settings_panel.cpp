/*
 * Changes the stored player settings and redraws the window from them. Each setter or toggle
 * follows the same path: write the new value, notify whatever must react at once, then call
 * Refresh, which reads the settings back into every slider and label. The panel holds no copy of a
 * setting, so what it shows cannot drift from what is stored.
 */
#include "presentation/settings_panel.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "host/device/speech.h"
#include "host/translation.h"
#include "presentation/panel_parts.h"
#include "runtime/audio_manager.h"
#include "runtime/player_settings.h"

using runtime::PlayerSettings;

namespace {

// The English names of the paces, in the order of PlayerSettings::kTextSpeeds; the labels show
// them in the game's language.
constexpr const char* kSpeedNames[] = {"Instant", "Slow", "Medium", "Fast"};
// One index serves both tables, so they must stay equally long.
static_assert(std::size(kSpeedNames) == std::size(PlayerSettings::kTextSpeeds));

// A stored speed missing from the table counts as index 0: it is shown as "Instant", and the next
// press moves on to "Slow".
size_t SpeedIndex(int speed) {
    const auto* found =
        std::find(std::begin(PlayerSettings::kTextSpeeds), std::end(PlayerSettings::kTextSpeeds), speed);
    return found == std::end(PlayerSettings::kTextSpeeds)
               ? 0
               : static_cast<size_t>(found - std::begin(PlayerSettings::kTextSpeeds));
}

void ShowVolume(const host::Ref<host::Slider>& slider, const host::Ref<host::Text>& label, int percent) {
    // Refresh also runs inside the volume setters that the sliders call, so a notifying change
    // here could call back into them. 70% puts the slider at 7.
    if (slider) slider->SetValueWithoutNotify(static_cast<float>(percent) / SettingsPanel::kVolumeStep);
    if (label) label->SetText(std::to_string(percent) + "%");
}

// Rounds to a whole step before scaling: 6.6 becomes 7, hence 70%.
int Percent(float steps) { return static_cast<int>(std::lround(steps)) * SettingsPanel::kVolumeStep; }

void SetText(const host::Ref<host::Text>& label, const char* english) {
    if (label) label->SetText(english);
}

// With no audio manager the new volume is still stored, just not applied here.
void VolumesChanged() {
    if (AudioManager::instance) AudioManager::instance->ApplyVolumes();
}

}  // namespace

// The values are refreshed before the tween starts, so the window never slides in with old ones.
void SettingsPanel::Show() {
    Refresh();
    open_ = true;
    if (showTween) showTween->PlayForward();
}

void SettingsPanel::Hide() {
    open_ = false;
    if (showTween) showTween->PlayReverse();
}

void SettingsPanel::SetMusicVolume(float steps) {
    PlayerSettings::SetMusicVolume(Percent(steps));
    VolumesChanged();
    Refresh();
}

void SettingsPanel::SetEffectsVolume(float steps) {
    PlayerSettings::SetEffectsVolume(Percent(steps));
    VolumesChanged();
    Refresh();
}

void SettingsPanel::NextTextSpeed() {
    // The remainder wraps the last pace to the first: with four paces, index 3 gives (3 + 1) % 4 =
    // 0.
    const size_t next =
        (SpeedIndex(PlayerSettings::TextSpeed()) + 1) % std::size(PlayerSettings::kTextSpeeds);
    PlayerSettings::SetTextSpeed(PlayerSettings::kTextSpeeds[next]);
    Refresh();
}

void SettingsPanel::ToggleTextSize() {
    PlayerSettings::SetLargeText(!PlayerSettings::LargeText());
    Refresh();
}

void SettingsPanel::ToggleReduceMotion() {
    PlayerSettings::SetReduceMotion(!PlayerSettings::ReduceMotion());
    Refresh();
}

// The language is switched before the event goes out, so listeners that look it up find the new
// one.
void SettingsPanel::ToggleLanguage() {
    const bool english = host::Translation::Language() == host::Translation::kEnglish;
    host::Translation::SetLanguage(english ? host::Translation::kSpanish : host::Translation::kEnglish);
    panel::Raise(languageChangedEvent);
    Refresh();
}

void SettingsPanel::ToggleReadAloud() {
    PlayerSettings::SetReadAloud(!PlayerSettings::ReadAloud());
    // Reads the setting after the flip. It stops the backend directly, whichever voice is
    // speaking.
    if (!PlayerSettings::ReadAloud()) host::Speech::backend().Stop();
    Refresh();
}

void SettingsPanel::Refresh() {
    ShowVolume(musicSlider, musicLabel, PlayerSettings::MusicVolume());
    ShowVolume(effectsSlider, effectsLabel, PlayerSettings::EffectsVolume());
    SetText(textSpeedLabel, kSpeedNames[SpeedIndex(PlayerSettings::TextSpeed())]);
    SetText(textSizeLabel, PlayerSettings::LargeText() ? "Large" : "Standard");
    SetText(motionLabel, PlayerSettings::ReduceMotion() ? "Reduced" : "Full");
    SetText(readAloudLabel, PlayerSettings::ReadAloud() ? "On" : "Off");
    // Each language by its own name, whatever the game speaks.
    SetText(languageLabel,
            host::Translation::Language() == host::Translation::kSpanish ? "Español" : "English");
}

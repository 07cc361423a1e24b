/*
 * Keeps the player's choices in host::Settings with no copy in this class, so a getter reads the
 * store on each call and limits what it finds. Large text and reduced motion are also mirrored in
 * statics of host::Text and Tweener. Their setters store first and then call Apply(), which reads
 * both back; the other setters just store.
 */
#include "runtime/player_settings.h"

#include <algorithm>

#include "host/settings.h"
#include "host/ui/graphic.h"
#include "runtime/tweener.h"

namespace runtime {
namespace {

constexpr const char* kMusicVolume = "MusicVolume";
constexpr const char* kEffectsVolume = "EffectsVolume";
constexpr const char* kTextSpeed = "TextSpeed";
constexpr const char* kLargeText = "LargeText";
constexpr const char* kReduceMotion = "ReduceMotion";
constexpr const char* kReadAloud = "ReadAloud";

// Clamps on reading as well as on writing, so a stored 130 comes back as 100 and -5 as 0.
int Percent(const char* key, int fallback) {
    return std::clamp(host::Settings::GetInt(key, fallback), 0, 100);
}

}  // namespace

int PlayerSettings::MusicVolume() { return Percent(kMusicVolume, kDefaultMusicVolume); }
void PlayerSettings::SetMusicVolume(int percent) {
    host::Settings::SetInt(kMusicVolume, std::clamp(percent, 0, 100));
}

int PlayerSettings::EffectsVolume() { return Percent(kEffectsVolume, kDefaultEffectsVolume); }
void PlayerSettings::SetEffectsVolume(int percent) {
    host::Settings::SetInt(kEffectsVolume, std::clamp(percent, 0, 100));
}

// There is no upper limit; a negative stored value reads as 0, the whole line at once.
int PlayerSettings::TextSpeed() { return std::max(0, host::Settings::GetInt(kTextSpeed, 0)); }
void PlayerSettings::SetTextSpeed(int charactersPerSecond) {
    host::Settings::SetInt(kTextSpeed, std::max(0, charactersPerSecond));
}

// Exactly 1 means on, so a stored 2 reads as off.
bool PlayerSettings::LargeText() { return host::Settings::GetInt(kLargeText, 0) == 1; }
void PlayerSettings::SetLargeText(bool large) {
    host::Settings::SetInt(kLargeText, large ? 1 : 0);
    Apply();
}

bool PlayerSettings::ReduceMotion() { return host::Settings::GetInt(kReduceMotion, 0) == 1; }
void PlayerSettings::SetReduceMotion(bool reduce) {
    host::Settings::SetInt(kReduceMotion, reduce ? 1 : 0);
    Apply();
}

bool PlayerSettings::ReadAloud() { return host::Settings::GetInt(kReadAloud, 0) == 1; }
void PlayerSettings::SetReadAloud(bool read) { host::Settings::SetInt(kReadAloud, read ? 1 : 0); }

void PlayerSettings::Apply() {
    host::Text::sizeScale = LargeText() ? kLargeTextScale : 1.0f;
    Tweener::reduceMotion = ReduceMotion();
}

}  // namespace runtime

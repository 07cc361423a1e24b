#pragma once

namespace runtime {

// The player's own settings, kept in the stored settings and applied at once: the music and
// effects volumes (percent), how fast dialogue is typed out (characters a second, 0 for the whole
// line at once), large text, reduced motion (no slides or bounces; fades stay), and reading the
// dialogue aloud.
class PlayerSettings {
  public:
    static constexpr int kDefaultMusicVolume = 40;
    static constexpr int kDefaultEffectsVolume = 100;
    // The paces the settings window steps through, slowest first after "instant".
    static constexpr int kTextSpeeds[] = {0, 20, 40, 80};
    // How much larger large text is set, where its rectangle has room.
    static constexpr float kLargeTextScale = 1.25f;

    static int MusicVolume();
    static void SetMusicVolume(int percent);
    static int EffectsVolume();
    static void SetEffectsVolume(int percent);
    static int TextSpeed();
    static void SetTextSpeed(int charactersPerSecond);
    static bool LargeText();
    static void SetLargeText(bool large);
    static bool ReduceMotion();
    static void SetReduceMotion(bool reduce);
    static bool ReadAloud();
    static void SetReadAloud(bool read);

    // Hands the stored text size and motion setting to the labels and tweens: at start-up.
    static void Apply();
};

}  // namespace runtime

#pragma once

#include <functional>
#include <optional>
#include <string>

#include "headless/overlay_player.h"
#include "headless/transcript.h"
#include "host/input/edit_key.h"

class Game;

namespace host {
class SceneObject;
}

namespace headless {

// Plays the game by taps through the normal input path, as a person would, but as fast as the
// engine steps: every frame is a fixed 1/60 s, and the transcript looks at the screen after each.
// Each action gives nothing when it went through, or why it could not.
class Player {
  public:
    // How long an action waits for the game, in game seconds, before it counts as stuck.
    static constexpr float kPatience = 30;
    // How many taps an advance may take to read a text box to its end.
    static constexpr int kMostAdvanceTaps = 200;

    Player(Game& game, Transcript& transcript) : game_(game), transcript_(transcript), overlay_(*this) {}

    // What turns one frame instead of the game's own step: a window's loop, which also draws it.
    void DriveFramesWith(std::function<void()> turn) { turn_ = std::move(turn); }

    void Frame();
    void Wait(float seconds);
    // Steps until `done` holds, for at most `seconds`; whether it came.
    bool StepUntil(const std::function<bool()>& done, float seconds = kPatience);

    // Waits until the object at `path` is active and can be tapped, then taps it. What the platform
    // overlay put over the game since the last tap is taken away first.
    std::optional<std::string> Tap(const std::string& path);
    // Taps the object at `path` as Tap does, but `across` of the way along it from its left edge
    // (0 to 1), halfway up: where a person sets a slider.
    std::optional<std::string> TapAcross(const std::string& path, float across);
    // Taps the object at `path` if it comes up within `seconds`; a question that is asked only
    // sometimes (replacing a saved game) is answered, and the run goes on either way.
    std::optional<std::string> TapIfShown(const std::string& path, float seconds);
    // Once the scene has settled, taps the open text box until no text waits to be read.
    std::optional<std::string> Advance();
    std::optional<std::string> ExpectScene(const std::string& scene);
    // Taps the input field at `path` as Tap does, types `text` into it and presses `finish`.
    std::optional<std::string> Type(const std::string& path, const std::string& text,
                                    host::EditKey finish = host::EditKey::Enter);
    // Taps the screen-wide object at `path` (a dimming layer) in a corner, beside whatever window
    // it dims, once nothing else takes a tap there.
    std::optional<std::string> TapCorner(const std::string& path);
    // Taps where the object lies at once, whatever is in front of it, and steps the frame that
    // delivers it.
    void TapBlindly(const host::SceneObject& object);

    int taps() const { return taps_; }
    Game& game() { return game_; }
    OverlayPlayer& overlay() { return overlay_; }

  private:
    // Steps until the object at `path` can be tapped; nothing once it can, else why not.
    std::optional<std::string> WaitUntilTappable(const std::string& path);
    // Counts the tap just queued and steps the frame that delivers it.
    void Deliver();

    Game& game_;
    Transcript& transcript_;
    std::function<void()> turn_;
    OverlayPlayer overlay_;
    int taps_ = 0;
};

}  // namespace headless

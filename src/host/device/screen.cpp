/*
 * Holds one process-wide record of the display, which front ends and game code read and change
 * through static functions. Setters for size, density and safe area go through ChangeShape, which
 * compares the shape before and after and raises resolutionChanged only on a real difference.
 * Orientation and the autorotate flags are plain stored values that notify nobody.
 */
#include "host/device/screen.h"

#include <optional>
#include <string>

#include "host/log.h"

namespace host {

namespace {

struct ScreenState {
    int width = 1280;
    int height = 720;
    float dpi = 96;
    std::optional<Rect> safeArea;  // none: the whole screen
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    bool autorotateToPortrait = false;
    bool autorotateToPortraitUpsideDown = false;
    bool autorotateToLandscapeLeft = true;
    bool autorotateToLandscapeRight = true;
    Event<int, int> resolutionChanged;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

// Runs `change` and raises the notification when it moved the size, the density or the safe area.
template <typename F>
void ChangeShape(F&& change) {
    ScreenState& state = State();
    const int width = state.width, height = state.height;
    const float dpi = state.dpi;
    // Compares the effective area, not the optional: with none reported, a resize moves it too,
    // while reporting a Rect equal to the whole screen counts as no change.
    const Rect area = Screen::safeArea();
    change(state);
    // Listeners run after the new values are stored, so Screen already reads as changed. Size and
    // area moving together still raise one event.
    if (state.width != width || state.height != height || state.dpi != dpi || Screen::safeArea() != area)
        state.resolutionChanged.Invoke(state.width, state.height);
}

}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
float Screen::dpi() { return State().dpi; }

void Screen::SetResolution(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Warning("Ignored a screen size of " + std::to_string(width) + "x" + std::to_string(height));
        return;
    }
    ChangeShape([&](ScreenState& state) {
        state.width = width;
        state.height = height;
    });
}

void Screen::SetDpi(float dpi) {
    ChangeShape([&](ScreenState& state) { state.dpi = dpi; });
}

Rect Screen::safeArea() {
    const ScreenState& state = State();
    return state.safeArea.value_or(
        Rect{0, 0, static_cast<float>(state.width), static_cast<float>(state.height)});
}

// The area is kept as given and is not refitted when the resolution changes later; until Reset, it
// no longer follows the screen size.
void Screen::SetSafeArea(Rect area) {
    ChangeShape([&](ScreenState& state) { state.safeArea = area; });
}

Event<int, int>& Screen::resolutionChanged() { return State().resolutionChanged; }

ScreenOrientation Screen::orientation() { return State().orientation; }
void Screen::SetOrientation(ScreenOrientation orientation) { State().orientation = orientation; }

bool Screen::autorotateToPortrait() { return State().autorotateToPortrait; }
bool Screen::autorotateToPortraitUpsideDown() { return State().autorotateToPortraitUpsideDown; }
bool Screen::autorotateToLandscapeLeft() { return State().autorotateToLandscapeLeft; }
bool Screen::autorotateToLandscapeRight() { return State().autorotateToLandscapeRight; }
void Screen::SetAutorotateToPortrait(bool allowed) { State().autorotateToPortrait = allowed; }
void Screen::SetAutorotateToPortraitUpsideDown(bool allowed) {
    State().autorotateToPortraitUpsideDown = allowed;
}
void Screen::SetAutorotateToLandscapeLeft(bool allowed) { State().autorotateToLandscapeLeft = allowed; }
void Screen::SetAutorotateToLandscapeRight(bool allowed) { State().autorotateToLandscapeRight = allowed; }

// Replaces the state without ChangeShape, so no event is raised. The state object stays in place,
// so a reference from resolutionChanged() remains usable.
void Screen::Reset() { State() = ScreenState{}; }

}  // namespace host
